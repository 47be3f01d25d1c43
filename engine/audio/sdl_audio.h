#pragma once
// The SDL_mixer backend. Opens the audio device (initialising SDL's audio
// subsystem when needed); returns nullptr, after a warning, when no device
// can be opened, so the caller keeps the null device.
#include <memory>

#include "engine/audio/audio_device.h"

namespace lb {

std::unique_ptr<AudioDevice> CreateSdlAudioDevice();

}  // namespace lb
