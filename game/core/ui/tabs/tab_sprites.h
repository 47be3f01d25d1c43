#pragma once
// The menu bar's and the panels' own sprites: button frames in their three
// looks, the five icons (normal and selected), the padlock, the drag
// handle's arrow and the red dot. Registered once.
namespace TabSprites {
inline constexpr const char* FrameNormal = "tabs_frame_normal";
inline constexpr const char* FrameSelected = "tabs_frame_selected";
inline constexpr const char* FrameLocked = "tabs_frame_locked";
inline constexpr const char* MenuBarBack = "tabs_menu_bar";
inline constexpr const char* PanelBack = "tabs_panel";
inline constexpr const char* Handle = "tabs_handle";
inline constexpr const char* Arrow = "tabs_arrow";
inline constexpr const char* Padlock = "tabs_padlock";

// Icons by menu button index, normal and selected.
const char* IconOff(int index);
const char* IconOn(int index);

void RegisterAll();
}  // namespace TabSprites
