#pragma once
// Sound clips are synthesised from a small description (no sound files
// exist): a waveform shaped by an ADSR envelope, with a pitch that sweeps
// from start to end, or a list of notes for tunes and loops, plus optional
// layers mixed on top. Rendering gives mono 16-bit PCM.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lb {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// Times in seconds; sustain is a level in [0, 1]. The release lies inside
// the sound's duration, so a clip is exactly as long as described.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;
};

struct Note {
  float pitch = 440;    // Hz; 0 is a rest
  float pitchEnd = 0;   // Hz at the note's end; 0 keeps the pitch
  float duration = 0.25f;
  float volume = 1;
};

struct ClipDesc {
  std::string name;
  Waveform waveform = Waveform::Sine;
  Envelope envelope;
  float pitchStart = 440;  // Hz
  float pitchEnd = 440;    // Hz; linear sweep over the duration
  float duration = 0.2f;   // seconds; ignored when notes are given
  float volume = 1;
  float duty = 0.5f;       // share of the period a square wave is high
  // When not empty, the clip is these notes one after another, each with
  // the waveform and envelope above; its length is their sum.
  std::vector<Note> notes;
  // Mixed on top of this clip, each starting at 0; the clip lasts as long
  // as the longest part.
  std::vector<ClipDesc> layers;
};

// Length in seconds of the clip a description renders to.
float ClipLength(const ClipDesc& desc);

// Frequency of a note name such as "A4", "C#5" or "Eb3" (A4 = 440 Hz).
// Throws std::invalid_argument for anything else.
float NoteFrequency(std::string_view name);

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kSampleRate)
      : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

  const std::string& Name() const { return name_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  int SampleRate() const { return sampleRate_; }
  // Seconds.
  float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
  int64_t LengthMicros() const {
    return static_cast<int64_t>(samples_.size()) * 1000000 / sampleRate_;
  }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Renders the description. Throws std::invalid_argument for negative
// durations or pitches, or a non-finite value.
ClipPtr Synthesize(const ClipDesc& desc, int sampleRate = AudioClip::kSampleRate);

}  // namespace lb
