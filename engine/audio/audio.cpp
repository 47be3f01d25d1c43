/*
 * Hands out runs of mixer channels and plays clips on them for audio sources. A source reserves
 * one run when built: first_ carries its own clip and first_ + 1 + i carries voice i. Immediate
 * plays go straight to the device, while delayed and repeated ones wait in scheduled_, timed in
 * scaled microseconds, until RunSchedule finds them due. Hiding a source stops its channels and
 * empties that list.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace lb {

Audio::Audio(Engine&) : device_(std::make_unique<NullAudioDevice>()) {}

Audio::~Audio() = default;

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  if (!device) throw std::invalid_argument("audio device must not be null");
  for (int i = 0; i < static_cast<int>(used_.size()); ++i) device_->Stop(i);
  device_ = std::move(device);
  // Sources keep the numbers they reserved earlier, so the new device needs those channels before
  // the next play.
  device_->EnsureChannels(static_cast<int>(used_.size()));
}

NullAudioDevice* Audio::NullDevice() { return dynamic_cast<NullAudioDevice*>(device_.get()); }

// Takes the first free run that is long enough. With channels 1 and 2 free out of four, a request
// for 2 returns 1.
int Audio::ReserveChannels(int count) {
  if (count <= 0) throw std::invalid_argument("channel count must be positive");
  size_t n = static_cast<size_t>(count);
  size_t run = 0;
  for (size_t i = 0; i < used_.size(); ++i) {
    run = used_[i] ? 0 : run + 1;
    if (run == n) {
      size_t first = i + 1 - n;
      std::fill(used_.begin() + static_cast<std::ptrdiff_t>(first), used_.begin() + static_cast<std::ptrdiff_t>(i + 1), true);
      return static_cast<int>(first);
    }
  }
  // No gap fits, so the free channels at the end are reused and the list grows behind them: with
  // channel 0 used and 1 free, a request for 3 returns 1 and leaves four channels.
  size_t first = used_.size() - run;
  used_.resize(first + n, false);
  std::fill(used_.begin() + static_cast<std::ptrdiff_t>(first), used_.end(), true);
  device_->EnsureChannels(static_cast<int>(used_.size()));
  return static_cast<int>(first);
}

void Audio::ReleaseChannels(int first, int count) {
  for (int i = first; i < first + count && i < static_cast<int>(used_.size()); ++i) {
    // Stopped before it is marked free, so the next owner does not inherit a sounding channel.
    device_->Stop(i);
    used_[static_cast<size_t>(i)] = false;
  }
}

namespace {
int64_t SecondsToMicros(float s) { return static_cast<int64_t>(std::llround(static_cast<double>(s) * 1e6)); }
}  // namespace

// Members are initialised in their declared order, which this relies on: audio_ before first_, and
// voices_ before the two vectors sized by it. A negative count is taken as 0.
AudioSource::AudioSource(int voices)
    : audio_(&Engine::Current().Service<Audio>()),
      voices_(std::max(0, voices)),
      first_(audio_->ReserveChannels(1 + std::max(0, voices))),
      voiceScale_(static_cast<size_t>(voices_), 1.0f),
      voiceSerial_(static_cast<size_t>(voices_), 0) {}

// audio_ is compared before it is used, because the service it points to may be gone or belong to
// another engine.
AudioSource::~AudioSource() {
  // The engine destroys scene objects before its services.
  if (Engine* e = Engine::TryCurrent(); e && e->TryService<Audio>() == audio_) audio_->ReleaseChannels(first_, 1 + voices_);
}

bool AudioSource::CanPlay() const { return IsShown(); }

// The product is clamped, not the scale, so a scale of 3 gives 0.75 at volume 0.25 and 1 at volume
// 0.5.
float AudioSource::Effective(float scale) const { return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f); }

void AudioSource::ApplyVolumes() {
  AudioDevice& d = audio_->Device();
  d.SetVolume(first_, Effective(1));
  for (int i = 0; i < voices_; ++i) d.SetVolume(first_ + 1 + i, Effective(voiceScale_[static_cast<size_t>(i)]));
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
  // volume_ stays as it is, so unmuting brings the old level back.
  mute_ = mute;
  ApplyVolumes();
}

void AudioSource::Play() {
  // A pending delayed play is dropped even when the source is hidden or has no clip.
  std::erase_if(scheduled_, [](const Scheduled& s) { return s.own; });
  if (!CanPlay() || !clip) return;
  audio_->Device().Play(first_, clip, loop, Effective(1), Owner().Name());
}

void AudioSource::PlayDelayed(float seconds) {
  // Written as a negation so that NaN also plays at once.
  if (!(seconds > 0)) {
    Play();
    return;
  }
  std::erase_if(scheduled_, [](const Scheduled& s) { return s.own; });
  if (!CanPlay()) return;
  // The clip is left null because RunSchedule reads the source's clip when the time comes; a clip
  // set in the meantime is the one heard.
  scheduled_.push_back(Scheduled{nullptr, 1, Time::ScaledMicros() + SecondsToMicros(seconds), 1, 0, true});
}

void AudioSource::Stop() {
  scheduled_.clear();
  for (int i = 0; i <= voices_; ++i) audio_->Device().Stop(first_ + i);
}

bool AudioSource::IsPlaying() const { return audio_->Device().IsPlaying(first_); }

int AudioSource::PlayingVoices() const {
  int n = 0;
  for (int i = 0; i < voices_; ++i)
    if (audio_->Device().IsPlaying(first_ + 1 + i)) ++n;
  return n;
}

// Prefers an idle voice, else takes the one with the lowest serial: with serials 7, 5 and 6 all
// busy, voice 1 gives way. A source without voices plays nothing.
void AudioSource::StartOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (voices_ == 0 || !oneShot) return;
  AudioDevice& d = audio_->Device();
  int pick = -1;
  for (int i = 0; i < voices_ && pick < 0; ++i)
    if (!d.IsPlaying(first_ + 1 + i)) pick = i;
  if (pick < 0)
    pick = static_cast<int>(std::min_element(voiceSerial_.begin(), voiceSerial_.end()) - voiceSerial_.begin());
  float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
  voiceScale_[static_cast<size_t>(pick)] = scale;
  voiceSerial_[static_cast<size_t>(pick)] = ++serial_;
  d.Play(first_ + 1 + pick, oneShot, false, Effective(scale), Owner().Name());
}

void AudioSource::PlayOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (CanPlay()) StartOneShot(oneShot, volumeScale);
}

void AudioSource::PlayOneShotRepeated(const ClipPtr& oneShot, float volumeScale, float delay, int count,
                                      float interval) {
  if (!CanPlay() || !oneShot || count <= 0) return;
  int64_t step = interval < 0 ? oneShot->LengthMicros() : SecondsToMicros(interval);
  int64_t due = Time::ScaledMicros() + (delay > 0 ? SecondsToMicros(delay) : 0);
  scheduled_.push_back(Scheduled{oneShot, volumeScale, due, count, step, false});
  // Without a delay the first shot starts within this call instead of at the next update.
  if (!(delay > 0)) RunSchedule();
}

// Starts what is due and keeps the rest. After an erase the next entry moves into slot i, so i
// stays and s must not be touched again.
void AudioSource::RunSchedule() {
  int64_t now = Time::ScaledMicros();
  // Plays may schedule nothing new, but index loops keep this safe anyway.
  for (size_t i = 0; i < scheduled_.size();) {
    Scheduled& s = scheduled_[i];
    if (s.own) {
      if (s.due <= now) {
        scheduled_.erase(scheduled_.begin() + static_cast<std::ptrdiff_t>(i));
        if (clip) audio_->Device().Play(first_, clip, loop, Effective(1), Owner().Name());
        continue;
      }
    } else {
      while (s.remaining > 0 && s.due <= now) {
        StartOneShot(s.clip, s.scale);
        --s.remaining;
        // Counted from the planned time, not from now, so late frames cause no drift: shots due at
        // 0, 100 and 200 ms all start in a frame at 250 ms, and the next stays due at 300.
        s.due += s.interval;
      }
      if (s.remaining == 0) {
        scheduled_.erase(scheduled_.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
    }
    ++i;
  }
}

void AudioSource::OnUpdate() {
  if (!scheduled_.empty()) RunSchedule();
}

// Scheduled plays are dropped too, so nothing resumes by itself when the source is shown again.
void AudioSource::OnHide() { Stop(); }

}  // namespace lb
