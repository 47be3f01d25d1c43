#pragma once
// The game's shared UI sprites (panels, buttons, bars, icons), drawn from
// shapes in the colours of the style sheet. Registered once.
#include "engine/core/shape.h"
#include "game/core/ui/kit/palette.h"

namespace UiSprites {
inline constexpr const char* Panel = "ui_panel";          // sliced, border drawn in
inline constexpr const char* Row = "ui_row";              // sliced
inline constexpr const char* RowSelected = "ui_row_selected";  // sliced
inline constexpr const char* ButtonPrimary = "ui_button_primary";
inline constexpr const char* ButtonSecondary = "ui_button_secondary";
inline constexpr const char* ButtonDisabled = "ui_button_disabled";
inline constexpr const char* BarBack = "ui_bar_back";     // sliced capsule
inline constexpr const char* BarFill = "ui_bar_fill";     // sliced capsule, white (tinted)
inline constexpr const char* Round = "ui_round";          // a white disc
inline constexpr const char* RedDot = "ui_red_dot";       // red with a white ring
inline constexpr const char* Close = "popup_close";       // the popups' close button
inline constexpr const char* IconNoVideo = "popup_icon_novideo";
inline constexpr const char* IconWarning = "popup_icon_warning";
inline constexpr const char* Lantern = "ui_lantern";      // the game's emblem
inline constexpr const char* IconGold = "icon_gold";
inline constexpr const char* IconGem = "icon_gem";
inline constexpr const char* IconCrystal = "icon_crystal";
inline constexpr const char* IconEnergy = "icon_energy";

void RegisterAll();
// A button face like the shared ones: a body with a darker bottom edge,
// sliced; for faces in other colours (the evolve and maximum looks).
lb::SpriteDef ButtonFace(const char* name, lb::Color face, lb::Color edge);
}  // namespace UiSprites
