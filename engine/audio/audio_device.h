#pragma once
// The mixer behind the audio sources: numbered channels, each playing one
// clip at a time. The SDL_mixer backend (sdl_audio.h) plays them; the null
// device plays nothing but keeps track of what would be heard, for tests.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/clip.h"

namespace lb {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Makes sure channels 0 .. count-1 exist.
  virtual void EnsureChannels(int count) = 0;
  // Replaces whatever plays on the channel. `source` names the audio source
  // that asked, for tracking only.
  virtual void Play(int channel, const ClipPtr& clip, bool loop, float volume, const std::string& source) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual bool IsPlaying(int channel) const = 0;
};

// Plays nothing. A channel counts as playing from its start until the clip's
// length has passed in unscaled engine time (for ever when looping).
class NullAudioDevice : public AudioDevice {
 public:
  struct PlayRecord {
    int64_t frame = 0;
    int64_t scaledMicros = 0;    // game time of the play
    int64_t unscaledMicros = 0;  // real time of the play
    int channel = 0;
    std::string source;
    std::string clip;
    float volume = 0;  // as set at the start (0 when the source was muted)
    bool loop = false;
  };

  void EnsureChannels(int count) override;
  void Play(int channel, const ClipPtr& clip, bool loop, float volume, const std::string& source) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;

  // The plays since the last ClearPlays, oldest first: the newest
  // kMaxPlays at least (a long headless run would otherwise keep every shot
  // it ever heard; older ones go, half the record at a time).
  static constexpr size_t kMaxPlays = 4096;
  const std::vector<PlayRecord>& Plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }
  int ChannelCount() const { return static_cast<int>(channels_.size()); }
  // Current volume of a channel; 0 when it plays nothing.
  float ChannelVolume(int channel) const;
  // The clip playing on the channel, or "" when none.
  std::string ChannelClip(int channel) const;
  // Channels playing a clip at a volume above 0.
  int AudibleCount() const;

 private:
  struct Channel {
    ClipPtr clip;
    bool loop = false;
    float volume = 0;
    int64_t startMicros = 0;
  };
  const Channel* Live(int channel) const;

  std::vector<Channel> channels_;
  std::vector<PlayRecord> plays_;
};

}  // namespace lb
