#pragma once
// The plane, the parachute and the two boxes, drawn from shapes in the
// battle's flat style. Registered once.
namespace PlaneArt {
inline constexpr const char* kPlane = "plane_body";
inline constexpr const char* kParachute = "plane_parachute";
inline constexpr const char* kMysteryBox = "plane_box_mystery";
inline constexpr const char* kMysteryLid = "plane_lid_mystery";
inline constexpr const char* kKitBox = "plane_box_kit";
inline constexpr const char* kKitLid = "plane_lid_kit";
void RegisterAll();
}  // namespace PlaneArt
