// The prestige popup opened from the artifact tab, and the prestige it
// starts, end to end: the run reloads at its start stage, the crystals are
// paid once (twice after a watched video), heroes start again with their
// stars and the artifacts stay.
#include <filesystem>

#include "engine/platform/analytics.h"
#include "engine/platform/rewarded_video.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/prestige_pending.h"
#include "tests/game_battle/artifacts/artifact_fixture.h"

namespace artifact_test {
namespace {
namespace fs = std::filesystem;

// Well above stage 200, where prestige unlocks.
constexpr int kStage = 400;
constexpr int kCrystals = 50;

// Seconds left over are dropped, not rounded: 59 s shows 0 minutes, and 86399 s stays at 23h 59m.
// 90061 is one day, one hour, one minute and one second. The trailing space is part of the text.
TEST(PrestigePopupTime, DaysHoursMinutes) {
  const std::pair<float, const char*> cases[] = {
      {59, "0d 0h 0m "}, {3600, "0d 1h 0m "}, {90061, "1d 1h 1m "}, {86399, "0d 23h 59m "}};
  for (auto [seconds, shown] : cases) EXPECT_EQ(PrestigePopup::TimeText(seconds), shown) << seconds;
}

// Adds the steps the prestige tests share: seeding a run with one artifact, opening the popup
// through the tab and checking the run after its reload.
class PrestigeFromTabTest : public ArtifactTest {
 protected:
  // The single gold line of 0.1 is what ExpectRestartedRun later looks for, so the two must change
  // together.
  void StartRun(int stage) {
    Start({.stage = stage, .crystals = kCrystals, .artifacts = {Line(ArtifactType::GOLD_DROP, 0.1f, 4)}});
  }
  PrestigePopup& Popup() {
    auto* p = Find<PrestigePopup>();
    // Throws because GoogleTest's fatal assertions cannot be used in a function that returns a
    // value.
    if (!p) throw std::runtime_error("no prestige popup");
    return *p;
  }
  // Opens the tab and the popup through the tab's prestige button.
  void OpenPopup() {
    OpenTab();
    Click(*Tab().GetPrestigeBtn());
    driver->Step(40);
    ASSERT_TRUE(Popup().IsOpen());
  }
  // The post-prestige state of the run after a reload.
  void ExpectRestartedRun(int crystalsPaid) {
    // The start stage is worked out from kStage, so this check only fits runs begun with
    // StartRun(kStage).
    const int start = GameManager::StartStageAfterPrestige(kStage);
    EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
    EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetStage(), start);
    // The seeded crystals survive the prestige and the reward is added on top.
    EXPECT_EQ(Wallet().crystal, BigNumber(kCrystals + crystalsPaid));
    for (const SeedHero& seed : kSeedHeroes) {
      const HeroDataStruct* h = nullptr;
      // Heroes are looked up by name, so the check does not depend on their order in the saved
      // list.
      for (const HeroDataStruct& d : RuntimeStorage::persistantHeroData().listHeroData)
        if (d.heroName == seed.name) h = &d;
      ASSERT_NE(h, nullptr);
      EXPECT_FALSE(h->isBuyed);
      // The seeded levels were 40 and 25, so 1 shows a real reset, while the stars 1 and 2 must
      // come through unchanged.
      EXPECT_EQ(h->level, 1);
      EXPECT_EQ(h->star, seed.star) << "stars stay";
    }
    EXPECT_EQ(Saved().GetArtifactTime(), 1) << "artifacts stay";
    EXPECT_FLOAT_EQ(FormulaSources::Artifact().gold_drop, 0.1f) << "and their bonus is rebuilt";
    EXPECT_FALSE(fs::exists(PrestigePendingRecord::Path()));
  }
};

TEST_F(PrestigeFromTabTest, BelowStage200TheButtonIsLockedAndThePopupRefuses) {
  StartRun(150);
  OpenTab();
  EXPECT_TRUE(Tab().gobLockPrestigeBtn->ActiveInHierarchy());
  EXPECT_FALSE(Tab().gobTextPrestige->ActiveInHierarchy());
  // Opened another way (the hero detail has a button too), it shows the lock.
  BackgroundPopup::Instance()->ShowPopup(PopupType::PRESTIGE_POPUP);
  driver->Step(40);
  PrestigePopup& popup = Popup();
  EXPECT_TRUE(popup.lockText->ActiveInHierarchy());
  // Both buttons stay visible while locked, so the refusal has to come from the press itself.
  EXPECT_TRUE(popup.prestigeBtn->ActiveInHierarchy());
  EXPECT_TRUE(popup.videoBtn->ActiveInHierarchy());
  Click(*popup.prestigeBtn);
  driver->StepSeconds(1);
  EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
  EXPECT_EQ(Wallet().crystal, BigNumber(kCrystals));
  // The stage reaching 200 unlocks the tab's button and hides the lock text.
  LevelManager* level = Find<LevelManager>();
  // Setting the stage alone announces nothing; the event raised next is what makes the tab and the
  // open popup refresh.
  level->stageCurrent = 200;
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_FALSE(popup.lockText->ActiveInHierarchy());
  EXPECT_FALSE(Tab().gobLockPrestigeBtn->ActiveInHierarchy());
  EXPECT_TRUE(Tab().gobTextPrestige->ActiveInHierarchy());
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE), 1);
}

TEST_F(PrestigeFromTabTest, PrestigeFromThePopupRestartsTheRunPaidOnce) {
  StartRun(kStage);
  OpenPopup();
  // Read before the press, because the reload puts the run back to its start stage and the formula
  // could then give another amount.
  const int reward = Formulas::PrestigeCrystal();
  ASSERT_GT(reward, 0);
  PrestigePopup& popup = Popup();
  EXPECT_FALSE(popup.lockText->ActiveInHierarchy());
  EXPECT_EQ(popup.stageReward->text, "+" + std::to_string(reward) + DefaultValue::CRYSTAL_ICON);
  EXPECT_EQ(popup.timeplayed->text, PrestigePopup::TimeText(Find<LevelManager>()->timeplayed));
  // This reference becomes empty when the old scene's manager is destroyed, which is how the test
  // notices the reload.
  lb::Ref<GameManager> before = GameManager::Instance();
  driver->Press("Canvas/PopupCanvas/PrestigePopup/ComonPopup/Main/ButtonPrestige");
  ASSERT_TRUE(driver->StepUntil([&] { return before.IsEmpty(); }, 60 * 14)) << "the scene reloads";
  driver->Step(3);
  ExpectRestartedRun(reward);
}

TEST_F(PrestigeFromTabTest, TheVideoPrestigePaysDoubleAndNothingWhenTheVideoFails) {
  struct Case {
    const char* what;
    lb::VideoOutcome outcome;
    bool prestiges;
  };
  const Case cases[] = {{"watched", lb::VideoOutcome::Rewarded, true}, {"failed", lb::VideoOutcome::ShowFailed, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    driver.reset();
    fs::remove_all(dir);
    fs::create_directories(dir);
    StartRun(kStage);
    auto& video = driver->GetEngine().Service<lb::RewardedVideo>();
    video.SetReady(true);
    // The outcome is queued before the button is pressed, so the video ends the way this case
    // needs.
    video.QueueOutcome({c.outcome, 3});
    OpenPopup();
    const int reward = Formulas::PrestigeCrystal();
    lb::Ref<GameManager> before = GameManager::Instance();
    Click(*Popup().videoBtn);
    // For the failed video this runs through all 840 steps, showing that no late reload follows.
    const bool reloaded = driver->StepUntil([&] { return before.IsEmpty(); }, 60 * 14);
    EXPECT_EQ(reloaded, c.prestiges);
    driver->Step(3);
    if (!c.prestiges) {
      EXPECT_EQ(Wallet().crystal, BigNumber(kCrystals));
      // Compared as greater than the restart stage instead of equal to 400, so it does not depend
      // on the exact stage the run is at after the wait.
      EXPECT_GT(RuntimeStorage::persistantLevelData()->GetStage(), GameManager::StartStageAfterPrestige(kStage));
      EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE_COUNT), 0);
      EXPECT_FALSE(fs::exists(PrestigePendingRecord::Path()));
      continue;
    }
    // A watched video pays the reward twice: a reward of 30, for example, would bring the wallet
    // from 50 to 110.
    ExpectRestartedRun(2 * reward);
  }
}

}  // namespace
}  // namespace artifact_test
