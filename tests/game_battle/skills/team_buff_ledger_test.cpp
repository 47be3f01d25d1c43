// Team buffs of the Mage, the Monk and the Nun raised and lowered across a
// hero taken off, a death, a revival and a prestige: afterwards every hero
// holds exactly the stats and items it had without them.
#include <algorithm>
#include <map>

#include "game/battle/skills/mage_skill_tree.h"
#include "game/battle/skills/monk_skill_tree.h"
#include "game/battle/skills/nun_skill_tree.h"
#include "game/battle/skills/team_buff_ledger.h"
#include "tests/game_battle/skills/team_trees_fixture.h"

namespace heroes_test {
namespace {

// What a hero holds besides its base values: the sums from skills and the effects from items.
struct Snapshot {
  std::map<InfoChange, float> stats;
  std::map<ItemAffect, Hero::ItemAffectInfo> items;
};

Snapshot Take(const Hero& h) {
  Snapshot s;
  // Entries of zero are left out, because a buff given and taken back may leave its key behind
  // with 0, which is the same as never having it.
  for (auto [k, v] : h.SkilltreeAffects)
    if (v != 0) s.stats[k] = v;
  for (auto [k, v] : h.ItemAffects)
    if (!(v == Hero::ItemAffectInfo{})) s.items[k] = v;
  return s;
}

// Compares in both directions, with a missing stat read as 0. The first loop finds what was lost,
// the second what was left over. The tolerance absorbs the rounding of adding and subtracting
// floats.
void ExpectSame(const Snapshot& want, const Hero& h) {
  const Snapshot got = Take(h);
  SCOPED_TRACE(h.Owner().Name());
  EXPECT_EQ(got.stats.size(), want.stats.size());
  for (auto [k, v] : want.stats) EXPECT_NEAR(got.stats.count(k) ? got.stats.at(k) : 0, v, 1e-6f);
  for (auto [k, v] : got.stats) EXPECT_NEAR(v, want.stats.count(k) ? want.stats.at(k) : 0, 1e-6f);
  EXPECT_EQ(got.items, want.items);
}

TEST_F(TeamTreeTest, TeamBuffsComeBackExactlyAcrossRemovalDeathRevivalAndPrestige) {
  Hero& archer = MakeHero(HeroName::ARCHER, {-2.5f, 0});
  Hero& mage = MakeHero(HeroName::MAGE, {-2, 0});
  Hero& gunner = MakeHero(HeroName::GUNNER, {-1.5f, 0});
  Hero& vampire = MakeHero(HeroName::VAMPIRE, {-1, 0});
  Hero& monk = MakeHero(HeroName::MONK, {-0.5f, 0});
  Hero& nun = MakeHero(HeroName::NUN, {0, 0});
  // Items of their own give the buffs something to build on, so a revert that cleared the entry
  // instead of subtracting its share would show.
  archer.AddAEffectToItemDic(ItemAffect::ATTACK_SPEED, {0.5f, 0});
  gunner.AddAEffectToItemDic(ItemAffect::ADD_DMG, {0.4f, 0});
  mage.AddAEffectToItemDic(ItemAffect::ADD_DMG, {0.3f, 0});
  // The Gunner is missing because he is taken off halfway and has no end state to compare.
  std::vector<Hero*> stay = {&archer, &mage, &vampire, &monk, &nun};
  std::map<Hero*, Snapshot> before;
  for (Hero* h : stay) before[h] = Take(*h);

  auto& mageTree = TreeOf<MageSkillTree>(mage, "mage", {1, 1, 0, 1, 0, 0, 0});
  // With the running marker in its timers the Mage does not start these passives by herself; the
  // test starts them when it wants them.
  for (float* t : {&mageTree.timecooldown_passive1, &mageTree.timecooldown_passive2, &mageTree.timecooldown_passive3,
                   &mageTree.timecooldown_passive6})
    *t = SkillTree::kTimerRunning;
  auto& monkTree = TreeOf<MonkSkillTree>(monk, "monk", {1, 1, 1, 0, 0, 0, 0});
  auto& nunTree = TreeOf<NunSkillTree>(nun, "nun", {1, 0, 1, 0, 0, 1, 1});

  nunTree.UsingPassiveSkill5(TypeUsing::USING);
  EXPECT_LT(vampire.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
  nunTree.UsingPassiveSkill6(TypeUsing::USING);
  monkTree.UsingPassiveSkill1(TypeUsing::USING);
  driver->StepSeconds(MonkSkillTree::kRetrySeconds + 0.1f);
  ASSERT_EQ(monkTree.heroNameLink, HeroName::ARCHER);
  nunTree.UsingPassiveSkill2(TypeUsing::USING);
  mageTree.StartRoutine(mageTree.PassiveSkill1());
  mageTree.StartRoutine(mageTree.PassiveSkill3());
  // Every buff is on before anything leaves.
  EXPECT_GT(archer.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
  // The Monk's link scales the Archer's own item: with a value of 0.2, 0.5 becomes 0.6.
  EXPECT_FLOAT_EQ(archer.ItemEff(ItemAffect::ATTACK_SPEED), 0.5f * (1 + monkTree.PassiveValue(2)));
  EXPECT_GT(archer.SkillStat(InfoChange::ATTACK_SPEED), 0);
  EXPECT_GT(gunner.SkillStat(InfoChange::INCREASE_DAMAGE_BASE), 0);
  EXPECT_LT(archer.SkillStat(InfoChange::TIME_REVIVE), 0);

  // A buffed hero leaves, the linked one dies mid-buff and comes back.
  TakeOff(gunner);
  Kill(archer);
  // The Gunner is already gone and the Archer dead, so the link moves on to the Mage.
  EXPECT_EQ(monkTree.heroNameLink, HeroName::MAGE) << "the Monk links the next living hero";
  // Long enough for the Archer to revive and for the effects started before his death to run on
  // past it.
  driver->StepSeconds(Hero::kReviveSeconds + 10);
  ASSERT_NE(archer.state, Entity::EntityState::DIE);

  // The buffs again, then a prestige switches the trees off mid-effect.
  nunTree.UsingPassiveSkill2(TypeUsing::USING);
  mageTree.StartRoutine(mageTree.PassiveSkill1());
  mageTree.StartRoutine(mageTree.PassiveSkill3());
  EXPECT_GT(mage.SkillStat(InfoChange::INCREASE_DAMAGE_BASE), 0);
  EXPECT_GT(mage.ItemEff(ItemAffect::ADD_DMG), 0.3f) << "the Monk's link holds the Mage";
  // Comes while the second round of buffs is still on, so the trees must give everything back as
  // they stop instead of waiting for the effects to end.
  heroManager->PrestigeHeroAction();
  driver->StepSeconds(2);

  for (Hero* h : stay) ExpectSame(before[h], *h);
}

// A hero whose shots never had an effect may have no list at all, which counts as not slowing.
bool SlowsItsShots(const Hero& h) {
  const auto& list = h._effSend.effAttachList;
  return list && std::any_of(list->begin(), list->end(),
                             [](const EffectAttachOnBullet& e) { return e._eff == EffectAttach::SLOW; });
}

// The Mage's surge gives its damage and its slowing shots to the heroes on
// the field as it starts; its end takes both back from those heroes only:
// one hired meanwhile keeps what it had, one taken off is skipped.
TEST_F(TeamTreeTest, MageSurgeTakesBackFromTheHeroesItGaveTo) {
  Hero& mage = MakeHero(HeroName::MAGE, {-2, 0});
  Hero& archer = MakeHero(HeroName::ARCHER, {-1.5f, 0});
  Hero& gunner = MakeHero(HeroName::GUNNER, {-1, 0});
  auto& tree = TreeOf<MageSkillTree>(mage, "mage", {1, 1, 0, 0, 0, 0, 0});
  for (float* t : {&tree.timecooldown_passive1, &tree.timecooldown_passive2, &tree.timecooldown_passive3,
                   &tree.timecooldown_passive6})
    *t = SkillTree::kTimerRunning;
  // The same value is both the damage added and the length of the surge in seconds.
  const float p1 = tree.PassiveValue(1);
  tree.StartRoutine(tree.PassiveSkill1());
  for (Hero* h : {&mage, &archer, &gunner}) {
    EXPECT_FLOAT_EQ(h->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), p1) << h->Owner().Name();
    EXPECT_TRUE(SlowsItsShots(*h)) << h->Owner().Name();
  }
  // Leaves while the surge is on, so its end meets a hero it gave to but can no longer find on the
  // field.
  TakeOff(gunner);
  Hero& late = MakeHero(HeroName::NUN, {0, 0});
  // Taking the surge back from everyone on the field would leave this hero with 0.25 - p1.
  late.SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) = 0.25f;  // from elsewhere
  driver->StepSeconds(p1 + 0.1f);
  for (Hero* h : {&mage, &archer}) {
    EXPECT_FLOAT_EQ(h->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0) << h->Owner().Name();
    EXPECT_FALSE(SlowsItsShots(*h)) << h->Owner().Name();
  }
  EXPECT_FLOAT_EQ(late.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0.25f) << "the late hero keeps its own";
}

TEST_F(TeamTreeTest, LedgerRevertSkipsHeroesThatLeftAndGivesBackOnce) {
  Hero* ha = &MakeHero(HeroName::ARCHER, {-2, 0});
  Hero* hb = &MakeHero(HeroName::GUNNER, {-1, 0});
  TeamBuffLedger ledger;
  ledger.Apply(*ha, InfoChange::TIME_REVIVE, -2);
  ledger.Apply(*hb, InfoChange::TIME_REVIVE, -2);
  // A second entry for the same hero and stat adds to the first: -2 and -1 make -3, and the revert
  // has to give back all 3.
  ledger.Apply(*ha, InfoChange::TIME_REVIVE, -1);
  EXPECT_FLOAT_EQ(ledger.Applied(*ha, InfoChange::TIME_REVIVE), -3);
  TakeOff(*hb);
  ledger.RevertAll();
  EXPECT_FLOAT_EQ(ha->SkillStat(InfoChange::TIME_REVIVE), 0);
  EXPECT_TRUE(ledger.Empty());
  // The first revert emptied the ledger. Had it kept its entries, this one would push the stat up
  // to +3.
  ledger.RevertAll();
  EXPECT_FLOAT_EQ(ha->SkillStat(InfoChange::TIME_REVIVE), 0) << "a second revert gives back nothing";
}

}  // namespace
}  // namespace heroes_test
