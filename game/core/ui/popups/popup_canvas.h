#pragma once
// Builds the popup layer of the main scene on its popup canvas: the dim
// backdrop with the popup stack (the first child, so every popup added after
// it is a sibling) and the warning and message popups, all inactive. The
// back-key stack goes on the managers' object, which is active from the
// start, so the back key works before the popup canvas is switched on.
//
// Popups of other screens are added to the same canvas afterwards (see
// popup_frame.h); the backdrop collects every sibling popup when the canvas
// is first switched on, and BackgroundPopup::RegisterPopup adds any other.
#include "engine/core/scene_object.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/ui/popups/warning_popups.h"

struct PopupCanvasRefs {
  lb::Ref<BackgroundPopup> backdrop;
  lb::Ref<EscapeControl> escControl;
  lb::Ref<OopsPopup> oops;
  lb::Ref<OopsCommonPopup> oopsCommon;
  lb::Ref<OopWarningPopup> oopWarning;
};

namespace PopupCanvasBuilder {
// The warning line's authored texts, by kind.
inline constexpr const char* kVideoNotAvailableText =
    "No video is available right now.\\nPlease try again in a moment.";
inline constexpr const char* kWifiText = "No internet connection.\\nCheck your connection and try again.";

PopupCanvasRefs Build(lb::SceneObject& popupCanvas, lb::SceneObject& managers);
}  // namespace PopupCanvasBuilder
