#pragma once
// Sprites of the shared widgets that the common set lacks: lit and dark
// stars, the switch's track and knob, the side panel's shortcut icons and
// arrows, the level-up arrow. Registered once (with UiSprites).
namespace WidgetSprites {
inline constexpr const char* StarOn = "widget_star_on";
inline constexpr const char* StarOff = "widget_star_off";
inline constexpr const char* SwitchTrack = "widget_switch_track";
inline constexpr const char* SwitchKnob = "widget_switch_knob";
inline constexpr const char* ButtonMax = "widget_button_max";
inline constexpr const char* ButtonEvolve = "widget_button_evolve";
inline constexpr const char* IconDailyLogin = "widget_icon_daily_login";
inline constexpr const char* IconStarterPack = "widget_icon_starter_pack";
inline constexpr const char* ArrowExpand = "widget_arrow_expand";
inline constexpr const char* ArrowCollapse = "widget_arrow_collapse";
inline constexpr const char* LevelUpArrowHero = "widget_levelup_hero";
inline constexpr const char* LevelUpArrowWeapon = "widget_levelup_weapon";

void RegisterAll();
}  // namespace WidgetSprites
