#pragma once
// The game's data assets, loaded and checked before the first scene: a bad
// file stops the start with an error naming the file, the field and what is
// wrong.
namespace GameData {
void LoadAndValidate();
}
