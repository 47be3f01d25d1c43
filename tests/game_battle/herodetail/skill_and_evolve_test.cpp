// The skill tab spending points, the evolve cinematic end to end, and an
// evolve killed half-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/battle/level/effect_cam_control.h"
#include "game/battle/skills/skill_tree.h"
#include "game/heroes/evolve/evolve_canvas_control.h"
#include "tests/game_battle/herodetail/detail_fixture.h"

namespace detail_test {
namespace {

class SkillTabTest : public DetailTest {
 protected:
  void OpenSkills(HeroName kind, bool tapRaises) {
    Open(kind);
    Screen().ActiveSkillTab();
    driver->Step(2);
    ASSERT_FALSE(Screen().IsItemTab());
    Tree().toggle->IsTurnOn = tapRaises;
  }
  int Level(int skill) { return HeroOf(Shown()).skillTree->GetLevel(skill); }
  SkillDetailPopup& Popup() { return driver->Get<SkillDetailPopup>("Canvas/PopupCanvas/SkillDetailPopup"); }
};

TEST_F(SkillTabTest, EachTapSpendsOnePointAndTheBudgetIsNeverPassed) {
  Start({{HeroName::ARCHER, 0, 0, 3}}, 0);
  OpenSkills(HeroName::ARCHER, true);
  ASSERT_EQ(Tree().skillPoint, 3);

  Tree().PressSkillUIEvent(0);
  Tree().PressSkillUIEvent(0);
  EXPECT_EQ(Level(0), 3);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetSkillPoint(), 1);
  EXPECT_EQ(Tree().textLevelSkills[0]->text, "3");
  EXPECT_EQ(Screen().skillPointNotiText->text, "1");
  EXPECT_EQ(StaticVariable::GetPlayerPref(SkillTreeUIControl::SKILL_POINT_PREF), 1);

  // The active skill is at its top: the tap opens the popup, which says so.
  Tree().PressSkillUIEvent(0);
  driver->Step(2);
  EXPECT_EQ(Level(0), 3);
  EXPECT_TRUE(Popup().IsOpen());
  EXPECT_EQ(Popup().Style(), SkillDetailPopup::BtnType::MAX_UPGRADE);
  Popup().TurnoffPopup();
  driver->StepSeconds(0.8f);

  // The last point learns passive 2; then every tap only explains.
  Tree().PressSkillUIEvent(2);
  EXPECT_EQ(Level(2), 1);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetSkillPoint(), 0);
  EXPECT_EQ(Screen().skillPointNoti->alpha, 0) << "the badge hides at 0";
  driver->StepSeconds(3.5f);
  Tree().PressSkillUIEvent(3);
  driver->Step(2);
  EXPECT_EQ(Level(3), 0);
  EXPECT_EQ(Popup().Style(), SkillDetailPopup::BtnType::NOT_ENOUGH_REQ);
  Tree().UpLevelSkill(3);  // what the popup's button would run
  EXPECT_EQ(Level(3), 0) << "no point, no level";
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetSkillPoint(), 0);

  // The tree, the screen and the saved record agree.
  const HeroDataStruct saved = SavedHero(HeroName::ARCHER);
  EXPECT_EQ(saved.skillPoint, 0);
  EXPECT_EQ(saved.skillTree[0], 3);
  EXPECT_EQ(saved.skillTree[2], 1);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).skillTree->GetSkillPointMiss(), 21 - 4);
}

TEST_F(SkillTabTest, WithTheSwitchOffTheRaiseGoesThroughThePopupOnce) {
  Start({{HeroName::ARCHER, 0, 0, 2}}, 0);
  OpenSkills(HeroName::ARCHER, false);
  Tree().PressSkillUIEvent(1);
  driver->Step(2);
  EXPECT_EQ(Level(1), 0) << "the tap only opens the popup";
  ASSERT_TRUE(Popup().IsOpen());
  EXPECT_EQ(Popup().Style(), SkillDetailPopup::BtnType::CAN_UPGRADE);
  Popup().button->onClick.Invoke();
  Popup().button->onClick.Invoke();
  EXPECT_EQ(Level(1), 1) << "one raise per opening";
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetSkillPoint(), 1);
}

// The Summoner's sixth passive waits for its second at the top, whatever
// the switch and the points say.
TEST_F(SkillTabTest, TheSummonersSixthPassiveWaitsForItsSecondAtTheTop) {
  Start({{HeroName::SUMMONER, 0, 0, 5}}, 0);
  OpenSkills(HeroName::SUMMONER, true);
  Tree().PressSkillUIEvent(3);  // passive 3, which passive 6 builds on
  driver->StepSeconds(3.5f);
  Tree().PressSkillUIEvent(6);
  driver->Step(2);
  EXPECT_EQ(Level(6), 0);
  EXPECT_EQ(Popup().Style(), SkillDetailPopup::BtnType::NOT_ENOUGH_REQ);
  Popup().button->onClick.Invoke();
  EXPECT_EQ(Level(6), 0) << "the special popup's button only closes it";
  driver->StepSeconds(0.8f);
  for (int i = 0; i < 3; ++i) {
    Tree().PressSkillUIEvent(2);
    driver->StepSeconds(3.5f);
  }
  ASSERT_EQ(Level(2), 3);
  Tree().PressSkillUIEvent(6);
  EXPECT_EQ(Level(6), 1);
  EXPECT_EQ(HeroOf(HeroName::SUMMONER).GetSkillPoint(), 0);
}

// Learning an inner passive lights it for 2.25 s and fades its icon: until
// 0.8 s after that the hero does not change, and its outer partner waits.
TEST_F(SkillTabTest, AnUnlockHoldsTheHeroAndTheOuterPassiveUntilItEnds) {
  Start({{HeroName::ARCHER, 0, 0, 3}, {HeroName::MAGE, 1}}, 0);
  OpenSkills(HeroName::ARCHER, true);
  Tree().PressSkillUIEvent(4);
  driver->Step(2);
  EXPECT_EQ(Level(4), 0) << "passive 1 is not learned yet";
  EXPECT_EQ(Popup().Style(), SkillDetailPopup::BtnType::NOT_ENOUGH_REQ);
  Popup().TurnoffPopup();
  driver->StepSeconds(0.8f);

  Tree().PressSkillUIEvent(1);
  EXPECT_EQ(Level(1), 1);
  EXPECT_EQ(SkillTreeUIControl::countUpdateSkill(), 1);
  driver->StepSeconds(1);
  Tree().PressSkillUIEvent(4);
  EXPECT_EQ(Level(4), 0) << "ignored while passive 1 still lights up";
  Screen().ChangeHero(1);
  driver->StepSeconds(0.5f);
  EXPECT_EQ(Shown(), HeroName::ARCHER) << "no change of hero during the unlock";

  driver->StepSeconds(2.2f);
  EXPECT_EQ(SkillTreeUIControl::countUpdateSkill(), 0);
  EXPECT_EQ(Tree().skillIcons[1]->material, nullptr) << "learned: full colour";
  EXPECT_FLOAT_EQ(Screen().skillTreeUI->skillTreeEffectUI->lightBorders[0]->fillAmount, 1);
  Tree().PressSkillUIEvent(4);
  EXPECT_EQ(Level(4), 1);
  driver->StepSeconds(2.5f);
  Screen().ChangeHero(1);
  driver->StepSeconds(0.5f);
  EXPECT_EQ(Shown(), HeroName::MAGE);
  EXPECT_EQ(Tree().skillPoint, 0) << "the Mage's own points";
}

// ---- The evolve cinematic ---------------------------------------------------------

class EvolveTest : public DetailTest {
 protected:
  EvolveCanvasControl* Cinematic() {
    lb::SceneObject* o = driver->Find("EffectCam/EvolveCanvas/EvolveCinematic");
    return o ? o->GetComponent<EvolveCanvasControl>() : nullptr;
  }
  bool DoneShown() {
    EvolveCanvasControl* c = Cinematic();
    return c && c->doneBtn && c->doneBtn->Owner().ActiveInHierarchy();
  }
  void WaitForDone() {
    ASSERT_TRUE(driver->StepUntil([this] { return DoneShown(); }, 60 * 8)) << "the done button appears";
  }
};

TEST_F(EvolveTest, TheCinematicSpendsOnceRaisesTheStarAndEndsInPlayAtNormalSpeed) {
  Start({{HeroName::ARCHER, 0, 0, 0, 5}}, 200);
  Open(HeroName::ARCHER);
  const BigNumber hpBefore = HeroOf(HeroName::ARCHER).hpBase;
  ASSERT_TRUE(Screen().canEvolve);
  // Two quick presses are one evolve.
  driver->Press(std::string(kScreen) + "/ItemPanel/ButtonEvolve");
  Screen().ToEvolveScene();
  ASSERT_TRUE(driver->StepUntil([this] { return Cinematic() && Cinematic()->isEvolving; }, 60 * 2));
  EXPECT_EQ(Game().state, GameState::EFFECT_UI);

  // A tap during the flash speeds time up; the content shakes.
  driver->StepSeconds(0.6f);
  lb::RectTransform& shaken = *Cinematic()->shakeTarget;
  bool moved = false;
  for (int i = 0; i < 40 && !moved; ++i, driver->Step()) moved = shaken.AnchoredPosition().x != 0;
  EXPECT_TRUE(moved) << "the shake shows";
  driver->Tap({540, 700});
  driver->StepSeconds(0.3f);
  EXPECT_GT(lb::Time::TimeScale(), 1.0f);
  WaitForDone();
  EvolveCanvasControl& c = *Cinematic();
  EXPECT_FALSE(c.isEvolving);
  EXPECT_EQ(c.tmeshLevelOld->text, c.tmeshLevelNew->text) << "evolving keeps the level";
  EXPECT_EQ(c.oldIcon->texture, "hero_icon_archer_0");
  EXPECT_EQ(c.newIcon->texture, "hero_icon_archer_1");
  EXPECT_NE(c.newHp->text, c.oldHp->text);

  // A tap once the button is up changes nothing; the button goes back.
  const float scale = lb::Time::TimeScale();
  driver->Tap({540, 700});
  EXPECT_FALSE(c.isUpSpeed);
  EXPECT_LE(lb::Time::TimeScale(), scale);
  driver->Press("EffectCam/EvolveCanvas/EvolveCinematic/Content/ButtonDone");
  driver->Step(2);
  EXPECT_EQ(Game().state, GameState::PLAYING);
  EXPECT_EQ(lb::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(c.Owner().ActiveInHierarchy());
  EXPECT_EQ(shaken.AnchoredPosition().x, 0) << "back at rest";

  Hero& archer = HeroOf(HeroName::ARCHER);
  EXPECT_EQ(archer.GetStar(), 1);
  EXPECT_GT(archer.hpBase, hpBefore);
  EXPECT_EQ(Wallet().GetCrystal(), BigNumber(40));
  EXPECT_EQ(archer.GetCardNumber(), 2);
  EXPECT_EQ(SavedHero(HeroName::ARCHER).star, 1);
  EXPECT_EQ(RuntimeStorage::ReadData<PrestigeCoinData>(DataPersistantType::PRESTIGE_DATA).greenCrystal, BigNumber(40));
  EXPECT_EQ(RuntimeStorage::ReadData<PersistantHeroCardData>(DataPersistantType::HERO_CARD_DATA)
                .GetCardByHeroName(HeroName::ARCHER),
            2);
  EXPECT_EQ(Screen().stars->stars[0]->texture, Screen().stars->starShow);
}

// The cinematic shown for a hero that cannot evolve then: nothing spent,
// the same star on both sides of the card, and no portrait read below 0.
TEST_F(EvolveTest, ARefusedEvolvePlaysOnAndSpendsNothing) {
  Start({{HeroName::ZEUS, 0, 0, 0, 1}}, 10);
  Open(HeroName::ZEUS);
  Game().ChangeState(GameState::EFFECT_UI, EffectPopup::EVOLVE);
  WaitForDone();
  EvolveCanvasControl& c = *Cinematic();
  EXPECT_EQ(c.oldIcon->texture, "hero_icon_zeus_0");
  EXPECT_EQ(c.newIcon->texture, "hero_icon_zeus_0");
  EXPECT_EQ(c.oldHp->text, c.newHp->text);
  EXPECT_FALSE(c.iconHero->Owner().ActiveSelf()) << "Zeus has no cinematic portrait";
  c.BackToInGame();
  driver->Step(2);
  EXPECT_EQ(HeroOf(HeroName::ZEUS).GetStar(), 0);
  EXPECT_EQ(Wallet().GetCrystal(), BigNumber(10));
  EXPECT_EQ(HeroOf(HeroName::ZEUS).GetCardNumber(), 1);
  EXPECT_EQ(lb::Time::TimeScale(), 1.0f);
}

// The child evolves and is SIGKILLed right after the hero record is on
// disk: the next start has the new star and every crystal and card.
TEST_F(EvolveTest, KilledBetweenTheHeroRecordAndTheWalletNoCrystalIsLost) {
  driver.reset();
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    try {
      Start({{HeroName::ARCHER, 0, 0, 0, 5}}, 200);
      Open(HeroName::ARCHER);
      HeroManager::Instance()->links.reportHeroEvolved = [](int) { raise(SIGKILL); };
      Screen().Evolve();
    } catch (...) {
      _exit(2);
    }
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

  driver = game_test::StartGame(dir);
  driver->Boot(GameScenes::kMain);
  driver->Step(2);
  EXPECT_EQ(SavedHero(HeroName::ARCHER).star, 1);
  EXPECT_EQ(Wallet().GetCrystal(), BigNumber(200));
  EXPECT_EQ(RuntimeStorage::persistantHeroCardData().GetCardByHeroName(HeroName::ARCHER), 5);
}

}  // namespace
}  // namespace detail_test
