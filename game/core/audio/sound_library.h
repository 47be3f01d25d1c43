#pragma once
// The clips of every sound effect and music track, synthesised from their
// descriptions in assets/data/sounds.json:
//
//   { "effects": { "COIN_DROP": <clip>, ... one per Sound },
//     "music":   { "MAIN": <clip>, "SLOTMACHINE": <clip> } }
//
// A <clip> is an object: "waveform" ("sine", "square", "saw", "triangle",
// "noise"), "pitch" and "pitchEnd" (Hz or a note name such as "C5"),
// "duration" (s), "volume" (0..1), "duty" (square waves), "envelope"
// {"attack", "decay", "sustain", "release"}, "notes" (a tune: each note is
// [pitch, seconds] or [pitch, seconds, volume], pitch "-" for a rest) and
// "layers" (clips mixed on top). Every member is checked at load; a problem
// names the file, the field and what is wrong.
#include <array>
#include <filesystem>
#include <string>

#include "engine/assets/data_node.h"
#include "engine/audio/clip.h"
#include "game/core/audio/sound.h"

namespace lb {
class Assets;
}

struct SoundLibrary {
  static constexpr const char* kAssetKey = "sounds";
  static constexpr const char* kFile = "sounds.json";

  std::array<lb::ClipPtr, kSoundCount> effects;
  std::array<lb::ClipPtr, kSoundBGCount> music;

  // Empty for a value outside the enum.
  lb::ClipPtr Effect(Sound sound) const;
  lb::ClipPtr Music(SoundBG track) const;

  // Throws lb::DataError.
  static SoundLibrary Load(const lb::DataNode& root);
  static SoundLibrary LoadFile(const std::filesystem::path& path);
  // Makes the library an asset under kAssetKey, read by Assets::LoadAll.
  static void Register(lb::Assets& assets);

  // One clip description; `name` becomes the clip's name.
  static lb::ClipDesc ReadClip(const lb::DataNode& node, const std::string& name);
};
