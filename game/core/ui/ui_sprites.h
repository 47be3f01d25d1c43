#pragma once
// The game's shared UI sprites (panels, buttons, bars, icons), drawn from
// shapes in the colours of the style sheet. Registered once.
#include "engine/core/math.h"

namespace UiPalette {
inline constexpr lb::Color PanelBackground = lb::Color::Rgb(0x1E2A44);
inline constexpr lb::Color PanelBorder = lb::Color::Rgb(0x34497A);
inline constexpr lb::Color RowBackground = lb::Color::Rgb(0x27375A);
inline constexpr lb::Color RowSelected = lb::Color::Rgb(0x31487A);
inline constexpr lb::Color Primary = lb::Color::Rgb(0x3CB371);
inline constexpr lb::Color PrimaryEdge = lb::Color::Rgb(0x2A8552);
inline constexpr lb::Color Secondary = lb::Color::Rgb(0x3A7BD5);
inline constexpr lb::Color SecondaryEdge = lb::Color::Rgb(0x2B5DA3);
inline constexpr lb::Color Disabled = lb::Color::Rgb(0x5A6070);
inline constexpr lb::Color DisabledText = lb::Color::Rgb(0xB8BDC8);
inline constexpr lb::Color Warning = lb::Color::Rgb(0xE52828);
inline constexpr lb::Color Gold = lb::Color::Rgb(0xFFC83D);
inline constexpr lb::Color Gem = lb::Color::Rgb(0xE05CFF);
inline constexpr lb::Color Crystal = lb::Color::Rgb(0x3DE08A);
inline constexpr lb::Color Energy = lb::Color::Rgb(0x3DC8FF);
inline constexpr lb::Color TextOutline = lb::Color::Rgb(0x10182A);
inline constexpr lb::Color RedDot = lb::Color::Rgb(0xFF3B30);
}  // namespace UiPalette

namespace UiSprites {
inline constexpr const char* Panel = "ui_panel";          // sliced, border drawn in
inline constexpr const char* Row = "ui_row";              // sliced
inline constexpr const char* ButtonPrimary = "ui_button_primary";
inline constexpr const char* ButtonSecondary = "ui_button_secondary";
inline constexpr const char* ButtonDisabled = "ui_button_disabled";
inline constexpr const char* BarBack = "ui_bar_back";     // sliced capsule
inline constexpr const char* BarFill = "ui_bar_fill";     // sliced capsule, white (tinted)
inline constexpr const char* Round = "ui_round";          // a white disc
inline constexpr const char* Lantern = "ui_lantern";      // the game's emblem
inline constexpr const char* IconGold = "icon_gold";
inline constexpr const char* IconGem = "icon_gem";
inline constexpr const char* IconCrystal = "icon_crystal";
inline constexpr const char* IconEnergy = "icon_energy";

void RegisterAll();
}  // namespace UiSprites
