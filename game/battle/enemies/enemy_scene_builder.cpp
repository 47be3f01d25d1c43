/*
 * Assembles the enemy side of a battle: the object that carries the enemy manager, the template
 * enemies are made from, and the pool entries for what this side spawns. The enemy template is
 * created on first use and then shared; its lambda puts the parts together and wires them into the
 * enemy's references. Pool filling appends name and template pairs to the lists it is given, so it
 * has to run before those lists are turned into pools. Shots that depend on bullet data are
 * entered only when the catalogue has that data.
 */
#include "game/battle/enemies/enemy_scene_builder.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/physics2d/collider.h"
#include "engine/render/renderers.h"
#include "engine/render/skeleton_renderer.h"
#include "game/battle/art/effect_art.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/effects/effect_templates.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/health_bar.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/battle/projectiles/bullet_templates.h"
#include "game/battle/roster/convert_point.h"
#include "game/battle/texts/text_templates.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

lb::TemplatePtr EnemySceneBuilder::EnemyTemplate() {
  static lb::TemplatePtr t = std::make_shared<lb::Template>("Enemy", [](lb::SceneObject* parent) {
    static bool sprite = false;
    // The flag outlives the call, so the shadow sprite is registered the first time the lambda
    // runs and later runs find it by name.
    if (!sprite) {
      sprite = true;
      lb::Sprites::Register(ShapeKit::Sprite("fx/shadow", {1, 1},
                                           {ShapeKit::Oval({0, 0}, {1, 1}, Palette::Ink.WithAlpha(0.35f),
                                                         ShapeKit::Ink::None())}));
    }
    lb::SceneObject* o = lb::SceneObject::Create("Enemy", parent);
    o->tag = TagManager::ENEMY;
    lb::SceneObject* shadow = lb::SceneObject::Create("Shadow", o);
    auto* shadowSprite = shadow->AddComponent<lb::SpriteRenderer>();
    shadowSprite->SetSprite("fx/shadow");
    // Draw order within one enemy: shadow at -10, skeleton at 0, then the health bar's frame at 20
    // and its fill at 21.
    shadowSprite->orderInLayer = -10;
    auto* skeleton = o->AddComponent<lb::SkeletonAnimation>();
    auto* renderer = o->AddComponent<lb::SkeletonRenderer>();
    renderer->orderInLayer = 0;
    auto* box = o->AddComponent<lb::Collider>();
    // The offset of 0.4 is half the height of 0.8, which raises the box from the object's origin;
    // the bar goes above it, at 1.0.
    box->SetBox({0.5f, 0.8f}, {0, 0.4f});
    HealthBarControl* bar = HealthBarBuilder::Build(*o, {0, 1.0f}, false);
    auto* enemy = o->AddComponent<Enemy>();
    enemy->anim = lb::Ref<lb::SkeletonAnimation>(skeleton);
    enemy->coll = lb::Ref<lb::Collider>(box);
    enemy->shadow = lb::Ref<lb::SceneObject>(shadow);
    enemy->healthBarControl = lb::Ref<HealthBarControl>(bar);
    return o;
  });
  return t;
}

EnemySceneRefs EnemySceneBuilder::Build(lb::Scene& scene, lb::Ref<ConvertPoint> convert) {
  // The batch stays open until the function returns, so convert is already set on the manager when
  // it closes.
  lb::ActivationBatch batch;
  lb::SceneObject* o = scene.CreateObject("EnemyManager");
  auto* manager = o->AddComponent<EnemyManager>();
  manager->convert = convert;
  return {lb::Ref<EnemyManager>(manager)};
}

void EnemySceneBuilder::FillPools(PoolManager& pools, const BulletCatalog& bullets) {
  pools.enemyPool.push_back({PoolName::ENEMY_ARCHETYPE, EnemyTemplate()});
  // Each hero kind's shot goes back to the pool its data names, the one the
  // kind's hero data fires from.
  for (HeroName kind : BulletTemplates::kHeroKinds)
    if (auto shot = bullets.Find(BulletTemplates::HeroShotKey(kind)))
      pools.bulletPool.push_back({shot->GetName(), BulletTemplates::HeroShot(kind, shot)});
  // Hits follow their own list of kinds, so a hero kind absent from kHeroHits gets no hit entry
  // even if its shot was added above.
  for (HeroName kind : EffectArt::kHeroHits)
    pools.effectPool.push_back({BulletTemplates::HeroHitPool(kind), BulletTemplates::HeroHit(kind)});
  // Without catalogue data the default bullet's entry is left out; the archetype and anim
  // templates below take no data and are added regardless.
  if (auto plain = bullets.Find(BulletTemplates::kEnemyDefault))
    pools.bulletPool.push_back({PoolName::ENEMY_BULLET_DEFAULT, BulletTemplates::EnemyDefault(plain)});
  pools.bulletPool.push_back({PoolName::ENEMY_BULLET_ARCHETYPE, BulletTemplates::EnemyArchetype()});
  pools.bulletPool.push_back({PoolName::ENEMY_BULLET_ANIM, BulletTemplates::EnemyAnim()});
  pools.effectPool.push_back({PoolName::BURN_EFFECT, EffectTemplates::Burn()});
  pools.effectPool.push_back({PoolName::POISON_EFFECT, EffectTemplates::Poison()});
  pools.effectPool.push_back({PoolName::LIGHTNING_SHOCK_EFFECT, EffectTemplates::Lightning()});
  pools.effectPool.push_back({PoolName::LIGHTNING_SHOCK_EXP, EffectTemplates::LightningExp()});
  pools.effectPool.push_back({PoolName::STUN_EFFECT, EffectTemplates::Stun()});
  pools.effectPool.push_back({PoolName::SLOW_EFF, EffectTemplates::Slow()});
  pools.effectPool.push_back({PoolName::EXPLOSE_EFF, EffectTemplates::Explosion()});
  pools.otherPool.push_back({PoolName::TEXT_DAMAGE, TextTemplates::Damage()});
  pools.otherPool.push_back({PoolName::TEXT_IMMUNE, TextTemplates::Immune()});
}
