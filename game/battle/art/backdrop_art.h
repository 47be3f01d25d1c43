#pragma once
// Backdrops of the pack themes: a sky gradient with its sun, moon or
// planet, far silhouettes standing on the horizon and a ground band the
// fighters stand on. Sized to the battlefield as the battle camera shows it
// (x -3.15..3.15 visible; reference pixels 170-1180 from the top).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/shape.h"
#include "game/battle/art/battle_art.h"

namespace BackdropArt {

// The battlefield in world units (lower-left corner, y up) for the battle
// camera at the origin with its default orthographic size, a little wider
// than the view so no edge shows.
lb::Rect FieldRect();
// Where the ground meets the sky.
inline constexpr float kHorizon = 0.6f;

// One layer: the sprite, where its pivot goes in the world, and its order
// in the Background sorting layer (back to front: sky, far, ground).
struct Layer {
  lb::SpriteDef sprite;
  lb::Vec2 position;
  int order = 0;
};

// Layers back to front; the sprites are named
// "backdrop_<theme>_sky", "..._far" and "..._ground".
std::vector<Layer> Build(BattleArt::PackTheme theme);

// Registers every theme's layers with the sprite registry.
void RegisterAll();

}  // namespace BackdropArt
