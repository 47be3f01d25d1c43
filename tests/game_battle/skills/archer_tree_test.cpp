// The Archer's tree with its authored skills: the freezing volley, the
// timed passives and the attack-speed passive.
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/shape.h"
#include "engine/render/renderers.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/archer_skill_tree.h"
#include "game/battle/skills/slow_speed_region.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "tests/game_battle/heroes/heroes_fixture.h"

namespace heroes_test {
namespace {

using S = Entity::EntityState;

// Index 0 is the active skill and 1 to 6 are the passives. The data comes from the source tree, so
// the tests run on the authored numbers, and most expectations read those numbers back from the
// skill instead of repeating them.
SkillPtr LoadSkill(int index) {
  const std::string file = std::string(LB_SOURCE_DIR) + "/assets/data/skills/archer_" + std::to_string(index) + ".json";
  std::ifstream in(file);
  lb::Json json = lb::Json::parse(in);
  return std::make_shared<const Skill>(Skill::FromData(lb::DataNode(json, file)));
}

class ArcherTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    ArcherSkillTemplates::Register(driver->GetEngine().Service<lb::Assets>());
    lb::SceneObject* o = lb::SceneObject::Create("Extra");
    o->AddComponent<PoolByID>();
    o->AddComponent<SoundManager>();
    Hero& h = MakeHero(HeroName::ARCHER);
    hero = &h;
    // A fatal failure in SetUp keeps gtest from running the test body, so tests may use tree
    // without checking it.
    tree = dynamic_cast<ArcherSkillTree*>(h.skillTree.TryGet());
    ASSERT_NE(tree, nullptr);
    for (int i = 0; i < 7; ++i) tree->InfoByIndex(i).skill = LoadSkill(i);
    tree->SetupSkillTree({1, 0, 0, 0, 0, 0, 0});
    HoldPassives();
  }
  // Timers that never fire unless a test lets them.
  void HoldPassives() {
    // kTimerRunning is the value a timer holds while its passive is active, and such a timer does
    // not fire. A test sets a timer to 0 to release that one passive. Passive 5 has no entry here;
    // its test calls it directly.
    for (float* t : {&tree->timecooldown_passive1, &tree->timecooldown_passive2, &tree->timecooldown_passive3,
                     &tree->timecooldown_passive4, &tree->timecooldown_passive6})
      *t = SkillTree::kTimerRunning;
  }
  // Copies the present levels and changes one, so skills learned earlier in a test keep theirs.
  // Index 0 would be the active skill.
  void Learn(int index, int level) {
    std::vector<int> levels = tree->GetSkillTree();
    levels[static_cast<size_t>(index)] = level;
    tree->SetupSkillTree(levels);
  }
  Hero* hero = nullptr;
  ArcherSkillTree* tree = nullptr;
};

TEST_F(ArcherTest, VolleyFreezesOnScreenEnemiesAndRaisesDamageForAWhile) {
  Enemy& near = MakeEnemy({1.5f, 0});
  Enemy& offScreen = MakeEnemy({3.2f, 0});
  // A cooldown this long keeps ordinary attacks out of the time measured below.
  hero->SetAttackTimeCooldown(1000);
  // The same figure serves twice: as the damage bonus and as the number of seconds the bonus
  // lasts.
  const float pA = tree->ActiveValue();
  ASSERT_GT(pA, 0);
  tree->UsingSkill();
  EXPECT_TRUE(tree->IsSoundDucked());
  // Nothing yet at 2.25 s; the bonus is in place by 2.35 s. The remaining steps add 1.5 + (pA -
  // 1.4) = pA + 0.1 s, which carries the clock past its end.
  driver->StepSeconds(2.25f);
  EXPECT_EQ(hero->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
  driver->StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(hero->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), pA);
  driver->StepSeconds(1.5f);  // the freeze comes 1.5 s after the volley
  EXPECT_TRUE(near.isStuning);
  EXPECT_FALSE(offScreen.isStuning) << "an enemy still walking in at x >= 3.15 is not frozen";
  driver->StepSeconds(pA - 1.4f);
  EXPECT_EQ(hero->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
  EXPECT_FALSE(tree->IsSoundDucked());
}

// The arrows of the volley (flying up) and of the rain (falling) lead with
// their heads, the pointed shape of the arrow.
TEST_F(ArcherTest, ArrowsFlyHeadFirst) {
  for (const lb::TemplatePtr& tpl : {ArcherSkillTemplates::Volley(), ArcherSkillTemplates::ArrowRain()}) {
    lb::SceneObject* root = tpl->Instantiate(nullptr);
    // Start position and head direction are recorded before time runs, because the movement has to
    // be compared with how the arrow pointed at launch.
    struct Flight {
      lb::SceneObject* arrow;
      lb::Vec2 from, head;
    };
    std::vector<Flight> flights;
    for (size_t i = 0; i < root->ChildCount(); ++i) {
      lb::SceneObject* a = root->Child(i);
      auto* r = a->GetComponent<lb::SpriteRenderer>();
      if (a->Name() != "Arrow" || !r || !r->sprite) continue;
      // The head is the polygon among the sprite's shapes. Its offset from the sprite's centre,
      // turned by the arrow's rotation, gives the direction the arrow points in.
      for (const lb::Shape& shape : r->sprite->shapes)
        if (shape.kind == lb::ShapeKind::Polygon)
          flights.push_back({a, a->Position(), shape.offset.Rotated(a->Rotation())});
    }
    // Without this floor an empty list would let the loop below pass with nothing checked.
    ASSERT_GE(flights.size(), 5u) << tpl->Name() << ": its arrows have heads";
    driver->StepSeconds(0.2f);
    for (const Flight& f : flights) {
      const lb::Vec2 moved = f.arrow->Position() - f.from;
      // A positive dot product means the arrow moves to the side its head is on. Head (0, 1) and
      // movement (0.1, 0.5) give 0.5; the same head with movement (0, -0.5) gives -0.5 and fails.
      EXPECT_GT(moved.x * f.head.x + moved.y * f.head.y, 0) << tpl->Name() << ": an arrow flies tail first";
    }
  }
}

TEST_F(ArcherTest, VolleyEndsEarlyWhenTheArcherIsDead) {
  MakeEnemy();
  tree->UsingSkill();
  // One second is before the damage bonus starts, and the later 2 s run past the moment it would
  // have come.
  driver->StepSeconds(1);
  hero->DamagedAction(hero->hpBase * 2, TypyTextDamage::SMALL);
  driver->StepSeconds(2);
  EXPECT_EQ(hero->SkillStat(InfoChange::INCREASE_DAMAGE_RUNTIME), 0);
  EXPECT_FALSE(tree->IsSoundDucked());
  EXPECT_EQ(hero->state, S::DIE) << "the skill's return to idle does not revive";
}

TEST_F(ArcherTest, AttackSpeedPassiveRaisesExactlyTheCurrentLevel) {
  // passiveSkill starts at passive 1, so entry 4 is passive 5, while Learn() counts the active
  // skill as 0 and takes 5 for the same passive. The value for a level is at pars[level - 1].
  const std::vector<float>& pars = tree->passiveSkill[4].skill->pars;
  for (int level = 1; level <= 3; ++level) {
    Learn(5, level);
    tree->UsingPassiveSkill5(TypeUsing::UPGRADE);
    // The entry must equal the present level's value. Adding each level's full value on top of the
    // last would pass at level 1 and fail at level 2.
    EXPECT_FLOAT_EQ(hero->SkillStat(InfoChange::ATTACK_SPEED), pars[static_cast<size_t>(level - 1)]) << level;
    EXPECT_FLOAT_EQ(hero->speedMiddleware, 1 + pars[static_cast<size_t>(level - 1)]);
  }
}

TEST_F(ArcherTest, ExtraTargetsEndAtZeroAndCritIncludesItsValue) {
  Learn(3, 1);
  // Starting from 1 shows that the passive adds its 2 targets to the entry instead of overwriting
  // it: 1 + 2 = 3.
  hero->SkillRef(InfoChange::TARGET_COUNT) = 1;  // another bonus running
  tree->timecooldown_passive3 = 0;
  driver->Step(2);
  EXPECT_FLOAT_EQ(hero->SkillStat(InfoChange::TARGET_COUNT), 3);
  EXPECT_EQ(tree->timecooldown_passive3, SkillTree::kTimerRunning);
  driver->StepSeconds(tree->PassiveValue(3) + 0.1f);
  EXPECT_FLOAT_EQ(hero->SkillStat(InfoChange::TARGET_COUNT), 0);
  // The cooldown starts when the effect ends, not when it begins. The tolerance leaves room for
  // the 0.1 s stepped beyond the end.
  EXPECT_NEAR(tree->timecooldown_passive3, tree->PassiveCooldown(3), 0.2f);

  Enemy& enemy = MakeEnemy();
  Learn(6, 1);
  tree->timecooldown_passive6 = 0;
  driver->Step(2);
  // Twenty hits in a row make a merely high crit chance likely to show up as a miss; the same
  // number after the effect looks for a leftover.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(tree->CalculatorDamageRuntime(enemy).isCrit);
  driver->StepSeconds(tree->PassiveValue(6) + 0.1f);
  EXPECT_FLOAT_EQ(hero->SkillStat(InfoChange::CRIT_DAMAGE), 0);
  int crits = 0;
  for (int i = 0; i < 20; ++i) crits += tree->CalculatorDamageRuntime(enemy).isCrit ? 1 : 0;
  EXPECT_EQ(crits, 0);
}

TEST_F(ArcherTest, EmpoweredShotRidesOnTheNextBulletOnly) {
  Learn(1, 2);
  tree->timecooldown_passive1 = 0;
  driver->Step(2);
  ASSERT_EQ(hero->_effSend.effAttachList->size(), 1u);
  EXPECT_EQ(hero->_effSend.effAttachList->front()._eff, EffectAttach::ADD_DAMAGE_BY_HEALTH);
  // Level 2 reads pars[1] of passive 1.
  EXPECT_FLOAT_EQ(hero->_effSend.effAttachList->front()._ratio, tree->passiveSkill[0].skill->pars[1]);
  EXPECT_GT(tree->timecooldown_passive1, 0) << "no running phase for the empowered shot";
  MakeEnemy();
  // The shot is a routine, and the effect stays on the hero until the bullet leaves: still there
  // after 0.3 s, gone after 0.6 s. Clearing it at the start of the routine would lose it for this
  // bullet.
  hero->StartRoutine(hero->InstanteBullet(lb::Ref<Entity>(enemyManager->enemies[0]), 0, true));
  driver->StepSeconds(0.3f);
  EXPECT_EQ(hero->_effSend.effAttachList->size(), 1u);
  driver->StepSeconds(0.3f);
  EXPECT_TRUE(hero->_effSend.IsNull());
}

TEST_F(ArcherTest, SlowAreaWaitsForGroundEnemiesThenOpens) {
  Learn(2, 1);
  auto fly = std::make_shared<EnemyData>();
  fly->enemyMoveType = EnemyMoveType::FLY;
  Enemy& flyer = MakeEnemy({1.2f, 0.5f});
  // Replacing the enemy's data turns this one into a flyer, which the passive does not accept as a
  // target.
  flyer.enemyData = fly;
  tree->timecooldown_passive2 = 0;
  driver->StepSeconds(1);
  // With no valid target the timer goes back to a short wait, not to the full cooldown or to the
  // running value, so the area can open soon after a walker appears.
  EXPECT_LE(tree->timecooldown_passive2, 0.1f) << "retries about every 0.1 s";
  EXPECT_NE(tree->timecooldown_passive2, SkillTree::kTimerRunning);
  EXPECT_TRUE(driver->GetEngine().Scenes().FindComponents<SlowSpeedRegion>(true).empty());

  Enemy& walker = MakeEnemy({1.6f, -0.6f});
  hero->SetAttackTimeCooldown(1000);
  driver->StepSeconds(0.2f);
  EXPECT_EQ(hero->state, S::USING_PASSIVE_SKILL);
  driver->StepSeconds(kPassiveClip);
  auto regions = driver->GetEngine().Scenes().FindComponents<SlowSpeedRegion>();
  ASSERT_EQ(regions.size(), 1u);
  // The area is placed where the walker stands; the flyer at (1.2, 0.5) is passed over.
  EXPECT_EQ(regions[0]->Owner().Position(), (lb::Vec2{1.6f, -0.6f}));
  EXPECT_FLOAT_EQ(regions[0]->_slowRatio, tree->PassiveValue(2));
  // One authored value sets both the slow ratio and the damage as a share of the Archer's base
  // damage.
  EXPECT_EQ(regions[0]->_damage, hero->dpsBase * BigNumber(tree->PassiveValue(2)));
  const BigNumber before = walker.hpCurrent;
  driver->StepSeconds(1.1f);  // the area opens after 1 s and hits who stands in it
  EXPECT_LT(walker.hpCurrent, before);
  EXPECT_TRUE(walker.isSlowly);
}

}  // namespace
}  // namespace heroes_test
