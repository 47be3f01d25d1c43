/*
 * Checks sound in two steps: descriptions rendered to samples, and AudioSource components playing
 * such clips. The synthesis tests look at the samples directly for length, loudness and pitch. The
 * source tests run on a NullAudioDevice, which records each play with its source, channel, volume
 * and game time, so they can be judged without hearing anything. Time passes there by running
 * frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace lb {
namespace {

ClipDesc Tone(const std::string& name, float seconds) {
  ClipDesc d;
  d.name = name;
  d.duration = seconds;
  return d;
}

TEST(ClipSynthesis, LengthFollowsTheDescription) {
  ClipDesc tune = Tone("tune", 0);
  // Notes follow one another and a rest of 0 Hz counts in full: 0.25 + 0.5 + 0.25 = 1 s, although
  // the duration is 0. Layers sound together, so the longest decides: 0.75 s against the clip's
  // own 0.3 s.
  tune.notes = {{440, 0, 0.25f, 1}, {0, 0, 0.5f, 1}, {NoteFrequency("C5"), 0, 0.25f, 1}};
  ClipDesc layered = Tone("layered", 0.3f);
  layered.layers = {Tone("under", 0.75f)};
  struct Case {
    ClipDesc desc;
    float seconds;
  } cases[] = {{Tone("blip", 0.2f), 0.2f}, {tune, 1.0f}, {layered, 0.75f}, {Tone("empty", 0), 0}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ClipLength(c.desc), c.seconds) << c.desc.name;
    ClipPtr clip = Synthesize(c.desc);
    EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(std::lround(c.seconds * AudioClip::kSampleRate)))
        << c.desc.name;
    EXPECT_NEAR(clip->Length(), c.seconds, 1.0f / AudioClip::kSampleRate) << c.desc.name;
  }
}

TEST(ClipSynthesis, EnvelopeShapesAndRestsAreSilent) {
  ClipDesc d = Tone("sq", 1.0f);
  d.waveform = Waveform::Square;
  d.pitchStart = d.pitchEnd = 100;
  // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s. The decay falls from 1 to 0.5
  // between 0.1 and 0.2 s, so at 0.19 s the level is 1 - 0.9 * 0.5 = 0.55. The release starts at
  // 0.8 s.
  d.envelope = {0.1f, 0.1f, 0.5f, 0.2f};
  // auto makes a copy of the samples, so they outlive the temporary clip.
  auto pcm = Synthesize(d)->Samples();
  // Largest magnitude between two times in seconds. A square wave sits at full height in both
  // halves of its period, so its peak follows the envelope closely.
  auto peak = [&](double from, double to) {
    int m = 0;
    for (size_t i = size_t(from * 44100); i < size_t(to * 44100); ++i) m = std::max(m, std::abs(int(pcm[i])));
    return m;
  };
  EXPECT_EQ(pcm.front(), 0);                       // attack starts from silence
  EXPECT_NEAR(peak(0.19, 0.21), 32767 * 0.55, 800);  // end of decay
  EXPECT_NEAR(peak(0.4, 0.7), 32767 * 0.5, 50);      // sustain
  EXPECT_LT(peak(0.995, 1.0), 1000);                 // released by the end

  ClipDesc rest = Tone("rest", 0);
  rest.notes = {{0, 0, 0.1f, 1}, {300, 0, 0.1f, 1}};
  auto r = Synthesize(rest)->Samples();
  // The rest lasts 0.1 s, which is 4410 samples at 44100 per second.
  EXPECT_TRUE(std::all_of(r.begin(), r.begin() + 4410, [](int16_t s) { return s == 0; }));
  EXPECT_TRUE(std::any_of(r.begin() + 4410, r.end(), [](int16_t s) { return s != 0; }));
}

TEST(ClipSynthesis, SweepNoiseAndBadInput) {
  ClipDesc sweep = Tone("sweep", 1.0f);
  sweep.waveform = Waveform::Saw;
  sweep.pitchStart = 100;
  sweep.pitchEnd = 1000;
  // A flat envelope at full level, so loudness changes can't hide or fake a reset of the wave.
  sweep.envelope = {0, 0, 1, 0};
  auto s = Synthesize(sweep)->Samples();
  auto wraps = [&](size_t from, size_t to) {  // saw resets once per period
    int n = 0;
    // Even at 1000 Hz a full-scale saw moves about 1500 per sample between resets, while a reset
    // drops it by nearly the whole range of 65534. A limit of 20000 separates the two.
    for (size_t i = from + 1; i < to; ++i) n += (s[i] < s[i - 1] - 20000);
    return n;
  };
  EXPECT_LT(wraps(0, 4410), wraps(39690, 44100));

  ClipDesc noise = Tone("noise", 0.1f);
  noise.waveform = Waveform::Noise;
  // Noise has to be reproducible: the same description gives the same samples each time.
  EXPECT_EQ(Synthesize(noise)->Samples(), Synthesize(noise)->Samples());

  EXPECT_FLOAT_EQ(NoteFrequency("A4"), 440.0f);
  // C#5 lies four semitones above A4: 440 * 2^(4/12) = 554.365. Eb3 lies eighteen below: 440 *
  // 2^(-18/12) = 155.563.
  EXPECT_NEAR(NoteFrequency("C#5"), 554.365f, 0.01f);
  EXPECT_NEAR(NoteFrequency("Eb3"), 155.563f, 0.01f);
  EXPECT_THROW(NoteFrequency("H2"), std::invalid_argument);
  EXPECT_THROW(NoteFrequency("A"), std::invalid_argument);
  ClipDesc bad = Tone("bad", -1);
  EXPECT_THROW(Synthesize(bad), std::invalid_argument);
  bad = Tone("bad", 1);
  bad.envelope.sustain = 2;
  EXPECT_THROW(Synthesize(bad), std::invalid_argument);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    engine.Scenes().Register(0, "empty", [](Scene&) {});
    engine.Scenes().LoadNow(0);
    effects = SceneObject::Create("Sound")->AddComponent<AudioSource>(AudioSource::kEffectVoices);
    music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    engine.RunFrame();
  }
  // The engine has to be running on the null device, since the pointer is used unchecked.
  NullAudioDevice& Dev() { return *engine.Service<Audio>().NullDevice(); }
  // Counts in the device's record, which drops old plays, so the number is a total just while few
  // plays have been made.
  int PlaysOf(const std::string& clip) {
    int n = 0;
    for (auto& p : Dev().Plays()) n += p.clip == clip;
    return n;
  }

  Engine engine;
  AudioSource* effects;
  AudioSource* music;
  ClipPtr shot = Synthesize(Tone("shot", 0.5f));
  ClipPtr tick = Synthesize(Tone("tick", 0.1f));
};

TEST_F(AudioSourceTest, OneShotsOverlapAndTheOldestGivesWay) {
  for (int i = 0; i < 3; ++i) effects->PlayOneShot(shot, 0.5f);
  EXPECT_EQ(effects->PlayingVoices(), 3);
  EXPECT_EQ(Dev().AudibleCount(), 3);
  EXPECT_FALSE(effects->IsPlaying());  // one-shots are not the source's own clip
  for (auto& p : Dev().Plays()) {
    EXPECT_EQ(p.source, "Sound");
    EXPECT_FLOAT_EQ(p.volume, 0.5f);
  }
  engine.RunFrames(31);  // 0.5 s later the first three have ended
  EXPECT_EQ(effects->PlayingVoices(), 0);

  // Fills each voice, with the short tick first. The record already holds three plays, so the tick
  // is at index 3. No frame runs in between, so all voices are still busy when one more shot needs
  // a place.
  for (int i = 0; i < AudioSource::kEffectVoices; ++i) effects->PlayOneShot(i == 0 ? tick : shot);
  int firstVoice = Dev().Plays()[3].channel;
  effects->PlayOneShot(shot);
  EXPECT_EQ(effects->PlayingVoices(), AudioSource::kEffectVoices);
  EXPECT_EQ(Dev().Plays().back().channel, firstVoice);  // the oldest (tick) was replaced
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToWhatPlays) {
  effects->SetVolume(0.5f);
  effects->PlayOneShot(shot, 0.5f);
  int ch = Dev().Plays().back().channel;
  // The channel gets the product of both volumes, 0.5 * 0.5 = 0.25. Muting sets it to 0 without
  // losing that value, which returns on unmuting.
  EXPECT_FLOAT_EQ(Dev().ChannelVolume(ch), 0.25f);
  effects->SetMute(true);
  EXPECT_FLOAT_EQ(Dev().ChannelVolume(ch), 0.0f);
  EXPECT_EQ(effects->PlayingVoices(), 1);  // muted, still running
  effects->PlayOneShot(tick);
  EXPECT_FLOAT_EQ(Dev().Plays().back().volume, 0.0f);
  EXPECT_EQ(Dev().AudibleCount(), 0);
  effects->SetMute(false);
  EXPECT_FLOAT_EQ(Dev().ChannelVolume(ch), 0.25f);
  effects->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(effects->Volume(), 1.0f);
}

// A long headless run plays without end: the record keeps the newest plays
// and lets the oldest go, so it cannot grow with the run.
TEST_F(AudioSourceTest, ThePlayRecordKeepsTheNewestAndStaysBounded) {
  const size_t cap = NullAudioDevice::kMaxPlays;
  // The tick is the last of 5 * cap plays. The size may lie between cap and 2 * cap, so the test
  // does not demand trimming on each play.
  for (size_t i = 0; i < 5 * cap; ++i) effects->PlayOneShot(i + 1 == 5 * cap ? tick : shot);
  EXPECT_GE(Dev().Plays().size(), cap);
  EXPECT_LE(Dev().Plays().size(), 2 * cap);
  EXPECT_EQ(Dev().Plays().back().clip, "tick");
  EXPECT_EQ(PlaysOf("tick"), 1);
}

TEST_F(AudioSourceTest, LoopHasItsOwnChannelAndStops) {
  music->clip = tick;
  music->loop = true;
  music->Play();
  effects->clip = shot;
  effects->loop = true;
  effects->Play();
  effects->PlayOneShot(tick);
  // 120 frames are 2 s, far longer than either clip, so both sources can still be playing just
  // because they loop.
  engine.RunFrames(120);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(effects->IsPlaying());
  EXPECT_EQ(Dev().ChannelClip(effects->OwnChannel()), "shot");
  EXPECT_NE(music->OwnChannel(), effects->OwnChannel());
  effects->Stop();
  EXPECT_FALSE(effects->IsPlaying());
  EXPECT_TRUE(music->IsPlaying());

  music->loop = false;
  music->Play();
  // Play starts the clip anew without the loop. 7 frames are about 0.117 s, just past the end of
  // the tick.
  engine.RunFrames(7);  // 0.1 s
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioSourceTest, DelayedAndRepeatedPlaysRunInGameTime) {
  int64_t start = Time::ScaledMicros();
  effects->PlayOneShotRepeated(tick, 1, 0.5f, 3);  // at 0.5, 0.6, 0.7 s
  music->clip = shot;
  music->PlayDelayed(0.25f);
  engine.RunFrames(60);
  ASSERT_EQ(PlaysOf("tick"), 3);
  ASSERT_EQ(PlaysOf("shot"), 1);
  std::vector<int64_t> at;
  for (auto& p : Dev().Plays())
    if (p.clip == "tick") at.push_back(p.scaledMicros - start);
  // A play may come late by up to one frame, 16667 microseconds, but not early.
  EXPECT_GE(at[0], 500000);
  EXPECT_LT(at[0], 500000 + 16667);
  EXPECT_GE(at[1], 600000);
  EXPECT_GE(at[2], 700000);
  EXPECT_LT(at[2], 700000 + 16667);

  // Paused game time holds scheduled plays back; a count of 0 plays nothing.
  Time::SetTimeScale(0);
  effects->PlayOneShotRepeated(tick, 1, 0.1f, 2, 0.1f);
  effects->PlayOneShotRepeated(shot, 1, 0, 0);
  engine.RunFrames(60);
  EXPECT_EQ(PlaysOf("tick"), 3);
  Time::SetTimeScale(1);
  // 20 frames are about 0.33 s of game time, enough for both ticks due at 0.1 and 0.2 s after the
  // pause. That makes 3 + 2 = 5.
  engine.RunFrames(20);
  EXPECT_EQ(PlaysOf("tick"), 5);
  EXPECT_EQ(PlaysOf("shot"), 1);
}

TEST_F(AudioSourceTest, SwitchedOffSourcePlaysNothingAndDropsItsSchedule) {
  effects->PlayOneShotRepeated(tick, 1, 0.2f, 2);
  effects->PlayOneShot(shot);
  effects->SetEnabled(false);
  EXPECT_EQ(effects->PlayingVoices(), 0);
  effects->PlayOneShot(shot);
  engine.RunFrames(30);
  // The ticks were due 0.2 s after the start. They don't come in the 0.5 s after switching on
  // either, so the schedule is dropped and not just held back.
  effects->SetEnabled(true);
  engine.RunFrames(30);
  EXPECT_EQ(PlaysOf("shot"), 1);
  EXPECT_EQ(PlaysOf("tick"), 0);
  effects->PlayOneShot(shot);
  EXPECT_EQ(PlaysOf("shot"), 2);
}

TEST_F(AudioSourceTest, DestroyedSourceFreesItsChannels) {
  int musicChannel = music->OwnChannel();
  Destroy(&music->Owner());
  // Gives the destruction a frame to take effect before the new source asks for a channel.
  engine.RunFrame();
  auto* again = SceneObject::Create("Music2")->AddComponent<AudioSource>();
  EXPECT_EQ(again->OwnChannel(), musicChannel);
}

}  // namespace
}  // namespace lb
