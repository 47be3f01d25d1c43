/*
 * Plays clips through SDL_mixer. CreateSdlAudioDevice opens SDL audio and then the mixer, and the
 * device object it returns closes both again. Play turns a clip into a stereo chunk the first time
 * it is needed and keeps it until the device is destroyed, so later plays of the same clip cost
 * only a map lookup.
 */
#include "engine/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/log.h"

namespace lb {
namespace {

// Our clips are mono 16-bit at the clip rate; the device is opened as
// stereo 16-bit at that rate without format changes, so a chunk is the clip
// with each sample doubled and SDL_mixer never needs to convert.
constexpr int kDeviceChannels = 2;

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice() override {
    // Channels are halted first because they read the chunks being freed. The sample buffers
    // belong to the entries, not the chunks, and go away with the map after this body.
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : chunks_) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void EnsureChannels(int count) override {
    // The count only grows: asking the mixer for fewer channels would cut off those above the new
    // count.
    if (count > channels_) channels_ = Mix_AllocateChannels(count);
  }

  void Play(int channel, const ClipPtr& clip, bool loop, float volume, const std::string&) override {
    if (!clip || channel < 0 || channel >= channels_) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(channel, ToMixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
      Log::Warning(std::string("could not play clip '") + clip->Name() + "': " + Mix_GetError());
  }

  void Stop(int channel) override {
    if (channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
  }

  void SetVolume(int channel, float volume) override {
    if (channel >= 0 && channel < channels_) Mix_Volume(channel, ToMixVolume(volume));
  }

  bool IsPlaying(int channel) const override {
    return channel >= 0 && channel < channels_ && Mix_Playing(channel) != 0;
  }

 private:
  struct Entry {
    ClipPtr clip;  // keeps the samples' owner alive while the chunk exists
    std::vector<int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
  };

  static int ToMixVolume(float v) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and anything above 1 gives 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  Mix_Chunk* ChunkFor(const ClipPtr& clip) {
    // The clip's address is a sound key because the entry holds the clip: no other clip can get
    // that address while the entry exists.
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    if (clip->SampleRate() != AudioClip::kSampleRate) {
      Log::Warning("clip '" + clip->Name() + "' has an unsupported sample rate");
      return nullptr;
    }
    Entry e;
    e.clip = clip;
    e.pcm.reserve(clip->Samples().size() * kDeviceChannels);
    for (int16_t s : clip->Samples())
      for (int c = 0; c < kDeviceChannels; ++c) e.pcm.push_back(s);
    // One silent frame gives an empty clip a real buffer to point at.
    if (e.pcm.empty()) e.pcm.assign(kDeviceChannels, 0);
    // The mixer reads this buffer in place and wants its length in bytes: 100 mono samples become
    // 200 values, 400 bytes.
    e.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(e.pcm.data()),
                                static_cast<Uint32>(e.pcm.size() * sizeof(int16_t)));
    if (!e.chunk) {
      Log::Warning("could not make a chunk for clip '" + clip->Name() + "': " + Mix_GetError());
      return nullptr;
    }
    Mix_Chunk* chunk = e.chunk;
    chunks_.emplace(clip.get(), std::move(e));
    return chunk;
  }

  int channels_ = 0;
  // Moving an Entry moves the vector's buffer, so chunk pointers stay valid.
  std::map<const AudioClip*, Entry> chunks_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kDeviceChannels, 1024, nullptr, 0) != 0) {
    Log::Warning(std::string("no audio device: ") + Mix_GetError());
    // No device object exists yet to undo the init above, so it is undone here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudioDevice>();
}

}  // namespace lb
