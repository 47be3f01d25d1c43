// Queries and buffs over every hero on the field, prestige steps and the
// hero-card draw.
#include "engine/core/random.h"
#include "game/core/balance/formula_sources.h"
#include "tests/game_battle/roster/roster_fixture.h"

namespace roster_test {
namespace {

// gtest builds a new TeamTest object for each test, so members of the fixture carry nothing over.
// Boot() runs after the base set-up, and a test body can then call Manager() and Hire() straight
// away.
class TeamTest : public RosterTest {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    Boot();
  }
};

TEST_F(TeamTest, EmptyFieldGivesNeutralValues) {
  EXPECT_EQ(Manager().GetHpTotal(), BigNumber());
  EXPECT_EQ(Manager().GetTotalDPS(), BigNumber());
  EXPECT_EQ(Manager().GetTotalLevelAllHero(), 0);
  // With nobody hired the minimum is 1000 rather than 0, so a caller that needs a real hero level
  // has to know that the field is occupied.
  EXPECT_EQ(Manager().GetLevelHeroMin(), 1000);
  EXPECT_EQ(Manager().MonkGetHeroLinkAvailble(), HeroName::NULL_);
  EXPECT_EQ(Manager().GetHeroLargestDPS(nullptr), nullptr);
  EXPECT_FALSE(Manager().IsHaveSkillPoint().first);
  EXPECT_FALSE(Manager().GetHeroUpgradeLevelAvailble());
  EXPECT_EQ(Manager().ItemEffect(HeroName::ARCHER, ItemAffect::ADD_GOLD_FROM_ALL).eff, 0);
}

TEST_F(TeamTest, LivingAndDeadListsAndTotals) {
  Hire(HeroName::ARCHER);
  Hire(HeroName::MAGE);
  Hire(HeroName::THOR);
  Hero& archer = HeroOf(HeroName::ARCHER);
  Hero& mage = HeroOf(HeroName::MAGE);
  ASSERT_EQ(Manager().GetHeroALive(), 3);

  // Dying moves the hero from heroALiveList to heroDieList. Both lists refer to the same Hero
  // object, so references taken before the kill stay usable.
  Kill(mage);
  EXPECT_EQ(Manager().GetHeroALive(), 2);
  ASSERT_EQ(Manager().heroDieList.size(), 1u);
  EXPECT_EQ(Manager().heroDieList[0].TryGet(), &mage);
  EXPECT_EQ(FormulaSources::HeroDieCount(), 1);
  // Revival reaches the manager as an event with the hero as its payload. The manager answers by
  // taking the hero off the dead list and appending it to the living one, which changes the order
  // that "first living hero" queries see.
  HeroEvents::CallEvent(GameEvent::REVIVAL_HERO, &mage);
  EXPECT_TRUE(Manager().heroDieList.empty());
  EXPECT_EQ(Manager().heroALiveList.back().TryGet(), &mage) << "revived heroes go to the end";

  archer.level = 7;
  mage.level = 3;
  HeroOf(HeroName::THOR).level = 12;
  EXPECT_EQ(Manager().GetTotalLevelAllHero(), 22);
  EXPECT_EQ(Manager().GetLevelHeroMin(), 3);
  // The expected total adds hpBase, not hpCurrent, and includes the Mage that has just come back.
  BigNumber hp = archer.hpBase + mage.hpBase + HeroOf(HeroName::THOR).hpBase;
  EXPECT_EQ(Manager().GetHpTotal(), hp);
  // Worked through: (10 + 30 + 0) / 2 s = 20.
  archer.dpsBase = BigNumber(10);
  mage.dpsBase = BigNumber(30);
  HeroOf(HeroName::THOR).dpsBase = BigNumber(0);
  EXPECT_EQ(Manager().GetTotalDPS(), BigNumber(20)) << "dps over the cooldown of 2 s, living heroes";
}

TEST_F(TeamTest, LargestDpsTakesTheFirstOfATieAndRespectsSubtract) {
  Hire(HeroName::ARCHER);
  Hire(HeroName::ASSASSIN);
  Hire(HeroName::MAGE);
  // The order is read from the manager instead of being assumed from the hires, because the tie
  // below is decided by position in this list.
  std::vector<Hero*> alive;
  for (auto& r : Manager().heroALiveList) alive.push_back(r.TryGet());
  ASSERT_EQ(alive.size(), 3u);
  alive[0]->dpsCurrent = BigNumber(5);
  alive[1]->dpsCurrent = BigNumber(9);
  alive[2]->dpsCurrent = BigNumber(9);
  EXPECT_EQ(Manager().GetHeroLargestDPS(nullptr), alive[1]);
  // Leaving out the leader does not promote the runner-up: the result is null although two other
  // heroes have damage. Callers must expect null even on a full field.
  EXPECT_EQ(Manager().GetHeroLargestDPS(alive[1]), nullptr) << "the second 9 is not considered";
  EXPECT_EQ(Manager().GetHeroLargestDPS(alive[0]), alive[1]);
}

TEST_F(TeamTest, GoldBonusOfItemsDependsOnTheWave) {
  Hire(HeroName::ARCHER);
  Hero& h = HeroOf(HeroName::ARCHER);
  h.ItemAffects[ItemAffect::ADD_GOLD_FROM_BOSS] = {0.2f, 0};
  h.ItemAffects[ItemAffect::ADD_GOLD_FROM_ALL] = {0.1f, 0};
  bool boss = true;
  // The lambda holds boss by reference, so flipping the local switches the wave without installing
  // the source again. That reference is good only while this test body runs. Boss wave: 0.2 + 0.1
  // = 0.3; other waves: 0.1 alone.
  FormulaSources::Install().isBossWave = [&boss] { return boss; };
  EXPECT_NEAR(Manager().GetAddGoldDrop(), 0.3f, 1e-6f);
  boss = false;
  EXPECT_NEAR(Manager().GetAddGoldDrop(), 0.1f, 1e-6f);
}

TEST_F(TeamTest, UpgradeAvailabilityComparesGoldWithTheNextLevel) {
  Hire(HeroName::ARCHER);
  BigNumber cost = HeroOf(HeroName::ARCHER).GetCoinPerLevelUp();
  BigNumber gold;
  FormulaSources::Install().gold = [&gold] { return gold; };
  // One coin short and the exact price are the two sides of the limit, so the comparison has to be
  // "at least", not "more than".
  gold = cost - BigNumber(1);
  EXPECT_FALSE(Manager().GetHeroUpgradeLevelAvailble());
  gold = cost;
  EXPECT_TRUE(Manager().GetHeroUpgradeLevelAvailble());
}

TEST_F(TeamTest, SkillPointsForAllGiveAtMostTwoAndNoMoreThanMissing) {
  Hire(HeroName::ARCHER);
  Hire(HeroName::ASSASSIN);
  Hire(HeroName::MAGE);
  // 21 points in all: 1 spent on the active skill at hire.
  HeroOf(HeroName::ARCHER).skillPoint = 19;    // misses 1
  HeroOf(HeroName::ASSASSIN).skillPoint = 15;  // misses 5
  HeroOf(HeroName::MAGE).skillPoint = 20;      // misses none
  // Each hero gets the smallest of the amount asked for, 2, and what it still misses of the 20
  // unspent points. Archer: min(7, 2, 1) = 1, giving 20. Assassin: min(7, 2, 5) = 2, giving 17.
  // Mage: 0.
  Manager().AddSkillPointToAllHeroes(7);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).skillPoint, 20);
  EXPECT_EQ(HeroOf(HeroName::ASSASSIN).skillPoint, 17);
  EXPECT_EQ(HeroOf(HeroName::MAGE).skillPoint, 20);
  auto [has, first] = Manager().IsHaveSkillPoint();
  EXPECT_TRUE(has);
  EXPECT_EQ(first, &HeroOf(HeroName::ARCHER)) << "first in roster order";
}

TEST_F(TeamTest, SpeedBoosterRecomputesOnlyItsKinds) {
  Hire(HeroName::ARCHER);
  Hire(HeroName::THOR);
  float archer = HeroOf(HeroName::ARCHER).speedMiddleware;
  float thor = HeroOf(HeroName::THOR).speedMiddleware;
  // The booster adds a flat 1 to speedMiddleware, which is a doubling only for a hero that stands
  // at 1. The amount is kept in speedBoosterEffect, where a later recomputation of any hero can
  // pick it up.
  Manager().DoubleSpeedAllHero();
  EXPECT_EQ(Manager().speedBoosterEffect, 1);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::ARCHER).speedMiddleware, archer + 1);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::THOR).speedMiddleware, thor) << "Thor takes it at its next recomputation";
  // Thor is not refreshed by the booster call itself, so code that reads his speed right after it
  // still sees the old figure. An explicit refresh brings him up to date.
  HeroOf(HeroName::THOR).RefreshSpeedHero();
  EXPECT_FLOAT_EQ(HeroOf(HeroName::THOR).speedMiddleware, thor + 1);
  Manager().CancelDoubleSpeedAllHero();
  EXPECT_EQ(Manager().speedBoosterEffect, 0);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::ARCHER).speedMiddleware, archer);
}

TEST_F(TeamTest, MonkLinksToTheFirstLivingHeroThatIsNotWalking) {
  Hire(HeroName::ARCHER);
  Hire(HeroName::MONK);
  Hire(HeroName::THOR);
  EXPECT_EQ(Manager().MonkGetHeroLinkAvailble(), HeroName::ARCHER);
  // The Monk and Thor are left alive, and the answer has to be a hero other than the Monk itself.
  Kill(HeroOf(HeroName::ARCHER));
  EXPECT_EQ(Manager().MonkGetHeroLinkAvailble(), HeroName::THOR);
}

// ---- The Mage's team buffs: what was given is taken back from exactly the
// heroes that got it.

TEST_F(TeamTest, TimedDamageBuffIsTakenBackFromTheHeroesThatGotIt) {
  Hire(HeroName::ARCHER);
  Hire(HeroName::ASSASSIN);
  Manager().MagePassiveSkill3(nullptr, 3, 0.5f);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::ARCHER).SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0.5f);
  // The buff's end has to cope with a receiver that is no longer on the field.
  Manager().RemoveHeroFromBattle(HeroName::ASSASSIN);  // leaves during the buff
  // If the end of the buff walked the heroes present at that moment, the Gunner would drop to 0 -
  // 0.5 = -0.5. The receivers therefore have to be remembered when the buff is given.
  Hire(HeroName::GUNNER);                              // joins during the buff
  driver->StepSeconds(1.2f);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::ARCHER).SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::GUNNER).SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0)
      << "a hero that got nothing loses nothing";
}

TEST_F(TeamTest, TimedSpeedBuffIsTakenBackFromTheHeroesThatGotIt) {
  Hire(HeroName::ARCHER);
  float before = HeroOf(HeroName::ARCHER).speedMiddleware;
  // The third argument is the share of HP healed and the fourth the speed added, here 0.4 on top
  // of the Archer's own speed.
  Manager().MagePassiveSkill2(nullptr, nullptr, 0.1f, 0.4f, 2, 1);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::ARCHER).speedMiddleware, before + 0.4f);
  Hire(HeroName::GUNNER);
  // Read while the buff is still running, so any speed wrongly taken from the latecomer would show
  // as a difference below.
  float gunner = HeroOf(HeroName::GUNNER).speedMiddleware;
  driver->StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::ARCHER).speedMiddleware, before);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::GUNNER).speedMiddleware, gunner);
}

TEST_F(TeamTest, TeamHealHealsTheLivingAfterAQuarterSecond) {
  Hire(HeroName::ARCHER);
  Hire(HeroName::MAGE);
  Hero& archer = HeroOf(HeroName::ARCHER);
  // With a base HP of 0 the comparisons below would all read 0 == 0 and prove nothing.
  ASSERT_GT(archer.hpBase, BigNumber(10));
  archer.hpCurrent = archer.hpBase * BigNumber(0.5);
  Kill(HeroOf(HeroName::MAGE));
  Manager().MagePassiveSkill2(nullptr, nullptr, 0.2f, 0, 0, 0);
  // The call only schedules the heal; HP must not move until a quarter of a second has passed.
  EXPECT_EQ(archer.hpCurrent, archer.hpBase * BigNumber(0.5));
  driver->StepSeconds(0.3f);
  // 0.5 + 0.2 = 0.7 of base HP, well below the cap. The comparison is exact, so the share is
  // written as the same float 0.2f that was passed in.
  EXPECT_EQ(archer.hpCurrent, archer.hpBase * BigNumber(0.5) + archer.hpBase * BigNumber(0.2f));
  EXPECT_EQ(HeroOf(HeroName::MAGE).hpCurrent, BigNumber(0)) << "the dead are not healed";
}

TEST_F(TeamTest, SwitchedBulletBuffIsRemovedOnlyWhereItWasGiven) {
  Hire(HeroName::ARCHER);
  EffectAttachOnBullet slow(EffectAttach::SLOW, 0.3f, 2, 0.5f);
  // The last argument switches the buff: true gives it, false takes it back. It covers both the
  // damage entry and the effect that rides on bullets, held in _effSend.
  Manager().MagePassiveSkill1(slow, 2, nullptr, 0.25f, true);
  Hire(HeroName::GUNNER);
  // The Gunner's own 0.1 tells the wrong ways of removing apart: subtracting from everyone would
  // leave -0.15, and clearing the entry would leave 0.
  HeroOf(HeroName::GUNNER).SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) = 0.1f;  // its own, from elsewhere
  Manager().MagePassiveSkill1(slow, 2, nullptr, 0.25f, false);
  EXPECT_FLOAT_EQ(HeroOf(HeroName::ARCHER).SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
  EXPECT_TRUE(HeroOf(HeroName::ARCHER)._effSend.IsNull());
  EXPECT_FLOAT_EQ(HeroOf(HeroName::GUNNER).SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0.1f);
  // The list of receivers must be emptied by the first removal, or the Archer would end at -0.25
  // here.
  Manager().MagePassiveSkill1(slow, 2, nullptr, 0.25f, false);  // a second removal takes nothing more
  EXPECT_FLOAT_EQ(HeroOf(HeroName::ARCHER).SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
}

// ---- Prestige and cards ---------------------------------------------------

TEST_F(TeamTest, PrestigeStopsTheHeroesAndClearsTheField) {
  Hire(HeroName::ARCHER);
  // The reference is taken before prestige, because the manager's list of heroes is empty
  // afterwards while the object's state is still to be checked.
  Hero& archer = HeroOf(HeroName::ARCHER);
  Manager().PrestigeHeroAction();
  EXPECT_EQ(archer.state, Entity::EntityState::IDLE);
  EXPECT_FALSE(archer.skillTree->Enabled());
  EXPECT_TRUE(Manager().heros.empty());
}

TEST_F(TeamTest, ChestCardsFollowTheDrawOrder) {
  // Each chest comes with its number of draws. NONE covers the case of no draw, which must return
  // an empty list.
  struct Case {
    ChestId chest;
    int cards;
  } cases[] = {{ChestId::CHEST_COMMON, 1}, {ChestId::CHEST_RARE, 6}, {ChestId::CHEST_EPIC, 20}, {ChestId::NONE, 0}};
  for (const Case& c : cases) {
    // The game's shared generator and the local one get the same seed, so they yield the same
    // sequence as long as the manager makes one draw per card. An additional or reordered draw in
    // the manager would make the lists differ.
    lb::Random::Seed(99);
    lb::Rng expect(0);
    expect.Seed(99);
    // Counts are taken anew for each chest, since the cards of the earlier chests stay in the
    // record.
    std::map<HeroName, int> before;
    for (HeroName k : HeroManager::RosterOrder()) before[k] = RuntimeStorage::persistantHeroCardData().GetCardByHeroName(k);

    std::vector<HeroManager::CardRandomInfo> want;
    for (int i = 0; i < c.cards; ++i) {
      HeroName k = HeroManager::RosterOrder()[static_cast<size_t>(expect.Range(0, 12))];
      // A repeated hero raises the count of its entry, and entries keep the order of the first
      // draw: A, B, A gives {A, 2}, {B, 1}.
      auto it = std::find_if(want.begin(), want.end(), [k](auto& e) { return e.heroName == k; });
      if (it != want.end()) it->number++;
      else want.push_back({k, 1});
    }
    const auto& got = Manager().RandomCardFromChest(c.chest);
    EXPECT_EQ(got, want) << "chest " << static_cast<int>(c.chest);
    for (const auto& e : got)
      EXPECT_EQ(RuntimeStorage::persistantHeroCardData().GetCardByHeroName(e.heroName), before[e.heroName] + e.number);
  }
  // This reads the stored record, not the one in memory. Its total is the sum of the draws: 1 + 6
  // + 20 + 0 = 27.
  auto saved = RuntimeStorage::ReadData<PersistantHeroCardData>(DataPersistantType::HERO_CARD_DATA);
  int total = 0;
  for (HeroName k : HeroManager::RosterOrder()) total += saved.GetCardByHeroName(k);
  EXPECT_EQ(total, 27) << "the card record is saved";
}

}  // namespace
}  // namespace roster_test
