/*
 * Checks the game's audio in two layers: the library that turns sounds.json into clips, and the
 * managers that play those clips. The library tests read the shipped data, or break one thing in a
 * copy of it and look at the reported problem. The manager tests run an engine frame by frame at
 * 60 frames a second and read back what its null audio device recorded: clip, source, volume and
 * frame. Each of them has its own prefs folder, and a saved setting has to be written before Start
 * builds the managers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/audio/audio_objects.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_library.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"

namespace fs = std::filesystem;

namespace {
const fs::path kSounds = fs::path(LB_SOURCE_DIR) / "assets/data/sounds.json";

// The shipped library, synthesised once for the whole program.
const SoundLibrary& Shipped() {
  // Built at the first call and shared from then on. If loading throws, the test that called it
  // fails and the next call tries again.
  static const SoundLibrary lib = SoundLibrary::LoadFile(kSounds);
  return lib;
}

// Parsed anew at each call, so a caller may edit the result without touching anyone else's data.
lb::Json ShippedJson() {
  std::ifstream in(kSounds);
  return lb::Json::parse(in);
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    // The process id and the test's name keep runs side by side from sharing prefs.
    folder = fs::temp_directory_path() /
             ("lb_audio_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A crashed run with the same id could have left settings behind, so the folder is cleared
    // before the prefs use it.
    fs::remove_all(folder);
    GamePrefs::UseFolder(folder);
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
  }
  void TearDown() override { fs::remove_all(folder); }
  // Builds the managers and lets the first two silent seconds pass.
  void Start(bool waitOutSilence = true) {
    // The scene has to be active before the managers are created, as their objects live in it.
    engine.Scenes().LoadNow(1);
    objects = CreateAudioManagers(Shipped());
    engine.RunFrame();
    // 125 frames are about 2.08 s, just past the silent start.
    if (waitOutSilence) engine.RunFrames(125);
    // Drops what was recorded while starting, so a test counts its own plays alone.
    device().ClearPlays();
  }
  lb::NullAudioDevice& device() { return *engine.Service<lb::Audio>().NullDevice(); }
  // The record mixes all sources. Effects come from SoundManager or SoundSpecial, and filtering by
  // name keeps music out of the counts.
  std::vector<lb::NullAudioDevice::PlayRecord> PlaysOf(const std::string& source) {
    std::vector<lb::NullAudioDevice::PlayRecord> out;
    for (const auto& p : device().Plays())
      if (p.source == source) out.push_back(p);
    return out;
  }

  fs::path folder;
  lb::Engine engine;
  // Filled by Start; a test must not use it earlier.
  AudioObjects objects;
};
}  // namespace

TEST(SoundLibraryTest, EveryIdAndTrackHasItsOwnShortClip) {
  const SoundLibrary& lib = Shipped();
  // Holds the raw samples, so an insertion fails when two clips are identical. The music tracks go
  // into the same set and must differ from the effects too.
  std::set<std::vector<int16_t>> distinct;
  for (int i = 0; i < kSoundCount; ++i) {
    Sound s = static_cast<Sound>(i);
    lb::ClipPtr c = lib.Effect(s);
    ASSERT_TRUE(c) << ToString(s);
    EXPECT_EQ(c->Name(), ToString(s));
    EXPECT_GT(c->Length(), 0.02f) << ToString(s);
    EXPECT_LE(c->Length(), 1.6f) << ToString(s) << ": effects stay short";
    EXPECT_TRUE(distinct.insert(c->Samples()).second) << ToString(s) << " sounds like another effect";
  }
  for (SoundBG t : {SoundBG::MAIN, SoundBG::SLOTMACHINE}) {
    ASSERT_TRUE(lib.Music(t)) << ToString(t);
    EXPECT_GE(lib.Music(t)->Length(), 4.0f) << ToString(t);
    EXPECT_TRUE(distinct.insert(lib.Music(t)->Samples()).second);
  }
  // 50 and -1 lie just outside the ids at either end and must give an empty clip, not a read out
  // of bounds.
  EXPECT_FALSE(lib.Effect(static_cast<Sound>(50)));
  EXPECT_FALSE(lib.Effect(static_cast<Sound>(-1)));
}

// A sample of ids pinned to their numbers, which would shift if a new id were inserted before
// them.
TEST(SoundLibraryTest, TheNumbersOfTheIds) {
  EXPECT_EQ(static_cast<int>(Sound::COIN_DROP), 9);
  EXPECT_EQ(static_cast<int>(Sound::UPGRADE), 36);
  EXPECT_EQ(static_cast<int>(Sound::BUTTON_CLICK), 37);
  EXPECT_EQ(static_cast<int>(Sound::SANTAN_GIFT_BUM), 47);
  EXPECT_EQ(static_cast<int>(Sound::NUN_ACTIVE_STEP2), 49);
  EXPECT_EQ(ToString(Sound::SANTA_SHOOT_NORMAL), "SANTA_SHOOT_NORMAL");
  EXPECT_EQ(ToString(static_cast<Sound>(50)), "");
}

TEST(SoundLibraryTest, BadDataNamesTheFileTheFieldAndTheProblem) {
  struct Row {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*edit)(lb::Json&);
    const char* field;
    const char* problem;
  };
  const Row rows[] = {
      {"missing id", [](lb::Json& j) { j["effects"].erase("UPGRADE"); }, "effects", "no clip for UPGRADE"},
      {"unknown id", [](lb::Json& j) { j["effects"]["UPGRADES"] = j["effects"]["UPGRADE"]; }, "effects.UPGRADES",
       "unknown name"},
      {"waveform", [](lb::Json& j) { j["effects"]["IMPACT"]["waveform"] = "pulse"; }, "effects.IMPACT.waveform",
       "unknown value 'pulse'"},
      {"note name", [](lb::Json& j) { j["effects"]["UPGRADE"]["notes"][0][0] = "H5"; }, "effects.UPGRADE.notes[0][0]",
       "not a note name"},
      {"duration", [](lb::Json& j) { j["effects"]["IMPACT"]["duration"] = -0.1; }, "effects.IMPACT.duration",
       "at least"},
      {"volume", [](lb::Json& j) { j["effects"]["IMPACT"]["volume"] = 2; }, "effects.IMPACT.volume", "at most 1"},
      {"typo", [](lb::Json& j) { j["effects"]["IMPACT"]["pich"] = 3; }, "effects.IMPACT.pich", "not a known member"},
      {"both forms", [](lb::Json& j) { j["effects"]["UPGRADE"]["pitch"] = 400; }, "effects.UPGRADE", "both notes"},
      {"nothing to play", [](lb::Json& j) { j["effects"]["IMPACT"] = lb::Json::object(); }, "effects.IMPACT",
       "needs a tone"},
      {"missing track", [](lb::Json& j) { j["music"].erase("SLOTMACHINE"); }, "music", "no track for SLOTMACHINE"},
  };
  for (const Row& r : rows) {
    // A fresh copy for each row, so the damage done by one row does not show up in the next.
    lb::Json j = ShippedJson();
    r.edit(j);
    try {
      SoundLibrary::Load(lb::DataNode(j, "sounds.json"));
      // Records the failure and goes on, so the remaining rows are still tried.
      ADD_FAILURE() << r.what << ": accepted";
    } catch (const lb::DataError& e) {
      // One mistake must give one problem, with no follow-up errors. The assert also guards the
      // access to the first element below.
      ASSERT_EQ(e.Problems().size(), 1u);
      const lb::DataProblem& p = e.Problems()[0];
      EXPECT_EQ(p.file, "sounds.json") << r.what;
      EXPECT_EQ(p.field, r.field) << r.what;
      // Just a part of the message is matched; the words around it are free to change.
      EXPECT_NE(p.problem.find(r.problem), std::string::npos) << r.what << ": " << p.problem;
    }
  }
}

TEST(SoundLibraryTest, LoadsAsADataAsset) {
  lb::Engine engine;
  lb::Assets& assets = engine.Service<lb::Assets>();
  // The type has to be registered before LoadAll, which goes through the whole data folder.
  SoundLibrary::Register(assets);
  assets.LoadAll(kSounds.parent_path());
  auto lib = assets.Get<SoundLibrary>(SoundLibrary::kAssetKey);
  EXPECT_EQ(lib->Effect(Sound::COIN_DROP)->Name(), "COIN_DROP");
}

TEST_F(AudioTest, EachIdPlaysItsOwnClipOnTheNormalSource) {
  Start();
  for (int i = 0; i < kSoundCount; ++i) {
    device().ClearPlays();
    objects.sound->PlayOnShot(static_cast<Sound>(i), 0.5f);
    ASSERT_EQ(device().Plays().size(), 1u) << i;
    EXPECT_EQ(device().Plays()[0].clip, ToString(static_cast<Sound>(i)));
    EXPECT_EQ(device().Plays()[0].source, "SoundManager");
    EXPECT_FLOAT_EQ(device().Plays()[0].volume, 0.5f);
  }
  device().ClearPlays();
  objects.sound->PlayOnShot(static_cast<Sound>(50), 1);
  EXPECT_TRUE(device().Plays().empty()) << "an id outside the enum has no clip";
  EXPECT_FLOAT_EQ(objects.sound->GetSoundLength(Sound::UPGRADE), Shipped().Effect(Sound::UPGRADE)->Length());
  // Without a clip the length is 0, so a caller that waits for it does not fail.
  EXPECT_EQ(objects.sound->GetSoundLength(static_cast<Sound>(-1)), 0.0f);
}

TEST_F(AudioTest, NothingIsHeardInTheFirstTwoSeconds) {
  Start(false);
  objects.sound->PlayOnShot(Sound::BUTTON_CLICK, 1);
  engine.RunFrames(60);
  objects.sound->PlayOnShot(Sound::BUTTON_CLICK, 1);
  EXPECT_TRUE(device().Plays().empty());
  // Together with the earlier frames this makes about 2.1 s. The single play at the end also shows
  // that the two early requests were dropped and not kept for later.
  engine.RunFrames(65);
  objects.sound->PlayOnShot(Sound::BUTTON_CLICK, 1);
  EXPECT_EQ(PlaysOf("SoundManager").size(), 1u);
}

TEST_F(AudioTest, TheSoundSettingMutesAndIsKept) {
  StaticVariable::SavePlayerPref("sound", 0);
  Start();
  objects.sound->PlayOnShot(Sound::COIN_DROP, 1);
  // A muted play is still recorded, but with volume 0. Mute therefore shows in the volume and not
  // in the number of plays.
  ASSERT_EQ(device().Plays().size(), 1u);
  EXPECT_EQ(device().Plays()[0].volume, 0.0f) << "muted";

  objects.sound->Turn(1);
  device().ClearPlays();
  objects.sound->PlayOnShot(Sound::COIN_DROP, 1);
  EXPECT_GT(device().Plays().at(0).volume, 0.0f);
  GamePrefs::Close();  // flushed at once: survives a kill
  EXPECT_EQ(StaticVariable::GetPlayerPref("sound"), 1);
  EXPECT_TRUE(SoundManager::IsSoundOn());
  objects.sound->Turn(2);
  EXPECT_FALSE(SoundManager::IsSoundOn()) << "only 1 is on";
}

TEST_F(AudioTest, DelayedAndRepeatedPlays) {
  Start();
  SoundManager& sm = *objects.sound;
  // Rounds up to the frame in which the wait is over: a clip of 0.51 s is 30.6 frames, so 31.
  const int64_t clipFrames = static_cast<int64_t>(sm.GetSoundLength(Sound::UPGRADE) * 60) + 1;
  int64_t t0 = lb::Time::FrameCount();
  sm.StartRoutine(sm.PlayOnShotCustom(Sound::UPGRADE, 1, 0.5f, 3));
  sm.StartRoutine(sm.PlayOnShotSpecial(Sound::CHEST_OPEN_FIRST, 1, 0, 1));
  sm.StartRoutine(sm.PlayOnShotCustom(Sound::COIN_DROP, 1, 0.25f, 0));
  // Three plays need two gaps after the first 30 frames. Running four clip lengths leaves room for
  // a wrong fourth play to show up.
  engine.RunFrames(30 + 4 * static_cast<int>(clipFrames));

  auto normal = PlaysOf("SoundManager");
  ASSERT_EQ(normal.size(), 3u) << "numberPlay 0 plays nothing";
  EXPECT_EQ(normal[0].clip, "UPGRADE");
  EXPECT_EQ(normal[0].frame - t0, 30) << "after half a second";
  for (size_t i = 1; i < normal.size(); ++i)
    EXPECT_NEAR(static_cast<double>(normal[i].frame - normal[i - 1].frame), static_cast<double>(clipFrames), 1.0)
        << "spaced by the clip's length";
  auto special = PlaysOf("SoundSpecial");
  ASSERT_EQ(special.size(), 1u);
  EXPECT_EQ(special[0].clip, "CHEST_OPEN_FIRST");
  EXPECT_EQ(special[0].frame - t0, 1) << "a wait of 0 s still ends on the next frame";

  device().ClearPlays();
  sm.PlaySoundWithCounter(Sound::IMPACT, 2);
  EXPECT_EQ(PlaysOf("SoundManager").size(), 1u) << "the first play has no wait";
  engine.RunFrames(60);
  EXPECT_EQ(PlaysOf("SoundManager").size(), 2u);
}

// The loop is the source's own clip and not a one-shot, so Stop can end it and clear the clip.
TEST_F(AudioTest, TheSpinLoopIsTheNormalSourcesOwnClip) {
  Start();
  objects.sound->PlayLoopInfinity(Sound::SPIN_LOOP);
  lb::AudioSource& normal = *objects.sound->audioSourceNormal;
  EXPECT_EQ(device().ChannelClip(normal.OwnChannel()), "SPIN_LOOP");
  // Two seconds are longer than any effect, which lasts 1.6 s at most, so a source still playing
  // must have looped.
  engine.RunFrames(120);
  EXPECT_TRUE(normal.IsPlaying()) << "loops";
  objects.sound->Stop();
  EXPECT_FALSE(normal.IsPlaying());
  EXPECT_FALSE(normal.clip);
}

TEST_F(AudioTest, VolumeRampsOverAboutTwentyFrames) {
  Start();
  SoundManager& sm = *objects.sound;
  lb::AudioSource& normal = *sm.audioSourceNormal;
  sm.ChangeVolume(1);
  EXPECT_EQ(normal.Volume(), 1.0f) << "the current volume is set at once";

  sm.ChangeVolume(0.35f);
  // The first entry is taken before any frame runs, so entry i is the volume i frames into the
  // ramp.
  std::vector<float> seen{normal.Volume()};
  for (int i = 0; i < 25; ++i) {
    engine.RunFrame();
    seen.push_back(normal.Volume());
  }
  // The last step may pass the target by a rounding error before it is set.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1] + 1e-5f);
  EXPECT_GT(seen[10], 0.35f) << "still ramping halfway";
  EXPECT_EQ(seen.back(), 0.35f) << "ends exactly on the target";

  sm.ChangeVolume(1);
  engine.RunFrames(5);
  // If the earlier ramp went on as well, it would pull the volume back towards 1 and the final 0
  // would not hold.
  sm.ChangeVolume(0);  // replaces the running ramp
  engine.RunFrames(25);
  EXPECT_EQ(normal.Volume(), 0.0f);
}

TEST_F(AudioTest, MusicStartsAfterTwoSecondsAndCrossFades) {
  Start(false);
  lb::AudioSource& src = *objects.music->audioSource;
  EXPECT_FALSE(src.IsPlaying());
  engine.RunFrames(125);
  EXPECT_EQ(device().ChannelClip(src.OwnChannel()), "MAIN");

  objects.music->ChangeSound(SoundBG::SLOTMACHINE);
  engine.RunFrames(10);
  // The old track fades down first, and the clip is swapped only when that is done.
  float partway = src.Volume();
  EXPECT_LT(partway, 1.0f);
  EXPECT_EQ(device().ChannelClip(src.OwnChannel()), "MAIN") << "still fading down";
  // A second request during the fade must go on from the present volume. Starting again from full
  // would make the next frame louder, not quieter.
  objects.music->ChangeSound(SoundBG::SLOTMACHINE);  // restarts from where it is
  engine.RunFrame();
  EXPECT_LT(src.Volume(), partway);
  // The first 60 frames cover the rest of the fade down and the swap, the next 60 the rise back to
  // full volume.
  engine.RunFrames(60);
  EXPECT_EQ(device().ChannelClip(src.OwnChannel()), "SLOTMACHINE");
  engine.RunFrames(60);
  EXPECT_EQ(src.Volume(), 1.0f);
}

TEST_F(AudioTest, TheMusicSettingMutes) {
  StaticVariable::SavePlayerPref("music", 0);
  Start();
  lb::AudioSource& src = *objects.music->audioSource;
  EXPECT_TRUE(src.Mute());
  EXPECT_EQ(device().ChannelVolume(src.OwnChannel()), 0.0f);
  // No frame runs between the call and the check, so unmuting must reach the playing channel at
  // once.
  objects.music->Turn(1);
  EXPECT_GT(device().ChannelVolume(src.OwnChannel()), 0.0f);
  GamePrefs::Close();
  EXPECT_TRUE(SoundManager::IsMusicOn());
}
