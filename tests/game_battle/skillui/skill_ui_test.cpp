// The battle skill buttons over a small battlefield: the roster binds a
// hired hero's button at its slot, a press casts the hero's active skill and
// starts the cooldown ring, the merchant's boosters (read through the row's
// links) shorten cooldowns or cast by themselves, and a freed slot locks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/time.h"
#include "game/battle/skillui/skill_button_art.h"
#include "game/battle/skillui/skill_ui_builder.h"
#include "tests/game_battle/roster/roster_fixture.h"

namespace {

// A tree whose active skill only counts its casts, with a 10 s cooldown.
class CountingTree : public SkillTree {
 public:
  // Goes up by one per cast, so a test can tell an ignored press (same count) from one that
  // worked.
  int casts = 0;
  // The co_return makes this a coroutine that ends without waiting, so a cast adds one to the
  // count and has no running time of its own to step through.
  lb::Routine ActiveSkill() override {
    ++casts;
    co_return;
  }
  // Left empty so the tree works out no cooldown of its own; the tests see the length given in the
  // shared Skill's timeCooldown.
  void CalculateTimeCooldown() override {}
};

// The tests below also hold numbers worked out from this value, such as the 8 and 0.8 s cooldowns
// and the steps of 4 and 6.1 s, so a change here means changing those too.
constexpr float kCooldown = 10;

class SkillUITest : public roster_test::RosterTest {
 protected:
  // Points each hero entry at a template with a CountingTree. It needs the base SetUp first, for
  // combines and driver, and has to run before BootWithRow, which hands combines to the roster
  // builder.
  void SetUp() override {
    RosterTest::SetUp();
    // One Skill object is shared by all the trees, so a change to it in a test would reach every
    // hero.
    auto skill = std::make_shared<Skill>();
    skill->timeCooldown = kCooldown;
    skill->pars = {1, 2, 3};
    for (HeroDataCombine& c : combines) {
      const std::string key = std::string("SkillUI/") + HeroAssets::Key(c.name);
      // The template's lambda outlives this loop, so it takes its own copies of the data pointer
      // and the name instead of the loop's reference c.
      auto data = c.heroData;
      HeroName kind = c.name;
      driver->GetEngine().Service<lb::Assets>().RegisterTemplate(
          std::make_shared<lb::Template>(key, [kind, data, skill](lb::SceneObject* parent) {
            // The roster's hero with a counting tree in place of the plain one.
            lb::SceneObject* o = lb::SceneObject::Create(HeroAssets::Key(kind), parent);
            o->tag = "Hero";
            auto* skeleton = o->AddComponent<lb::SkeletonAnimation>(HeroArt::Build(kind, 0));
            o->AddComponent<lb::Collider>()->SetBox({0.6f, 0.9f}, {0, 0.45f});
            auto* tree = o->AddComponent<CountingTree>();
            tree->activeSkill.skill = skill;
            tree->activeSkill.level = 1;
            auto* hero = o->AddComponent<Hero>();
            hero->heroData = data;
            hero->anim = lb::Ref<lb::SkeletonAnimation>(skeleton);
            hero->skeletonDatas = [kind](int star) { return HeroArt::Build(kind, star); };
            return o;
          }));
      // From here the entry refers to the counting template; the "SkillUI/" prefix gives it a key
      // of its own next to the bare hero key.
      c.templateReference = lb::AssetRef<lb::Template>(key);
    }
  }

  // Tests call this themselves instead of SetUp doing it, so they can set the booster flags or
  // save a hero before the scene is built.
  void BootWithRow() {
    driver->Scenes().Register(kScene, "Roster", [this](lb::Scene& scene) {
      lb::SceneObject* camObj = scene.CreateObject("Main Camera");
      camera = camObj->AddComponent<lb::Camera>();
      lb::SceneObject* canvasObj = scene.CreateObject("Canvas");
      auto* canvas = canvasObj->AddComponent<lb::Canvas>();
      canvas->renderMode = lb::CanvasRenderMode::CameraSpace;
      canvas->worldCamera = lb::Ref<lb::Camera>(camera);
      canvasObj->AddComponent<lb::UiRaycaster>();
      refs = RosterSceneBuilder::Build(scene, *canvasObj, combines);
      row = SkillUIBuilder::Build(*canvasObj);
      // The links outlive this scope, so they hold a copy of this Ref rather than a reference to
      // the local.
      lb::Ref<SkillUIManager> buttons(row.manager);
      // The two links join roster and row: a hire ends in AddSkill with the hero's slot, a removal
      // in RemoveSkill.
      refs.heroManager->links.addSkill = [buttons](int index, const std::string& sprite, Hero& hero) {
        buttons->AddSkill(index, sprite, hero);
      };
      refs.heroManager->links.removeSkill = [buttons](int slot) { buttons->RemoveSkill(slot); };
      // The booster links read the fixture's flags at the moment they are asked, so a test can
      // flip a flag in mid-battle without building the row again.
      row.manager->boosters.frenzyRunning = [this] { return frenzy; };
      row.manager->boosters.autoSkillRunning = [this] { return autoSkill; };
      row.manager->boosters.merchantReady = [this] { return merchantReady; };
    });
    driver->Boot(kScene);
  }

  // at() throws on a slot outside the row; a slot of -1 becomes a huge size_t and is caught the
  // same way.
  SkillUI& ButtonAt(int slot) { return *row.buttons.at(static_cast<size_t>(slot)); }
  // Goes through the hero's present slot, so it works only while the hero is in the battle. After
  // a removal use ButtonAt with a slot kept from before.
  SkillUI& ButtonOf(HeroName kind) { return ButtonAt(HeroOf(kind).GetSlotIndex()); }
  CountingTree& TreeOf(HeroName kind) { return *HeroOf(kind).Owner().GetComponent<CountingTree>(); }
  // Sends a real press through the canvas by object path, which also runs frames; timings after it
  // must allow for them.
  void PressButtonOf(HeroName kind) {
    driver->Press("Canvas/SkillButtons/Skill" + std::to_string(HeroOf(kind).GetSlotIndex()));
  }
  static bool Shown(const lb::Ref<lb::SceneObject>& o) { return o->ActiveSelf(); }

  SkillUIRefs row;
  bool frenzy = false;
  bool autoSkill = false;
  bool merchantReady = true;
};

TEST_F(SkillUITest, HiredHeroGetsItsButtonAtItsSlotAndTheOthersStayLocked) {
  BootWithRow();
  for (SkillUI* b : row.buttons) EXPECT_TRUE(b->IsLocked());
  Hire(HeroName::ARCHER);
  Hire(HeroName::MAGE);
  for (HeroName kind : {HeroName::ARCHER, HeroName::MAGE}) {
    SkillUI& b = ButtonOf(kind);
    EXPECT_EQ(b.heroTarget.TryGet(), &HeroOf(kind));
    EXPECT_TRUE(b.activedSkill);
    EXPECT_TRUE(Shown(b.skillUI));
    EXPECT_FALSE(Shown(b.lockUI));
    EXPECT_EQ(b.skillUI->GetComponent<lb::Image>()->sprite, DataOf(kind).skillUISprite);
  }
  // Each bool adds 0 or 1. Two of the five buttons are taken by the hires, which leaves 3 locked.
  int locked = 0;
  for (SkillUI* b : row.buttons) locked += b->IsLocked();
  EXPECT_EQ(locked, 3);
  EXPECT_EQ(row.manager->GetSkillArcher(), row.buttons[0]);
}

TEST_F(SkillUITest, PressCastsOnceAndTheRingEmptiesOverTheCooldown) {
  BootWithRow();
  Hire(HeroName::ARCHER);
  SkillUI& b = ButtonOf(HeroName::ARCHER);
  EXPECT_FALSE(b.IsCoolingDown());

  PressButtonOf(HeroName::ARCHER);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 1);
  EXPECT_FLOAT_EQ(b.timeCooldownSkill, kCooldown);
  // Not exactly 1, because the press itself runs two frames: 2/60 s of a 10 s cooldown leaves
  // about 0.997.
  EXPECT_GT(b.CooldownFill(), 0.99f);
  EXPECT_TRUE(b.cooldownImg->Owner().ActiveSelf());

  // Pressing while the ring is above 0 does nothing.
  driver->StepSeconds(4);
  const float fill = b.CooldownFill();
  // 4 of 10 s have gone, so (10 - 4) / 10 = 0.6 of the ring is left; the tolerance of 0.01 is
  // worth 0.1 s, enough for the frames of the press.
  EXPECT_NEAR(fill, 0.6f, 0.01f);
  PressButtonOf(HeroName::ARCHER);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 1);
  // The refused press must not refill or stop the ring either, so it has to be lower than before.
  EXPECT_LT(b.CooldownFill(), fill);

  // Empty: the ring hides, the ready glow shows, and the next press casts.
  driver->StepSeconds(6.1f);
  EXPECT_FALSE(b.IsCoolingDown());
  EXPECT_FALSE(b.cooldownImg->Owner().ActiveSelf());
  EXPECT_TRUE(Shown(b.canActiveSkillEff));
  PressButtonOf(HeroName::ARCHER);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 2);
  EXPECT_FALSE(Shown(b.canActiveSkillEff));
}

TEST_F(SkillUITest, CooldownLengthFollowsTheItemEffectAndTheFrenzyBooster) {
  struct Case {
    float itemEffect;
    bool frenzyAtPress;
    float cooldown;
  } cases[] = {{0, false, 10}, {0.2f, false, 8}, {0.2f, true, 0.8f}, {0, true, 1}};
  // The item effect takes its share off first and frenzy leaves a tenth: 10 * (1 - 0.2) = 8, and 8
  // / 10 = 0.8 with both.
  BootWithRow();
  Hire(HeroName::ARCHER);
  Hero& hero = HeroOf(HeroName::ARCHER);
  SkillUI& b = ButtonOf(HeroName::ARCHER);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.itemEffect << " frenzy " << c.frenzyAtPress);
    hero.ItemAffects[ItemAffect::DECREASE_TIME_COOLDOWN_ACTIVE_SKILL] = Hero::ItemAffectInfo(c.itemEffect, 0);
    frenzy = c.frenzyAtPress;
    // A press on a running ring would be ignored and leave the last case's length in place, so
    // each case must start with an empty one.
    ASSERT_FALSE(b.IsCoolingDown());
    PressButtonOf(HeroName::ARCHER);
    EXPECT_NEAR(b.timeCooldownSkill, c.cooldown, 1e-5f);
    // Over within its length (and not earlier than a frame before).
    driver->StepSeconds(c.cooldown - 0.1f);
    // The 0.1 s margin has to cover the two frames of the press: in the 0.8 s case 0.7 + 0.033 s
    // have gone, still short of the end.
    EXPECT_TRUE(b.IsCoolingDown());
    driver->StepSeconds(0.15f);
    EXPECT_FALSE(b.IsCoolingDown());
  }
}

TEST_F(SkillUITest, FrenzyStartingHalfwayEmptiesTheRestTenTimesFaster) {
  BootWithRow();
  Hire(HeroName::ARCHER);
  HeroOf(HeroName::ARCHER).ItemAffects[ItemAffect::DECREASE_TIME_COOLDOWN_ACTIVE_SKILL] = Hero::ItemAffectInfo(0.2f, 0);
  SkillUI& b = ButtonOf(HeroName::ARCHER);
  PressButtonOf(HeroName::ARCHER);
  driver->StepSeconds(4 - 2.0f / 60);  // the press took two frames
  EXPECT_NEAR(b.CooldownFill(), 0.5f, 0.01f);
  // The link's frenzy flag stays false here; the call alone shortens the running cooldown. The
  // length drops from 8 to 0.8 s while the fill stays at half, so 0.4 s remain: not over after
  // 0.35 s, over after 0.45 s.
  row.manager->SetBossterFrenzy();
  EXPECT_NEAR(b.timeCooldownSkill, 0.8f, 1e-5f);
  driver->StepSeconds(0.35f);
  EXPECT_TRUE(b.IsCoolingDown());
  driver->StepSeconds(0.1f);
  EXPECT_FALSE(b.IsCoolingDown());
}

TEST_F(SkillUITest, AutoSkillBoosterCastsEveryReadySkillButNotInTheFirstTwoSeconds) {
  autoSkill = true;
  // The hero has to be saved before the boot, since the roster brings it back while the scene
  // starts.
  SavedHero(HeroName::ARCHER, 0, 1, true);
  BootWithRow();
  // The saved hero is back and bound well before 2 s.
  driver->StepSeconds(1.0f);
  ASSERT_NE(Manager().GetHeroBattleByID(HeroName::ARCHER), nullptr);
  EXPECT_TRUE(ButtonOf(HeroName::ARCHER).activedSkill);
  // That makes 1.9 s in all, just short of the two-second wait; the next 0.2 s cross it.
  driver->StepSeconds(0.9f);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 0);
  driver->StepSeconds(0.2f);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 1);

  // A press during the cooldown still does nothing; the next cast comes by
  // itself a frame after the ring empties.
  PressButtonOf(HeroName::ARCHER);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 1);
  driver->StepSeconds(kCooldown);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 2);
}

TEST_F(SkillUITest, WithoutTheBoosterNothingCastsUntilTheBoosterStarts) {
  BootWithRow();
  Hire(HeroName::ARCHER);
  driver->StepSeconds(3);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 0);
  EXPECT_FALSE(ButtonOf(HeroName::ARCHER).isCallAutoSkill);

  autoSkill = true;
  row.manager->SetBoosterAutoSkill();
  // Step counts frames, not seconds: the cast must come within three frames, as the starting wait
  // is long over.
  driver->Step(3);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 1);
}

TEST_F(SkillUITest, AutoCastWaitsForTheMerchantToBeReady) {
  autoSkill = true;
  merchantReady = false;
  BootWithRow();
  Hire(HeroName::ARCHER);
  driver->StepSeconds(3);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 0);
  // The flag is up though nothing was cast, which shows an auto-cast that is pending and not one
  // that never began.
  EXPECT_TRUE(ButtonOf(HeroName::ARCHER).isCallAutoSkill);
  merchantReady = true;
  driver->Step(3);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 1);
}

TEST_F(SkillUITest, RemovingAHeroLocksItsButtonAndANewHireCanAutoCastThere) {
  autoSkill = true;
  merchantReady = false;  // the auto-cast routine is left waiting
  BootWithRow();
  Hire(HeroName::ARCHER);
  // Kept now because the hero, and with it the way to its slot, is gone after the removal.
  const int slot = HeroOf(HeroName::ARCHER).GetSlotIndex();
  SkillUI& b = ButtonAt(slot);
  ASSERT_TRUE(b.isCallAutoSkill);

  Manager().RemoveHeroFromBattle(HeroName::ARCHER);
  driver->Step();
  EXPECT_TRUE(b.IsLocked());
  EXPECT_FALSE(Shown(b.skillUI));
  EXPECT_TRUE(Shown(b.lockUI));
  // The pending auto-cast has to end with its hero, so the next hero in this slot can begin its
  // own.
  EXPECT_FALSE(b.isCallAutoSkill);
  driver->Press("Canvas/SkillButtons/Skill" + std::to_string(slot));
  EXPECT_FALSE(b.IsCoolingDown());

  Hire(HeroName::MAGE);
  ASSERT_EQ(HeroOf(HeroName::MAGE).GetSlotIndex(), slot);
  EXPECT_EQ(b.heroTarget.TryGet(), &HeroOf(HeroName::MAGE));
  merchantReady = true;
  driver->Step(3);
  EXPECT_EQ(TreeOf(HeroName::MAGE).casts, 1);
}

TEST_F(SkillUITest, DeathShowsTheOverlayAndRevivalBringsTheButtonBack) {
  BootWithRow();
  Hire(HeroName::ARCHER);
  Hero& hero = HeroOf(HeroName::ARCHER);
  SkillUI& b = ButtonOf(HeroName::ARCHER);
  PressButtonOf(HeroName::ARCHER);
  driver->StepSeconds(1);

  Kill(hero);
  EXPECT_FALSE(b.activedSkill);
  EXPECT_TRUE(b.IsDeadShown());
  EXPECT_TRUE(Shown(b.skillUI));
  EXPECT_FALSE(Shown(b.lockUI));
  EXPECT_FLOAT_EQ(b.dieEff->_timeMove, Hero::kReviveSeconds);
  driver->StepSeconds(Hero::kReviveSeconds / 2);
  // Holds for half of the revive time. The check below that the ring is empty also needs that half
  // plus the 1 s before it to exceed the 10 s cooldown, so a much shorter kReviveSeconds would
  // break it.
  EXPECT_NEAR(b.dieCircle->fillAmount, 0.5f, 0.01f);

  // The ring ran out while dead: no ready glow, and presses do nothing.
  EXPECT_FALSE(b.IsCoolingDown());
  EXPECT_FALSE(Shown(b.canActiveSkillEff));
  PressButtonOf(HeroName::ARCHER);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 1);

  // With the booster running, the revival casts at once.
  autoSkill = true;
  // The hero is brought back by hand at half time; the event then tells the button, which changes
  // before any frame is stepped.
  hero.Revival();
  HeroEvents::CallEvent(GameEvent::REVIVAL_HERO, &hero);
  EXPECT_TRUE(b.activedSkill);
  EXPECT_FALSE(b.IsDeadShown());
  driver->Step(3);
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 2);
}

TEST_F(SkillUITest, TutorialEndsTheCooldownAtOnce) {
  BootWithRow();
  Hire(HeroName::ARCHER);
  SkillUI& b = *row.manager->GetSkillArcher();
  ASSERT_EQ(b.heroTarget.TryGet(), &HeroOf(HeroName::ARCHER));
  PressButtonOf(HeroName::ARCHER);
  b.ActiveSkillForTut();
  EXPECT_FALSE(b.IsCoolingDown());
  EXPECT_TRUE(Shown(b.canActiveSkillEff));
  PressButtonOf(HeroName::ARCHER);
  // The second cast proves the skill was really ready again, as no time was stepped to let the 10
  // s pass.
  EXPECT_EQ(TreeOf(HeroName::ARCHER).casts, 2);
}

TEST(SkillButtonArtTest, EveryHeroKindHasItsOwnFaceUnderTheNameItsDataGives) {
  // Must come before the lookups below, which find a face only once it is registered.
  SkillButtonArt::RegisterAll();
  const auto heroes = HeroAssets::LoadHeroes(LB_SOURCE_DIR "/assets/data");
  // Without this count an empty or short hero list would let the loop pass.
  ASSERT_EQ(heroes.size(), std::size(HeroAssets::kRosterOrder));
  for (const auto& d : heroes) {
    EXPECT_EQ(d->skillUISprite, SkillButtonArt::FaceName(d->heroName));
    EXPECT_NE(d->GetSkillUISprite(), nullptr) << d->skillUISprite;
  }
}

}  // namespace
