// The trees of Thor, Zeus and the Vampire with their authored skills: the
// stat passives, Thor's immune phase and bolts, Zeus's shield and the bonus
// Thor gives his thunder, the Vampire's revival and boss trophies, and the
// hammer thrown while Thor's active skill runs.
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "game/battle/effects/shields.h"
#include "game/battle/heroes/hero_attached.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/storm_skill_templates.h"
#include "game/battle/skills/thor_skill_tree.h"
#include "game/battle/skills/vampire_skill_tree.h"
#include "game/battle/skills/zeus_skill_tree.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {
namespace {

using S = Entity::EntityState;

// Reads one authored skill, such as thor_4.json for passive 4 of Thor. The tests take their
// expected numbers from the same data, so new balance values need no change here.
SkillPtr LoadSkill(const std::string& kind, int index) {
  const std::string file =
      std::string(LB_SOURCE_DIR) + "/assets/data/skills/" + kind + "_" + std::to_string(index) + ".json";
  std::ifstream in(file);
  lb::Json json = lb::Json::parse(in);
  return std::make_shared<const Skill>(Skill::FromData(lb::DataNode(json, file)));
}

// Gives the file name prefix of a hero's skills. Kinds without a case fall through to the Vampire,
// so a new hero in these tests needs its own case.
std::string KeyOf(HeroName kind) {
  switch (kind) {
    case HeroName::THOR: return "thor";
    case HeroName::ZEUS: return "zeus";
    default: return "vampire";
  }
}

// Changes one level and keeps the others. It goes through SetupSkillTree, as a save does, and does
// not raise the passive: a test that wants the stat changed must call the passive itself.
void Learn(SkillTree& tree, int index, int level) {
  std::vector<int> levels = tree.GetSkillTree();
  levels[static_cast<size_t>(index)] = level;
  tree.SetupSkillTree(levels);
}

class StormTreesTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    StormSkillTemplates::Register(driver->GetEngine().Service<lb::Assets>());
    // One object carries the pool, the audio source and the sound manager, so the volume that
    // ducking changes can be read back through Sfx.
    lb::SceneObject* o = lb::SceneObject::Create("Extra");
    o->AddComponent<PoolByID>();
    sfx = o->AddComponent<lb::AudioSource>();
    o->AddComponent<SoundManager>();
  }
  float Sfx() const { return sfx->Volume(); }
  // A hero of the kind holding its fire, with its authored skills.
  template <class T>
  T& Make(HeroName kind, lb::Vec2 at = {-1.5f, 0}) {
    Hero& h = MakeHero(kind, at);
    // A cooldown of a million seconds keeps the hero from attacking by itself, so damage and state
    // changes come from the skills under test.
    h.SetAttackTimeCooldown(1e6f);
    // T must be the tree class that this kind of hero is built with, otherwise the cast gives
    // null.
    auto* tree = dynamic_cast<T*>(h.skillTree.TryGet());
    EXPECT_NE(tree, nullptr);
    for (int i = 0; i < SkillTree::kSkillCount; ++i) tree->InfoByIndex(i).skill = LoadSkill(KeyOf(kind), i);
    return *tree;
  }
  // Ten times the base HP kills in one blow, whatever HP passives have added within that range.
  void Kill(Hero& h) { h.DamagedAction(h.hpBase * 10, TypyTextDamage::SMALL); }
  lb::AudioSource* sfx = nullptr;
};

// ---- Stat passives ----

struct StatRow {
  HeroName kind;
  int passive;
  InfoChange stat;
};

// An upgrade must add only the difference to the level before. With values 0.1, 0.2 and 0.3, going
// from level 1 to 2 adds 0.1 and the stat reads 0.2; adding the whole value would give 0.3.
TEST_F(StormTreesTest, StatPassivesHoldExactlyTheCurrentLevelsValue) {
  // Passive 4 of Zeus has three rows because it moves three stats at once; each row checks one of
  // them.
  const StatRow rows[] = {
      {HeroName::THOR, 2, InfoChange::ATTACK_SPEED},          {HeroName::THOR, 5, InfoChange::MAX_HP},
      {HeroName::THOR, 6, InfoChange::INCREASE_DAMAGE_RUNTIME}, {HeroName::ZEUS, 3, InfoChange::ONE_SHOT},
      {HeroName::ZEUS, 4, InfoChange::INCREASE_DAMAGE_BASE},  {HeroName::ZEUS, 4, InfoChange::MAX_HP},
      {HeroName::ZEUS, 4, InfoChange::ATTACK_SPEED},          {HeroName::ZEUS, 5, InfoChange::MAX_HP},
      {HeroName::ZEUS, 6, InfoChange::INCREASE_DAMAGE_BASE},
  };
  Hero& thor = MakeHero(HeroName::THOR, {-2.5f, 0});
  Hero& zeus = MakeHero(HeroName::ZEUS, {-1.5f, 0});
  for (Hero* h : {&thor, &zeus})
    for (int i = 0; i < SkillTree::kSkillCount; ++i) h->skillTree->InfoByIndex(i).skill = LoadSkill(KeyOf(h->Kind()), i);
  for (const StatRow& row : rows) {
    Hero& h = row.kind == HeroName::THOR ? thor : zeus;
    SkillTree& tree = h.skillTree.Get();
    const std::vector<float>& pars = tree.GetSkillDataByIndex(row.passive)->pars;
    const std::string name = KeyOf(row.kind) + " passive " + std::to_string(row.passive) + " stat " +
                             std::to_string(static_cast<int>(row.stat));
    // The passives are separate methods, so the row's index is turned into a call here. The
    // default stands for passive 6, and a row with another index needs a new case.
    auto raise = [&](TypeUsing t) {
      switch (row.passive) {
        case 2: tree.UsingPassiveSkill2(t); break;
        case 3: tree.UsingPassiveSkill3(t); break;
        case 4: tree.UsingPassiveSkill4(t); break;
        case 5: tree.UsingPassiveSkill5(t); break;
        default: tree.UsingPassiveSkill6(t); break;
      }
    };
    Learn(tree, row.passive, 0);
    // The rows share two heroes, and several raise the same stat. Without clearing, MAX_HP from
    // one Zeus row would still be there in the next.
    h.SkilltreeAffects.clear();
    raise(TypeUsing::UPGRADE);
    EXPECT_EQ(h.SkillStat(row.stat), 0) << name << ": nothing before it is learned";
    for (int level = 1; level <= 3; ++level) {
      // Read before the new level is learned, so it shows what the previous pass left behind:
      // nothing for level 1, the value of level 1 for level 2.
      const float before = h.SkillStat(row.stat);
      Learn(tree, row.passive, level);
      raise(TypeUsing::UPGRADE);
      EXPECT_NEAR(before, level == 1 ? 0 : pars[static_cast<size_t>(level - 2)], 1e-5f) << name << " level " << level;
      EXPECT_NEAR(h.SkillStat(row.stat), pars[static_cast<size_t>(level - 1)], 1e-5f) << name << " level " << level;
    }
    // The hero's start adds the whole value of the level it already has.
    h.SkilltreeAffects.clear();
    // The loop ended at level 3, and the stats are empty again, so the start must bring the full
    // third value and not a difference.
    raise(TypeUsing::USING);
    EXPECT_NEAR(h.SkillStat(row.stat), pars[2], 1e-5f) << name << " at start";
    Learn(tree, row.passive, 0);
  }
}

// ---- Thor ----

TEST_F(StormTreesTest, ThorImmunePhaseComesEvery20SecondsAndEndsOnACast) {
  auto& tree = Make<ThorSkillTree>(HeroName::THOR);
  Hero& thor = tree.hero.Get();
  // The hero's start began the cycle with passive 4 unlearned: it ticks and does nothing.
  driver->StepSeconds(20);
  EXPECT_FALSE(tree.GetPassiveSkill4Running());
  // Learned in the middle of the running cycle: the next tick must pick the passive up without a
  // restart.
  Learn(tree, 4, 1);
  const float p4 = tree.PassiveValue(4);
  ASSERT_GT(p4, 0);
  driver->StepSeconds(20);
  EXPECT_TRUE(tree.GetPassiveSkill4Running());
  EXPECT_TRUE(tree.IgnoresEnemyHits());
  EXPECT_EQ(thor.state, S::USING_PASSIVE_SKILL);
  // The passive's value is the length of the phase in seconds; the extra 0.1 s steps past its end.
  driver->StepSeconds(p4 + 0.1f);
  EXPECT_FALSE(tree.GetPassiveSkill4Running());
  EXPECT_EQ(thor.state, S::IDLE);
  // The period runs from start to start. With p4 + 0.1 s already gone since the phase began, 20 -
  // p4 - 0.1 s are left.
  driver->StepSeconds(20 - p4 - 0.1f);
  EXPECT_TRUE(tree.GetPassiveSkill4Running()) << "the next phase, 20 s after the last";
  tree.UsingSkill();
  EXPECT_FALSE(tree.GetPassiveSkill4Running()) << "a cast ends the phase at once";
  EXPECT_TRUE(tree.CheckActiveSkillRunning());
  // The tree and the hero each keep a flag for the running cast, and both must rise and fall
  // together, since the hammer's behaviour depends on the cast.
  EXPECT_TRUE(thor.isActiveSkillRunning);
  driver->StepSeconds(kSkillClip + 0.1f);
  EXPECT_FALSE(tree.CheckActiveSkillRunning());
  EXPECT_FALSE(thor.isActiveSkillRunning);
  // A phase that falls while Thor lies dead does not stand him up.
  driver->StepSeconds(5);
  Kill(thor);
  // A full 20 s period is certain to hold one start of the phase, wherever in the cycle the death
  // fell.
  driver->StepSeconds(20);
  EXPECT_EQ(thor.state, S::DIE);
  EXPECT_FALSE(tree.GetPassiveSkill4Running());
}

// The blow is shared, not repeated. A blow of 200 among four enemies takes 50 from each, and it
// stays 50 when one of them dies before the strike.
TEST_F(StormTreesTest, ThorBoltsSplitOneBlowAmongTheEnemiesAndTheSoundComesBack) {
  auto& tree = Make<ThorSkillTree>(HeroName::THOR);
  Hero& thor = tree.hero.Get();
  Learn(tree, 0, 2);
  std::vector<Enemy*> enemies;
  for (int i = 0; i < 4; ++i) enemies.push_back(&MakeEnemy({1.0f + 0.3f * static_cast<float>(i), 0}));
  // Computed before the cast, so the expected share does not depend on anything the skill changes
  // while it runs.
  const BigNumber blow = thor.dpsBase * BigNumber(tree.ActiveValue());
  tree.UsingSkill();
  EXPECT_TRUE(tree.IsSoundDucked());
  // This moment lies between the two bolts: the first is out, and the second is due 0.1 s after
  // it.
  driver->StepSeconds(2.35f);
  int bolts = 0;
  for (SkillEffectLifetime* b : driver->Scenes().FindComponents<SkillEffectLifetime>())
    if (b->Owner().ActiveInHierarchy() && b->Owner().Name() == StormSkillTemplates::kThorBolt) {
      ++bolts;
      EXPECT_NEAR(std::abs(b->Owner().LocalRotation()), 10, 1e-4f) << "two bolts at -10 and +10 degrees";
    }
  EXPECT_EQ(bolts, 1) << "the second bolt follows 0.1 s later";
  // An enemy that dies before the strike still counts in the divisor.
  enemies[3]->enemyData = std::make_shared<EnemyData>();  // a dying enemy drops its data's coins
  // Killed after the first bolt appeared but before the damage falls, so three living enemies
  // remain while the divisor stays at 4.
  enemies[3]->DamagedAction(enemies[3]->hpCurrent * 2, TypyTextDamage::SMALL);
  driver->StepSeconds(0.8f);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(enemies[static_cast<size_t>(i)]->hpCurrent.ToDouble(), (BigNumber(1000) - blow / BigNumber(4)).ToDouble(),
                1e-6) << i;
  EXPECT_FALSE(tree.IsSoundDucked());
  // The ducked flag and the volume are checked apart: the flag is already down, and the volume
  // gets another half second to be whole.
  driver->StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Sfx(), 1);
}

// A skill cut short never reaches its own last step, so each exit has to give the volume back by
// another path.
TEST_F(StormTreesTest, ThorLeavesTheSoundWholeOnEveryExitOfHisSkill) {
  enum class Exit { Dies, Hidden, Destroyed };
  for (Exit exit : {Exit::Dies, Exit::Hidden, Exit::Destroyed}) {
    auto& tree = Make<ThorSkillTree>(HeroName::THOR);
    Hero& thor = tree.hero.Get();
    MakeEnemy();
    tree.UsingSkill();
    // One second in, the skill is in its middle and the volume has settled at kVolume, so each
    // exit starts from a fully lowered sound.
    driver->StepSeconds(1);
    ASSERT_TRUE(tree.IsSoundDucked());
    EXPECT_NEAR(Sfx(), ThorSkillTree::kVolume, 1e-4f);
    if (exit == Exit::Dies) Kill(thor);
    if (exit == Exit::Hidden) thor.Owner().SetActive(false);
    if (exit == Exit::Destroyed) lb::Destroy(&thor.Owner());
    driver->StepSeconds(2);
    EXPECT_FLOAT_EQ(Sfx(), 1) << static_cast<int>(exit);
    // The checks on Thor are bound to their own exit, because after Destroyed the reference must
    // not be read.
    if (exit == Exit::Dies) EXPECT_EQ(thor.state, S::DIE);
    if (exit == Exit::Hidden) EXPECT_FALSE(thor.isActiveSkillRunning) << "the hammer would never come back";
    // The manager holds one hero per name, so the old Thor is taken out before the next pass makes
    // a new one.
    heroManager->heros.erase(HeroName::THOR);
  }
}

TEST_F(StormTreesTest, HammerThrownDuringTheActiveSkillDoesNotComeBack) {
  auto data = std::make_shared<BulletDataAsset>();
  data->bulletName = PoolName::BULLET_THOR;
  // Nearly standing still and with 30 s to live, the hammer neither reaches the enemy nor runs out
  // while the test looks at it.
  data->speed = 0.01f;
  data->timelife = 30;
  // One hammer resting in Thor's pool, as after his first throw.
  lb::SceneObject* resting = lb::SceneObject::Create("Hammer");
  resting->tag = "BulletHero";
  resting->AddComponent<lb::Collider>()->SetCircle(0.05f);
  resting->AddComponent<ThorBullet>()->_bulletData = data;
  pools->PushPool(resting, PoolName::BULLET_THOR);
  auto& tree = Make<ThorSkillTree>(HeroName::THOR);
  Hero& thor = tree.hero.Get();
  thor.bulletName = PoolName::BULLET_THOR;
  Enemy& enemy = MakeEnemy();
  // Throws without delay and returns the active hammer. Only one may be active at a time, because
  // the first one found is taken; the pooled ones are skipped.
  auto throwOne = [&] {
    thor.StartRoutine(thor.InstanteBullet(lb::Ref<Entity>(&enemy), 0, true));
    driver->Step(2);
    for (ThorBullet* b : driver->Scenes().FindComponents<ThorBullet>())
      if (b->Owner().ActiveInHierarchy()) return b;
    // A lambda needs one return type, and a bare nullptr would not match the ThorBullet pointer
    // returned above.
    return static_cast<ThorBullet*>(nullptr);
  };

  tree.UsingSkill();
  // Whether a hammer comes back is settled at the throw, from Thor's running cast.
  ThorBullet* during = throwOne();
  ASSERT_NE(during, nullptr);
  EXPECT_EQ(during->hero.TryGet(), &thor) << "Thor hands himself to his hammer";
  EXPECT_FALSE(during->isMoveBack);
  during->Inactive();
  EXPECT_FALSE(during->Owner().ActiveSelf()) << "straight back to the pool, no flight home";
  // The cast must be over before the second throw, otherwise that hammer would not come back
  // either.
  driver->StepSeconds(kSkillClip + 0.2f);

  // The hammer just returned may be thrown again, so the flag must be set anew at each throw and
  // not kept from the last one.
  ThorBullet* after = throwOne();
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->isMoveBack) << "once the skill is over the hammer returns again";
  after->Inactive();
  EXPECT_TRUE(after->Owner().ActiveSelf()) << "flies home first";
  driver->StepSeconds(1);
  EXPECT_FALSE(after->Owner().ActiveSelf());
}

// ---- Zeus ----

TEST_F(StormTreesTest, ZeusRaisesAWeakeningShieldAtIntervalsWhileAlive) {
  auto& tree = Make<ZeusSkillTree>(HeroName::ZEUS);
  Hero& zeus = tree.hero.Get();
  // Looks the shields up afresh at each call and leaves out inactive ones, which can remain in the
  // scene after their time.
  auto shields = [&] {
    std::vector<ShieldZeus*> out;
    for (ShieldZeus* s : driver->Scenes().FindComponents<ShieldZeus>())
      if (s->Owner().ActiveInHierarchy()) out.push_back(s);
    return out;
  };
  // Zero makes the shield due at once, so only the missing level can hold it back.
  tree.timecooldown_passive1 = 0;
  driver->Step(2);
  EXPECT_TRUE(shields().empty()) << "not learned";
  Learn(tree, 1, 2);
  driver->Step(2);
  ASSERT_EQ(shields().size(), 1u);
  ShieldZeus* shield = shields().front();
  // Level 2 reads the second value, at index 1.
  EXPECT_FLOAT_EQ(shield->_reduceDamge, tree.GetSkillDataByIndex(1)->pars[1]);
  EXPECT_NEAR((shield->Owner().Position() - (zeus.Owner().Position() + lb::Vec2{0, 0.5f})).Length(), 0, 1e-4f);
  // Raising the shield starts the period again; the tolerance covers the steps taken since.
  EXPECT_NEAR(tree.timecooldown_passive1, tree.PassiveCooldown(1), 0.1f);
  driver->StepSeconds(ZeusSkillTree::kShieldSeconds + 0.1f);
  EXPECT_TRUE(shields().empty()) << "a shield lives 3 s";
  Kill(zeus);
  const float held = tree.timecooldown_passive1;
  // Had the timer kept counting, it would now be lower by up to 5 s.
  driver->StepSeconds(5);
  EXPECT_FLOAT_EQ(tree.timecooldown_passive1, held) << "the period waits while Zeus is dead";
}

TEST_F(StormTreesTest, ZeusThunderIsMultipliedByThorsPartnerPassiveWhileBothStand) {
  auto& zeusTree = Make<ZeusSkillTree>(HeroName::ZEUS, {-1.5f, 0});
  auto& thorTree = Make<ThorSkillTree>(HeroName::THOR, {-2.5f, 0});
  Hero& zeus = zeusTree.hero.Get();
  // The thunder without Thor, taken first as the base for the multiplied damage.
  const BigNumber plain = zeus.dpsBase * BigNumber(zeusTree.ActiveValue());
  EXPECT_EQ(zeusTree.ThorFactor(), 1) << "Thor's passive 3 not learned";
  Learn(thorTree, 3, 2);
  const float p3 = thorTree.PassiveValue(3);
  // A value of 1 would make the partner bonus look the same as no bonus, so the data must give
  // more.
  ASSERT_GT(p3, 1);
  EXPECT_FLOAT_EQ(zeusTree.ThorFactor(), p3);
  EXPECT_FLOAT_EQ(thorTree.GetParamPassiveSkill3(), p3) << "Thor's own bolts share it";

  Enemy& a = MakeEnemy({1.0f, 0});
  Enemy& b = MakeEnemy({1.8f, 0});
  zeusTree.UsingSkill();
  driver->StepSeconds(1.4f);
  EXPECT_EQ(a.hpCurrent, BigNumber(1000)) << "the thunder falls about 1.5 s after the figure appears";
  driver->StepSeconds(0.2f);
  // Each enemy takes the whole thunder; unlike Thor's bolts, it is not divided.
  for (Enemy* e : {&a, &b})
    EXPECT_NEAR(e->hpCurrent.ToDouble(), (BigNumber(1000) - plain * BigNumber(p3)).ToDouble(), 1e-3);

  // Only the manager's entry goes, while Thor's object lives on: the factor must follow who is on
  // the field, not who exists.
  heroManager->heros.erase(HeroName::THOR);
  EXPECT_EQ(zeusTree.ThorFactor(), 1) << "Thor off the field";
  // Thor is put back first, so that the last check turns on the missing Zeus alone.
  heroManager->heros[HeroName::THOR] = thorTree.hero;
  heroManager->heros.erase(HeroName::ZEUS);
  EXPECT_EQ(thorTree.GetParamPassiveSkill3(), 1) << "Zeus off the field";
}

TEST_F(StormTreesTest, ZeusSpeedAfterTheThunderStaysOneAcrossTwoCasts) {
  auto& tree = Make<ZeusSkillTree>(HeroName::ZEUS);
  Hero& zeus = tree.hero.Get();
  Learn(tree, 2, 1);
  const float p2 = tree.PassiveValue(2);
  tree.UsingSkill();
  driver->StepSeconds(ZeusSkillTree::kPassive2After + 0.1f);
  EXPECT_FLOAT_EQ(zeus.SkillStat(InfoChange::ATTACK_SPEED), 1);
  // Half the duration, so the second cast comes while the first bonus still runs.
  driver->StepSeconds(p2 / 2);
  tree.UsingSkill();
  driver->StepSeconds(ZeusSkillTree::kPassive2After + 0.1f);
  // A bonus that stacked would read 2 here.
  EXPECT_FLOAT_EQ(zeus.SkillStat(InfoChange::ATTACK_SPEED), 1);
  // This is p2 - 0.1 s after the second bonus began, and well past the end of the first. If the
  // first timer still ran, it would have taken the speed away by now.
  driver->StepSeconds(p2 - 0.2f);
  EXPECT_FLOAT_EQ(zeus.SkillStat(InfoChange::ATTACK_SPEED), 1) << "timed from the second cast";
  driver->StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(zeus.SkillStat(InfoChange::ATTACK_SPEED), 0);
}

TEST_F(StormTreesTest, ZeusFinishingBlowSparesBossesAndPassive4MultipliesFromLevel2) {
  auto& tree = Make<ZeusSkillTree>(HeroName::ZEUS);
  Hero& zeus = tree.hero.Get();
  Enemy& normal = MakeEnemy();
  Enemy& boss = MakeEnemy({2, 0}, true);
  Learn(tree, 3, 3);
  int finished = 0;
  // The finishing blow is a chance, so many rolls are made. A hit on the boss may crit, which
  // allows up to double damage, but nothing above it.
  for (int i = 0; i < 400; ++i) {
    EXPECT_FALSE(tree.CalculatorDamageRuntime(boss).damage > zeus.dpsBase * 2) << "no finishing blow on a boss";
    const DamageResult r = tree.CalculatorDamageRuntime(normal);
    // A finishing blow is known by its size: the enemy's current HP plus 10, so it kills for
    // certain.
    if (r.damage == normal.hpCurrent + BigNumber(10)) {
      ++finished;
      EXPECT_TRUE(r.isCrit);
    }
  }
  EXPECT_GT(finished, 0);
  // Unlearned again, since a random finishing blow would upset the exact comparisons below.
  Learn(tree, 3, 0);
  Learn(tree, 4, 1);
  EXPECT_EQ(tree.CalculatorDamageRuntime(normal).damage, zeus.dpsBase) << "level 1 leaves the bullet alone";
  Learn(tree, 4, 2);
  // The value is cut to a whole number and one is added for the bullet itself: 2.0 gives three
  // times the damage.
  const int times = static_cast<int>(tree.PassiveValue(4)) + 1;
  EXPECT_EQ(tree.CalculatorDamageRuntime(normal).damage, zeus.dpsBase * BigNumber(times));
}

// ---- Vampire ----

TEST_F(StormTreesTest, VampireDoublesItsDamageForAWhileAfterEachRevival) {
  auto& tree = Make<VampireSkillTree>(HeroName::VAMPIRE);
  Hero& vampire = tree.hero.Get();
  Enemy& enemy = MakeEnemy();
  // The Vampire's hits may crit by chance, and a crit doubles. Halving it leaves a figure that can
  // be compared exactly, so a doubling seen here comes from the revival.
  auto plainHit = [&] {
    const DamageResult r = tree.CalculatorDamageRuntime(enemy);
    return r.isCrit ? r.damage / BigNumber(2) : r.damage;
  };
  Kill(vampire);
  driver->StepSeconds(Hero::kReviveSeconds + 0.5f);
  ASSERT_EQ(vampire.state, S::IDLE);
  EXPECT_FALSE(tree.isRevival) << "passive 5 not learned";
  EXPECT_EQ(plainHit(), vampire.dpsBase);

  Learn(tree, 5, 1);
  const float p5 = tree.PassiveValue(5);
  Kill(vampire);
  // Only 0.1 s after the revival, so the bonus time has barely begun.
  driver->StepSeconds(Hero::kReviveSeconds + 0.1f);
  ASSERT_EQ(vampire.state, S::IDLE);
  EXPECT_TRUE(tree.isRevival);
  EXPECT_EQ(plainHit(), vampire.dpsBase * BigNumber(2));
  // With the 0.1 s already gone, this ends just after the bonus does.
  driver->StepSeconds(p5);
  EXPECT_FALSE(tree.isRevival);
  EXPECT_EQ(plainHit(), vampire.dpsBase);
}

TEST_F(StormTreesTest, VampireBossTrophiesGrowDamageAndTurnIntoHpOnlyFromATenth) {
  auto& tree = Make<VampireSkillTree>(HeroName::VAMPIRE);
  Hero& vampire = tree.hero.Get();
  Enemy& enemy = MakeEnemy();
  EventManager::CallEvent(GameEvent::KILL_BOSS);
  EXPECT_EQ(tree.fbonusDameForKillBoss, 0) << "passive 3 not learned: nothing counts";
  // Passive 3 gathers the bonus and passive 4 turns it into HP, so both must be learned.
  Learn(tree, 3, 3);
  Learn(tree, 4, 1);
  const float p3 = tree.PassiveValue(3);
  const BigNumber hp0 = vampire.hpOrigin;
  EventManager::CallEvent(GameEvent::KILL_BOSS);
  // Called for its side effect: the bonus becomes HP while damage is calculated, not when the boss
  // dies.
  tree.CalculatorDamageRuntime(enemy);
  EXPECT_EQ(vampire.hpOrigin, hp0) << "a bonus of " << p3 << " stays below a tenth";
  // Two trophies must cross the tenth that one did not. With 0.06 each, the bonus goes from 0.06
  // to 0.12.
  EventManager::CallEvent(GameEvent::KILL_BOSS);
  const float bonus = tree.fbonusDameForKillBoss;
  ASSERT_GE(bonus, 0.1f);
  // Set by hand, to reach the revival state without a death that would change more than this flag.
  tree.isRevival = true;
  tree.CalculatorDamageRuntime(enemy);
  EXPECT_EQ(vampire.hpOrigin, hp0) << "no HP from the bonus during the revival doubling";
  tree.isRevival = false;
  // This call both raises the HP and returns the grown damage. A bonus of 0.12 turns 1000 HP into
  // 1120 and 100 damage into 112, before any crit.
  const DamageResult r = tree.CalculatorDamageRuntime(enemy);
  EXPECT_NEAR(vampire.hpOrigin.ToDouble(), hp0.ToDouble() * (1 + bonus), 1e-3);
  const BigNumber base = vampire.dpsBase + vampire.dpsBase * BigNumber(bonus);
  EXPECT_EQ(r.damage, r.isCrit ? base * 2 : base);
}

TEST_F(StormTreesTest, VampireBatsStrikeEveryEnemyOnceAndNeverRaiseTheDead) {
  auto& tree = Make<VampireSkillTree>(HeroName::VAMPIRE);
  Hero& vampire = tree.hero.Get();
  Enemy& a = MakeEnemy({1.0f, 0});
  Enemy& b = MakeEnemy({1.8f, 0});
  tree.UsingSkill();
  EXPECT_EQ(vampire.state, S::USING_SKILL);
  driver->StepSeconds(0.2f);
  EXPECT_EQ(tree.bats.size(), static_cast<size_t>(VampireSkillTree::kBatCount));
  // Up to 300 steps, or 5 s, because the moment of the strike depends on the flight of the bats.
  ASSERT_TRUE(driver->StepUntil([&] { return a.hpCurrent < BigNumber(1000); }, 5 * 60));
  EXPECT_LT(b.hpCurrent, BigNumber(1000));
  // Kept to show that bats on their way home, or later ones passing by, do not strike again.
  const BigNumber afterA = a.hpCurrent;
  ASSERT_TRUE(driver->StepUntil([&] { return vampire.state == S::IDLE; }, 5 * 60)) << "the first bat home ends the skill";
  EXPECT_EQ(a.hpCurrent, afterA) << "one strike per cast";

  // Dead while the bats fly: their return does not stand the Vampire up.
  driver->StepSeconds(1);
  tree.UsingSkill();
  driver->StepSeconds(0.5f);
  // Half a second in, the bats are still out. The 4 s that follow let them come home to a dead
  // Vampire, and the end of the skill must not set him to idle.
  Kill(vampire);
  driver->StepSeconds(4);
  EXPECT_EQ(vampire.state, S::DIE);
}

}  // namespace
}  // namespace heroes_test
