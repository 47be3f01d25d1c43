/*
 * Stands in for a sound card: it keeps what each channel was told to play, plus a bounded log of
 * plays, and makes no sound. Nothing is ticked when a clip runs out; the queries go through Live,
 * which works out from the unscaled clock whether the channel would still be heard.
 */
#include <cstddef>
#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"

namespace lb {

void NullAudioDevice::EnsureChannels(int count) {
  if (count > static_cast<int>(channels_.size())) channels_.resize(static_cast<size_t>(count));
}

void NullAudioDevice::Play(int channel, const ClipPtr& clip, bool loop, float volume, const std::string& source) {
  if (channel < 0 || channel >= ChannelCount()) throw std::out_of_range("audio channel out of range");
  Channel& c = channels_[static_cast<size_t>(channel)];
  c.clip = clip;
  c.loop = loop;
  c.volume = volume;
  c.startMicros = Time::UnscaledMicros();
  // Trimming waits until the log is twice the limit, so the erase does not run on every play. With
  // a limit of 100, the 201st play drops the oldest 100 and leaves 101.
  if (plays_.size() >= 2 * kMaxPlays) plays_.erase(plays_.begin(), plays_.end() - static_cast<std::ptrdiff_t>(kMaxPlays));
  plays_.push_back(PlayRecord{Time::FrameCount(), Time::ScaledMicros(), Time::UnscaledMicros(), channel, source,
                              clip ? clip->Name() : std::string(), volume, loop});
}

void NullAudioDevice::Stop(int channel) {
  // A bad channel is ignored here and in SetVolume, while Play throws for it.
  if (channel >= 0 && channel < ChannelCount()) channels_[static_cast<size_t>(channel)].clip.reset();
}

void NullAudioDevice::SetVolume(int channel, float volume) {
  if (channel >= 0 && channel < ChannelCount()) channels_[static_cast<size_t>(channel)].volume = volume;
}

const NullAudioDevice::Channel* NullAudioDevice::Live(int channel) const {
  if (channel < 0 || channel >= ChannelCount()) return nullptr;
  const Channel& c = channels_[static_cast<size_t>(channel)];
  if (!c.clip) return nullptr;
  if (c.loop) return &c;
  // A clip of 44100 samples at 44100 Hz started at 5000000 is live up to 5999999.
  return Time::UnscaledMicros() < c.startMicros + c.clip->LengthMicros() ? &c : nullptr;
}

bool NullAudioDevice::IsPlaying(int channel) const { return Live(channel) != nullptr; }

float NullAudioDevice::ChannelVolume(int channel) const {
  const Channel* c = Live(channel);
  return c ? c->volume : 0.0f;
}

std::string NullAudioDevice::ChannelClip(int channel) const {
  const Channel* c = Live(channel);
  return c ? c->clip->Name() : std::string();
}

int NullAudioDevice::AudibleCount() const {
  int n = 0;
  for (int i = 0; i < ChannelCount(); ++i)
    if (const Channel* c = Live(i); c && c->volume > 0) ++n;
  return n;
}

}  // namespace lb
