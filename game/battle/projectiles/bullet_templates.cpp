/*
 * Builds the templates from which pools make projectiles and hit effects. Two tables describe the
 * heroes' shots and hits, and each template holds a function that assembles one object: hit circle
 * and tag first, then the look, then the projectile component with its side, data and explosion.
 * Hero shots and the default enemy shot carry their data from the template, while the archetype
 * and animated enemy shots receive theirs at each set-up. The functions that make shots register
 * the sprites before they return a template.
 */
#include "game/battle/projectiles/bullet_templates.h"

#include <stdexcept>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/physics2d/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderers.h"
#include "game/battle/art/bullet_art.h"
#include "game/battle/art/effect_art.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/heroes/hero_attached.h"
#include "game/battle/projectiles/bullet.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace BulletTemplates {
namespace {
using ShapeKit::Ink;
namespace P = Palette;

Ink Outline() { return {P::Ink, ShapeKit::kFine}; }

lb::SpriteDef Arrow(const char* name, lb::Color fletching, lb::Color head) {
  return ShapeKit::Sprite(name, {0.5f, 0.14f},
                        {ShapeKit::Box({0, 0}, {0.4f, 0.035f}, P::Wood, 0.01f, Outline()),
                         ShapeKit::Poly({0.2f, 0}, {{0, -0.06f}, {0.07f, 0}, {0, 0.06f}}, head, Outline()),
                         ShapeKit::Poly({-0.19f, 0}, {{-0.04f, -0.06f}, {0.04f, 0}, {-0.04f, 0.06f}}, fletching,
                                      Outline())});
}

// The common base of the shots. The collider is added here, ahead of the projectile component,
// because Bullet::OnCreate looks for it on the same object. The tag is what contact code compares
// to tell the sides apart.
lb::SceneObject* BulletObject(const char* name, lb::SceneObject* parent, const char* tag, float radius) {
  lb::SceneObject* o = lb::SceneObject::Create(name, parent);
  o->tag = tag;
  o->AddComponent<PooledUse>();
  auto* c = o->AddComponent<lb::Collider>();
  c->SetCircle(radius);
  return o;
}

lb::SpriteRenderer* AddSprite(lb::SceneObject& o, const std::string& sprite) {
  auto* r = o.AddComponent<lb::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingLayer = lb::SortingLayer::Effect;
  return r;
}

// How each hero kind's shot is made: its kind in the data file, its object
// name, its hit circle (on the shown size) and, for the looks that tumble, their spin in
// degrees per frame (negative: clockwise, for a throw to the right).
struct HeroShotLook {
  HeroName kind;
  const char* key;
  const char* name;
  float radius;
  float spin;
};

// A row per hero kind; LookOf throws for a kind without one. The spin is per frame, so -24 makes a
// full turn in 15 frames and -5 in 72.
constexpr HeroShotLook kShots[] = {
    {HeroName::ARCHER, kArcherArrow, "BulletArcher", 0.08f, 0},
    {HeroName::ASSASSIN, "assassin_star", "BulletAssassin", 0.12f, -24},
    {HeroName::MAGE, "mage_orb", "BulletMage", 0.1f, 0},
    {HeroName::GUNNER, "gunner_slug", "BulletGunner", 0.08f, 0},
    {HeroName::SANTA, "santa_gift", "BulletSanta", 0.12f, -5},
    {HeroName::VAMPIRE, "vampire_bat", "BulletVampire", 0.1f, 0},
    {HeroName::SUMMONER, "summoner_soul", "BulletSummoner", 0.1f, 0},
    {HeroName::ZEUS, "zeus_bolt", "BulletZeus", 0.1f, 0},
    {HeroName::CYBORG, "cyborg_laser", "BulletCyborg", 0.08f, 0},
    {HeroName::MONK, "monk_chakram", "BulletMonk", 0.12f, -18},
    {HeroName::THOR, "thor_hammer", "BulletThor", 0.13f, -20},
    {HeroName::NUN, "nun_cross", "BulletNun", 0.12f, 0},
};

// Applies to the child that carries the look, not to the object with the collider, so changing it
// leaves the hit circles as they are and the radii above may need to follow.
constexpr float kHeroShotScale = 1.4f;

const HeroShotLook& LookOf(HeroName kind) {
  for (const HeroShotLook& l : kShots)
    if (l.kind == kind) return l;
  throw std::invalid_argument("no hero kind " + std::to_string(static_cast<int>(kind)));
}

// The kinds with a hit of their own: its pool and object name. The others
// burst with the shared explosion.
struct HeroHitEntry {
  HeroName kind;
  PoolName pool;
  const char* name;
};

constexpr HeroHitEntry kHits[] = {
    {HeroName::GUNNER, PoolName::HIT_BULLET_GUNNER, "HitBulletGunner"},
    {HeroName::MAGE, PoolName::HIT_BULLET_MAGE, "HitBulletMage"},
    {HeroName::ASSASSIN, PoolName::HIT_BULLET_ASSASSIN, "HitBulletAssassin"},
    {HeroName::CYBORG, PoolName::HIT_BULLET_CYBORG, "HitBulletCyborg"},
    {HeroName::SUMMONER, PoolName::HIT_BULLET_SUMMONER, "HitBulletSummoner"},
};

// A null result is an ordinary answer here: the kind uses the shared explosion. LookOf, in
// contrast, treats a missing row as an error.
const HeroHitEntry* HitOf(HeroName kind) {
  for (const HeroHitEntry& h : kHits)
    if (h.kind == kind) return &h;
  return nullptr;
}
}  // namespace

const char* HeroShotKey(HeroName kind) { return LookOf(kind).key; }

// The shot's explosion and the hit template's return both take their pool from here, so an effect
// goes back to the pool it was popped from.
PoolName HeroHitPool(HeroName kind) {
  const HeroHitEntry* hit = HitOf(kind);
  return hit ? hit->pool : PoolName::EXPLOSE_EFF;
}

// May be called repeatedly: the flag lets the sprites below be registered once, while
// BulletArt::RegisterAll is called each time.
void RegisterSprites() {
  BulletArt::RegisterAll();
  static bool done = false;
  if (done) return;
  done = true;
  // Stars brighten the arrow from steel to gold.
  const lb::Color heads[6] = {P::SteelDark, P::Steel, P::Crystal, P::Energy, P::Gem, P::Gold};
  const char* names[6] = {"bullet/arrow0", "bullet/arrow1", "bullet/arrow2", "bullet/arrow3", "bullet/arrow4",
                          "bullet/arrow5"};
  // Name and head colour share the index, which is also the level Bullet::SetSprite receives:
  // level 0 shows arrow0 with the dark steel head, level 5 arrow5 in gold.
  for (int i = 0; i < 6; ++i) lb::Sprites::Register(Arrow(names[i], P::ArcherAccent, heads[i]));
  lb::Sprites::Register(ShapeKit::Sprite("bullet/rock", {0.2f, 0.2f},
                                       {ShapeKit::Poly({0, 0}, {{-0.08f, -0.06f}, {0.06f, -0.08f}, {0.09f, 0.03f},
                                                              {0.01f, 0.09f}, {-0.08f, 0.04f}},
                                                     P::SteelDark, Outline())}));
  lb::Sprites::Register(ShapeKit::Sprite("bullet/bone", {0.24f, 0.1f},
                                       {ShapeKit::Pill({0, 0}, {0.2f, 0.04f}, P::PaleSkin, Outline()),
                                        ShapeKit::Oval({-0.1f, 0}, {0.07f, 0.08f}, P::PaleSkin, Outline()),
                                        ShapeKit::Oval({0.1f, 0}, {0.07f, 0.08f}, P::PaleSkin, Outline())}));
  lb::Sprites::Register(ShapeKit::Sprite("bullet/cannonball", {0.2f, 0.2f},
                                       {ShapeKit::Oval({0, 0}, {0.17f, 0.17f}, P::Ink, {P::SteelDark, ShapeKit::kFine}),
                                        ShapeKit::Oval({-0.03f, 0.03f}, {0.05f, 0.05f}, P::SteelDark, Ink::None())}));
  lb::Sprites::Register(ShapeKit::Sprite("bullet/pawn", {0.16f, 0.22f},
                                       {ShapeKit::Oval({0, 0.05f}, {0.08f, 0.08f}, P::White, Outline()),
                                        ShapeKit::Poly({0, -0.04f}, {{-0.06f, -0.06f}, {0.06f, -0.06f}, {0.02f, 0.04f},
                                                                   {-0.02f, 0.04f}},
                                                     P::White, Outline())}));
  lb::Sprites::Register(ShapeKit::Sprite("bullet/orb", {0.26f, 0.26f},
                                       {ShapeKit::Oval({0, 0}, {0.24f, 0.24f}, P::Gem.WithAlpha(0.6f), Ink::None()),
                                        ShapeKit::Oval({0, 0}, {0.13f, 0.13f}, P::White, Ink::None())}));
}

lb::TemplatePtr HeroShot(HeroName kind, std::shared_ptr<const BulletDataAsset> data) {
  RegisterSprites();
  // Copied so that the function below owns its look. The strings inside stay valid because they
  // are literals.
  const HeroShotLook look = LookOf(kind);
  return std::make_shared<lb::Template>(look.name, [data, look](lb::SceneObject* parent) {
    lb::SceneObject* o = BulletObject(look.name, parent, TagManager::BULLET_HERO, look.radius);
    // The Archer's arrow has a look per star; the others one look each.
    std::vector<std::string> byStar;
    lb::SpriteRenderer* sprite = nullptr;
    if (look.kind == HeroName::ARCHER) {
      // Must keep the order of the registered arrows, since the bullet level picks an entry by
      // position.
      byStar = {"bullet/arrow0", "bullet/arrow1", "bullet/arrow2", "bullet/arrow3", "bullet/arrow4", "bullet/arrow5"};
      sprite = AddSprite(*o, byStar[0]);
    } else {
      // The art's shots are drawn small; shown a little larger on the field.
      lb::SceneObject* child = lb::SceneObject::Create("Look", o);
      child->SetLocalScale({kHeroShotScale, kHeroShotScale});
      sprite = AddSprite(*child, BulletArt::HeroBulletName(look.kind));
      if (look.spin != 0) child->AddComponent<RotateAround>()->_rotateSpeed = look.spin;
    }
    // Thor's shot needs its own subclass; the fields set below belong to the common base.
    Bullet* b = look.kind == HeroName::THOR ? o->AddComponent<ThorBullet>() : o->AddComponent<Bullet>();
    b->_bulletOf = Bullet::BulletOf::HERO;
    b->_bulletData = data;
    b->_sprite = lb::Ref<lb::SpriteRenderer>(sprite);
    // Empty for kinds other than the Archer, so SetSprite leaves their single look alone whatever
    // the level.
    b->_spriteImgs = std::move(byStar);
    // Without an effect name Bullet::OnContactEnter returns early, and the shot would strike
    // without sound or onHitEnemy.
    b->_exploseNameEff = HeroHitPool(look.kind);
    return o;
  });
}

// Only for kinds that have both a row in kHits and art of their own. Others throw at once, when
// the template is requested, rather than later when a pool makes an object.
lb::TemplatePtr HeroHit(HeroName kind) {
  const HeroHitEntry* hit = HitOf(kind);
  if (!hit || !EffectArt::HasHeroHit(kind))
    throw std::invalid_argument("hero kind " + std::to_string(static_cast<int>(kind)) + " hits with the shared explosion");
  const char* name = hit->name;
  return std::make_shared<lb::Template>(name, [kind, name](lb::SceneObject* parent) {
    lb::SceneObject* o = lb::SceneObject::Create(name, parent);
    o->AddComponent<PooledUse>();
    EffectArt::ApplyHeroHit(kind, *o->AddComponent<lb::ParticleSystem>());
    // Nothing else here ends the effect, so this timer gives it back to its pool. The pool name
    // must match the one the shot pops from.
    auto* back = o->AddComponent<InactiveOnTime>();
    back->timeToInactive = kHeroHitSeconds;
    back->nameTemplate = HeroHitPool(kind);
    return o;
  });
}

// A plain Bullet with its data fixed in the template, so the engine's own start and show steps set
// it going, and it returns to the pool its data names.
lb::TemplatePtr EnemyDefault(std::shared_ptr<const BulletDataAsset> data) {
  RegisterSprites();
  return std::make_shared<lb::Template>("EnemyBulletDefault", [data](lb::SceneObject* parent) {
    lb::SceneObject* o = BulletObject("EnemyBulletDefault", parent, TagManager::BULLET_ENEMY, 0.08f);
    auto* sprite = AddSprite(*o, "bullet/rock");
    auto* b = o->AddComponent<Bullet>();
    b->_bulletOf = Bullet::BulletOf::ENEMY;
    b->_bulletData = data;
    b->_sprite = lb::Ref<lb::SpriteRenderer>(sprite);
    b->_exploseNameEff = PoolName::EXPLOSE_EFF;
    // At 12 degrees a frame the rock turns once in 30 frames.
    o->AddComponent<RotateAround>()->_rotateSpeed = 12;
    return o;
  });
}

lb::TemplatePtr EnemyArchetype() {
  RegisterSprites();
  // One template shared by all callers, created on the first call. It can serve many enemy kinds
  // because it holds no kind's data; EnemyBullet::SetupDataEnemyBullet supplies sprite, circle and
  // scale for each shot.
  static lb::TemplatePtr t = std::make_shared<lb::Template>("EnemyBullet", [](lb::SceneObject* parent) {
    lb::SceneObject* o = BulletObject("EnemyBullet", parent, TagManager::BULLET_ENEMY, 0.08f);
    AddSprite(*o, "bullet/rock");
    // Added before EnemyBullet, whose OnCreate looks for the sprite renderer and the spin on this
    // object. Set-up later switches the spin off for kinds that turn along their path.
    o->AddComponent<RotateAround>()->_rotateSpeed = 12;
    auto* b = o->AddComponent<EnemyBullet>();
    b->_bulletOf = Bullet::BulletOf::ENEMY;
    b->_exploseNameEff = PoolName::EXPLOSE_EFF;
    return o;
  });
  return t;
}

lb::TemplatePtr EnemyAnim() {
  RegisterSprites();
  static lb::TemplatePtr t = std::make_shared<lb::Template>("EnemyBulletAnim", [](lb::SceneObject* parent) {
    lb::SceneObject* o = BulletObject("EnemyBulletAnim", parent, TagManager::BULLET_ENEMY, 0.12f);
    // The orb and its spin sit on a child, apart from the rotation of the object that flies.
    // Set-up does not replace this look for data that names the animated pool.
    lb::SceneObject* look = lb::SceneObject::Create("Look", o);
    AddSprite(*look, "bullet/orb");
    look->AddComponent<RotateAround>()->_rotateSpeed = 8;
    auto* b = o->AddComponent<EnemyBullet>();
    b->_bulletOf = Bullet::BulletOf::ENEMY;
    // The member's default is the archetype's pool, so the animated shot has to name its own.
    b->_bulletName = PoolName::ENEMY_BULLET_ANIM;
    b->_exploseNameEff = PoolName::EXPLOSE_EFF;
    return o;
  });
  return t;
}
}  // namespace BulletTemplates
