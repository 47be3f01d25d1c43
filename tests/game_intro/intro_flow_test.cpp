// The intro played the way a first-time player meets it: from an empty data
// folder through the boot loader, the scripted fight, the egg screen and the
// hand-over to the main scene, and what a restart does afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/boot/loading_scene_manager.h"
#include "game/core/game_manager.h"
#include "game/intro/age_manager.h"
#include "game/intro/egg_ui_control.h"
#include "game/intro/intro_bullet.h"
#include "game/intro/intro_enemy.h"
#include "game/intro/intro_hero.h"
#include "game/intro/intro_scene_builder.h"
#include "game/intro/intro_templates.h"
#include "game/intro/tap_ui_control.h"
#include "tests/support/game_harness.h"

namespace {
using game_test::FirstScene;

class IntroFlowTest : public game_test::GameTest {
 protected:
  void Start() {
    driver = game_test::StartGame(dir, 7, FirstScene::AsSaved);
    driver->Scenes().onLoaded.push_back([this](lb::Scene& s) { loads.push_back(s.BuildIndex()); });
    driver->Boot(GameScenes::kBoot);
  }
  int ActiveScene() const {
    lb::Scene* s = driver->Scenes().Active();
    return s ? s->BuildIndex() : -1;
  }
  AgeManager& Manager() const { return AgeManager::Instance().Get(); }
  bool HasKey() const { return StaticVariable::HasPlayerPref(StaticVariable::age_ShowAgeScene); }
  int Key() const { return StaticVariable::GetPlayerPref(StaticVariable::age_ShowAgeScene); }

  // A press at the centre of an intro UI object, whatever is on top there.
  void TapOn(const char* path) {
    lb::SceneObject& o = driver->Get(path);
    lb::Canvas* canvas = o.GetComponentInParent<lb::Canvas>();
    driver->Tap(canvas->RootCanvas()->WorldToScreen(o.Position()));
  }
  int NumbersShowing(const std::string& text) const {
    int n = 0;
    for (TextDamageScript* t : driver->Scenes().FindComponents<TextDamageScript>())
      if (t->Owner().ActiveInHierarchy() && t->_damageText && t->_damageText->text == text) ++n;
    return n;
  }
  void ReachReady() {
    Start();
    ASSERT_TRUE(driver->StepUntil(
        [] { return StaticVariable::isAgeDone() && !LoadingSceneManager::Instance->loading->ActiveSelf(); }, 900));
  }
  // From the start tap to the egg screen.
  void FightToTheEggScreen() {
    driver->Press(IntroScenePaths::kStartPrompt);
    ASSERT_TRUE(Manager().isUpdate);
    ASSERT_TRUE(driver->StepUntil([&] { return Manager().eggObj->ActiveSelf(); }, 60 * 20));
  }

  std::vector<int> loads;
};

TEST_F(IntroFlowTest, HeroesEnterInSlotOrderOneAfterAnotherThenTheBossAndTheLoaderLetsGo) {
  Start();
  ASSERT_TRUE(driver->StepUntil([&] { return ActiveScene() == GameScenes::kIntro && AgeManager::Instance(); }, 300));
  AgeManager& m = Manager();
  std::vector<int> frameOfEntry;
  for (int frame = 0; frame < 900 && !StaticVariable::isAgeDone(); ++frame) {
    const size_t before = m.heroes.size();
    driver->Step();
    ASSERT_LE(m.heroes.size(), before + 1) << "one hero at a time";
    if (m.heroes.size() > before) frameOfEntry.push_back(frame);
    if (!StaticVariable::isAgeDone()) {
      EXPECT_TRUE(LoadingSceneManager::Instance->loading->ActiveSelf());
    }
  }
  ASSERT_TRUE(StaticVariable::isAgeDone());
  ASSERT_EQ(m.heroes.size(), 5u);
  for (size_t i = 1; i < frameOfEntry.size(); ++i) EXPECT_GT(frameOfEntry[i], frameOfEntry[i - 1]);
  for (int i = 0; i < 5; ++i) {
    IntroHero& hero = m.heroes[i].Get();
    EXPECT_EQ(hero.heroData->GetName(), IntroTemplates::kHeroes[i]) << "slot " << i;
    lb::Vec2 slot = m.convertPoint->heroPos[i].rectPos->Owner().Position();
    EXPECT_NEAR(hero.Owner().Position().x, slot.x, 1e-4f);
    EXPECT_NEAR(hero.Owner().Position().y, slot.y, 1e-4f);
    EXPECT_EQ(hero.HP, BigNumber(hero.heroData->GetHpBase()));
    EXPECT_FALSE(hero.healthBar->Owner().ActiveSelf()) << "the intro hides the bars";
  }
  ASSERT_TRUE(m.enemy);
  EXPECT_NEAR(m.enemy->Owner().Position().x, m.convertPoint->GetPosEnemyIntro().x, 1e-4f);
  EXPECT_TRUE(driver->StepUntil([] { return !LoadingSceneManager::Instance->loading->ActiveSelf(); }, 120))
      << "the loader lets go once its bar is full and the intro is ready";
  // Nothing fights before the start tap.
  driver->StepSeconds(3);
  EXPECT_FALSE(m.isUpdate);
  EXPECT_EQ(m.enemy->indexData, 0);
  EXPECT_EQ(NumbersShowing(IntroBullet::kHitText), 0);
  EXPECT_FALSE(HasKey()) << "the key is written when the egg screen starts";
}

TEST_F(IntroFlowTest, AFirstStartPlaysTheFightAndTheEggAndHandsOverToTheMainSceneOnce) {
  ReachReady();
  AgeManager& m = Manager();
  IntroEnemy& boss = m.enemy.Get();
  driver->Press(IntroScenePaths::kStartPrompt);
  EXPECT_FALSE(m.TapObj->ActiveSelf());

  // The heroes shoot and their shots land on the boss as "100.0Q".
  int mostNumbers = 0;
  bool sawBullet = false;
  for (int frame = 0; !boss.isWin; ++frame) {
    ASSERT_LT(frame, 60 * 30) << "the boss never struck";
    driver->Step();
    mostNumbers = std::max(mostNumbers, NumbersShowing(IntroBullet::kHitText));
    for (IntroBullet* b : driver->Scenes().FindComponents<IntroBullet>()) sawBullet |= !b->isRemove;
  }
  EXPECT_TRUE(sawBullet);
  EXPECT_GT(mostNumbers, 0);
  EXPECT_EQ(boss.stage, IntroEnemy::StageBoss::Attack) << "the blow comes from the script's Attack step";
  for (auto& h : m.heroes) {
    EXPECT_TRUE(h->IsDead());
    EXPECT_EQ(h->HP, BigNumber(0));
  }
  EXPECT_GE(NumbersShowing(BigNumber(IntroEnemy::kAttackDamage).ToString()), 5);

  // The laugh, then the egg screen over the frozen fight.
  ASSERT_TRUE(driver->StepUntil([&] { return boss.stage == IntroEnemy::StageBoss::Victory; }, 400));
  EXPECT_FALSE(m.eggObj->ActiveSelf());
  ASSERT_TRUE(driver->StepUntil([&] { return m.eggObj->ActiveSelf(); }, 300));
  EXPECT_FALSE(m.isUpdate);
  ASSERT_TRUE(HasKey());
  EXPECT_EQ(Key(), 0);

  EggUIControl& egg = m.eggUI.Get();
  TapUIControl& overlay = driver->Get<TapUIControl>(IntroScenePaths::kTapOverlay);
  ASSERT_TRUE(driver->StepUntil([&] { return overlay.isTap; }, 120));
  EXPECT_EQ(egg.stage, EggUIControl::Stage::Down);
  TapOn(IntroScenePaths::kEgg);  // lands on the overlay's prompt
  ASSERT_TRUE(driver->StepUntil([&] { return !overlay.Owner().ActiveSelf(); }, 120));
  // Taps while the egg is still coming down do nothing.
  while (egg.stage == EggUIControl::Stage::Down) {
    TapOn(IntroScenePaths::kEgg);
    EXPECT_NE(egg.stage, EggUIControl::Stage::Crack);
  }
  ASSERT_TRUE(driver->StepUntil([&] { return egg.button->interactable; }, 120));
  EXPECT_EQ(egg.stage, EggUIControl::Stage::Idle);
  TapOn(IntroScenePaths::kEgg);
  ASSERT_EQ(egg.stage, EggUIControl::Stage::Crack);
  EXPECT_TRUE(egg.isTap);
  // Taps while it cracks and hovers, before "tap to play", do nothing either.
  while (!egg.isEnd) {
    if (lb::Time::FrameCount() % 7 == 0) driver->Tap({540, 900});
    else driver->Step();
    EXPECT_FALSE(egg.isTapEdge);
    ASSERT_EQ(ActiveScene(), GameScenes::kIntro);
  }
  EXPECT_EQ(egg.stage, EggUIControl::Stage::Idle_Fly);
  EXPECT_EQ(egg.txtTap->text, "tap to play");
  EXPECT_TRUE(egg.txtTap->Owner().ActiveInHierarchy());
  EXPECT_EQ(Key(), 0);

  // The tap after "tap to play" leaves, and only once.
  TapOn(IntroScenePaths::kEgg);
  EXPECT_EQ(Key(), 1);
  lb::Ref<EggUIControl> eggRef(&egg);
  egg.Clicked();  // a second tap at once
  lb::Ref<LoadingSceneManager> loader = LoadingSceneManager::Instance;
  ASSERT_TRUE(loader);
  driver->Step(20);
  const float progress = loader->Process();
  ASSERT_GT(progress, 0);
  // A later tap, while the egg is still there (the loading screen covers
  // it, so its handler is called); the intro may already be gone.
  if (EggUIControl* later = eggRef.TryGet()) later->Clicked();
  driver->Step();
  EXPECT_GT(loader->Process(), progress) << "a second tap would restart the load";
  ASSERT_TRUE(driver->StepUntil([&] { return ActiveScene() == GameScenes::kMain && StaticVariable::isSceneAvailble(); },
                                900));
  EXPECT_EQ(std::count(loads.begin(), loads.end(), GameScenes::kMain), 1);
  EXPECT_TRUE(GameManager::Instance());
  driver->StepSeconds(2);
  EXPECT_EQ(ActiveScene(), GameScenes::kMain);

  // A finished intro is not played again.
  driver.reset();
  Start();
  driver->StepSeconds(1.5f);
  EXPECT_EQ(ActiveScene(), GameScenes::kMain);
}

TEST_F(IntroFlowTest, LeavingBeforeTheEndPlaysTheIntroAgain) {
  enum class LeaveAt { Ready, EggScreen };
  for (LeaveAt at : {LeaveAt::Ready, LeaveAt::EggScreen}) {
    ReachReady();
    if (at == LeaveAt::EggScreen) {
      FightToTheEggScreen();
      ASSERT_EQ(Key(), 0);
    }
    driver.reset();  // the app is closed mid-intro
    loads.clear();
    Start();
    driver->StepSeconds(1.5f);
    EXPECT_EQ(ActiveScene(), GameScenes::kIntro) << "left at " << static_cast<int>(at);
    driver.reset();
  }
}

TEST_F(IntroFlowTest, ADeadHeroIgnoresHitsAndItsShotsInFlightStillFly) {
  ReachReady();
  AgeManager& m = Manager();
  IntroHero& archer = m.heroes[0].Get();
  driver->Press(IntroScenePaths::kStartPrompt);
  // Wait for the Archer's first shot to leave, then kill it before it lands.
  IntroBullet* shot = nullptr;
  ASSERT_TRUE(driver->StepUntil([&] {
    for (IntroBullet* b : driver->Scenes().FindComponents<IntroBullet>())
      if (!b->isRemove && b->_fromPos == archer.posWeapon->Position()) shot = b;
    return shot != nullptr;
  }, 240));
  archer.Hit(archer.BaseHP);
  ASSERT_TRUE(archer.IsDead());
  const int numbers = NumbersShowing(archer.BaseHP.ToString());
  archer.Hit(BigNumber(1));
  archer.Hit(archer.BaseHP);
  EXPECT_EQ(archer.HP, BigNumber(0));
  EXPECT_EQ(NumbersShowing(archer.BaseHP.ToString()), numbers) << "no number for a hit on the dead";
  EXPECT_EQ(archer.stage, Entity::EntityState::DIE);
  const lb::Vec2 at = shot->Owner().Position();
  driver->Step(3);
  EXPECT_FALSE(shot->isRemove);
  EXPECT_GT(shot->Owner().Position().x, at.x) << "the shot flies on towards the boss";
  // The dead hero shoots no more.
  driver->StepSeconds(3);
  for (IntroBullet* b : driver->Scenes().FindComponents<IntroBullet>()) {
    if (!b->isRemove) {
      EXPECT_NE(b->_fromPos, archer.posWeapon->Position());
    }
  }
}
}  // namespace
