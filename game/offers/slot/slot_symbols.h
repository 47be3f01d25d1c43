#pragma once
// The slot machine's pictures: one procedural sprite per reel symbol (the
// names the data file gives them), the box that opens on a booster or item
// win, and the machine's cabinet parts.
namespace SlotSymbols {
inline constexpr const char* kBoxBody = "slot/box_body";
inline constexpr const char* kBoxLid = "slot/box_lid";
inline constexpr const char* kCabinet = "slot/cabinet";        // sliced
inline constexpr const char* kReelWindow = "slot/reel_window";  // sliced
inline constexpr const char* kButtonSpin = "slot/button_spin";
inline constexpr const char* kButtonStop = "slot/button_stop";
inline constexpr const char* kLever = "slot/lever";
void RegisterAll();
}  // namespace SlotSymbols
