// The Assassin's, the Cyborg's and the Gunner's trees with their authored
// skills: the stat passives, the skill objects and the timed passives.
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/template.h"
#include "game/battle/skills/assassin_skill_templates.h"
#include "game/battle/skills/assassin_skill_tree.h"
#include "game/battle/skills/cyborg_skill_templates.h"
#include "game/battle/skills/cyborg_skill_tree.h"
#include "game/battle/skills/gunner_skill_templates.h"
#include "game/battle/skills/gunner_skill_tree.h"
#include "game/battle/effects/timed_effects.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/pools/pool_by_id.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {
namespace {

using S = Entity::EntityState;

// Index 0 is the active skill and 1 to 6 are the passives. The path starts at the source
// directory, so the working directory of the test run does not matter. The skill comes back const
// and shared: a test that needs other values has to copy it first.
SkillPtr LoadSkill(const std::string& kind, int index) {
  const std::string file = std::string(LB_SOURCE_DIR) + "/assets/data/skills/" + kind + "_" + std::to_string(index) + ".json";
  std::ifstream in(file);
  lb::Json json = lb::Json::parse(in);
  return std::make_shared<const Skill>(Skill::FromData(lb::DataNode(json, file)));
}

// Gives the first part of the skill file names. A kind without its own case gets the Archer's, so
// a new tree tested here needs a case of its own or it would be loaded with the wrong skills.
std::string KindKey(HeroName kind) {
  switch (kind) {
    case HeroName::ASSASSIN: return "assassin";
    case HeroName::CYBORG: return "cyborg";
    case HeroName::GUNNER: return "gunner";
    default: return "archer";
  }
}

// Equal but for float rounding.
bool Near(const BigNumber& a, const BigNumber& b) { return a > b * BigNumber(0.99999) && a < b * BigNumber(1.00001); }

// Here n is the passive's number from 1 to 6, whereas passiveSkill is indexed from 0, so passive 6
// is passiveSkill[5]. Any other number does nothing.
void UsePassive(SkillTree& t, int n, TypeUsing type) {
  switch (n) {
    case 1: t.UsingPassiveSkill1(type); break;
    case 2: t.UsingPassiveSkill2(type); break;
    case 3: t.UsingPassiveSkill3(type); break;
    case 4: t.UsingPassiveSkill4(type); break;
    case 5: t.UsingPassiveSkill5(type); break;
    case 6: t.UsingPassiveSkill6(type); break;
    default: break;
  }
}

// Shared field for the three trees. A test usually fields one hero, learns a passive, then either
// calls it or sets its timer to 0, and steps the driver to see the effect.
class TrioTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    lb::Assets& assets = driver->GetEngine().Service<lb::Assets>();
    AssassinSkillTemplates::Register(assets);
    CyborgSkillTemplates::Register(assets);
    GunnerSkillTemplates::Register(assets);
    lb::SceneObject* o = lb::SceneObject::Create("Extra");
    o->AddComponent<PoolByID>();
    o->AddComponent<SoundManager>();
  }
  // A hero of that kind with its authored skills, the active skill learned,
  // every timed passive held off.
  template <typename Tree>
  Tree& Fielded(HeroName kind, lb::Vec2 at = {-1.5f, 0}) {
    // The Tree type has to match the kind, because the cast gives null for another tree.
    Hero& h = MakeHero(kind, at);
    auto* t = dynamic_cast<Tree*>(h.skillTree.TryGet());
    EXPECT_NE(t, nullptr);
    for (int i = 0; i < 7; ++i) t->InfoByIndex(i).skill = LoadSkill(KindKey(kind), i);
    t->SetupSkillTree({1, 0, 0, 0, 0, 0, 0});
    // The hero is entered among the living by hand. Tests whose skills look at living teammates do
    // the same for the other heroes they make.
    heroManager->heroALiveList.emplace_back(&h);
    // Keeps the hero's ordinary attacks out of the way, so that health lost by an enemy comes from
    // the skill under test.
    h.SetAttackTimeCooldown(1000);
    return *t;
  }
  // Changes one level and keeps the rest. It applies nothing by itself: for a stat passive the
  // matching call with UPGRADE or USING has to follow, and a timed one needs its timer to run out.
  static void Learn(SkillTree& t, int index, int level) {
    std::vector<int> levels = t.GetSkillTree();
    levels[static_cast<size_t>(index)] = level;
    t.SetupSkillTree(levels);
  }
  // Stands in for a hero joining: it runs the callbacks that heroes registered for that event.
  // Empty entries are skipped. Tests call it after MakeHero, and call it again to show that a
  // bonus is not given twice.
  void RunJoinActions() {
    for (auto& a : heroManager->OtherAddHeroActions)
      if (a) a();
  }
  // A clone handed back to the pool is switched off but still exists, so only objects active in
  // the scene are counted. For the same reason a pointer from this list can still be read after
  // its object went back.
  template <typename T>
  std::vector<T*> Live() const {
    std::vector<T*> out;
    for (T* c : driver->GetEngine().Scenes().FindComponents<T>())
      if (c->Owner().ActiveInHierarchy()) out.push_back(c);
    return out;
  }
  // The flag is captured by value, so the installed function stays valid after this call returns.
  // A test can switch the answer as often as it likes.
  static void BossWave(bool on) { FormulaSources::Install().isBossWave = [on] { return on; }; }
};

// ---- The stat passives ----

struct StatCase {
  HeroName kind;
  int passive;
  InfoChange stat;
};

class TrioStatTest : public TrioTest, public ::testing::WithParamInterface<StatCase> {};

// Each upgrade must add only the step from the level before. With values of 0.1, 0.2 and 0.3 the
// stat would read 0.1, then 0.2, then 0.3, and not 0.1, 0.3, 0.6.
TEST_P(TrioStatTest, EachRaiseLeavesExactlyTheNewLevelsValue) {
  const StatCase c = GetParam();
  SkillTree* tree = nullptr;
  if (c.kind == HeroName::ASSASSIN) tree = &Fielded<AssassinSkillTree>(c.kind);
  else if (c.kind == HeroName::CYBORG) tree = &Fielded<CyborgSkillTree>(c.kind);
  else tree = &Fielded<GunnerSkillTree>(c.kind);
  Hero& h = *tree->hero;
  const std::vector<float>& pars = tree->InfoByIndex(c.passive).skill->pars;
  EXPECT_EQ(h.SkillStat(c.stat), 0) << "before learning";
  for (int level = 1; level <= 3; ++level) {
    Learn(*tree, c.passive, level);
    UsePassive(*tree, c.passive, TypeUsing::UPGRADE);
    EXPECT_FLOAT_EQ(h.SkillStat(c.stat), pars[static_cast<size_t>(level - 1)]) << "after the raise to " << level;
  }
  // A fresh start at level 3 gives what the raises gave.
  h.SkillRef(c.stat) = 0;
  // USING gives the whole value of the level and not a difference, which is why the stat is set to
  // 0 first.
  UsePassive(*tree, c.passive, TypeUsing::USING);
  EXPECT_FLOAT_EQ(h.SkillStat(c.stat), pars[2]);
}

// Fit for this list are passives that move one stat of their own hero from 0, without a partner, a
// timer or a boss wave. The others have their own tests below.
INSTANTIATE_TEST_SUITE_P(Trees, TrioStatTest,
                         ::testing::Values(StatCase{HeroName::ASSASSIN, 5, InfoChange::BASE_HP},
                                           StatCase{HeroName::CYBORG, 1, InfoChange::MAX_HP},
                                           StatCase{HeroName::CYBORG, 2, InfoChange::INCREASE_DAMAGE_BASE},
                                           StatCase{HeroName::GUNNER, 1, InfoChange::ATTACK_SPEED},
                                           StatCase{HeroName::GUNNER, 6, InfoChange::MAX_HP}));

// ---- Data and saves ----

TEST_F(TrioTest, AuthoredSkillsLoadWithThreeValuesAndRegisteredObjects) {
  for (const char* kind : {"assassin", "cyborg", "gunner"})
    for (int i = 0; i < 7; ++i) {
      SkillPtr s = LoadSkill(kind, i);
      // Levels run from 1 to 3 and are read as pars[level - 1], so a skill with fewer values would
      // be read past its end at the top level.
      EXPECT_EQ(s->pars.size(), 3u) << kind << i;
      for (size_t e = 0; e < s->effects.size(); ++e)
        EXPECT_NE(s->GetEffect(static_cast<int>(e)), nullptr) << kind << i << " names an unregistered object";
    }
}

TEST_F(TrioTest, BrokenSavedLevelsAreClampedBeforeAnyValueIsRead) {
  GunnerSkillTree& t = Fielded<GunnerSkillTree>(HeroName::GUNNER);
  // Levels are held between 0 and 3: 9 and 7 become 3, and -2 becomes 0.
  t.SetupSkillTree({9, -2, 3, 0, 0, 0, 7});
  EXPECT_EQ(t.GetSkillTree(), (std::vector<int>{3, 0, 3, 0, 0, 0, 3}));
  // The upgrade assumes that level 2 was already given, so on a fresh hero it leaves only the
  // value of level 3 minus that of level 2.
  t.UsingPassiveSkill6(TypeUsing::UPGRADE);
  EXPECT_FLOAT_EQ(t.hero->SkillStat(InfoChange::MAX_HP),
                  t.passiveSkill[5].skill->pars[2] - t.passiveSkill[5].skill->pars[1]);
}

// ---- Assassin ----

TEST_F(TrioTest, AssassinBulletBonusHealthThresholdAndTeamCap) {
  // With a base damage of 100 the results read as percentages. Each passive is tested with the
  // other at level 0, so the two bonuses never mix.
  AssassinSkillTree& t = Fielded<AssassinSkillTree>(HeroName::ASSASSIN);
  Hero& h = *t.hero;
  Enemy& enemy = MakeEnemy();
  h.dpsBase = BigNumber(100);
  Learn(t, 4, 1);  // threshold 0.5, bonus 0.5
  h.hpCurrent = h.hpBase * BigNumber(0.5);
  EXPECT_EQ(t.CalculatorDamageRuntime(enemy).damage, BigNumber(100)) << "at exactly half: no bonus";
  h.hpCurrent = h.hpBase * BigNumber(0.51);
  EXPECT_EQ(t.CalculatorDamageRuntime(enemy).damage, BigNumber(150));
  EXPECT_FALSE(t.CalculatorDamageRuntime(enemy).isCrit) << "no crit source";

  Learn(t, 4, 0);
  Learn(t, 6, 3);  // 0.2 per living hero, at most 0.8 on a bullet, 0.2 on an attack
  // Fielded already entered the Assassin, so these four make five living heroes. 5 x 0.2 would be
  // 1.0, the cap makes it 0.8, and 100 becomes 180. The comparison allows for rounding because 0.8
  // has no exact binary form.
  for (HeroName k : {HeroName::ARCHER, HeroName::MAGE, HeroName::SANTA, HeroName::ZEUS})
    heroManager->heroALiveList.emplace_back(&MakeHero(k, {-2, 0}));
  EXPECT_TRUE(Near(t.CalculatorDamageRuntime(enemy).damage, BigNumber(180))) << "0.8, not 0.2 x 5";
  h.DamageRuntimeWhenAttack({}, &enemy);
  EXPECT_FLOAT_EQ(h.damageAddOnEveryBullet, 0.2f);
}

TEST_F(TrioTest, AssassinBladeBouncesOnALoneEnemyAndTheAssassinIsOutOfReachMeanwhile) {
  AssassinSkillTree& t = Fielded<AssassinSkillTree>(HeroName::ASSASSIN);
  Hero& h = *t.hero;
  Enemy& enemy = MakeEnemy({1.0f, 0});
  // Enough health to outlast the blade's bounces, since it needs a living target to go on hitting.
  enemy.hpBase = enemy.hpCurrent = BigNumber(1e9);
  t.UsingSkill();
  driver->Step(1);
  EXPECT_FALSE(h.coll->Enabled());
  driver->StepSeconds(0.3f);
  auto blades = Live<AlphaSkill>();
  ASSERT_EQ(blades.size(), 1u);
  const BigNumber perHit = blades[0]->_damage;
  EXPECT_EQ(perHit, h.dpsBase * BigNumber(t.ActiveValue()));
  // With the 0.3 s before it, this reaches 1.3 s after the cast, just past the moment the collider
  // comes back.
  driver->StepSeconds(1);
  EXPECT_TRUE(h.coll->Enabled()) << "back in reach 1.25 s after the cast";
  driver->StepSeconds(8);
  EXPECT_TRUE(Live<AlphaSkill>().empty()) << "the blade went back to the pool";
  // The blade is back in the pool but not destroyed, so its bounce count can still be read. The
  // enemy must have lost exactly that many hits, for example 5 bounces for five times perHit.
  const int bounces = blades[0]->_bounceNumber;
  EXPECT_TRUE(Near(enemy.hpCurrent, BigNumber(1e9) - perHit * BigNumber(bounces))) << "one hit per arrival";
}

TEST_F(TrioTest, AssassinFallenDuringTheCastThrowsNothingAndStaysUntouchable) {
  AssassinSkillTree& t = Fielded<AssassinSkillTree>(HeroName::ASSASSIN);
  Hero& h = *t.hero;
  MakeEnemy();
  t.UsingSkill();
  driver->Step(1);
  // The Assassin falls one step after the cast, before the throw. The 1.5 s that follow cover both
  // the throw and the 1.25 s mark, where the routine would otherwise switch the collider on again.
  h.DamagedAction(h.hpBase * 2, TypyTextDamage::SMALL);
  driver->StepSeconds(1.5f);
  EXPECT_TRUE(Live<AlphaSkill>().empty());
  EXPECT_EQ(h.state, S::DIE);
  EXPECT_FALSE(h.coll->Enabled()) << "a fallen hero's collider waits for revival";
}

TEST_F(TrioTest, AssassinVeilOnlyBelowAFifthOfHealth) {
  AssassinSkillTree& t = Fielded<AssassinSkillTree>(HeroName::ASSASSIN);
  Hero& h = *t.hero;
  Learn(t, 1, 1);
  // A timer at 0 means ready. If it is still 0 two steps later, the veil was not cast; if it
  // fired, the timer is back near its full cooldown, short only of the steps since.
  t.timecooldown_passive1 = 0;
  h.hpCurrent = h.hpBase * BigNumber(0.2);
  driver->Step(2);
  EXPECT_EQ(t.timecooldown_passive1, 0) << "exactly 20 % is not low";
  h.hpCurrent = h.hpBase * BigNumber(0.19);
  driver->Step(2);
  EXPECT_GT(t.timecooldown_passive1, t.PassiveCooldown(1) - 0.1f);
  EXPECT_EQ(Live<DestroyAfterTimeControl>().size(), 1u);
}

// ---- Cyborg ----

TEST_F(TrioTest, CyborgFanTakesItsDirectionsFromTheWholeArrowCount) {
  // Only whole arrows count: 4.9 gives four and 0.5 gives none. The four fly at 22.5, 7.5, -7.5
  // and -22.5 degrees, 15 apart. Two arrows do not follow that pattern: they go at 45 and about
  // 26.6 degrees, so the two counts need separate rows.
  struct Case {
    float pA;
    std::vector<lb::Vec2> dirs;
  };
  const std::vector<Case> cases = {
      {4.9f, {lb::Vec2{1, 0.41421357f}.Normalized(), lb::Vec2{1, 0.1316525f}.Normalized(),
              lb::Vec2{1, -0.1316525f}.Normalized(), lb::Vec2{1, -0.41421357f}.Normalized()}},
      {2, {lb::Vec2{1, 1}.Normalized(), lb::Vec2{1, 0.5f}.Normalized()}},
      {0.5f, {}},
  };
  CyborgSkillTree& t = Fielded<CyborgSkillTree>(HeroName::CYBORG);
  for (const Case& c : cases) {
    // The loaded skill is shared and const, so a copy is changed and put in its place. All three
    // values are set alike, which makes the result independent of the level.
    auto s = std::make_shared<Skill>(*t.activeSkill.skill);
    s->pars = {c.pA, c.pA, c.pA};
    t.activeSkill.skill = s;
    t.StartRoutine(t.ActiveSkill());
    driver->StepSeconds(0.85f);
    auto arrows = Live<ArrowLight>();
    ASSERT_EQ(arrows.size(), c.dirs.size()) << c.pA;
    // Arrows are compared by position in the list, so they have to be found in the order of the
    // expected directions, from the highest to the lowest.
    for (size_t i = 0; i < arrows.size(); ++i) {
      EXPECT_NEAR(arrows[i]->_dir.x, c.dirs[i].x, 1e-4f) << c.pA << " arrow " << i;
      EXPECT_NEAR(arrows[i]->_dir.y, c.dirs[i].y, 1e-4f) << c.pA << " arrow " << i;
    }
    // Long enough for the arrows to leave the field. Any left over would be counted in the next
    // case.
    driver->StepSeconds(3);
    EXPECT_TRUE(Live<ArrowLight>().empty()) << "arrows leaving the field go back";
  }
}

TEST_F(TrioTest, CyborgArrowPiercesEveryEnemyOnItsLine) {
  CyborgSkillTree& t = Fielded<CyborgSkillTree>(HeroName::CYBORG, {-1.5f, -0.5f});
  Enemy& a = MakeEnemy({0.5f, 0});
  Enemy& b = MakeEnemy({1.5f, 0});
  // The test takes an arrow from the pool itself and gives it a damage of 10, so neither the
  // hero's damage nor the fan plays a part. Each enemy goes from 1000 to 990: the arrow passes
  // through the first and hits both just once.
  lb::SceneObject* o = PoolByID::Instance()->GetClone(CyborgSkillTemplates::LightArrow(), {-1, 0}, 0);
  auto* arrow = o->GetComponent<ArrowLight>();
  arrow->Setup(BigNumber(10));
  arrow->SetDir({1, 0});
  driver->StepSeconds(1);
  EXPECT_EQ(a.hpCurrent, BigNumber(990));
  EXPECT_EQ(b.hpCurrent, BigNumber(990));
  (void)t;
}

TEST_F(TrioTest, CyborgSpeedWithTheGunnerIsGivenOnce) {
  CyborgSkillTree& t = Fielded<CyborgSkillTree>(HeroName::CYBORG);
  Hero& c = *t.hero;
  // The values of passive 3, since this array starts at 0.
  const std::vector<float>& pars = t.passiveSkill[2].skill->pars;
  Learn(t, 3, 1);
  t.UsingPassiveSkill3(TypeUsing::UPGRADE);  // no Gunner yet: nothing
  EXPECT_EQ(c.SkillStat(InfoChange::ATTACK_SPEED), 0);
  Hero& g = MakeHero(HeroName::GUNNER, {-2, 0});
  // The earlier upgrade found no Gunner and gave nothing, so the bonus has to arrive through the
  // join callback, to both heroes at once.
  RunJoinActions();
  EXPECT_FLOAT_EQ(c.SkillStat(InfoChange::ATTACK_SPEED), pars[0]);
  EXPECT_FLOAT_EQ(g.SkillStat(InfoChange::ATTACK_SPEED), pars[0]);
  RunJoinActions();  // another hero joins
  EXPECT_FLOAT_EQ(g.SkillStat(InfoChange::ATTACK_SPEED), pars[0]);
  Learn(t, 3, 2);
  // The raise also reaches both. Each must end at the value of level 2 alone, so only the
  // difference to level 1 is added.
  t.UsingPassiveSkill3(TypeUsing::UPGRADE);
  EXPECT_FLOAT_EQ(c.SkillStat(InfoChange::ATTACK_SPEED), pars[1]);
  EXPECT_FLOAT_EQ(g.SkillStat(InfoChange::ATTACK_SPEED), pars[1]);
}

TEST_F(TrioTest, CyborgBombSlowsWhoStandsNearOrStrikesOnlyTheBossInABossWave) {
  CyborgSkillTree& t = Fielded<CyborgSkillTree>(HeroName::CYBORG);
  Learn(t, 4, 1);
  Enemy& nearBy = MakeEnemy({1.47f, 0.5f});
  Enemy& far = MakeEnemy({-0.5f, 0});
  t.timecooldown_passive4 = 0;
  driver->StepSeconds(2.5f);
  EXPECT_LT(nearBy.hpCurrent, BigNumber(1000));
  EXPECT_TRUE(nearBy.isSlowly);
  EXPECT_EQ(far.hpCurrent, BigNumber(1000));
  EXPECT_FLOAT_EQ(t.BombSlowRatio(), CyborgSkillTree::kMaxSlowRatio) << "a slow never stops or turns an enemy";
  // The cooldown restarted somewhere within the 2.5 s just stepped and has been running down
  // since, hence the wide tolerance.
  EXPECT_NEAR(t.timecooldown_passive4, t.PassiveCooldown(4), 2.5f);

  // A boss wave with a stun chance: only the first enemy, wherever it is.
  BossWave(true);
  // Passive 5 supplies the stun chance. The enemy made first is the one to be struck, and since
  // the first bomb already hurt it, both healths are saved anew before the second.
  Learn(t, 5, 3);
  const BigNumber farBefore = far.hpCurrent, nearBefore = nearBy.hpCurrent;
  t.timecooldown_passive4 = 0;
  driver->StepSeconds(2.5f);
  EXPECT_LT(nearBy.hpCurrent, nearBefore);
  EXPECT_EQ(far.hpCurrent, farBefore);
}

TEST_F(TrioTest, CyborgSharesItsBonusOnlyWithAStrongerTeammate) {
  CyborgSkillTree& t = Fielded<CyborgSkillTree>(HeroName::CYBORG);
  Hero& c = *t.hero;
  Hero& other = MakeHero(HeroName::ARCHER, {-2, 0});
  heroManager->heroALiveList.emplace_back(&other);
  Learn(t, 6, 1);
  // This one value serves twice: as the size of the bonus and as its length in seconds. That is
  // why the waits below are p6 + 0.1.
  const float p6 = t.PassiveValue(6);
  // The passive compares dpsCurrent. At 50 against 10 nobody is stronger and nothing is given; at
  // 500 for the Archer both heroes get the bonus.
  c.dpsCurrent = BigNumber(50);
  other.dpsCurrent = BigNumber(10);
  t.timecooldown_passive6 = 0;
  driver->Step(2);
  EXPECT_EQ(c.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0) << "the Cyborg is the strongest";
  driver->StepSeconds(p6 + 0.1f);
  other.dpsCurrent = BigNumber(500);
  t.timecooldown_passive6 = 0;
  driver->Step(2);
  EXPECT_FLOAT_EQ(c.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), p6);
  EXPECT_FLOAT_EQ(other.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), p6);
  driver->StepSeconds(p6 + 0.1f);
  EXPECT_EQ(c.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
  EXPECT_EQ(other.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
}

// ---- Gunner ----

TEST_F(TrioTest, GunnerDrainStopsAtOneHpAndNeverRevives) {
  GunnerSkillTree& t = Fielded<GunnerSkillTree>(HeroName::GUNNER);
  Hero& h = *t.hero;
  Learn(t, 3, 1);  // 2.5: two ticks, +2.5 runtime damage
  const BigNumber full = h.hpCurrent;
  t.timecooldown_passive3 = 0;
  driver->Step(2);
  EXPECT_FLOAT_EQ(h.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 2.5f);
  // The first tick falls at once and the second a second later, so two shares are gone by now. The
  // bonus ends with the whole seconds: after another 1.1 s it is already 0.
  driver->StepSeconds(1);
  EXPECT_EQ(h.hpCurrent, full - h.hpBase * BigNumber(GunnerSkillTree::kDrainShare * 2));
  driver->StepSeconds(1.1f);
  EXPECT_EQ(h.SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0) << "two seconds, not 2.5";
  EXPECT_GT(t.timecooldown_passive3, 0);

  // Less health than a tick would leave at 1, so the drain has to stop at the limit.
  h.hpCurrent = BigNumber(1.5);
  t.timecooldown_passive3 = 0;
  driver->StepSeconds(0.1f);
  EXPECT_EQ(h.hpCurrent, BigNumber(1)) << "a drain stops at 1 HP";
  EXPECT_NE(h.state, S::DIE);
  // Lets this drain run out, so that the one forced after the hero's death is a new one.
  driver->StepSeconds(3);
  h.DamagedAction(h.hpBase * 2, TypyTextDamage::SMALL);
  // A limit of at least 1 HP applied to a dead hero would lift it from 0 to 1. Both checks below,
  // state and health, guard against that.
  t.timecooldown_passive3 = 0;
  driver->StepSeconds(0.5f);
  EXPECT_EQ(h.state, S::DIE);
  EXPECT_EQ(h.hpCurrent, BigNumber(0)) << "damage clamps at 0 and a drain leaves the fallen alone";
}

TEST_F(TrioTest, GunnerCarrotCallsTheRabbitOntoEveryEnemyWithBossWaveCrit) {
  GunnerSkillTree& t = Fielded<GunnerSkillTree>(HeroName::GUNNER);
  Hero& h = *t.hero;
  Learn(t, 5, 1);
  // pA is both the damage factor of the slam and a time in seconds, so the waits below depend on
  // it.
  const float p5 = t.PassiveValue(5), pA = t.ActiveValue();
  Enemy& a = MakeEnemy({0.5f, 0});
  Enemy& b = MakeEnemy({2.5f, 1});
  a.hpBase = a.hpCurrent = b.hpBase = b.hpCurrent = BigNumber(1e9);
  BossWave(true);
  t.UsingSkill();
  driver->Step(1);
  EXPECT_FLOAT_EQ(h.SkillStat(InfoChange::CRIT_CHANCE), p5);
  driver->StepSeconds(2.05f);
  ASSERT_EQ(Live<CarrotSkill>().size(), 1u);
  // About 1.75 s + pA after the cast: the slam has landed but the crit bonus is still on. The next
  // 0.4 s lead to 2.15 s + pA, just past its end.
  driver->StepSeconds(pA - 0.3f);
  EXPECT_TRUE(Live<CarrotSkill>().empty());
  const BigNumber slam = h.dpsBase * BigNumber(pA);
  EXPECT_EQ(a.hpCurrent, BigNumber(1e9) - slam);
  EXPECT_EQ(b.hpCurrent, BigNumber(1e9) - slam);
  EXPECT_FLOAT_EQ(h.SkillStat(InfoChange::CRIT_CHANCE), p5) << "until 2 s + pA after the cast";
  driver->StepSeconds(0.4f);
  EXPECT_EQ(h.SkillStat(InfoChange::CRIT_CHANCE), 0);

  BossWave(false);
  t.StartRoutine(t.ActiveSkill());
  driver->Step(1);
  EXPECT_EQ(h.SkillStat(InfoChange::CRIT_CHANCE), 0) << "no boss wave, no bonus";
}

// Needs the Gunner, the Assassin and the Archer together. The second round of join callbacks must
// add nothing, and the upgrade must bring all three from the value of level 1 to that of level 2.
TEST_F(TrioTest, GunnerTrioBonusWaitsForBothPartnersAndIsGivenOnce) {
  GunnerSkillTree& t = Fielded<GunnerSkillTree>(HeroName::GUNNER);
  Hero& g = *t.hero;
  const std::vector<float>& pars = t.passiveSkill[3].skill->pars;
  Learn(t, 4, 1);
  Hero& assassin = MakeHero(HeroName::ASSASSIN, {-2, 0});
  RunJoinActions();
  EXPECT_EQ(g.SkillStat(InfoChange::INCREASE_DAMAGE_BASE), 0) << "the Archer is missing";
  Hero& archer = MakeHero(HeroName::ARCHER, {-2.5f, 0});
  RunJoinActions();
  RunJoinActions();
  for (Hero* h : {&g, &assassin, &archer}) EXPECT_FLOAT_EQ(h->SkillStat(InfoChange::INCREASE_DAMAGE_BASE), pars[0]);
  Learn(t, 4, 2);
  t.UsingPassiveSkill4(TypeUsing::UPGRADE);
  for (Hero* h : {&g, &assassin, &archer}) EXPECT_FLOAT_EQ(h->SkillStat(InfoChange::INCREASE_DAMAGE_BASE), pars[1]);
}

TEST_F(TrioTest, GunnerExtraTargetIsRolledAfreshOnEachAttack) {
  GunnerSkillTree& t = Fielded<GunnerSkillTree>(HeroName::GUNNER);
  Hero& h = *t.hero;
  driver->Step(1);
  // Starts from 1 to show that a roll overwrites the stat. If it added instead, the extra target
  // of one attack would carry over into the next.
  h.SkillRef(InfoChange::TARGET_COUNT) = 1;
  t.PassiveSkill2();
  EXPECT_EQ(h.SkillStat(InfoChange::TARGET_COUNT), 0) << "not learned: set to 0";
  Learn(t, 2, 3);
  int extra = 0;
  for (int i = 0; i < 400; ++i) {
    t.PassiveSkill2();
    const float v = h.SkillStat(InfoChange::TARGET_COUNT);
    ASSERT_TRUE(v == 0 || v == 1);
    extra += static_cast<int>(v);
  }
  // Accepts a share from 0.33 to 0.49, or 132 to 196 hits in 400. For a chance of 0.41 that is
  // more than three standard deviations either way, so chance alone rarely fails the test.
  EXPECT_NEAR(extra / 400.0, 0.41, 0.08);
  ASSERT_TRUE(h.AttackIncludeEff) << "the roll rides on every attack";
}

}  // namespace
}  // namespace heroes_test
