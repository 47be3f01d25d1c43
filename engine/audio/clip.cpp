/*
 * Renders a clip description into 16-bit samples. Synthesize checks the description, sizes one
 * buffer of doubles by the longest layer, and lets Render add the tones, notes and nested layers
 * into it before the sum is clamped and converted. NoteFrequency stands apart and turns a note
 * name into hertz.
 */
#include "engine/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lb {
namespace {

constexpr double kTwoPi = 6.283185307179586;

void CheckFinite(float v, const char* what, const std::string& clip) {
  if (!std::isfinite(v)) throw std::invalid_argument("clip '" + clip + "': " + what + " is not a number");
}

// Goes through nested layers as well, and the message carries the name of the layer that failed.
void CheckDesc(const ClipDesc& d) {
  CheckFinite(d.pitchStart, "pitchStart", d.name);
  CheckFinite(d.pitchEnd, "pitchEnd", d.name);
  CheckFinite(d.duration, "duration", d.name);
  CheckFinite(d.volume, "volume", d.name);
  if (d.pitchStart < 0 || d.pitchEnd < 0) throw std::invalid_argument("clip '" + d.name + "': negative pitch");
  if (d.duration < 0) throw std::invalid_argument("clip '" + d.name + "': negative duration");
  const Envelope& e = d.envelope;
  // Negated as a whole because comparisons with NaN are false, so a NaN stage fails here too.
  if (!(e.attack >= 0 && e.decay >= 0 && e.release >= 0 && e.sustain >= 0 && e.sustain <= 1))
    throw std::invalid_argument("clip '" + d.name + "': envelope times must be >= 0 and sustain in [0, 1]");
  for (const Note& n : d.notes) {
    CheckFinite(n.pitch, "note pitch", d.name);
    CheckFinite(n.duration, "note duration", d.name);
    if (n.pitch < 0 || n.pitchEnd < 0 || n.duration < 0 || !std::isfinite(n.pitchEnd) || !std::isfinite(n.volume))
      throw std::invalid_argument("clip '" + d.name + "': bad note");
  }
  for (const ClipDesc& l : d.layers) CheckDesc(l);
}

// Notes replace the duration field, which is ignored as soon as there is one note.
float OwnLength(const ClipDesc& d) {
  if (d.notes.empty()) return d.duration;
  double sum = 0;
  for (const Note& n : d.notes) sum += n.duration;
  return static_cast<float>(sum);
}

size_t SampleIndex(double seconds, int rate) { return static_cast<size_t>(std::llround(seconds * rate)); }

// Envelope level at t seconds into a sound of `length` seconds. When the
// stages do not fit, they shrink in proportion.
double EnvelopeLevel(const Envelope& env, double t, double length) {
  double a = env.attack, d = env.decay, r = env.release;
  double sum = a + d + r;
  // Stages of 0.1, 0.1 and 0.2 s in a 0.2 s sound are halved to 0.05, 0.05 and 0.1, so the release
  // starts right where the decay ends.
  if (sum > length && sum > 0) {
    double k = length / sum;
    a *= k;
    d *= k;
    r *= k;
  }
  // With no attack this test fails for t = 0, which also avoids dividing by zero; the decay line
  // works the same way.
  if (t < a) return t / a;
  if (t < a + d) return 1.0 - (1.0 - env.sustain) * (t - a) / d;
  if (t < length - r) return env.sustain;
  if (r <= 0) return env.sustain;
  // Falls in a straight line from the sustain level to 0 at the end of the sound.
  return std::max(0.0, env.sustain * (length - t) / r);
}

// Deterministic noise, so a clip sounds the same on every run.
class NoiseSource {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(static_cast<uint32_t>(state_ >> 33)) / 2147483648.0 - 1.0;
  }

 private:
  uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

void RenderTone(const ClipDesc& d, double f0, double f1, double volume, size_t begin, size_t count,
                int rate, std::vector<double>& out) {
  if (begin >= out.size()) return;
  // Note times are summed in double but the buffer length passes through float, so the last note
  // can reach past the end and is trimmed.
  count = std::min(count, out.size() - begin);
  if (count == 0) return;
  double length = static_cast<double>(count) / rate;
  double phase = 0;  // in periods
  // A new source for every tone, so equal noise tones get equal samples wherever they stand in the
  // clip.
  NoiseSource noise;
  double held = noise.Next();
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    // The pitch moves in a straight line: from 200 to 400 Hz it is 300 halfway through.
    double f = f0 + (f1 - f0) * (t / length);
    double p = phase - std::floor(phase);
    double s = 0;
    switch (d.waveform) {
      case Waveform::Sine: s = std::sin(kTwoPi * p); break;
      case Waveform::Square: s = p < d.duty ? 1.0 : -1.0; break;
      case Waveform::Saw: s = 2.0 * p - 1.0; break;
      // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back through 0 at p = 0.75.
      case Waveform::Triangle: s = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p; break;
      case Waveform::Noise: s = held; break;
    }
    double before = phase;
    // Adding up the phase keeps the wave continuous while the pitch changes. At 441 Hz and a rate
    // of 44100 each sample moves it by 0.01 of a period.
    phase += f / rate;
    // Noise holds each value for one period of the pitch: a low pitch gives
    // a rumble, a high one a hiss; pitch 0 is plain white noise.
    if (d.waveform == Waveform::Noise && (f <= 0 || std::floor(phase) != std::floor(before))) held = noise.Next();
    // Added, not assigned, because layers share the buffer.
    out[begin + i] += s * EnvelopeLevel(d.envelope, t, length) * volume;
  }
}

void Render(const ClipDesc& d, int rate, std::vector<double>& out) {
  if (d.notes.empty()) {
    RenderTone(d, d.pitchStart, d.pitchEnd, d.volume, 0, SampleIndex(d.duration, rate), rate, out);
  } else {
    double at = 0;
    for (const Note& n : d.notes) {
      size_t begin = SampleIndex(at, rate);
      at += n.duration;
      // Both ends are rounded from the running time, so notes meet without gaps and rounding does
      // not add up: four notes of 0.25 s at rate 10 end at samples 3, 5, 8 and 10.
      size_t end = SampleIndex(at, rate);
      // A note of pitch 0 is a rest: it is silent but has already moved the time on.
      if (n.pitch > 0) {
        // An end pitch of 0 means the note holds its pitch.
        double endPitch = n.pitchEnd > 0 ? n.pitchEnd : n.pitch;
        RenderTone(d, n.pitch, endPitch, static_cast<double>(d.volume) * n.volume, begin, end - begin, rate, out);
      }
    }
  }
  // Layers start at time 0 with their own volume; the volume of the enclosing description does not
  // scale them.
  for (const ClipDesc& layer : d.layers) Render(layer, rate, out);
}

}  // namespace

float ClipLength(const ClipDesc& desc) {
  float len = OwnLength(desc);
  for (const ClipDesc& l : desc.layers) len = std::max(len, ClipLength(l));
  return len;
}

// Accepts a letter in either case, an optional # or b, and a one-digit octave that may be
// negative. A4 gives 440; Bb3 is 11 semitones lower, about 233.08.
float NoteFrequency(std::string_view name) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  auto fail = [&] { throw std::invalid_argument("not a note name: '" + std::string(name) + "'"); };
  if (name.size() < 2) fail();
  char letter = name[0];
  if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'G') fail();
  int semis = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++semis;
    ++i;
  } else if (name[i] == 'b') {
    --semis;
    ++i;
  }
  // A name such as C# ends here, before the octave would be read past its end.
  if (i >= name.size()) fail();
  bool negative = name[i] == '-';
  if (negative) ++i;
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') fail();
  int octave = (name[i] - '0') * (negative ? -1 : 1);
  // Semitones count from C, where A is 9, so C4 comes to -9.
  int fromA4 = semis - 9 + (octave - 4) * 12;
  return static_cast<float>(440.0 * std::pow(2.0, fromA4 / 12.0));
}

ClipPtr Synthesize(const ClipDesc& desc, int sampleRate) {
  if (sampleRate <= 0) throw std::invalid_argument("sample rate must be positive");
  // Must come before the buffer is sized, since a negative or NaN duration has no valid sample
  // count.
  CheckDesc(desc);
  std::vector<double> mix(SampleIndex(ClipLength(desc), sampleRate), 0.0);
  Render(desc, sampleRate, mix);
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    // Layers can add up beyond full scale: two peaks of 0.8 give 1.6, which is cut to 1 so the
    // conversion below stays within 16 bits.
    double v = std::clamp(mix[i], -1.0, 1.0);
    pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0));
  }
  return std::make_shared<const AudioClip>(desc.name, std::move(pcm), sampleRate);
}

}  // namespace lb
