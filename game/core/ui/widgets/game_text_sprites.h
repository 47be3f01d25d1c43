#pragma once
// The inline icons of the game's texts: "<sprite=N>" draws entry N.
//   0 gold, 1 energy (also the damage icon's index), 2 crystal, 3 gem
#include <array>


namespace GameTextSprites {
inline constexpr int GOLD = 0;
inline constexpr int ENERGY = 1;
inline constexpr int CRYSTAL = 2;
inline constexpr int GEM = 3;

// Sprite names by index.
const std::array<const char*, 4>& Names();
// Registers the icons' sprites (if needed) and the list with the UI.
// Call once the engine runs; calling again does no harm.
void Register();
}  // namespace GameTextSprites
