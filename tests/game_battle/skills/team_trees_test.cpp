// The Mage, Monk and Nun trees with their authored skills: the stat
// passives, the Monk's link and its ends, the Nun's angels, team passives
// and revive bonus, the Mage's fire ball and bullet damage.
#include <functional>

#include "game/battle/skills/mage_skill_tree.h"
#include "game/battle/skills/monk_skill_tree.h"
#include "game/battle/skills/nun_skill_tree.h"
#include "tests/game_battle/skills/team_trees_fixture.h"

namespace heroes_test {
namespace {

using S = Entity::EntityState;

// ---- Stat passives -------------------------------------------------------

struct StatRow {
  // One row of the table below: the hero, the name its skill files start with, and the passive to
  // check.
  HeroName kind;
  const char* file;
  // Also the index into the seven levels of a tree. Slot 0 is the active skill, so passive 4 sits
  // at levels[4]. The level beside it counts from 1, because Par reads pars[level - 1]; a row with
  // level 0 would read before the start of the values.
  int passive;
  int level;
  // A function and not a key, because the rows read from two places: Monk passive 4 shows in
  // ItemEff, the others in SkillStat.
  std::function<float(const Hero&)> stat;
  // The stat moves by pars[level - 1] times this sign.
  float sign;
};

// Both ways of reaching a level are held to one expected value. It is worked out from the first
// hero before its passive starts, so the second hero must begin with the same stat as the first.
// The Nun's rows have sign -1: her passive 6 lowers TIME_REVIVE by the level's value.
TEST_F(TeamTreeTest, StatPassivesGiveTheirLevelsValueWhetherStartedOrRaised) {
  const std::vector<StatRow> rows = {
      {HeroName::MONK, "monk", 4, 1, [](const Hero& h) { return h.ItemEff(ItemAffect::SKILL_DECREASE_ENEMY_NORMA_DMG); }, 1},
      {HeroName::MONK, "monk", 4, 3, [](const Hero& h) { return h.ItemEff(ItemAffect::SKILL_DECREASE_ENEMY_NORMA_DMG); }, 1},
      {HeroName::MONK, "monk", 5, 1, [](const Hero& h) { return h.SkillStat(InfoChange::MAX_HP); }, 1},
      {HeroName::MONK, "monk", 5, 3, [](const Hero& h) { return h.SkillStat(InfoChange::MAX_HP); }, 1},
      {HeroName::MONK, "monk", 6, 2, [](const Hero& h) { return h.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME); }, 1},
      {HeroName::NUN, "nun", 6, 1, [](const Hero& h) { return h.SkillStat(InfoChange::TIME_REVIVE); }, -1},
      {HeroName::NUN, "nun", 6, 3, [](const Hero& h) { return h.SkillStat(InfoChange::TIME_REVIVE); }, -1},
  };
  // Moves on by 0.3 for each hero made, so the fourteen heroes of the seven rows are placed from
  // -2.5 up to about 1.4 and no two are created on the same spot.
  float x = -2.5f;
  for (const StatRow& row : rows) {
    SCOPED_TRACE(std::string(row.file) + " passive " + std::to_string(row.passive) + " level " +
                 std::to_string(row.level));
    // Two heroes of the row: one started at the level, one raised to it
    // step by step from level 1.
    Hero& started = MakeHero(row.kind, {x, 0});
    x += 0.3f;
    std::vector<int> levels(7, 0);
    levels[0] = 1;
    levels[static_cast<size_t>(row.passive)] = row.level;
    SkillTree& t1 = TreeOf<SkillTree>(started, row.file, levels);
    // Has to be read between TreeOf and the start call. TreeOf only loads the skills and sets the
    // levels, so the stat is still untouched here; one line later it would already contain the
    // passive.
    const float before = row.stat(started);
    const float expected = before + row.sign * Par(t1, row.passive, row.level);
    t1.UsingPassiveSkillWhenStart();
    EXPECT_FLOAT_EQ(row.stat(started), expected) << "started at the level";

    t1.SetupSkillTree(std::vector<int>(7, 0));
    // Same kind again: the roster holds one per kind, so take it off first.
    TakeOff(started);
    Hero& raised = MakeHero(row.kind, {x, 0});
    x += 0.3f;
    // The vector still holds row.level from the first hero, so the passive is put back to 1 before
    // the second tree is set up.
    levels[static_cast<size_t>(row.passive)] = 1;
    SkillTree& t2 = TreeOf<SkillTree>(raised, row.file, levels);
    t2.UsingPassiveSkillWhenStart();
    // A level 3 row upgrades at 2 and then at 3, yet the total must equal pars[2] alone, so a
    // raise may add only the difference between two levels. In a level 1 row the loop does not
    // run, and the second hero simply repeats the start.
    for (int l = 2; l <= row.level; ++l) {
      levels[static_cast<size_t>(row.passive)] = l;
      t2.SetupSkillTree(levels);
      // Covers just the passives named in the table. A new row with another passive needs its own
      // case here, or its level would rise without the upgrade ever being applied.
      switch (row.passive) {
        case 4: t2.UsingPassiveSkill4(TypeUsing::UPGRADE); break;
        case 5: t2.UsingPassiveSkill5(TypeUsing::UPGRADE); break;
        case 6: t2.UsingPassiveSkill6(TypeUsing::UPGRADE); break;
      }
    }
    EXPECT_FLOAT_EQ(row.stat(raised), expected) << "raised level by level";
    // Clears the roster for the next row, which may ask for the same kind again.
    TakeOff(raised);
  }
}

// Takes a copy of the skill stats, starts a tree with only the active skill learned, and compares
// after six seconds, so that passives working on a timer get their chance too. A stat that first
// appears during the run is compared with 0.
TEST_F(TeamTreeTest, PassivesAtLevelZeroChangeNothing) {
  for (auto [kind, file] : {std::pair{HeroName::MAGE, "mage"}, {HeroName::MONK, "monk"}, {HeroName::NUN, "nun"}}) {
    Hero& h = MakeHero(kind);
    SkillTree& t = TreeOf<SkillTree>(h, file, {1, 0, 0, 0, 0, 0, 0});
    const auto stats = h.SkilltreeAffects;
    t.UsingPassiveSkillWhenStart();
    driver->StepSeconds(6);
    for (auto [k, v] : h.SkilltreeAffects) EXPECT_FLOAT_EQ(v, stats.count(k) ? stats.at(k) : 0) << file;
    TakeOff(h);
  }
}

// ---- The Monk's link -----------------------------------------------------

class MonkLinkTest : public TeamTreeTest {
 protected:
  // The Archer gets an attack speed item of 0.5 because the link multiplies item values, and
  // without an item there would be nothing to see. The Monk knows passives 1 and 2 at level 1, but
  // neither is started here: each test decides when the link is armed.
  void SetUp() override {
    TeamTreeTest::SetUp();
    archer = &MakeHero(HeroName::ARCHER, {-2, 0});
    archer->AddAEffectToItemDic(ItemAffect::ATTACK_SPEED, {0.5f, 0});
    monk = &MakeHero(HeroName::MONK, {-1, 0});
    tree = &TreeOf<MonkSkillTree>(*monk, "monk", {1, 1, 1, 0, 0, 0, 0});
  }
  // Arms the link and waits out its delay. The extra 0.1 s keeps the check clear of the exact
  // frame on which the timer ends.
  void LinkNow() {
    tree->UsingPassiveSkill1(TypeUsing::USING);
    driver->StepSeconds(MonkSkillTree::kRetrySeconds + 0.1f);
  }
  // These are plain pointers that own nothing. TakeOff destroys the hero's object, so a test must
  // not follow archer, or monk and its tree, once that hero has been taken off.
  Hero* archer = nullptr;
  Hero* monk = nullptr;
  MonkSkillTree* tree = nullptr;
};

TEST_F(MonkLinkTest, LinksFiveSecondsAfterStartAndRaisesThePartnersItems) {
  tree->UsingPassiveSkill1(TypeUsing::USING);
  EXPECT_EQ(tree->heroNameLink, HeroName::NULL_) << "the first call only arms the link";
  driver->StepSeconds(MonkSkillTree::kRetrySeconds - 0.2f);
  EXPECT_EQ(tree->heroNameLink, HeroName::NULL_);
  driver->StepSeconds(0.4f);
  ASSERT_EQ(tree->heroNameLink, HeroName::ARCHER);
  EXPECT_TRUE(archer->isLinkWithMonk);
  EXPECT_FLOAT_EQ(archer->ItemEff(ItemAffect::ATTACK_SPEED), 0.5f * (1 + Par(*tree, 2, 1)));
  EXPECT_FLOAT_EQ(tree->SharedDamageRatio(), Par(*tree, 1, 1));
  ASSERT_TRUE(tree->gobMonkLinkLine);
  EXPECT_TRUE(tree->gobMonkLinkLine->ActiveInHierarchy());
  // Raising passive 2 while linked does not raise the items again.
  tree->SetupSkillTree({1, 1, 2, 0, 0, 0, 0});
  tree->UsingPassiveSkill2(TypeUsing::UPGRADE);
  // Still reads the value of level 1, although the tree now stands at level 2: the partner keeps
  // the raise it received when the link was made.
  EXPECT_FLOAT_EQ(archer->ItemEff(ItemAffect::ATTACK_SPEED), 0.5f * (1 + Par(*tree, 2, 1)));
}

TEST_F(MonkLinkTest, PartnersDeathPutsItsItemsBackAndTheMonkLinksTheNextAtOnce) {
  // The Gunner is placed nearer to the Monk than the Archer is, 0.5 against 1, and the Archer is
  // still expected as the first partner.
  Hero& gunner = MakeHero(HeroName::GUNNER, {-0.5f, 0});
  gunner.AddAEffectToItemDic(ItemAffect::ADD_DMG, {0.4f, 0});
  LinkNow();
  ASSERT_EQ(tree->heroNameLink, HeroName::ARCHER);
  // There is no step between the blow and the checks. Taking back the raise, clearing the flag and
  // linking the Gunner must therefore all happen inside the damage call itself.
  Kill(*archer);
  EXPECT_FLOAT_EQ(archer->ItemEff(ItemAffect::ATTACK_SPEED), 0.5f) << "the link's raise ends with the link";
  EXPECT_FALSE(archer->isLinkWithMonk);
  EXPECT_EQ(tree->heroNameLink, HeroName::GUNNER);
  EXPECT_FLOAT_EQ(gunner.ItemEff(ItemAffect::ADD_DMG), 0.4f * (1 + Par(*tree, 2, 1)))
      << "a new link boosts its new partner";
}

TEST_F(MonkLinkTest, PartnerTakenOffIsNotLinkedAgainAndTheMonkRetries) {
  LinkNow();
  ASSERT_EQ(tree->heroNameLink, HeroName::ARCHER);
  // TakeOff runs the hero's leave step while it is still in the line-up, so the link code can
  // still find it there and has to pass it over. The Gunner is made only afterwards, which leaves
  // the Monk with nobody to link in the meantime.
  TakeOff(*archer);
  EXPECT_EQ(tree->heroNameLink, HeroName::NULL_) << "the hero on its way out is not a partner";
  Hero& gunner = MakeHero(HeroName::GUNNER, {-0.5f, 0});
  driver->StepSeconds(MonkSkillTree::kRetrySeconds);
  EXPECT_EQ(tree->heroNameLink, HeroName::GUNNER) << "the retry links the next hero";
  EXPECT_TRUE(gunner.isLinkWithMonk);
}

TEST_F(MonkLinkTest, MonkLeavingBreaksTheLinkWithoutRelinkingAndRestoresItems) {
  LinkNow();
  ASSERT_EQ(tree->heroNameLink, HeroName::ARCHER);
  // Copied before the Monk goes, because the tree must not be read after TakeOff. The later check
  // tests for an empty reference first, so a line that was destroyed is never followed.
  lb::Ref<lb::SceneObject> line = tree->gobMonkLinkLine;
  TakeOff(*monk);
  EXPECT_FALSE(archer->isLinkWithMonk);
  EXPECT_FLOAT_EQ(archer->ItemEff(ItemAffect::ATTACK_SPEED), 0.5f);
  EXPECT_TRUE(line.IsEmpty() || !line->ActiveInHierarchy()) << "the line goes back to its pool";
  // Two full retry periods, so a retry left over from the Monk would have had time to link the
  // Archer again.
  driver->StepSeconds(MonkSkillTree::kRetrySeconds * 2);
  EXPECT_FALSE(archer->isLinkWithMonk);
}

// The Archer leaves first so that arming finds no partner, and a new one arrives once the Monk is
// dead. The last check matters as much as the one before it: it shows the Monk stayed dead through
// the wait, so being dead is what held the link back.
TEST_F(MonkLinkTest, DeadMonkRetriesButDoesNotLink) {
  TakeOff(*archer);
  tree->UsingPassiveSkill1(TypeUsing::USING);
  Kill(*monk);
  MakeHero(HeroName::ARCHER, {-2, 0});
  driver->StepSeconds(MonkSkillTree::kRetrySeconds * 2 + 0.5f);
  EXPECT_EQ(tree->heroNameLink, HeroName::NULL_);
  EXPECT_EQ(monk->state, S::DIE);
}

TEST_F(MonkLinkTest, FastBlowsHealByWhatTheyDealtAndEndWithoutReviving) {
  const float speedBefore = monk->SkillStat(InfoChange::ATTACK_SPEED);
  Enemy& e = MakeEnemy();
  // Half health leaves room for a heal; at full health the later comparison could not show one.
  monk->hpCurrent = monk->hpBase / BigNumber(2);
  tree->UsingSkill();
  EXPECT_TRUE(tree->isActiveSkillRunning);
  EXPECT_FLOAT_EQ(monk->SkillStat(InfoChange::ATTACK_SPEED), speedBefore + tree->ActiveValue());
  // Called directly, without a bullet, and it does two things: it returns half the base damage and
  // adds the whole base damage to the running total that the heal is paid from.
  const DamageResult hit = tree->CalculatorDamageRuntime(e);
  EXPECT_EQ(hit.damage, monk->dpsBase / BigNumber(2));
  EXPECT_FALSE(hit.isCrit);
  EXPECT_EQ(tree->totalDamageAttack5s, monk->dpsBase) << "each hit adds the base damage to the heal";
  const BigNumber hp = monk->hpCurrent;
  // Just past the one-second mark, where the collected damage is paid out as health and the total
  // goes back to 0.
  driver->StepSeconds(1.05f);
  EXPECT_TRUE(monk->hpCurrent > hp);
  EXPECT_EQ(tree->totalDamageAttack5s, BigNumber(0));
  // The Monk dies while the skill is running. The 4.5 s that follow bring the time since the cast
  // to about 5.5 s, past the end of the skill, which must still take back its attack speed.
  Kill(*monk);
  driver->StepSeconds(4.5f);
  EXPECT_FALSE(tree->isActiveSkillRunning);
  EXPECT_FLOAT_EQ(monk->SkillStat(InfoChange::ATTACK_SPEED), speedBefore);
  EXPECT_EQ(monk->state, S::DIE) << "the end of the skill does not bring a dead Monk back";
}

// ---- The Nun -------------------------------------------------------------

class NunTest : public TeamTreeTest {
 protected:
  // The Archer is there to receive what the Nun gives to others. Passive 3 is started here;
  // passives 4, 5 and 6 stay at 0 until a test learns them.
  void SetUp() override {
    TeamTreeTest::SetUp();
    archer = &MakeHero(HeroName::ARCHER, {-2, 0});
    nun = &MakeHero(HeroName::NUN, {-1, 0});
    tree = &TreeOf<NunSkillTree>(*nun, "nun", {1, 1, 0, 1, 0, 0, 0});
    tree->UsingPassiveSkill3(TypeUsing::USING);
  }
  Hero* archer = nullptr;
  Hero* nun = nullptr;
  NunSkillTree* tree = nullptr;
};

TEST_F(NunTest, TheFirstAngelStrikesEveryEnemyThreeTimesThenHealsTheOthers) {
  Enemy& a = MakeEnemy({1.0f, 0});
  Enemy& b = MakeEnemy({2.0f, 0});
  // Both heroes are set to 1 HP, so a heal has room to show on the Archer and a heal that wrongly
  // reached the Nun would show as well.
  archer->hpCurrent = BigNumber(1);
  nun->hpCurrent = BigNumber(1);
  const BigNumber hpA = a.hpCurrent, hpB = b.hpCurrent;
  tree->UsingSkill();
  driver->StepSeconds(1.9f);
  EXPECT_EQ(tree->angelsSent, 2);
  driver->StepSeconds(6);
  const BigNumber d = nun->dpsBase * BigNumber(2);
  // With a base damage of 10 and an active value of 0.5, d is 20, one strike is 20 + 10 = 30 and
  // three strikes make 90. A second striking angel would double that, which is how the exact
  // comparison catches it.
  const BigNumber strikes = (d + d * BigNumber(tree->ActiveValue())) * BigNumber(3);
  EXPECT_EQ(hpA - a.hpCurrent, strikes);
  EXPECT_EQ(hpB - b.hpCurrent, strikes) << "only one angel strikes, but each strike hits both";
  const BigNumber heal = archer->hpBase * BigNumber(Par(*tree, 1, 1) + NunSkillTree::kMercyShare);
  EXPECT_EQ(archer->hpCurrent, BigNumber(1) + heal);
  EXPECT_EQ(nun->hpCurrent, BigNumber(1)) << "the heal never includes the Nun";
}

TEST_F(NunTest, NoEnemyNoAngel) {
  archer->hpCurrent = BigNumber(1);
  tree->UsingSkill();
  // As long as the wait in the test above, which sees both the strikes and the heal within 7.9 s.
  driver->StepSeconds(8);
  EXPECT_EQ(tree->angelsSent, 0);
  EXPECT_EQ(archer->hpCurrent, BigNumber(1));
}

// The stat holds the bonus as a negative number. Starting twice at level 1 must leave -p6 and not
// -2 * p6, and the upgrade must leave the value of level 2 alone, not the sum of both levels. The
// Archer is dead when the Nun leaves and must still get its stat back to 0.
TEST_F(NunTest, ReviveBonusIsTakenOnceAndGivenBackWhenTheNunGoes) {
  tree->SetupSkillTree({1, 1, 0, 1, 0, 0, 1});
  const float p6 = Par(*tree, 6, 1);
  tree->UsingPassiveSkill6(TypeUsing::USING);
  EXPECT_FLOAT_EQ(archer->SkillStat(InfoChange::TIME_REVIVE), -p6);
  tree->UsingPassiveSkill6(TypeUsing::USING);  // the Nun starts again
  EXPECT_FLOAT_EQ(archer->SkillStat(InfoChange::TIME_REVIVE), -p6) << "the bonus does not pile up";
  tree->SetupSkillTree({1, 1, 0, 1, 0, 0, 2});
  tree->UsingPassiveSkill6(TypeUsing::UPGRADE);
  EXPECT_FLOAT_EQ(archer->SkillStat(InfoChange::TIME_REVIVE), -Par(*tree, 6, 2));
  Kill(*archer);
  EXPECT_FLOAT_EQ(archer->GetTimeDie(), Hero::kReviveSeconds + Par(*tree, 6, 2)) << "the revive takes longer";
  TakeOff(*nun);
  EXPECT_FLOAT_EQ(archer->SkillStat(InfoChange::TIME_REVIVE), 0);
}

// The shares follow who is standing: two for Thor and Zeus, one after Thor leaves. The runtime
// damage stat then carries the Vampire's share as well, taken off the one left from Zeus. Taking
// heroes off one at a time shows that each removes only its own part.
TEST_F(NunTest, ThorAndZeusStrengthenTheNunWhileTheyStandTheVampireWeakensBoth) {
  tree->SetupSkillTree({1, 1, 0, 1, 1, 1, 0});
  MakeHero(HeroName::THOR, {0, 0});
  Hero& zeus = MakeHero(HeroName::ZEUS, {0.5f, 0});
  driver->Step();
  EXPECT_FLOAT_EQ(nun->SkillStat(InfoChange::MAX_HP), 2 * NunSkillTree::kStormKinShare);
  EXPECT_FLOAT_EQ(nun->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 2 * NunSkillTree::kStormKinShare);
  TakeOff(*heroManager->GetHeroBattleByID(HeroName::THOR));
  EXPECT_FLOAT_EQ(nun->SkillStat(InfoChange::MAX_HP), NunSkillTree::kStormKinShare);
  Hero& vampire = MakeHero(HeroName::VAMPIRE, {1, 0});
  for (int i = 0; i < 3; ++i) EventManager::CallEvent(GameEvent::EQUIP_HERO);
  EXPECT_FLOAT_EQ(vampire.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), -NunSkillTree::kNightsBaneShare)
      << "once, however many heroes are equipped";
  EXPECT_FLOAT_EQ(nun->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME),
                  NunSkillTree::kStormKinShare - NunSkillTree::kNightsBaneShare);
  TakeOff(vampire);
  EXPECT_FLOAT_EQ(nun->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), NunSkillTree::kStormKinShare);
  TakeOff(zeus);
  EXPECT_FLOAT_EQ(nun->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
  EXPECT_FLOAT_EQ(nun->SkillStat(InfoChange::MAX_HP), 0);
}

TEST_F(NunTest, CritChanceAddsTheBlessingAndLeavesTheDamage) {
  Enemy& e = MakeEnemy();
  // An item value of 1 is already a chance of 100 %, so the blessing on top takes it past that and
  // the result does not depend on a roll.
  nun->AddAEffectToItemDic(ItemAffect::CRIT_DAMAGE, {1, 0});
  const DamageResult r = tree->CalculatorDamageRuntime(e);
  EXPECT_TRUE(r.isCrit) << "past 100 % every hit is a crit";
  EXPECT_EQ(r.damage, nun->dpsBase * BigNumber(2)) << "a crit leaves the Nun's damage as it is";
}

// ---- The Mage ------------------------------------------------------------

class MageTest : public TeamTreeTest {
 protected:
  // Sets the four timers to kTimerRunning so that no timed passive fires during a test. They are
  // separate members, so the loop goes over their addresses; a new timed passive has to be added
  // to the list.
  void SetUp() override {
    TeamTreeTest::SetUp();
    mage = &MakeHero(HeroName::MAGE, {-1.5f, 0});
    tree = &TreeOf<MageSkillTree>(*mage, "mage", {1, 0, 0, 0, 0, 0, 0});
    for (float* t : {&tree->timecooldown_passive1, &tree->timecooldown_passive2, &tree->timecooldown_passive3,
                     &tree->timecooldown_passive6})
      *t = SkillTree::kTimerRunning;
  }
  Hero* mage = nullptr;
  MageSkillTree* tree = nullptr;
};

// lastFireBall fills when the ball appears and empties when it is gone, so both waits end on it,
// with a step limit in case that never happens. The damage is copied out early because the ball
// cannot be read after the second wait.
TEST_F(MageTest, FireBallHitsEachEnemyOnceInARowAndRunsOutOfLegs) {
  Enemy& a = MakeEnemy({0.5f, 0});
  Enemy& b = MakeEnemy({1.5f, 0});
  const BigNumber hpA = a.hpCurrent, hpB = b.hpCurrent;
  tree->UsingSkill();
  ASSERT_TRUE(driver->StepUntil([&] { return !tree->lastFireBall.IsEmpty(); }, 200));
  auto* ball = tree->lastFireBall->GetComponent<FireBall>();
  ASSERT_NE(ball, nullptr);
  const BigNumber damage = ball->_damage;
  EXPECT_EQ(damage, mage->dpsBase * BigNumber(MageSkillTree::kFireBallRatio));
  ASSERT_TRUE(driver->StepUntil([&] { return tree->lastFireBall.IsEmpty(); }, 2000));
  EXPECT_EQ(hpA - a.hpCurrent, damage) << "A, then B, then B again is not hit";
  EXPECT_EQ(hpB - b.hpCurrent, damage);
}

TEST_F(MageTest, FireBallWithNoEnemyIsGoneAfterItsLegs) {
  tree->UsingSkill();
  ASSERT_TRUE(driver->StepUntil([&] { return !tree->lastFireBall.IsEmpty(); }, 200));
  // At level 1 the ball has kLegsPerLevel legs. With nothing to fly to, a leg may last no longer
  // than one step, so that many steps must use them all up.
  driver->Step(MageSkillTree::kLegsPerLevel);
  EXPECT_TRUE(tree->lastFireBall.IsEmpty());
}

// The payload follows the current levels, so SetupSkillTree is enough and no passive needs
// starting. Passive 4 adds to the ratio only; duration and probability keep the value of passive
// 1. For damage, a bonus of -0.5 counts as none, while 0.5 gives one and a half times the base.
TEST_F(MageTest, SurgeSlowsWithFrostWeaveAndDamageCountsOnlyAPositiveBonus) {
  tree->SetupSkillTree({1, 1, 0, 0, 0, 0, 0});
  EXPECT_FLOAT_EQ(tree->Passive1Payload()._ratio, Par(*tree, 1, 1));
  tree->SetupSkillTree({1, 1, 0, 0, 2, 0, 0});
  const EffectAttachOnBullet p = tree->Passive1Payload();
  EXPECT_FLOAT_EQ(p._ratio, Par(*tree, 4, 2) + Par(*tree, 1, 1));
  EXPECT_FLOAT_EQ(p._duration, Par(*tree, 1, 1));
  EXPECT_FLOAT_EQ(p._probability, Par(*tree, 1, 1));
  Enemy& e = MakeEnemy();
  mage->SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) = -0.5f;
  EXPECT_EQ(tree->CalculatorDamageRuntime(e).damage, mage->dpsBase);
  mage->SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME) = 0.5f;
  EXPECT_EQ(tree->CalculatorDamageRuntime(e).damage, mage->dpsBase + mage->dpsBase * BigNumber(0.5f));
}

}  // namespace
}  // namespace heroes_test
