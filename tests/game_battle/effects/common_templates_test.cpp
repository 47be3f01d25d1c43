// The shared effect templates as the main scene composes them: the
// prestige's crystal shower landing on the floor object, a hero's prestige
// glow, and the ice block of a freeze.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/battle/enemies/enemy_data.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/pools/pool_by_id.h"
#include "game/scenes/common_templates_builder.h"
#include "tests/game_battle/integration/battle_session.h"

namespace {
using battle_it::FreshDir;
using battle_it::kFramesPerSecond;
using battle_it::Session;

// The error lines of a template that the scene failed to provide.
std::vector<std::string> MissingTemplateErrors() {
  std::vector<std::string> out;
  for (const lb::LogRecord& r : lb::Log::Records())
    if (r.level == lb::LogLevel::Error && r.text.find("template") != std::string::npos) out.push_back(r.text);
  return out;
}

// The root objects of the active scene with that name.
std::vector<lb::SceneObject*> Roots(Session& s, const std::string& name) {
  std::vector<lb::SceneObject*> out;
  for (const auto& root : s.driver->Scenes().Active()->Roots())
    if (root->Name() == name && !root->IsDestroying()) out.push_back(root.get());
  return out;
}

TEST(SharedEffectsTest, EveryTemplateNameHasItsOwnTemplate) {
  Session s(FreshDir("names"));
  ASSERT_TRUE(s.ready);
  const CommonTemplates* templates = s.Heroes().commonTemplates.get();
  ASSERT_NE(templates, nullptr);
  std::vector<const lb::Template*> seen;
  for (TemplateName name : {TemplateName::ICEBERG, TemplateName::SLOW_ICON, TemplateName::CRYSTAL_EFF,
                            TemplateName::PRESTIGE_HERO_EFF}) {
    lb::TemplatePtr t = templates->GetByName(name);
    ASSERT_NE(t, nullptr) << ToString(name);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), t.get()), 0) << ToString(name);
    seen.push_back(t.get());
  }
  // One floor, standing on the floor line the bullets explode on.
  lb::SceneObject* floor = CommonTemplatesBuilder::FindWithTag(TagManager::FLOOR);
  ASSERT_NE(floor, nullptr);
  EXPECT_FLOAT_EQ(floor->Position().y, DefaultValue::Y_FLOOR_ONE());
  EXPECT_LT(DefaultValue::Y_FLOOR_ONE(), 0.0f);
}

// The plane is read from the floor object when the shower starts, so a
// floor moved off the floor line carries the crystals with it.
TEST(SharedEffectsTest, PrestigeCrystalsLandOnTheFloorObject) {
  Session s(FreshDir("prestige"));
  ASSERT_TRUE(s.ready);
  ASSERT_NE(s.HireArcher(), nullptr);
  FormulaSources::Install().stageCurrent = [] { return 400; };
  lb::SceneObject* floor = CommonTemplatesBuilder::FindWithTag(TagManager::FLOOR);
  ASSERT_NE(floor, nullptr);
  const float floorY = -0.9f;
  floor->SetPosition({0.3f, floorY});
  lb::Log::Clear();

  lb::Ref<GameManager> game = GameManager::Instance();
  game->PrestigeActionUI(false);
  ASSERT_TRUE(s.driver->StepUntil([&] { return !Roots(s, "CrystalEffect").empty(); }, 8 * kFramesPerSecond));
  ASSERT_EQ(Roots(s, "CrystalEffect").size(), 1u);
  auto* ps = Roots(s, "CrystalEffect")[0]->GetComponentInChildren<lb::ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  lb::Ref<lb::ParticleSystem> shower(ps);
  EXPECT_TRUE(ps->collision.enabled);
  EXPECT_FLOAT_EQ(ps->collision.point.y, floorY);
  EXPECT_FLOAT_EQ(ps->collision.normal.x, 0);
  EXPECT_FLOAT_EQ(ps->collision.normal.y, 1);

  // The crystals come down onto the floor and bounce back up from it;
  // none goes below it.
  float lowest = 100;
  bool bounced = false;
  for (int frame = 0; frame < 150 && !shower.IsEmpty(); ++frame) {
    s.driver->Step();
    for (const lb::Particle& p : shower->Particles()) {
      lowest = std::min(lowest, p.position.y);
      bounced = bounced || p.velocity.y > 0;  // they leave the emitter falling
    }
  }
  ASSERT_FALSE(shower.IsEmpty());
  EXPECT_GE(lowest, floorY - 1e-4f);
  EXPECT_LT(lowest, floorY + 0.02f);
  EXPECT_TRUE(bounced);
  // The shower is gone before the reward text comes up.
  s.driver->StepSeconds(2);
  EXPECT_TRUE(shower.IsEmpty());

  ASSERT_TRUE(s.driver->StepUntil([&] { return game.IsEmpty(); }, 12 * kFramesPerSecond)) << "the scene reloads";
  EXPECT_EQ(MissingTemplateErrors(), std::vector<std::string>{});
}

TEST(SharedEffectsTest, PrestigeGlowOncePerHeroOnTheFieldThenGone) {
  Session s(FreshDir("glow"));
  ASSERT_TRUE(s.ready);
  lb::Log::Clear();
  s.Heroes().AddPrestigeEffect();  // nobody on the field yet
  s.driver->Step();
  EXPECT_TRUE(Roots(s, "PrestigeHeroEffect").empty());

  ASSERT_NE(s.HireArcher(), nullptr);
  s.Wallet().ChangeMoney(Currency::GOLD, s.Heroes().GetHeroCost(HeroName::ASSASSIN));
  ASSERT_TRUE(s.Hire(HeroName::ASSASSIN));
  ASSERT_TRUE(s.driver->StepUntil([&] { return s.Heroes().FindHero(HeroName::ASSASSIN); }, 5 * kFramesPerSecond));

  s.Heroes().AddPrestigeEffect();
  std::vector<lb::SceneObject*> glows = Roots(s, "PrestigeHeroEffect");
  ASSERT_EQ(glows.size(), 2u);
  for (HeroName kind : {HeroName::ARCHER, HeroName::ASSASSIN}) {
    const lb::Vec2 at = s.Heroes().FindHero(kind)->Owner().Position();
    auto here = [at](lb::SceneObject* g) { return (g->Position() - at).Length() < 1e-4f; };
    EXPECT_EQ(std::count_if(glows.begin(), glows.end(), here), 1) << static_cast<int>(kind);
  }
  s.driver->Step();
  for (lb::SceneObject* g : glows) {
    EXPECT_FLOAT_EQ(g->Rotation(), 0);
    int live = 0;
    for (auto* ps : g->GetComponentsInChildren<lb::ParticleSystem>()) live += ps->ParticleCount();
    EXPECT_GT(live, 0);
  }
  s.driver->StepSeconds(CommonTemplatesBuilder::kPrestigeHeroEffectSeconds + 0.05f);
  EXPECT_TRUE(Roots(s, "PrestigeHeroEffect").empty());
  EXPECT_EQ(MissingTemplateErrors(), std::vector<std::string>{});
}

TEST(SharedEffectsTest, FreezeIcebergPlacedAndScaledByKindThenReturned) {
  Session s(FreshDir("freeze"));
  ASSERT_TRUE(s.ready);
  auto pack = s.driver->GetEngine().Service<lb::Assets>().Get<EnemyPackSO>("enemies/packs/normal");
  ASSERT_FALSE(pack->enemyWave.flyEnemies.empty());
  ASSERT_EQ(pack->enemyWave.flyEnemies[0]->GetEnemyMoveType(), EnemyMoveType::FLY);
  ASSERT_NE(pack->enemyWave.moveEnemies[0]->GetEnemyMoveType(), EnemyMoveType::FLY);
  struct Row {
    const char* name;
    std::shared_ptr<const EnemyData> kind;
    float dy, scale;
  };
  const Row rows[] = {
      {"walker", pack->enemyWave.moveEnemies[0], -0.05f, 0.6f},
      {"flyer", pack->enemyWave.flyEnemies[0], 0.05f, 0.6f},
      {"boss", pack->enemyWave.boss[0], -0.05f, 1.5f},
  };
  lb::TemplatePtr iceberg = s.Heroes().commonTemplates->GetByName(TemplateName::ICEBERG);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const lb::Vec2 at{2.0f, 0.3f};
    Enemy* e = &EnemyManager::Instance()->Spawn(row.kind, at);
    e->idleTarget = at;
    s.driver->Step(5);
    const lb::Vec2 standing = e->Owner().Position();

    e->CreateAEffect(BigNumber(0), EffectAttach::FREEZE, {1});
    ASSERT_EQ(e->subSceneObject.count(EffectAttach::FREEZE), 1u);
    lb::SceneObject* ice = e->subSceneObject[EffectAttach::FREEZE].obj.TryGet();
    ASSERT_NE(ice, nullptr);
    EXPECT_NEAR(ice->Position().x, standing.x, 1e-4f);
    EXPECT_NEAR(ice->Position().y, standing.y + row.dy, 1e-4f);
    EXPECT_FLOAT_EQ(ice->LocalScale().x, row.scale);
    EXPECT_FLOAT_EQ(ice->LocalScale().y, row.scale);
    EXPECT_TRUE(ice->ActiveInHierarchy());

    s.driver->StepSeconds(1.1f);
    EXPECT_FALSE(ice->ActiveSelf()) << "handed back after the freeze";
    EXPECT_EQ(e->subSceneObject.count(EffectAttach::FREEZE), 0u);
    // Handed back to the shared template's own clones: the next ask for
    // it reuses the block.
    lb::SceneObject* again = PoolByID::Instance()->GetClone(iceberg);
    EXPECT_EQ(again, ice);
    PoolByID::Instance()->PushToPool(again);
    PoolManager::Instance()->PushPool(&e->Owner(), PoolName::ENEMY_ARCHETYPE);
    s.driver->Step();
  }
}

}  // namespace
