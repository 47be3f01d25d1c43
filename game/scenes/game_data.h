#pragma once
// The game's data assets, loaded and checked before the first scene: a bad
// file stops the start with an error naming the file, the field and what is
// wrong.
#include "game/core/audio/sound_library.h"

namespace GameData {
// Loads every data file once (again after Reset); throws on bad data.
void LoadAndValidate();
const SoundLibrary& Sounds();
void Reset();
}  // namespace GameData
