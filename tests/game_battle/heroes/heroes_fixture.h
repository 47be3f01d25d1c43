/*
 * Boots an engine driver on a single scene for each test and fills it with the managers, pools and
 * templates that fights draw on. Tests then place fighters with MakeHero and MakeEnemy, advance
 * time through the driver and read the results from the fighters or from ActiveBullets. Heroes
 * reach enemies only through the links BuildScene sets on the roster, so an enemy has to be
 * registered to be found. Making a hero advances the clock, while making an enemy does not, which
 * matters for tests that measure time. Hero records and the list of requested stars live outside
 * the fixture object, so tests that read them exactly clear them first.
 */
#pragma once
// A small battlefield for the hero and skill-tree tests: pools for bullets,
// damage texts and effects, an enemy registry, a hero roster, and heroes
// built from a test skeleton whose clip lengths are known.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider.h"
#include "game/battle/effects/a_effect.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/heroes/hero_builder.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skills/skill_tree.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/balance/formula_config.h"
#include "game/core/balance/formulas.h"
#include "game/core/pools/pool_manager.h"
#include "tests/support/game_harness.h"

namespace heroes_test {

// Clip lengths of the test skeleton.
inline constexpr float kAttackClip = 0.6f;
inline constexpr float kSkillClip = 1.0f;
inline constexpr float kPassiveClip = 0.8f;
// Relative to the root bone, and slightly apart from the "aim" bone.
inline constexpr lb::Vec2 kWeaponBone{0.3f, 0.5f};

// Every clip turns the head from 0 to 0, so time passes but no bone moves and positions stay
// predictable. The star changes only the skeleton's name.
inline std::shared_ptr<const lb::SkeletonData> TestSkeleton(int star = 0) {
  lb::SkeletonDataBuilder b("test-fighter-" + std::to_string(star));
  b.Bone("body", "root", {0, 0.3f}).Bone("body4", "root", {0, 0.4f}).Bone("head", "root", {0, 0.8f});
  b.Bone("weaponPos", "root", kWeaponBone).Bone("aim", "root", {0.25f, 0.5f});
  b.Clip("idle", 1.0f).Rotate("head", {{0, 0}, {1, 0}});
  b.Clip("run", 0.5f).Rotate("head", {{0, 0}, {0.5f, 0}});
  b.Clip("active", kAttackClip).Rotate("head", {{0, 0}, {kAttackClip, 0}});
  b.Clip("active2", 0.4f).Rotate("head", {{0, 0}, {0.4f, 0}});
  b.Clip("skill", kSkillClip).Rotate("head", {{0, 0}, {kSkillClip, 0}});
  b.Clip("dead", 0.5f).Rotate("head", {{0, 0}, {0.5f, 0}});
  b.Clip("passive", kPassiveClip).Rotate("head", {{0, 0}, {kPassiveClip, 0}});
  return b.Build();
}

// The bases of 100 HP and 10 damage are repeated as plain numbers in the stats tests, so change
// them together. Every kind fires BULLET_ARCHER because that is the only bullet pool BuildScene
// fills.
inline std::shared_ptr<HeroData> MakeData(HeroName kind, float cooldown = 1, float delay = 0.2f) {
  auto d = std::make_shared<HeroData>();
  d->heroName = kind;
  d->hpBase = 100;
  d->damageBase = 10;
  d->timeAttackCooldown = cooldown;
  d->timeAttackBaseDelayAnimation = delay;
  d->attackBaseWeapon = PoolName::BULLET_ARCHER;
  return d;
}

// A test skill with three values and a period.
inline SkillPtr MakeSkill(std::vector<float> pars, float cooldown = 10) {
  auto s = std::make_shared<Skill>();
  s->nameText = "test";
  s->pars = std::move(pars);
  s->timeCooldown = cooldown;
  return s;
}

class HeroTest : public ::testing::Test {
 protected:
  static constexpr int kScene = 9;

  // The order matters. The driver comes first because it supplies the data folder; the folder and
  // the balance values are set before any hero is built; and the scene must be registered before
  // Boot can open it.
  void SetUp() override {
    lb::Log::SetEcho(false);
    driver = std::make_unique<lb::Driver>();
    GamePrefs::UseFolder(driver->DataDir());
    // The game's balance bases, as the game manager applies them at start.
    Formulas::GetConfigParams(FormulaConfigSO::LoadFromFile(std::string(LB_SOURCE_DIR) + "/assets/data/balance.json"));
    driver->Scenes().Register(kScene, "Heroes", [this](lb::Scene& scene) { BuildScene(scene); });
    driver->Boot(kScene);
  }
  // The scene goes with the driver, so the manager pointers below must not be used after this.
  void TearDown() override {
    driver.reset();
  }

  // A template for a bare object with no components. The name is captured by value because the
  // factory runs long after this call has returned.
  static lb::TemplatePtr Plain(const std::string& name) {
    return std::make_shared<lb::Template>(name, [name](lb::SceneObject* p) { return lb::SceneObject::Create(name, p); });
  }

  void BuildScene(lb::Scene& scene) {
    lb::SceneObject* managers = scene.CreateObject("Managers");
    pools = managers->AddComponent<PoolManager>();
    enemyManager = managers->AddComponent<EnemyManager>();
    heroManager = managers->AddComponent<HeroManager>();
    // The heroes find their enemies through the roster, as on the battle screen.
    lb::Ref<EnemyManager> enemies(enemyManager);
    // The links capture a Ref by value, not the local variable, since they are called long after
    // BuildScene has ended.
    heroManager->links.getRandomEnemy = [enemies]() -> Entity* { return enemies->GetRandomEnemy(); };
    heroManager->links.haveEnemy = [enemies] { return enemies->HaveEnemy(); };
    heroManager->links.liveEnemies = [enemies] { return enemies->GetEnemyArray(); };
    auto bulletData = std::make_shared<BulletDataAsset>();
    bulletData->bulletName = PoolName::BULLET_ARCHER;
    bulletData->speed = 0.01f;  // stays near where it left, so tests can read it
    // Longer than the waits in the tests that count bullets, so a bullet does not expire before it
    // is counted.
    bulletData->timelife = 30;
    pools->bulletPool.push_back({PoolName::BULLET_ARCHER, std::make_shared<lb::Template>(
        "Arrow", [bulletData](lb::SceneObject* p) {
          lb::SceneObject* o = lb::SceneObject::Create("Arrow", p);
          o->tag = "BulletHero";
          o->AddComponent<lb::Collider>()->SetCircle(0.05f);
          o->AddComponent<Bullet>()->_bulletData = bulletData;
          return o;
        })});
    pools->otherPool.push_back({PoolName::TEXT_DAMAGE, std::make_shared<lb::Template>("Text", [](lb::SceneObject* p) {
      lb::SceneObject* o = lb::SceneObject::Create("Text", p);
      o->AddComponent<WorldText>();
      o->AddComponent<TextDamageScript>();
      return o;
    })});
    pools->effectPool.push_back({PoolName::BURN_EFFECT, BurnTemplate(PoolName::BURN_EFFECT)});
    pools->effectPool.push_back({PoolName::POISON_EFFECT, BurnTemplate(PoolName::POISON_EFFECT)});
    // These effects only need to exist when a fight asks for them, so plain named objects are
    // enough.
    for (PoolName n : {PoolName::LEVEL_UP_EFFECT, PoolName::DIE_EFFECT, PoolName::STEAL_EFF, PoolName::TEXT_IMMUNE,
                       PoolName::EXPLOSE_EFF})
      pools->effectPool.push_back({n, Plain(std::string(ToString(n)))});
  }

  static lb::TemplatePtr BurnTemplate(PoolName pool) {
    return std::make_shared<lb::Template>(std::string(ToString(pool)), [pool](lb::SceneObject* p) {
      lb::SceneObject* o = lb::SceneObject::Create(std::string(ToString(pool)), p);
      // The effect tests read this child's scale, so it must stay the first child.
      lb::SceneObject::Create("Look", o);
      o->AddComponent<BurnEffect>()->_poolName = pool;
      return o;
    });
  }

  // A hero of that kind on the field at `at`, with the test skeleton, a
  // hero record to save into, and the roster knowing it.
  Hero& MakeHero(HeroName kind = HeroName::ARCHER, lb::Vec2 at = {-1.5f, 0}, float cooldown = 1, float delay = 0.2f) {
    HeroDataStruct record;
    record.heroName = kind;
    // All skills start at level 0 except the first, which the hero has at level 1.
    record.skillTree.assign(HeroDataStruct::kSkillCount, 0);
    record.skillTree[0] = 1;
    RuntimeStorage::persistantHeroData().listHeroData.push_back(std::move(record));
    // The supplier notes each star it is asked for, which lets a test see when a skeleton is
    // swapped. It captures nothing, which works because starsAsked is static.
    Hero* h = HeroBuilder::Build(MakeData(kind, cooldown, delay), nullptr, nullptr, [](HeroName, int star) {
      starsAsked().push_back(star);
      return TestSkeleton(star);
    });
    // The roster is linked before the first step, so the hero already has it when its routines
    // run.
    h->roster = lb::Ref<HeroManager>(heroManager);
    h->Owner().SetPosition(at);
    // The map holds one hero per kind; a second of the same kind replaces the first here.
    heroManager->heros[kind] = lb::Ref<Hero>(h);
    // HP and damage are computed in a routine and not in Build, so a hero read before this step
    // would have no stats. Enemies already on the field live through the same 0.2 s.
    driver->StepSeconds(0.2f);  // past the set-up routine
    EXPECT_GT(h->hpBase, BigNumber(0)) << "the set-up routine has computed the stats";
    return *h;
  }

  // A passive enemy (no kind, never attacks) registered on the field.
  Enemy& MakeEnemy(lb::Vec2 at = {1.5f, 0}, bool boss = false) {
    lb::SceneObject* o = lb::SceneObject::Create("Enemy");
    o->tag = "Enemy";
    o->SetPosition(at);
    auto* skeleton = o->AddComponent<lb::SkeletonAnimation>(TestSkeleton());
    o->AddComponent<lb::Collider>()->SetBox({0.4f, 0.8f});
    auto* e = o->AddComponent<Enemy>();
    e->anim = lb::Ref<lb::SkeletonAnimation>(skeleton);
    e->AwakeSkeleton();
    // 1000 HP is the full health that the tests' enemies start with.
    e->hpBase = e->hpCurrent = BigNumber(1000);
    e->state = Entity::EntityState::IDLE;
    if (boss) {
      // Boss data is what makes this enemy a boss; otherwise enemyData is left unset.
      auto data = std::make_shared<BossData>();
      e->enemyData = data;
    }
    // From here on the heroes can find and target the enemy.
    enemyManager->AddEnemy(e);
    return *e;
  }

  // Pooled bullets stay in the scene when switched off, so the search is narrowed to those active
  // in the hierarchy.
  std::vector<Bullet*> ActiveBullets() const {
    std::vector<Bullet*> out;
    for (Bullet* b : driver->GetEngine().Scenes().FindComponents<Bullet>())
      if (b->Owner().ActiveInHierarchy()) out.push_back(b);
    return out;
  }

  // One list for the whole test program. It is not reset between tests, so clear it before
  // comparing its contents.
  static std::vector<int>& starsAsked() {
    static std::vector<int> v;
    return v;
  }

  std::unique_ptr<lb::Driver> driver;
  // Set by BuildScene during Boot. The scene owns the components, and these are plain pointers to
  // them.
  PoolManager* pools = nullptr;
  EnemyManager* enemyManager = nullptr;
  HeroManager* heroManager = nullptr;
};

// Counts raises of a parameterless event while alive.
class EventCounter : public lb::Component {
 public:
  int count = 0;
  void Hit() { ++count; }
};

}  // namespace heroes_test
