// The developer panel in the composed main scene: opened from its button on
// the battle screen, each cheat changes what it says (and saves it), and
// the resets reload into the same game or into a fresh one.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "game/dev/tool_ui_script.h"
#include "game/heroes/detail/hero_detail_ui.h"
#include "game/battle/plane/first_aid_kit_manager.h"
#include "tests/game_battle/integration/battle_session.h"

namespace dev_test {
namespace {

using battle_it::FreshDir;
using battle_it::kFramesPerSecond;
using battle_it::Session;

constexpr const char* kOpen = "Canvas/DeveloperCanvas/ButtonDeveloper";
constexpr const char* kPanel = "Canvas/PopupCanvas/TestContainer";
// Ends in a slash so that a child's name can be added directly. The paths are looked up by object
// name, so their spelling has to match the scene exactly.
const std::string kMain = std::string(kPanel) + "/ComonPopup/Main/";

// Counts the items held in memory, over all slots. Compared with the count on disk below, it tells
// a change that was saved from one that was only made.
int ItemCount() {
  int n = 0;
  for (auto& [slot, items] : RuntimeStorage::persistantInventoryData().inventoryDic) n += static_cast<int>(items.size());
  return n;
}

int ItemCountOnDisk() {
  int n = 0;
  auto saved = RuntimeStorage::ReadData<PersistentInventoryData>(DataPersistantType::EQUIPMENT_DATA);
  for (auto& [slot, items] : saved.inventoryDic) n += static_cast<int>(items.size());
  return n;
}

// Each test plays in its own session of the full main scene, started on a fresh data folder.
class DeveloperPanel : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  // An error in the log fails the test even if its own checks passed. The log belongs to the
  // driver, so it must be read before the session is destroyed. ADD_FAILURE does not return, so
  // every line is reported and the reset still runs.
  void TearDown() override {
    for (const std::string& line : s->driver->LogLines(lb::LogLevel::Error)) ADD_FAILURE() << line;
    s.reset();
  }
  void Start() {
    s = std::make_unique<Session>(FreshDir("dev"));
    ASSERT_TRUE(s->ready);
    // The panel is one of the popups: their canvas comes on after the start.
    ASSERT_TRUE(s->driver->StepUntil([this] { return s->driver->Get("Canvas/PopupCanvas").ActiveSelf(); }));
  }
  ToolUIScript& Tool() const { return *s->driver->FindComponent<ToolUIScript>(); }
  bool PanelShown() const { return s->driver->Get(kPanel).ActiveSelf(); }
  // Presses the button only while the panel is hidden, so a test can call this in either state.
  void Open() {
    if (!PanelShown()) s->driver->Press(kOpen);
    ASSERT_TRUE(PanelShown());
  }
  void PressOnPanel(const std::string& name) {
    Open();
    s->driver->Press(kMain + name);
    // One frame for work that the pressed button puts off to the next one.
    s->driver->Step();
  }
  // The reload asked for has happened (the old stage loop is gone) and the
  // new scene's stage loop has its first wave up.
  bool WaitForReload(const lb::Ref<LevelManager>& old) {
    return s->driver->StepUntil(
        [&old] {
          auto level = LevelManager::Instance();
          // Without old.IsEmpty() the scene still running would satisfy the rest at once. The
          // level is tested before it is dereferenced, since between the two scenes there may be
          // no stage loop.
          return old.IsEmpty() && level && StaticVariable::isSceneAvailble() && level->stageCurrent >= 1 &&
                 level->backgroundCurrent != nullptr;
        },
        10 * kFramesPerSecond);
  }
  // A jump through the stage loop's own routine, done once the new wave of
  // the stage is in.
  bool JumpTo(int stage) {
    // The routine is given the stage before the one wanted: JumpTo(7) passes 6 and ends on stage
    // 7.
    s->Level().StartRoutine(s->Level().SetNextToStageCustom(stage - 1));
    // The stage is awaited first. Looking for enemies alone could be satisfied by the wave that
    // was on the field before the jump.
    return s->driver->StepUntil([&] { return s->Stage() == stage; }, 10 * kFramesPerSecond) &&
           s->driver->StepUntil([&] { return !s->LiveEnemies().empty(); }, 5 * kFramesPerSecond);
  }
  std::string Text(const std::string& path) const { return s->driver->Get<lb::Text>(path).text; }

  // Held by pointer so that a test can end one session and start another, as the reset test does.
  std::unique_ptr<Session> s;
};

TEST_F(DeveloperPanel, OpensFromItsButtonAndSwitchesWatchedVideos) {
  EXPECT_FALSE(PanelShown());
  s->driver->Press(kOpen);
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Text(kMain + "TextPassVideo"), "PassVideo: <color=red>False</color>");

  s->driver->Press(kMain + "ButtonPassVideo");
  EXPECT_TRUE(StaticVariable::Instance()->isPassVideo);
  EXPECT_EQ(Text(kMain + "TextPassVideo"), "PassVideo: <color=green>True</color>");
  s->driver->Press(kMain + "ButtonPassVideo");
  EXPECT_FALSE(StaticVariable::Instance()->isPassVideo);

  s->driver->Press(std::string(kPanel) + "/ComonPopup/ButtonClose");
  EXPECT_FALSE(PanelShown());
}

// A copy of the three balances at one moment, so that a before and an after can be compared once
// the live wallet has moved on.
struct Wallet {
  BigNumber gold, crystal;
  int gem = 0;
  static Wallet Now() {
    auto w = CoinSystem::Instance();
    return {w->gold, w->crystal, w->gem};
  }
};

struct CheatCase {
  const char* button;
  std::function<void(const Wallet& before, const Wallet& after)> expect;
};

// The cases run one after another in the same session, so each is judged against a snapshot taken
// just before its press. BigNumber(100, 10) is 100 times one thousand to the tenth power. The
// removal comes last and so has balances to clear.
TEST_F(DeveloperPanel, WalletCheatsChangeWhatTheySayAndSaveCrystalsAndGems) {
  const BigNumber crystals(ToolUIScript::kCrystalCheat);
  const CheatCase cases[] = {
      {"ButtonAddCoin",
       [&](const Wallet& b, const Wallet& a) {
         EXPECT_EQ(a.gold, b.gold + BigNumber(100, 10));
         EXPECT_EQ(a.crystal, b.crystal + crystals);
         EXPECT_EQ(a.gem, b.gem + ToolUIScript::kGemCheat);
       }},
      {"ButtonAddGreenCrystal",
       [&](const Wallet& b, const Wallet& a) {
         EXPECT_EQ(a.gold, b.gold);
         EXPECT_EQ(a.crystal, b.crystal + crystals);
         EXPECT_EQ(a.gem, b.gem);
       }},
      {"ButtonAddGem",
       [&](const Wallet& b, const Wallet& a) {
         EXPECT_EQ(a.crystal, b.crystal);
         EXPECT_EQ(a.gem, b.gem + ToolUIScript::kGemCheat);
       }},
      {"ButtonRemoveAllCoin",
       [&](const Wallet&, const Wallet& a) {
         EXPECT_EQ(a.gold, BigNumber(0));
         EXPECT_EQ(a.crystal, BigNumber(0));
         EXPECT_EQ(a.gem, 0);
       }},
  };
  for (const CheatCase& c : cases) {
    SCOPED_TRACE(c.button);
    const Wallet before = Wallet::Now();
    PressOnPanel(c.button);
    const Wallet after = Wallet::Now();
    c.expect(before, after);
    // Read back from the file after every press. This record holds crystals and gems; gold is
    // saved with the level data and is not compared here.
    auto saved = RuntimeStorage::ReadData<PrestigeCoinData>(DataPersistantType::PRESTIGE_DATA);
    EXPECT_EQ(saved.GetGreenCrystalData(), after.crystal);
    EXPECT_EQ(saved.GetGemData(), after.gem);
  }
}

// Starting 5 below the limit makes the first cheat reach it and the second start on it. A plain
// int addition would overflow, which is undefined in C++, so the sum has to be capped before it is
// stored.
TEST_F(DeveloperPanel, GemsStopAtTheTopOfTheirCount) {
  CoinSystem::Instance()->SetGem(INT_MAX - 5);
  Tool().AddGem();
  EXPECT_EQ(CoinSystem::Instance()->gem, INT_MAX);
  Tool().AddGem();
  EXPECT_EQ(CoinSystem::Instance()->gem, INT_MAX);
}

TEST_F(DeveloperPanel, GetItemAddsTenItemsInOneSave) {
  const int before = ItemCount();
  PressOnPanel("ButtonGetItem");
  EXPECT_EQ(ItemCount(), before + 10);
  EXPECT_EQ(ItemCountOnDisk(), before + 10);
}

TEST_F(DeveloperPanel, AddCardGoesToTheHeroOfTheHeroDetailOnly) {
  PressOnPanel("ButtonAddCard");  // no hero in the detail yet: nothing
  // With no current hero the press must not fall back on some other hero, so the whole roster is
  // checked for 0.
  for (HeroName kind : HeroManager::RosterOrder())
    EXPECT_EQ(RuntimeStorage::persistantHeroCardData().GetCardByHeroName(kind), 0);

  Hero* archer = s->HireArcher();
  ASSERT_NE(archer, nullptr);
  // Sets the detail's current hero directly, without opening that screen; the cheat takes its
  // target from here.
  HeroDetailUI::heroCurrent() = lb::Ref<Hero>(archer);
  PressOnPanel("ButtonAddCard");
  EXPECT_EQ(RuntimeStorage::persistantHeroCardData().GetCardByHeroName(HeroName::ARCHER), 100);
  auto saved = RuntimeStorage::ReadData<PersistantHeroCardData>(DataPersistantType::HERO_CARD_DATA);
  EXPECT_EQ(saved.GetCardByHeroName(HeroName::ARCHER), 100);
  EXPECT_EQ(saved.GetCardByHeroName(HeroName::MAGE), 0);
}

TEST_F(DeveloperPanel, EnemyInfoShowsTheWavesNumbersAndFollowsTheStage) {
  const std::string info = "Canvas/DeveloperCanvas/EnemyInfo/";
  PressOnPanel("ButtonEnemyInfo");
  ASSERT_TRUE(s->driver->Get("Canvas/DeveloperCanvas/EnemyInfo").ActiveSelf());
  // What a new enemy of this stage gets.
  auto expectLikeAnEnemy = [&] {
    ASSERT_TRUE(s->driver->StepUntil([&] { return !s->LiveEnemies().empty(); }, 5 * kFramesPerSecond));
    const Enemy* e = s->LiveEnemies().front();
    EXPECT_EQ(Text(info + "TextHp"), "Hp: " + (e->hpBase * BigNumber(FirstAidKitManager::Instance()->effect)).ToStringDebug());
    EXPECT_EQ(Text(info + "TextDamage"), "Damage: " + e->damage.ToStringDebug());
    EXPECT_EQ(Text(info + "TextGold"), "Gold: " + e->goldDropBase.ToStringDebug());
  };
  expectLikeAnEnemy();
  const std::string first = Text(info + "TextHp");

  ASSERT_TRUE(JumpTo(7));
  expectLikeAnEnemy();
  // Matching a stage 7 enemy is not enough if the numbers never moved, so the text must also
  // differ from the first stage's.
  EXPECT_NE(Text(info + "TextHp"), first);

  PressOnPanel("ButtonEnemyInfo");
  EXPECT_FALSE(s->driver->Get("Canvas/DeveloperCanvas/EnemyInfo").ActiveSelf());
  // Hidden, it no longer follows the stage.
  const std::string shown = Text(info + "TextHp");
  ASSERT_TRUE(JumpTo(3));
  EXPECT_EQ(Text(info + "TextHp"), shown);
}

TEST_F(DeveloperPanel, NextLevelMovesToTheStageTypedOnTheKeypad) {
  const std::string field = kMain + "InputFieldLevel/";
  PressOnPanel("ButtonNextLevel");
  ASSERT_TRUE(s->driver->Get(kMain + "InputFieldLevel").ActiveSelf());
  // Nothing typed: the field waits.
  s->driver->Press(field + "KeyGO");
  EXPECT_TRUE(PanelShown());
  // The field goes through 2, 23, 2 and 25. The leading 0 is not kept, or the text would read 025,
  // and DEL removes just the last digit.
  for (const char* key : {"0", "2", "3", "DEL", "5"}) s->driver->Press(field + "Key" + key);
  EXPECT_EQ(Text(field + "Field/Text"), "25");
  s->driver->Press(field + "KeyGO");
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(s->driver->Get(kMain + "InputFieldLevel").ActiveSelf());
  ASSERT_TRUE(s->driver->StepUntil([&] { return s->Stage() == 25 && !s->LiveEnemies().empty(); },
                                   10 * kFramesPerSecond));
  // A further second of play shows that the stage holds and is not passed through on the way to
  // another.
  s->driver->StepSeconds(1);
  EXPECT_EQ(s->Stage(), 25) << "play goes on at the stage typed";
}

// Two presses up take the scale from 1 to 3. Five presses down go 2, 1, 0 and then stay at 0, so
// the last two show the floor.
TEST_F(DeveloperPanel, TimeScaleStepsByOneAndStopsAtZero) {
  const std::string controls = "Canvas/DeveloperCanvas/TimescaleContainer";
  PressOnPanel("ButtonTimescale");
  ASSERT_TRUE(s->driver->Get(controls).ActiveSelf());
  EXPECT_FALSE(PanelShown());
  s->driver->Press(controls + "/ButtonIncrease");
  s->driver->Press(controls + "/ButtonIncrease");
  EXPECT_FLOAT_EQ(lb::Time::TimeScale(), 3);
  EXPECT_EQ(Text(controls + "/TextScale"), "3");
  for (int i = 0; i < 5; ++i) s->driver->Press(controls + "/ButtonDecrease");
  EXPECT_FLOAT_EQ(lb::Time::TimeScale(), 0);
  EXPECT_EQ(Text(controls + "/TextScale"), "0");
}

TEST_F(DeveloperPanel, FullHeroesFillsTheLineUpAndLevelsTheDragon) {
  // Taken before the press, because WaitForReload recognises the reload by this reference becoming
  // empty.
  const lb::Ref<LevelManager> before = LevelManager::Instance();
  PressOnPanel("ButtonFullHero");
  ASSERT_TRUE(WaitForReload(before));
  // The heroes may still be arriving when the first wave is up, so the full line-up gets its own
  // wait.
  EXPECT_TRUE(s->driver->StepUntil([&] { return s->Heroes().HeroesOnField().size() == 5; }, 10 * kFramesPerSecond));
  EXPECT_EQ(s->Weapon().level, ToolUIScript::kFullHeroWeaponLevel);
  // The level is checked in the saved-level record too, not just on the weapon in the scene.
  EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetWeaponData()._level, ToolUIScript::kFullHeroWeaponLevel);
}

TEST_F(DeveloperPanel, ResetGameplayReloadsTheSameGame) {
  Tool().AddCoin();
  const Wallet cheated = Wallet::Now();
  // The added gold is saved on a later frame, so some frames must run before the reset or the
  // reload could find the old amount.
  s->driver->StepSeconds(0.5f);
  const lb::Ref<LevelManager> before = LevelManager::Instance();
  PressOnPanel("ButtonResetGameplay");
  ASSERT_TRUE(WaitForReload(before));
  const Wallet after = Wallet::Now();
  EXPECT_EQ(after.gold, cheated.gold);
  EXPECT_EQ(after.gem, cheated.gem);
}

// Both resets, pressed after a bit of play, come back to what a new game
// had: wallet, stage, items, saves and preferences. The cheat's progress
// save is still pending when the reset is asked for, and must not bring the
// old game back.
TEST_F(DeveloperPanel, ResetsGoBackToAFreshGame) {
  for (const char* button : {"ButtonResetData", "ButtonResetAllData"}) {
    SCOPED_TRACE(button);
    // Assigning a new session in Start would build it before the old one is destroyed. Ending the
    // old one first keeps the two from existing together.
    s.reset();
    Start();
    const Wallet fresh = Wallet::Now();
    const int freshStage = s->Stage();
    const int freshItems = ItemCount();

    // The stage, an item and a preference are all moved away from their fresh values, so that a
    // reset which skips one of them is noticed.
    ASSERT_TRUE(JumpTo(12));
    Tool().GetItem();
    StaticVariable::SavePlayerPref(StaticVariable::MILESTONE, 1);
    // Lets these changes reach the disk, so the reset has saved data to clear and not just live
    // state.
    s->driver->StepSeconds(1);
    Open();
    Tool().AddCoin();  // its progress save runs on the next frame
    const lb::Ref<LevelManager> before = LevelManager::Instance();
    s->driver->Press(kMain + button);
    ASSERT_TRUE(WaitForReload(before));

    const Wallet after = Wallet::Now();
    EXPECT_EQ(after.gold, fresh.gold);
    EXPECT_EQ(after.crystal, fresh.crystal);
    EXPECT_EQ(after.gem, fresh.gem);
    EXPECT_EQ(s->Stage(), freshStage);
    EXPECT_EQ(ItemCount(), freshItems);
    EXPECT_FALSE(StaticVariable::HasPlayerPref(StaticVariable::MILESTONE));
    EXPECT_FALSE(StaticVariable::HasPlayerPref(StaticVariable::age_ShowAgeScene));
    // Time for a late save to land. If the old game's pending progress were still written after
    // the reset, the stage and items read from disk below would show it.
    s->driver->StepSeconds(1);
    auto level = RuntimeStorage::ReadData<PersistantLevelData>(DataPersistantType::LEVEL_DATA);
    EXPECT_EQ(level.GetStage(), freshStage);
    EXPECT_EQ(level.GetCoinTotal(), CoinSystem::Instance()->gold);
    EXPECT_EQ(ItemCountOnDisk(), freshItems);
  }
}

}  // namespace
}  // namespace dev_test
