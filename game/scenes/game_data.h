#pragma once
// The game's data assets, loaded and checked before the first scene: a bad
// file stops the start with an error naming the file, the field and what is
// wrong. The templates made from them are registered too.
#include "engine/assets/assets.h"
#include "game/core/audio/sound_library.h"

namespace GameData {
// Registers every asset kind with `assets`, reads and checks every file,
// then registers the templates built from them. Throws lb::DataError (or
// the kind's own error) on bad data.
void Prepare(lb::Assets& assets);
// Prepare on the current engine's assets, once per engine.
void PrepareCurrent();
const SoundLibrary& Sounds();
}  // namespace GameData
