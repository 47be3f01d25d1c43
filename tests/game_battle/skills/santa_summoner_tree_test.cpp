// Santa's and the Summoner's trees with their authored skills: the stat
// passives, Santa's gift and team heal, the Summoner's souls and its pet.
#include <fstream>

#include "engine/assets/assets.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/santa_skill_templates.h"
#include "game/battle/skills/santa_skill_tree.h"
#include "game/battle/skills/summoner_skill_templates.h"
#include "game/battle/skills/summoner_skill_tree.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {
namespace {

using S = Entity::EntityState;

// Works for both kinds by building the file name from the hero's key and the index, as in
// santa_3.json. Index 0 is the active skill, 1 to 6 the passives.
SkillPtr LoadKindSkill(HeroName kind, int index) {
  const std::string file = std::string(LB_SOURCE_DIR) + "/assets/data/skills/" + HeroAssets::Key(kind) + "_" +
                           std::to_string(index) + ".json";
  std::ifstream in(file);
  return std::make_shared<const Skill>(Skill::FromData(lb::DataNode(lb::Json::parse(in), file)));
}

// Shared by the tests of both heroes. The effect templates of both kinds are registered, while the
// heroes themselves are made in each test through MakeKind().
class KindTreeTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    lb::Assets& assets = driver->GetEngine().Service<lb::Assets>();
    SantaSkillTemplates::Register(assets);
    SummonerSkillTemplates::Register(assets);
    lb::SceneObject* o = lb::SceneObject::Create("Extra");
    o->AddComponent<PoolByID>();
    o->AddComponent<SoundManager>();
  }
  // A hero of the kind with its authored skills, the active skill at 1 and
  // its own attacks held off.
  Hero& MakeKind(HeroName kind, lb::Vec2 at = {-1.5f, 0}) {
    Hero& h = MakeHero(kind, at);
    for (int i = 0; i < 7; ++i) h.skillTree->InfoByIndex(i).skill = LoadKindSkill(kind, i);
    h.skillTree->SetupSkillTree({1, 0, 0, 0, 0, 0, 0});
    h.SetAttackTimeCooldown(1000);
    return h;
  }
  // Only stores the level. The tree is a parameter because some tests have two heroes with trees
  // of their own.
  static void Learn(SkillTree& tree, int index, int level) {
    std::vector<int> levels = tree.GetSkillTree();
    levels[static_cast<size_t>(index)] = level;
    tree.SetupSkillTree(levels);
  }
  // Raised one level at a time from the skill-tree screen.
  static void RaiseTo(SkillTree& tree, int passive, int level) {
    // Goes through each level in between, because a raise may add just the difference to the level
    // before. A tree already at or above the wanted level is left alone.
    for (int l = tree.GetLevel(passive) + 1; l <= level; ++l) {
      // The level is stored first: the UPGRADE call carries no level, so the passive has to find
      // the new one in the tree.
      Learn(tree, passive, l);
      switch (passive) {
        case 1: tree.UsingPassiveSkill1(TypeUsing::UPGRADE); break;
        case 2: tree.UsingPassiveSkill2(TypeUsing::UPGRADE); break;
        case 3: tree.UsingPassiveSkill3(TypeUsing::UPGRADE); break;
        case 4: tree.UsingPassiveSkill4(TypeUsing::UPGRADE); break;
        case 5: tree.UsingPassiveSkill5(TypeUsing::UPGRADE); break;
        case 6: tree.UsingPassiveSkill6(TypeUsing::UPGRADE); break;
      }
    }
  }
  std::vector<lb::SceneObject*> ActiveNamed(const std::string& name) const {
    std::vector<lb::SceneObject*> out;
    // The search goes by the SkillEffectLifetime component, and objects that are switched off are
    // dropped, so an effect returned to its pool does not count.
    for (SkillEffectLifetime* l : driver->GetEngine().Scenes().FindComponents<SkillEffectLifetime>())
      if (l->Owner().Name() == name && l->Owner().ActiveInHierarchy()) out.push_back(&l->Owner());
    return out;
  }
  std::vector<Bullet*> PetBullets() const {
    std::vector<Bullet*> out;
    // The pet's shots carry NULL_ as their hero, which sets them apart from the Summoner's own.
    for (Bullet* b : ActiveBullets())
      if (b->heroName == HeroName::NULL_) out.push_back(b);
    return out;
  }
};

// ---- The stat passives ----

struct StatCase {
  HeroName kind;
  int passive;
  InfoChange stat;
  int level;
  bool atStart;  // applied when the hero starts (else raised level by level)
  // What the entry holds before the passive is applied. A value other than 0 shows whether the
  // passive replaces the entry or adds to it.
  float before;
  float after;
};

// gtest runs the one body below for each row of the table, with a fresh scene and hero for every
// row.
class StatPassives : public KindTreeTest, public ::testing::WithParamInterface<StatCase> {};

TEST_P(StatPassives, LeaveTheStatAtTheLevelsValue) {
  const StatCase& c = GetParam();
  Hero& h = MakeKind(c.kind);
  SkillTree& tree = *h.skillTree;
  // Written after MakeKind(), so nothing done while the hero is set up can overwrite the starting
  // value.
  h.SkillRef(c.stat) = c.before;
  if (c.atStart) {
    // On this path the level is stored in one jump and no raise is called, so the start alone has
    // to bring the full value of the level.
    Learn(tree, c.passive, c.level);
    tree.UsingPassiveSkillWhenStart();
  } else {
    // Santa's passive 3 to level 3: set to 0.1, then +0.05 and +0.05, giving 0.2. The Summoner's
    // passive 3 to level 3 with 2 already held: 2 + 9 = 11.
    RaiseTo(tree, c.passive, c.level);
  }
  // Level-by-level raises add up float differences, so the result is compared with a small
  // tolerance.
  EXPECT_NEAR(h.SkillStat(c.stat), c.after, 1e-5f);
}

// Values of assets/data/skills/santa_*.json and summoner_*.json.
INSTANTIATE_TEST_SUITE_P(
    SantaAndSummoner, StatPassives,
    ::testing::Values(
        // Santa's passives set the entry: a raise to 1 or a start replaces
        // what it held, later raises add the step.
        StatCase{HeroName::SANTA, 3, InfoChange::ATTACK_SPEED, 1, false, 0, 0.1f},
        StatCase{HeroName::SANTA, 3, InfoChange::ATTACK_SPEED, 3, false, 0, 0.2f},
        StatCase{HeroName::SANTA, 3, InfoChange::ATTACK_SPEED, 2, true, 0.5f, 0.15f},
        StatCase{HeroName::SANTA, 4, InfoChange::CRIT_CHANCE, 1, false, 0.3f, 0.05f},
        StatCase{HeroName::SANTA, 4, InfoChange::CRIT_CHANCE, 3, false, 0, 0.12f},
        StatCase{HeroName::SANTA, 5, InfoChange::MAX_HP, 2, false, 0, 0.2f},
        StatCase{HeroName::SANTA, 5, InfoChange::MAX_HP, 3, true, 0, 0.3f},
        StatCase{HeroName::SANTA, 6, InfoChange::INCREASE_DAMAGE_RUNTIME, 2, false, 0, 0.2f},
        StatCase{HeroName::SANTA, 6, InfoChange::INCREASE_DAMAGE_RUNTIME, 1, true, 0, 0.1f},
        // The Summoner's add to what the entry holds.
        StatCase{HeroName::SUMMONER, 3, InfoChange::TIME_REVIVE, 1, false, 0, 3},
        StatCase{HeroName::SUMMONER, 3, InfoChange::TIME_REVIVE, 3, false, 2, 11},
        StatCase{HeroName::SUMMONER, 3, InfoChange::TIME_REVIVE, 2, true, 0, 6},
        StatCase{HeroName::SUMMONER, 4, InfoChange::INCREASE_DAMAGE_BASE, 2, true, 0, 0.2f},
        // A raise reaches the damage entry only at the next start.
        StatCase{HeroName::SUMMONER, 4, InfoChange::INCREASE_DAMAGE_BASE, 2, false, 0, 0},
        StatCase{HeroName::SUMMONER, 5, InfoChange::BASE_HP, 2, false, 0, 0.2f},
        StatCase{HeroName::SUMMONER, 5, InfoChange::BASE_HP, 3, true, 0.1f, 0.4f}));

TEST_F(KindTreeTest, StatPassivesReachTheHerosFigures) {
  Hero& santa = MakeKind(HeroName::SANTA);
  // Taken before the raises, because passive 5 changes hpBase itself.
  const BigNumber hp = santa.hpBase;
  RaiseTo(*santa.skillTree, 3, 2);
  RaiseTo(*santa.skillTree, 5, 1);
  // Level 2 of passive 3 is worth 0.15 on top of a speed of 1.
  EXPECT_FLOAT_EQ(santa.speedMiddleware, 1.15f);
  EXPECT_EQ(santa.hpBase, hp * BigNumber(1.1f));

  Hero& summoner = MakeKind(HeroName::SUMMONER, {-1, 0});
  const BigNumber damage = summoner.dpsBase;
  Enemy& enemy = MakeEnemy();
  RaiseTo(*summoner.skillTree, 4, 1);
  EXPECT_EQ(summoner.dpsBase, damage) << "the base damage waits for the next start";
  summoner.SkillRef(InfoChange::CRIT_DAMAGE) = -1;  // no crit
  // The base damage has not moved, yet the hit already includes 10% more. Passive 4 therefore acts
  // in two places: in the hit from the moment it is learned, and in dpsBase from the next start.
  EXPECT_EQ(summoner.skillTree->CalculatorDamageRuntime(enemy).damage, damage + damage * BigNumber(0.1f))
      << "the hit reads passive 4 at once";
  // Must come before the fatal hit, since the waiting time is checked right after it. Level 3
  // takes 9 s off the normal revival time.
  RaiseTo(*summoner.skillTree, 3, 3);
  summoner.DamagedAction(summoner.hpBase * 2, TypyTextDamage::SMALL);
  EXPECT_FLOAT_EQ(summoner.GetTimeDie(), Hero::kReviveSeconds - 9);
}

TEST_F(KindTreeTest, LevelsFromADamagedSaveStayInsideTheValues) {
  Hero& santa = MakeKind(HeroName::SANTA);
  Hero& summoner = MakeKind(HeroName::SUMMONER, {-1, 0});
  for (Hero* h : {&santa, &summoner}) {
    // Levels are held to 0..3 and entries past the seventh are dropped: 9 becomes 3, -4 becomes 0,
    // 7 becomes 3, and the eighth number disappears. A level picks a value by position, so one out
    // of range would read outside the values.
    h->skillTree->SetupSkillTree({9, -4, 0, 0, 0, 7, 0, 3});
    EXPECT_EQ(h->skillTree->GetSkillTree(), (std::vector<int>{3, 0, 0, 0, 0, 3, 0}));
    h->skillTree->UsingPassiveSkillWhenStart();
  }
  EXPECT_NEAR(santa.SkillStat(InfoChange::MAX_HP), 0.3f, 1e-6f);
  EXPECT_NEAR(summoner.SkillStat(InfoChange::BASE_HP), 0.3f, 1e-6f);
  // The active skill's 9 was cut to 3, and level 3 stands for seven strikes.
  EXPECT_EQ(dynamic_cast<SummonerSkillTree&>(*summoner.skillTree).StrikeCount(), 7);
}

// ---- Santa: the gift and the heal ----

TEST_F(KindTreeTest, GiftFliesShakesBlowsUpThenHurtsEveryEnemyAndHealsTheTeam) {
  Hero& santa = MakeKind(HeroName::SANTA);
  Hero& archer = MakeHero(HeroName::ARCHER, {-1, 0});
  // MakeHero(), unlike MakeKind(), does not hold attacks off. An arrow from the Archer would spoil
  // the exact HP figures below.
  archer.SetAttackTimeCooldown(1000);
  Enemy& a = MakeEnemy({1.5f, 0});
  Enemy& b = MakeEnemy({2.0f, 0});
  // From 0.1 of base HP a single heal of 0.2 ends at 0.3, far from the cap, so a second heal or a
  // missing one would show.
  for (Hero* h : {&santa, &archer}) h->SetHealthRuntime(h->hpBase * BigNumber(0.1f));
  santa.SkillRef(InfoChange::CRIT_CHANCE) = -1;  // Santa's rule never crits below 0
  auto* tree = dynamic_cast<SantaSkillTree*>(santa.skillTree.TryGet());
  ASSERT_NE(tree, nullptr);
  tree->UsingSkill();
  driver->StepSeconds(1.3f);
  EXPECT_TRUE(ActiveNamed(SantaSkillTemplates::kGift).empty()) << "the shot comes 1.37 s into the cast";
  // The window is short on purpose: the gift has to appear within 12 steps of the check at 1.3 s.
  ASSERT_TRUE(driver->StepUntil([&] { return ActiveNamed(SantaSkillTemplates::kGift).size() == 1; }, 12));
  lb::SceneObject* gift = ActiveNamed(SantaSkillTemplates::kGift).at(0);
  // Compares squared distances, so no root is needed; within 0.06 of the end point counts as
  // arrived.
  const auto nearEnd = [&] {
    const lb::Vec2 d = gift->Position() - SantaSkillTree::kGiftEnd;
    return d.x * d.x + d.y * d.y < 0.06f * 0.06f;
  };
  EXPECT_FALSE(nearEnd());
  ASSERT_TRUE(driver->StepUntil(nearEnd, 30)) << "one point of the path a frame";
  // After arriving the gift shakes before it blows up, which is why this wait is much longer than
  // the one for the flight.
  ASSERT_TRUE(driver->StepUntil([&] { return !ActiveNamed(SantaSkillTemplates::kGiftBlast).empty(); }, 120));
  EXPECT_TRUE(ActiveNamed(SantaSkillTemplates::kGift).empty()) << "the gift is back in its pool";
  EXPECT_EQ(a.hpCurrent, BigNumber(1000)) << "nothing is hit until the blast has spread";
  ASSERT_TRUE(driver->StepUntil([&] { return a.hpCurrent < BigNumber(1000); }, 30));
  // Each enemy takes the full amount; the damage is not divided among them. Crits were ruled out
  // above, so the figure is exact.
  const BigNumber hit = santa.dpsBase * BigNumber(tree->ActiveValue());
  EXPECT_EQ(a.hpCurrent, BigNumber(1000) - hit);
  EXPECT_EQ(b.hpCurrent, BigNumber(1000) - hit);
  // One heal of 0.2 of base HP without passive 1.
  for (Hero* h : {&santa, &archer}) EXPECT_NEAR(h->GetPercentBlood(), 0.3f, 1e-4f) << HeroAssets::Key(h->Kind());
  driver->StepSeconds(1);
  EXPECT_TRUE(ActiveNamed(SantaSkillTemplates::kGiftBlast).empty());
}

TEST_F(KindTreeTest, SecondHealAndItsShareNeverRaiseTheFallen) {
  Hero& santa = MakeKind(HeroName::SANTA);
  Hero& archer = MakeHero(HeroName::ARCHER, {-1, 0});
  Hero& fallen = MakeHero(HeroName::MAGE, {-0.5f, 0});
  archer.SetAttackTimeCooldown(1000);
  fallen.SetAttackTimeCooldown(1000);
  auto* tree = dynamic_cast<SantaSkillTree*>(santa.skillTree.TryGet());
  EXPECT_FLOAT_EQ(tree->recoverHPActiveSkill, SantaSkillTree::kDefaultHealShare) << "passive 2 not learned";
  // Passive 1 adds the second heal, and passive 2 sets the share each heal gives, 0.3 at level 2.
  RaiseTo(*tree, 1, 1);
  RaiseTo(*tree, 2, 2);
  EXPECT_FLOAT_EQ(tree->recoverHPActiveSkill, 0.3f);
  // Santa would reach 0.5 + 0.3 + 0.3 = 1.1 and must stop at 1. The Archer goes from 0.1 to 0.7,
  // which only two full heals can reach.
  santa.SetHealthRuntime(santa.hpBase * BigNumber(0.5f));
  archer.SetHealthRuntime(archer.hpBase * BigNumber(0.1f));
  fallen.DamagedAction(fallen.hpBase * 2, TypyTextDamage::SMALL);
  ASSERT_EQ(fallen.state, S::DIE);
  // No enemy on the field: the gift still flies and the team is healed.
  tree->UsingSkill();
  // Long enough for the cast, the flight, the blast and both heals.
  driver->StepSeconds(4.5f);
  EXPECT_NEAR(archer.GetPercentBlood(), 0.7f, 1e-4f) << "healed twice by 0.3";
  EXPECT_EQ(santa.hpCurrent, santa.hpBase) << "a heal stops at full HP";
  EXPECT_EQ(fallen.state, S::DIE);
  EXPECT_EQ(fallen.hpCurrent, BigNumber(0)) << "the heal does not raise the dead";
}

TEST_F(KindTreeTest, SantasCritRuleRaisesTheGiftAndItsBullets) {
  Hero& santa = MakeKind(HeroName::SANTA);
  Enemy& enemy = MakeEnemy();
  auto* tree = dynamic_cast<SantaSkillTree*>(santa.skillTree.TryGet());
  RaiseTo(*tree, 4, 3);
  // Passive 4 at level 3 gives 0.12, so the chance is now 1.12 and no roll can miss.
  santa.SkillRef(InfoChange::CRIT_CHANCE) += 1;  // with p4 included, every hit crits
  const float c = santa.SkillStat(InfoChange::CRIT_CHANCE);
  // The expected damage uses the entry as it stands after both changes; reading it before the
  // added 1 would give the formula a different chance.
  const BigNumber crit = Formulas::FormulaCritDamageHero(santa.dpsBase, c);
  for (int i = 0; i < 10; ++i) {
    const DamageResult r = tree->CalculatorDamageRuntime(enemy);
    EXPECT_TRUE(r.isCrit);
    EXPECT_FALSE(r.isStun);
    EXPECT_EQ(r.damage, crit);
  }
  // Calls the damage step directly, without the cast or the flight. The crit is worked out on the
  // base damage first and then multiplied by the active value.
  tree->DamageActiveSkill();
  EXPECT_EQ(enemy.hpCurrent, BigNumber(1000) - crit * BigNumber(tree->ActiveValue()));
}

// ---- The Summoner: souls ----

TEST_F(KindTreeTest, SoulsStrikeAtTwoThreeAndFourSecondsAndCatchLateArrivals) {
  Hero& summoner = MakeKind(HeroName::SUMMONER);
  Enemy& first = MakeEnemy();
  summoner.skillTree->UsingSkill();
  // One step is enough for the cast to take hold: the collider is off and the souls are on the
  // field well before the first strike.
  driver->Step(1);
  EXPECT_FALSE(summoner.coll->Enabled()) << "enemy shots pass through the casting Summoner";
  ASSERT_EQ(ActiveNamed(SummonerSkillTemplates::kSouls).size(), 1u);
  driver->StepSeconds(1.9f);
  EXPECT_EQ(first.hpCurrent, BigNumber(1000));
  driver->StepSeconds(0.2f);
  const BigNumber strike = summoner.dpsBase;
  EXPECT_EQ(first.hpCurrent, BigNumber(1000) - strike);
  // Arrives after the first strike. Targets are looked up at each strike, so it takes the ones at
  // 3 s and 4 s, two in all.
  Enemy& late = MakeEnemy({2, 0});
  // Brings the clock to a little over 4 s, past the last strike.
  driver->StepSeconds(2.0f);
  EXPECT_EQ(first.hpCurrent, BigNumber(1000) - strike * BigNumber(3)) << "three strikes at level 1";
  EXPECT_EQ(late.hpCurrent, BigNumber(1000) - strike * BigNumber(2));
  EXPECT_TRUE(summoner.coll->Enabled());
}

TEST_F(KindTreeTest, SoulsAtLevelThreeStrikeSevenTimesAThirdOfASecondApart) {
  Hero& summoner = MakeKind(HeroName::SUMMONER);
  // The strikes fill the same span from 2 s to 4 s at either level. Seven of them leave six gaps:
  // 2 / 6 = one third of a second.
  Learn(*summoner.skillTree, 0, 3);
  Enemy& enemy = MakeEnemy();
  summoner.skillTree->UsingSkill();
  driver->StepSeconds(2.05f);
  EXPECT_EQ(enemy.hpCurrent, BigNumber(1000) - summoner.dpsBase);
  // At about 3.15 s the strikes at 2, 2.33, 2.67 and 3 s have landed, four in all.
  driver->StepSeconds(1.1f);
  EXPECT_EQ(enemy.hpCurrent, BigNumber(1000) - summoner.dpsBase * BigNumber(4));
  driver->StepSeconds(1.15f);
  EXPECT_EQ(enemy.hpCurrent, BigNumber(1000) - summoner.dpsBase * BigNumber(7));
  // One more second without a loss of HP shows that the strikes have stopped.
  driver->StepSeconds(1.0f);
  EXPECT_EQ(enemy.hpCurrent, BigNumber(1000) - summoner.dpsBase * BigNumber(7));
}

TEST_F(KindTreeTest, ASummonerFallenDuringTheSoulsStaysDownUntilRevived) {
  Hero& summoner = MakeKind(HeroName::SUMMONER);
  MakeEnemy();
  summoner.skillTree->UsingSkill();
  driver->StepSeconds(1);
  // The Summoner falls one second into the cast, before the first strike, while its collider is
  // already off.
  summoner.DamagedAction(summoner.hpBase * 2, TypyTextDamage::SMALL);
  driver->StepSeconds(4);
  EXPECT_EQ(summoner.state, S::DIE) << "the skill's return to idle does not revive";
  EXPECT_FALSE(summoner.coll->Enabled()) << "the end of the skill leaves a fallen hero's collider off";
  // The end of the skill normally switches the collider back on, but for a fallen hero that is
  // left to the revival.
  driver->StepSeconds(Hero::kReviveSeconds);
  EXPECT_NE(summoner.state, S::DIE);
  EXPECT_TRUE(summoner.coll->Enabled());
}

// ---- The Summoner: the pet ----

TEST_F(KindTreeTest, PetFiresBesideEveryAttackWithShotsTheWeaponPrices) {
  Hero& summoner = MakeKind(HeroName::SUMMONER);
  auto* tree = dynamic_cast<SummonerSkillTree*>(summoner.skillTree.TryGet());
  ASSERT_NE(tree, nullptr);
  // The pet is a component on the Summoner's own object, so the two share one lifetime.
  PetSummoner* pet = summoner.Owner().GetComponent<PetSummoner>();
  ASSERT_NE(pet, nullptr) << "the tree brings its pet";
  EXPECT_EQ(tree->_pet.TryGet(), pet);

  pet->Attack(0);
  driver->Step(2);
  EXPECT_TRUE(PetBullets().empty()) << "no enemy, no shot";

  MakeEnemy();
  // MakeKind() had held the attacks off; this lets the next one start at once.
  summoner.SetAttackTimeCooldown(0);
  driver->StepSeconds(0.9f);  // one attack: the hero's shot and the pet's
  std::vector<Bullet*> shots = PetBullets();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->_counterColl, PetSummoner::kPlainHits);
  EXPECT_EQ(shots[0]->heroName, HeroName::NULL_) << "priced by the tap weapon on the hit";
  EXPECT_EQ(ActiveBullets().size(), 2u);

  // Passive 1 at a sure chance: two pet shots an attack; passive 6: the
  // strong shot.
  summoner.SetAttackTimeCooldown(1000);
  // Puts the shots of the first part away, so the count below sees only new ones.
  for (Bullet* b : ActiveBullets()) b->Owner().SetActive(false);
  // A chance of 1 at each of the three levels takes luck out of the second shot.
  tree->passiveSkill[0].skill = MakeSkill({1, 1, 1});
  RaiseTo(*tree, 1, 1);
  RaiseTo(*tree, 6, 1);
  EXPECT_FLOAT_EQ(pet->_ratioDamageWithHero, 0.3f);
  // A single call with no delay has to yield both shots, and each of them is the strong kind.
  pet->Attack(0);
  driver->Step(2);
  shots = PetBullets();
  ASSERT_EQ(shots.size(), 2u);
  for (Bullet* b : shots) EXPECT_EQ(b->_counterColl, PetSummoner::kStrongHits);
}

TEST_F(KindTreeTest, PetDamageTakesBackTheOldAmountOnARaise) {
  Hero& summoner = MakeKind(HeroName::SUMMONER);
  auto* tree = dynamic_cast<SummonerSkillTree*>(summoner.skillTree.TryGet());
  PetSummoner* pet = tree->_pet.TryGet();
  RaiseTo(*tree, 2, 1);
  EXPECT_EQ(pet->_damage, summoner.dpsBase * BigNumber(0.1f));
  // Doubling the base damage D between the raises shows what is taken back. The first raise gave
  // 0.1 D; the second must leave 0.2 of 2 D = 0.4 D. Working the old share out again from the new
  // base would leave 0.3 D, and taking nothing back 0.5 D, so the amount given has to be
  // remembered.
  summoner.dpsBase = summoner.dpsBase * BigNumber(2);
  RaiseTo(*tree, 2, 2);
  EXPECT_EQ(pet->_damage, summoner.dpsBase * BigNumber(0.2f)) << "only the new level's amount of the moment";
  const BigNumber held = pet->_damage;
  tree->UsingPassiveSkillWhenStart();  // passive 2 runs before passive 4 refreshes the base damage
  EXPECT_EQ(pet->_damage, held) << "entering the field again does not stack it";
  // A pet shot has two parts: a 0.2 share of the damage passed in, 20 for 100, plus the flat
  // amount from passive 2.
  EXPECT_EQ(pet->BulletDamage(BigNumber(100)), BigNumber(100) * BigNumber(0.2f) + pet->_damage);
}

TEST_F(KindTreeTest, PetGoesWithItsMaster) {
  Hero& summoner = MakeKind(HeroName::SUMMONER);
  PetSummoner* pet = summoner.Owner().GetComponent<PetSummoner>();
  MakeEnemy();
  // The shot is due in half a second and the master falls before that, so the pet has to look at
  // its master when firing, not only when the attack is ordered.
  pet->Attack(0.5f);
  summoner.DamagedAction(summoner.hpBase * 2, TypyTextDamage::SMALL);
  driver->StepSeconds(1);
  EXPECT_TRUE(PetBullets().empty()) << "a fallen master's pet does not fire";

  // The Ref turns false once the pet is destroyed. The raw pointer cannot tell and must not be
  // used after that.
  lb::Ref<PetSummoner> kept(pet);
  // A copy of the callback outlives the hero, like one held by an attack still in progress. It
  // therefore has to find out for itself whether the pet still exists.
  std::function<void(float)> attack = summoner.SubAttacks;
  ASSERT_TRUE(attack);
  lb::Destroy(&summoner.Owner());
  driver->Step(2);
  EXPECT_FALSE(kept) << "the pet lives on its master's object";
  attack(0);  // a call left behind reaches nothing
  driver->Step(2);
  EXPECT_TRUE(PetBullets().empty());
}

}  // namespace
}  // namespace heroes_test
