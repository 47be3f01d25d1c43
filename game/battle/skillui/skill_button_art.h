#pragma once
// The faces of the battle skill buttons, one per hero kind, told apart by
// the kind's colour and an emblem (bow, twin blades, visor, ...), and the
// pieces every button shares (lock, border, rings, flash, effects).
#include <string>

#include "game/core/storage/save_enums.h"

namespace SkillButtonArt {
inline constexpr const char* kLock = "skillui_lock";
inline constexpr const char* kBorder = "skillui_border";
inline constexpr const char* kRing = "skillui_ring";
inline constexpr const char* kGlow = "skillui_glow";
inline constexpr const char* kCast = "skillui_cast";
inline constexpr const char* kMarker = "skillui_marker";
inline constexpr const char* kSkull = "skillui_skull";

// "skill_button_<kind>", the name the hero data gives.
std::string FaceName(HeroName kind);
// Registers every face and shared piece not registered yet.
void RegisterAll();
}  // namespace SkillButtonArt
