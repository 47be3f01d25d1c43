// Buying and levelling artifacts from the tab: prices, the free first one,
// refusals, caps, the lines gained at every tenth level, and the bonus record
// reaching every number it changes.
#include <cmath>
#include <filesystem>
#include <functional>

#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/timer_boss_control.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/formulas.h"
#include "tests/game_battle/artifacts/artifact_fixture.h"

namespace artifact_test {
namespace {

using A = ArtifactType;

// The price depends on how many artifacts are saved, not on their kind or level, so the loop reads
// the price first and then adds one more plain gold line to the save. Entry n of the table is
// therefore the price with n owned: 1 with none, 3 with one, 7 with two.
TEST_F(ArtifactTest, NextArtifactPriceFollowsTheOwnedCount) {
  Start({});
  const int expected[] = {1, 3, 7, 13, 22, 36, 57, 88, 134, 201, 298};
  // The bound is inclusive, so eleven prices are read, one for each entry of the table.
  for (int n = 0; n <= 10; ++n) {
    EXPECT_EQ(Formulas::CostAddNewArtifact().ToInt(), expected[n]) << n << " owned";
    Saved().AddArtifact(Line(A::GOLD_DROP, 0.1f, 1));
  }
}

// A new player's first artifact is free; the second costs 3 crystals, shown
// red until the wallet holds them; a press with exactly the price leaves 0;
// two presses within 2 s buy one artifact.
TEST_F(ArtifactTest, TheFirstArtifactIsFreeThenEachIsPaidOnce) {
  // The wallet starts empty, so the first purchase below can only succeed by being free.
  Start({});
  OpenTab();
  ArtifactUITabControl& tab = Tab();
  EXPECT_TRUE(tab.firstText->ActiveInHierarchy());
  EXPECT_FALSE(tab.crystalAddText->Owner().ActiveInHierarchy());
  EXPECT_EQ(StaticVariable::GetPlayerPref(ArtifactUITabControl::kFirstArtifact), 0);

  Click(*tab.addArtifactBtn);
  EXPECT_EQ(Saved().GetArtifactTime(), 1);
  EXPECT_EQ(Wallet().crystal, BigNumber::ZERO);
  EXPECT_EQ(StaticVariable::GetPlayerPref(ArtifactUITabControl::kFirstArtifact), 1);
  EXPECT_EQ(ArtifactEffectCanvasControl::AnimEff(), EffectUIType::UNLOCK);
  // The cinematic's canvas is found only once its scene has loaded, so this wait has to come
  // before the checks that use it.
  WaitForDone();
  EXPECT_TRUE(Cinematic()->_newArtifactText->Owner().ActiveInHierarchy()) << "an unlock shows its one new line";
  EXPECT_EQ(ShownLines(), 0);
  // The test does not fix which kind is unlocked, so the expected text is built from the line that
  // was saved.
  EXPECT_EQ(Cinematic()->_newArtifactText->text,
            ArtifactContainerControl::GetTextToShow(Saved().artifactList[0].list.front().artifactType,
                                                    Saved().artifactList[0].list.front().value));
  FinishCinematic();
  // This wait gets past the 2 s in which a second press is ignored. Without it the refusal below
  // could come from that guard instead of the missing crystal.
  driver->StepSeconds(2.1f);
  EXPECT_EQ(tab.Cards().size(), 1u) << "the card follows the cinematic";
  EXPECT_EQ(tab.crystalAddText->text, "3" + std::string(DefaultValue::CRYSTAL_ICON));
  EXPECT_EQ(tab.crystalAddText->color, Palette::Warning);

  SetCrystals(2);
  Click(*tab.addArtifactBtn);
  EXPECT_EQ(Saved().GetArtifactTime(), 1) << "one crystal short";
  EXPECT_EQ(Wallet().crystal, BigNumber(2));

  SetCrystals(3);
  EXPECT_EQ(tab.crystalAddText->color, Palette::Text);
  // This press comes right after the refused one and still buys, so a refused press must not start
  // the 2 s guard.
  Click(*tab.addArtifactBtn);
  EXPECT_EQ(Saved().GetArtifactTime(), 2);
  EXPECT_EQ(Wallet().crystal, BigNumber::ZERO);
  FinishCinematic();

  driver->StepSeconds(2.1f);
  SetCrystals(100);
  // No step runs between the two presses. With two owned the price is 7, leaving 93; if the second
  // press also bought, it would take 13 more.
  Click(*tab.addArtifactBtn);
  Click(*tab.addArtifactBtn);
  EXPECT_EQ(Saved().GetArtifactTime(), 3);
  EXPECT_EQ(Wallet().crystal, BigNumber(100 - 7));
  EXPECT_EQ(CrystalSpends("unlock_artifact"), (std::vector<int64_t>{3, 7})) << "the free one sends none";
  // The saved record holds what the cards show.
  auto reread = RuntimeStorage::ReadData<PersistantArtifactData>(DataPersistantType::ARTIFACT_DATA);
  EXPECT_EQ(reread.GetArtifactTime(), 3);
}

// When every kind is too full for a new line, the purchase is refused
// before anything is taken, and the free artifact stays free.
TEST_F(ArtifactTest, APurchaseWithNoRoomTakesNothing) {
  // Each pass drops the running game before emptying its folder and then seeds a new one, so the
  // first pass leaves nothing behind for the second.
  for (bool free : {true, false}) {
    SCOPED_TRACE(free ? "free" : "paid");
    driver.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // 500 crystals are far above the price of 3 for a second artifact, so lack of money cannot be
    // the reason for the refusal.
    Start({.crystals = 500, .artifacts = {Line(A::GOLD_DROP, 0.1f, 1)}});
    if (!free) StaticVariable::SavePlayerPref(ArtifactUITabControl::kFirstArtifact, 1);
    // The kinds are filled in the live record, not in the saved lines. This has to follow Start,
    // because the record is rebuilt from the save when the game starts.
    for (const ArtifactData& d : Manager().databaseArtifact)
      Manager().runtimeData.SetRuntimeValAArtifact(d.artifactType, d.maxInfo);
    OpenTab();
    Click(*Tab().addArtifactBtn);
    driver->Step(5);
    EXPECT_EQ(Saved().GetArtifactTime(), 1);
    EXPECT_EQ(Wallet().crystal, BigNumber(500));
    EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
    EXPECT_EQ(StaticVariable::GetPlayerPref(ArtifactUITabControl::kFirstArtifact), free ? 0 : 1);
  }
}

// The level-up price at the bounds of each price band, taken exactly.
TEST_F(ArtifactTest, LevelUpPricesByLevel) {
  Start({.artifacts = {Line(A::GOLD_DROP, 0.1f, 1)}});
  OpenTab();
  ASSERT_EQ(Tab().Cards().size(), 1u);
  ArtifactContainerControl& card = *Tab().Cards().front();
  // Pairs of current level and price. The prices for 1 and 10 are the square of the next level (2
  // x 2 = 4, 11 x 11 = 121), while level 11 already costs 748. No case arrives at 10, 20, 30 or
  // 40, so no cinematic gets in between the presses.
  const std::pair<int, int> cases[] = {{1, 4},        {10, 121},      {11, 748},       {20, 3031},
                                       {21, 21296},   {40, 206763},   {41, 9335088},   {49, 18750000}};
  std::vector<int64_t> paid;
  for (auto [level, price] : cases) {
    paid.push_back(price);
    SCOPED_TRACE("level " + std::to_string(level));
    // The level is set straight on the record the card points to, so Setup must run afterwards for
    // the card to match it. At level 10, for example, 120 crystals leave the level alone, and 121
    // raise it to 11 and empty the wallet.
    card.artifactConnect->level = level;
    SetCrystals(price - 1);
    card.Setup();
    PressUpgrade(card);
    EXPECT_EQ(card.artifactConnect->level, level) << "one crystal short";
    SetCrystals(price);
    PressUpgrade(card);
    EXPECT_EQ(card.artifactConnect->level, level + 1);
    EXPECT_EQ(Wallet().crystal, BigNumber::ZERO);
  }
  // The list has one entry per successful press, in order, so this also shows that the refused
  // presses sent no spend event.
  EXPECT_EQ(CrystalSpends("upgrade_artifact"), paid);
  EXPECT_EQ(card.btnUpgrade->maxText->Owner().ActiveInHierarchy(), true) << "level 50 shows the maximum";
  SetCrystals(1000);
  PressUpgrade(card);
  EXPECT_EQ(card.artifactConnect->level, ArtifactManager::kMaxLevel);
  EXPECT_EQ(Wallet().crystal, BigNumber(1000));
}

// A capped line keeps its value; the artifact still gains its level, its
// other lines grow and the price is taken.
TEST_F(ArtifactTest, ACappedLineStaysWhileTheLevelIsPaid) {
  // The 0 only holds the place of the capped line: its real value comes from the kind's cap, which
  // is read once the game runs.
  ArtifactDataEntity a({{A::HERO_COST_LEVEL_UP, 0}, {A::GOLD_DROP, 0.1f}}, 3);
  Start({.crystals = 100, .artifacts = {a}});
  // Half a step below the kind's cap: one more step would pass it.
  const ArtifactData& cost = *Manager().GetArtifactDataByType(A::HERO_COST_LEVEL_UP);
  const float nearCap = cost.maxInfo - cost.upgradeInfo / 2;
  Saved().artifactList[0].list[0].value = nearCap;
  // The saved line was changed directly, so the totals must be worked out again; otherwise the
  // live record would still hold the sum from the start. It is done before the tab opens, so the
  // cards are built on the new value.
  Manager().CalculateRuntimeDataTotal();
  OpenTab();
  ArtifactContainerControl& card = *Tab().Cards().front();
  PressUpgrade(card);
  const ArtifactDataEntity& now = *card.artifactConnect;
  EXPECT_EQ(now.level, 4);
  EXPECT_FLOAT_EQ(now.list[0].value, nearCap);
  // The gold line grows by one step of 0.05, from 0.1 to 0.15, in the same press that leaves the
  // capped line alone.
  EXPECT_FLOAT_EQ(now.list[1].value, 0.15f);
  // Level 3 costs 16, the full price although only one of the two lines grew.
  EXPECT_EQ(Wallet().crystal, BigNumber(100 - 16));
  // With one artifact owned, each total equals that artifact's own line.
  EXPECT_FLOAT_EQ(Manager().runtimeData.hero_cost_level_up, nearCap);
  EXPECT_FLOAT_EQ(Manager().runtimeData.gold_drop, 0.15f);
  // A kind over its cap from an older save keeps its value.
  EXPECT_TRUE(Manager().CheckMaxValueArtifactWhenUpgrade(A::HERO_COST_LEVEL_UP));
}

// At 10, 20, 30 and 40 an artifact gains a line of a kind it does not have
// and plays the upgrade cinematic; at 50 it gains none.
TEST_F(ArtifactTest, EveryTenthLevelAddsANewKindOfLine) {
  Start({.crystals = 0, .artifacts = {Line(A::ENEMY_HP, 0.02f, 9)}});
  OpenTab();
  ArtifactContainerControl& card = *Tab().Cards().front();
  for (int from : {9, 19, 29, 39, 49}) {
    SCOPED_TRACE("from level " + std::to_string(from));
    // The level is moved to just below the next ten instead of being bought step by step. The
    // lines stay from pass to pass, so the list grows from 1 line to 5 by level 40.
    card.artifactConnect->level = from;
    const size_t before = card.artifactConnect->list.size();
    SetCrystals(Formulas::CostLevelUpArtifact(from).ToInt());
    card.Setup();
    PressUpgrade(card);
    const auto& lines = card.artifactConnect->list;
    // Reaching 50 starts no cinematic, so this pass has to leave before the wait for the done
    // button, which would run out.
    if (from == 49) {
      EXPECT_EQ(lines.size(), before);
      EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
      continue;
    }
    ASSERT_EQ(lines.size(), before + 1);
    // The new line is the last one, and its kind is compared with each line before it.
    for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_NE(lines[i].artifactType, lines.back().artifactType);
    // No other artifact is owned and the kind is new, so its whole total is this one line at its
    // base value.
    EXPECT_EQ(Manager().runtimeData.GetRuntimeValAAtifact(lines.back().artifactType),
              Manager().GetArtifactDataByType(lines.back().artifactType)->baseInfo);
    EXPECT_EQ(GameManager::Instance()->state, GameState::EFFECT_UI);
    EXPECT_EQ(ArtifactEffectCanvasControl::AnimEff(), EffectUIType::UPGRADE);
    WaitForDone();
    // An upgrade lists all the artifact's lines, the new one included, unlike an unlock, which
    // shows its line in a separate text.
    EXPECT_EQ(ShownLines(), static_cast<int>(lines.size()));
    // The done button moves down 45 for each line to stay below the list: -340 with 2 lines, -475
    // with 5.
    EXPECT_FLOAT_EQ(Cinematic()->doneRectBtn->AnchoredPosition().y, -250 - 45.0f * static_cast<float>(lines.size()));
    // The glow ends in the new band's colour.
    LightningShockControl& shock = Cinematic()->pedestal->_lightningShock.Get();
    // The level has already risen by the time the glow ends, so going from 9 to 10 must give the
    // colour of level 10.
    EXPECT_EQ(shock.lightAround->color, ArtifactContainerControl::GetColorLightByLevel(from + 1));
    FinishCinematic();
  }
  // Six fragments fly out at about 60, 120, ..., 360 degrees, each within
  // 10 % of its angle.
  const FragmentArtifactControl& fragments = Cinematic()->pedestal->_lightningShock->_fragments.Get();
  ASSERT_EQ(fragments.frags.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const float expected = 60.0f * static_cast<float>(i + 1);
    const lb::Vec2 d = fragments.GetDirectByIndex(i);
    // The dot product with the unit vector at the expected angle; for a direction of length 1 it
    // is the cosine of the angle between the two.
    const float towards = std::cos(expected * 3.14159265f / 180) * d.x + std::sin(expected * 3.14159265f / 180) * d.y;
    // A larger cosine means a smaller deviation. The allowance grows with the angle, from 6
    // degrees at 60 to 36 degrees at 360, and the small constant absorbs float rounding.
    EXPECT_GE(towards, std::cos(expected * 0.1f * 3.14159265f / 180) - 1e-5f) << "fragment " << i;
  }
}

// The live bonus record reaches what each kind changes, including values
// already worked out or cached before the artifact came.
TEST_F(ArtifactTest, EveryKindReachesTheNumberItChanges) {
  Start({.stage = 12});
  // The hero and the enemy may appear some time after the scene is ready, and the cases below keep
  // pointers to both.
  ASSERT_TRUE(driver->StepUntil([this] { return Find<Hero>() && Find<Enemy>(); }, 60 * 10));
  Hero* hero = Find<Hero>();
  Enemy* enemy = Find<Enemy>();
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(enemy, nullptr);
  // An enemy takes its numbers when its data is set, so the enemy cases set the same data again
  // before each reading. The hero and weapon cases read without such a step, so raising the bonus
  // must itself refresh their stored values.
  auto respawn = [enemy] { enemy->SetEnemyData(enemy->enemyData); };
  struct Case {
    A kind;
    float value;
    std::function<double()> read;
    std::function<double(double)> expected;
  };
  auto times = [](double f) { return [f](double before) { return before * f; }; };
  // The order matters, because bonuses add up and are not reset between cases. The second weapon
  // cost case brings the total from 0.2 to 0.3, so its factor goes from 0.8 to 0.7: a cost of 80
  // becomes 70.
  const std::vector<Case> cases = {
      {A::HERO_COST_LEVEL_UP, 0.2f, [] { return OptimizeCalculate::GetCostLevelupHero(30).ToDouble(); }, times(0.8)},
      {A::WEAPON_COST_LEVEL_UP, 0.2f, [] { return OptimizeCalculate::GetCostLevelupWeapon(8).ToDouble(); },
       times(0.8)},
      {A::WEAPON_COST_LEVEL_UP, 0.1f, [] { return WeaponManager::Instance()->costLevelUp.ToDouble(); },
       [](double b) { return b / 0.8 * 0.7; }},
      {A::WEAPON_BASE_TAP_DAMAGE, 0.5f, [] { return WeaponManager::Instance()->damage.ToDouble(); }, times(1.5)},
      {A::HERO_BASE_DAMAGE, 0.5f, [hero] { return hero->dpsBase.ToDouble(); }, times(1.5)},
      {A::HERO_BASE_HP, 0.5f, [hero] { return hero->hpBase.ToDouble(); }, times(1.5)},
      {A::ENEMY_HP, 0.2f, [&] { respawn(); return enemy->hpBase.ToDouble(); }, times(0.8)},
      {A::ENEMY_DAMAGE, 0.2f, [&] { respawn(); return enemy->damage.ToDouble(); }, times(0.8)},
      {A::GOLD_DROP, 0.5f, [&] { respawn(); return enemy->goldDropBase.ToDouble(); }, times(1.5)},
      {A::TIME_BOSS_FIGHT, 5, [] {
         TopUIControl* top = TopUIControl::Instance().TryGet();
         // The timer is set anew on each reading, so the bonus is added to a fresh 30 and not to
         // time already running.
         top->SetTimerBoss(30);
         return static_cast<double>(top->timerBoss->timerBoss);
       }, [](double b) { return b + 5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kArtifactTypeNames.Name(c.kind)));
    const double before = c.read();
    Manager().IncreaseRuntimeValAArtifact(c.kind, c.value);
    // The tolerance is relative, one part in ten thousand, since the values differ widely in size.
    EXPECT_NEAR(c.read(), c.expected(before), std::abs(c.expected(before)) * 1e-4);
  }
  // The fractions read straight from the record by the fighters.
  for (A kind : {A::HERO_CRIT_CHANCE, A::HERO_CRIT_DAMAGE, A::HERO_TIME_REVIVE, A::HERO_ACTIVE_SKILL_DMG,
                 A::GOLD_FROM_MYSTIC, A::MERCHANT_COST, A::MERCHANT_DURATION, A::MERCHANT_LIMIT}) {
    // None of these kinds was raised above and no artifact was seeded, so each total starts at 0
    // and must read exactly what is added.
    Manager().IncreaseRuntimeValAArtifact(kind, 0.25f);
    EXPECT_FLOAT_EQ(FormulaSources::Artifact().GetRuntimeValAAtifact(kind), 0.25f) << kArtifactTypeNames.Name(kind);
  }
}

// The record is rebuilt from the save at every start: the sums of all lines.
TEST_F(ArtifactTest, TheBonusRecordIsTheSumOfTheSavedLines) {
  ArtifactDataEntity a({{A::GOLD_DROP, 0.1f}, {A::ENEMY_HP, 0.05f}}, 12);
  ArtifactDataEntity b({{A::GOLD_DROP, 0.25f}, {A::WEAPON_GOLD_DROP_MYSTERY, 0.3f}}, 3);
  Start({.artifacts = {a, b}});
  // Lines of one kind are added across artifacts: 0.1 from a and 0.25 from b.
  EXPECT_FLOAT_EQ(FormulaSources::Artifact().gold_drop, 0.35f);
  EXPECT_FLOAT_EQ(FormulaSources::Artifact().enemy_hp, 0.05f);
  // This kind is an exception to the sum: b saves 0.3 of it, but the record is expected to return
  // 0.
  EXPECT_FLOAT_EQ(FormulaSources::Artifact().GetRuntimeValAAtifact(A::WEAPON_GOLD_DROP_MYSTERY), 0);
  // This counts artifacts, not lines: two artifacts with four lines between them give 2.
  EXPECT_EQ(FormulaSources::ArtifactTime(), 2);
  OpenTab();
  EXPECT_EQ(Tab().Cards().size(), 2u);
}

// Boss time is shown in seconds, the merchant limit as a count and the other kinds here as whole
// percentages. Bonuses that lower a number carry a minus although the stored value is positive.
// 0.125 is 12.5 % and must round up to 13. Only the coloured part is compared, so the wording
// around it can change freely.
TEST(ArtifactCardText, ValuesUnitsAndSigns) {
  struct Case {
    A kind;
    float value;
    const char* shown;
  };
  const Case cases[] = {{A::TIME_BOSS_FIGHT, 5, "+5s"},
                        {A::MERCHANT_LIMIT, 1, "+1 times"},
                        {A::HERO_COST_LEVEL_UP, 0.05f, "-5%"},
                        {A::GOLD_DROP, 0.125f, "+13%"},
                        {A::ENEMY_HP, 0.3f, "-30%"}};
  for (const Case& c : cases) {
    const std::string text = ArtifactContainerControl::GetTextToShow(c.kind, c.value);
    EXPECT_NE(text.find("<color=green>" + std::string(c.shown) + "</color>"), std::string::npos) << text;
  }
}

TEST(ArtifactCardLook, BandsAndIconGroups) {
  // A band spans ten levels and the last one is capped, so 50 stays in band 4 with 49.
  const std::pair<int, int> bands[] = {{1, 0}, {9, 0}, {10, 1}, {39, 3}, {49, 4}, {50, 4}};
  for (auto [level, band] : bands) EXPECT_EQ(ArtifactContainerControl::BandOfLevel(level), band) << level;
  // A kind's icon group cannot be told from its name: ENEMY_DAMAGE belongs to HERO and
  // MERCHANT_COST to WEAPON. A new kind needs its group looked up, not inferred.
  const std::pair<A, ArtifactOf> groups[] = {{A::HERO_ACTIVE_SKILL_DMG, ArtifactOf::HERO},
                                             {A::ENEMY_DAMAGE, ArtifactOf::HERO},
                                             {A::ENEMY_HP, ArtifactOf::ENEMY},
                                             {A::MYSTIC_BOX_APPEAR, ArtifactOf::CURRENCY},
                                             {A::WEAPON_BASE_TAP_DAMAGE, ArtifactOf::CURRENCY},
                                             {A::MERCHANT_COST, ArtifactOf::WEAPON},
                                             {A::MERCHANT_DURATION, ArtifactOf::MERCHANT}};
  for (auto [kind, group] : groups) EXPECT_EQ(ArtifactContainerControl::GroupOf(kind), group);
}

}  // namespace
}  // namespace artifact_test
