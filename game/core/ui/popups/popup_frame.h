#pragma once
// The common look of the game's popups: a centred panel (960 wide at most)
// with a title, a round close button and 32 px margins, and the buttons and
// labels inside it. Popup builders of every screen use these so that all
// popups look alike.
//
//   PopupFrame f = PopupLook::MakeFrame(popupCanvas, "SettingPopup", {840, 900}, "SETTINGS");
//   auto* popup = f.root->AddComponent<SettingPopup>();
//   f.close->onClick.AddListener([popup] { popup->TurnoffPopup(); });
//
// The frame's tree: root (the popup object: rect of the panel's size,
// centred, with a canvas group) / "ComonPopup" (the panel) / "Main" (the
// content area inside the margins), "Main/TextTitle", "ComonPopup/ButtonClose".
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

struct PopupFrame {
  lb::SceneObject* root = nullptr;
  lb::SceneObject* panel = nullptr;  // "ComonPopup"
  lb::SceneObject* main = nullptr;   // "ComonPopup/Main"
  lb::Text* title = nullptr;         // none without a title
  lb::Button* close = nullptr;       // none when made without one
};

namespace PopupLook {
inline constexpr float kMaxWidth = 960;
inline constexpr float kMargin = 32;
inline constexpr float kTitleHeight = 96;
inline constexpr float kTitleSize = 56;
inline constexpr float kBodySize = 34;
inline constexpr float kSmallSize = 28;
inline constexpr float kButtonTextSize = 40;
inline constexpr const char* CloseSprite = "popup_close";
inline constexpr const char* IconNoVideo = "popup_icon_novideo";
inline constexpr const char* IconWarning = "popup_icon_warning";

// Sprites of the popups (the close cross, the warning icons); once.
void RegisterSprites();

// The popup object under `canvas`, inactive, with its panel; the width is
// clamped to kMaxWidth. An empty title leaves out the title line.
PopupFrame MakeFrame(lb::SceneObject* canvas, const std::string& name, lb::Vec2 size, const std::string& title,
                     bool withClose = true);

// A button with a caption child "Content" (bold, white), handed back in
// `captionOut` when given. `sprite` is one of the UiSprites button sprites.
lb::Button* MakeButton(lb::SceneObject* parent, const std::string& name, const std::string& caption,
                       lb::Vec2 anchor, lb::Vec2 position, lb::Vec2 size, const char* sprite,
                       lb::Text** captionOut = nullptr);
// A text label (white on panels, no raycast).
lb::Text* MakeLabel(lb::SceneObject* parent, const std::string& name, const std::string& text, float size,
                    bool bold, lb::TextAnchor align, lb::Vec2 anchor, lb::Vec2 position, lb::Vec2 rectSize);
}  // namespace PopupLook
