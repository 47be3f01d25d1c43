#pragma once
// Audio sources over a mixer of numbered channels.
//
// The engine's Audio service owns the device (the null device until the app
// installs the SDL one) and hands out channels. An AudioSource is a
// component holding a group of channels that share its volume and mute: one
// channel of its own for its clip (music, loops) and `voices` channels for
// one-shots, so effects overlap; when every voice is busy the oldest one-shot
// gives way.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace lb {

class Audio : public EngineService {
 public:
  explicit Audio(Engine& engine);
  ~Audio() override;

  // Whatever played stops; sources keep their channel numbers.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& Device() { return *device_; }
  // The null device when it is the backend, else nullptr.
  NullAudioDevice* NullDevice();

  // Reserves `count` consecutive channels and returns the first.
  int ReserveChannels(int count);
  void ReleaseChannels(int first, int count);

 private:
  std::unique_ptr<AudioDevice> device_;
  std::vector<bool> used_;
};

class AudioSource : public Component {
 public:
  static constexpr int kEffectVoices = 24;

  // voices: channels for one-shots besides the source's own channel.
  explicit AudioSource(int voices = 0);
  ~AudioSource() override;

  // The source's own clip; `loop` applies from the next Play.
  ClipPtr clip;
  bool loop = false;

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]; applies to what plays
  bool Mute() const { return mute_; }
  void SetMute(bool mute);       // silences without stopping

  // Plays `clip` on the own channel from the start.
  void Play();
  // Plays `clip` once `seconds` of game (scaled) time have passed; at once
  // for 0 or less. A Play or Stop cancels it.
  void PlayDelayed(float seconds);
  // Stops the own channel, every one-shot and every scheduled play.
  void Stop();
  // Whether the own clip is sounding.
  bool IsPlaying() const;

  // Plays a clip once on a free voice, at volume × volumeScale.
  void PlayOneShot(const ClipPtr& oneShot, float volumeScale = 1);
  // `count` one-shots, the first after `delay` seconds of game time, then
  // one every `interval` seconds (the clip's length when negative).
  void PlayOneShotRepeated(const ClipPtr& oneShot, float volumeScale, float delay, int count,
                           float interval = -1);
  int VoiceCount() const { return voices_; }
  int PlayingVoices() const;
  int OwnChannel() const { return first_; }

 protected:
  void OnUpdate() override;
  void OnHide() override;

 private:
  struct Scheduled {
    ClipPtr clip;
    float scale;
    int64_t due;
    int remaining;
    int64_t interval;
    bool own;  // a delayed Play of the own clip
  };
  bool CanPlay() const;
  float Effective(float scale) const;
  void ApplyVolumes();
  void StartOneShot(const ClipPtr& oneShot, float volumeScale);
  void RunSchedule();

  Audio* audio_;
  int voices_;
  int first_;
  float volume_ = 1;
  bool mute_ = false;
  std::vector<float> voiceScale_;
  std::vector<uint64_t> voiceSerial_;  // start order, to pick the oldest voice
  uint64_t serial_ = 0;
  std::vector<Scheduled> scheduled_;
};

}  // namespace lb
