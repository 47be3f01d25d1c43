#pragma once
// The audio managers as the main scene holds them: "SoundManager" with its
// normal source and the "SoundSpecial" child with the special one, and
// "MusicManager" with the music source, every clip taken from the library.
#include "engine/core/scene_object.h"

struct SoundLibrary;
class SoundManager;
class MusicManager;

struct AudioObjects {
  SoundManager* sound = nullptr;
  MusicManager* music = nullptr;
};

// Builds both under `parent` (or as roots of the active scene).
AudioObjects CreateAudioManagers(const SoundLibrary& library, lb::SceneObject* parent = nullptr);
