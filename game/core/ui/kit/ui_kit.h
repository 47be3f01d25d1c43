#pragma once
// The one UI kit every screen is built with. Its presets are the style
// sheet's palette, type sizes and margins; a screen's builder says where
// things go and what they do, the kit says how they look.
//
//   PopupFrame f = UiKit::Popup(&canvas, "RatePopup", {880, 700}, "RATE US");
//   UiKit::Label(f.main, "Text", "Enjoying the game?", {.size = UiKit::TypeSize::Body}, {0.5f, 1}, {0, -160},
//                {780, 80});
//   lb::Button* ok = UiKit::Button(f.main, "ButtonOk", "RATE", UiKit::Look::Primary, {0.5f, 0}, {0, 70},
//                                  {400, 124});
//
// Every maker returns the component it added, so the builder keeps the
// references its screen's fields name.
#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/ui_sprites.h"

namespace UiKit {

// Type sizes at the reference resolution.
namespace TypeSize {
inline constexpr float PopupTitle = 56;
inline constexpr float PanelTitle = 44;
inline constexpr float Body = 34;
inline constexpr float Small = 28;
inline constexpr float Damage = 40;
inline constexpr float DamageCrit = 56;
inline constexpr float TopBar = 44;
inline constexpr float ButtonCaption = 40;
// The floor a text that shrinks to fit its rect stops at.
inline constexpr float Smallest = 18;
}  // namespace TypeSize

// Margins: inside panels and popups, and between rows.
namespace Margin {
inline constexpr float Panel = 32;
inline constexpr float Row = 16;
}  // namespace Margin

inline constexpr float kPopupMaxWidth = 960;
inline constexpr float kPopupTitleHeight = 96;

// ---- Objects and images -----------------------------------------------------

// A UI object under `parent`, its rect placed at `anchor` + `position`.
lb::SceneObject* Place(const std::string& name, lb::SceneObject* parent, lb::Vec2 anchor, lb::Vec2 position,
                       lb::Vec2 size);

struct ImageStyle {
  lb::Color color = Palette::White;
  bool sliced = false;   // nine-sliced: panels, rows, buttons, bars
  bool raycast = false;  // takes presses (blocks what lies under it)
};
// An image of a registered sprite on `o`; an empty sprite is a flat colour.
lb::Image* Image(lb::SceneObject* o, const std::string& sprite, const ImageStyle& style = {});
// A raw image (icons, portraits) that never takes presses.
lb::RawImage* Picture(lb::SceneObject* o, const std::string& texture, lb::Color color = Palette::White);

// ---- Texts ----------------------------------------------------------------

// Full: the 3 px ink outline of text on the battlefield and on bright faces;
// Soft: a thin one that keeps captions on buttons crisp; None: text on panels.
enum class Outline { None, Soft, Full };

struct TextStyle {
  float size = TypeSize::Body;
  lb::Color color = Palette::Text;
  bool bold = true;  // Bold for titles, buttons and numbers; Book for body text
  lb::TextAnchor align = lb::TextAnchor::MiddleCenter;
  Outline outline = Outline::Full;
  bool wrap = true;
  float minSize = 0;  // above 0 the text shrinks to fit its rect, down to this size
};
lb::Text* Text(lb::SceneObject* o, const std::string& value, const TextStyle& style = {});
// A placed object holding a text.
lb::Text* Label(lb::SceneObject* parent, const std::string& name, const std::string& value, const TextStyle& style,
                lb::Vec2 anchor, lb::Vec2 position, lb::Vec2 size);

// ---- Buttons, rows, dots, bars --------------------------------------------------

enum class Look { Primary, Secondary, Disabled };
const char* ButtonSprite(Look look);

// A pressable face of the look's sprite.
lb::Button* Button(lb::SceneObject* parent, const std::string& name, Look look, lb::Vec2 anchor, lb::Vec2 position,
                   lb::Vec2 size);
// The same with a caption child "Content" that shrinks to fit, handed back in
// `captionOut` when given.
lb::Button* Button(lb::SceneObject* parent, const std::string& name, const std::string& caption, Look look,
                   lb::Vec2 anchor, lb::Vec2 position, lb::Vec2 size, lb::Text** captionOut = nullptr);

// A row background (selected rows in the lighter colour); `tint` dims or
// recolours it for covers and frames.
lb::Image* Row(lb::SceneObject* o, bool selected = false, lb::Color tint = Palette::White);

// The red dot with its white ring at the top right of `parent`, hidden
// behind its canvas group (alpha 0, no presses) until a screen shows it.
lb::CanvasGroup* RedDot(lb::SceneObject* parent, const std::string& name, lb::Vec2 position, float size);

// A capsule bar with a horizontally filled inner image; returns the fill.
lb::Image* Bar(lb::SceneObject* parent, const std::string& name, lb::Vec2 anchor, lb::Vec2 position, lb::Vec2 size,
               lb::Color fill);

// A price button: the caption (UPGRADE, BUY, ...) over the price (a big
// number with its currency's <sprite> tag), both shrinking to fit the face.
struct PriceButtonParts {
  lb::Button* button = nullptr;
  lb::Image* face = nullptr;
  lb::Text* caption = nullptr;
  lb::Text* price = nullptr;
};
PriceButtonParts PriceButton(lb::SceneObject* parent, const std::string& name, const std::string& caption, Look look,
                             lb::Vec2 anchor, lb::Vec2 position, lb::Vec2 size,
                             const std::string& captionName = "TextUpgrade", const std::string& priceName = "TextCoin");

// ---- Lists ----------------------------------------------------------------

// A vertical list that scrolls: "Scroll" (masked, takes the drags) under
// `parent`, inset on each side as RectTransform::Stretch takes them, and its
// "Content" (anchored to the top, rows spaced by the row margin, as tall as
// its rows).
struct ScrollListParts {
  lb::SceneObject* view = nullptr;
  lb::SceneObject* content = nullptr;
  lb::ScrollView* scroll = nullptr;
};
ScrollListParts ScrollList(lb::SceneObject* parent, float left, float bottom, float right, float top);

// ---- Popups -------------------------------------------------------------------

// The tree of a popup: root (the popup object: rect of the panel's size,
// centred, with a canvas group) / "ComonPopup" (the panel) / "Main" (the
// content area inside the margins), "Main/TextTitle",
// "ComonPopup/ButtonClose".
struct PopupFrame {
  lb::SceneObject* root = nullptr;
  lb::SceneObject* panel = nullptr;  // "ComonPopup"
  lb::SceneObject* main = nullptr;   // "ComonPopup/Main"
  lb::Text* title = nullptr;         // none without a title
  lb::Button* close = nullptr;       // none when made without one
};

// The popup object under `canvas`, inactive, with its panel; the width is
// clamped to kPopupMaxWidth. An empty title leaves out the title line.
PopupFrame Popup(lb::SceneObject* canvas, const std::string& name, lb::Vec2 size, const std::string& title,
                 bool withClose = true);

// The black backdrop behind popups and open panels, stretched over `o`'s
// parent; it takes the presses beside them.
lb::Image* Backdrop(lb::SceneObject* o, float alpha);

}  // namespace UiKit

using UiKit::PopupFrame;
