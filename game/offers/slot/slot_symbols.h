#pragma once
// The slot machine's pictures: one procedural sprite per reel symbol (the
// names the data file gives them), the box that opens on a booster or item
// win, and the machine's cabinet parts.
namespace SlotSymbols {
inline constexpr const char* kBoxBody = "slot/box_body";
inline constexpr const char* kBoxLid = "slot/box_lid";
void RegisterAll();
}  // namespace SlotSymbols
