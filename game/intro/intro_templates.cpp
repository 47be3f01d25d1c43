/*
 * Makes the templates for the intro's heroes, their projectiles and the boss, and registers them
 * under names built from the hero kind. Each template holds a builder that creates the object tree
 * when it is instantiated, with the data it needs captured by value. Register goes through the
 * same entries that the scene later gives to the manager, so the names in those entries match the
 * registered templates.
 */
#include "game/intro/intro_templates.h"

#include "engine/core/log.h"
#include "engine/physics2d/collider.h"
#include "engine/render/renderers.h"
#include "engine/render/skeleton_renderer.h"
#include "game/battle/art/hero_art.h"
#include "game/battle/effects/effect_templates.h"
#include "game/battle/heroes/health_bar.h"
#include "game/battle/heroes/hero_builder.h"
#include "game/battle/projectiles/bullet_templates.h"
#include "game/core/balance/shared_constants.h"
#include "game/intro/intro_art.h"
#include "game/intro/intro_bullet.h"
#include "game/intro/intro_hero.h"

namespace IntroTemplates {
namespace {
// Kinds without a name all become UNKNOWN and would share one template name, so each kind in use
// needs its own entry in kHeroNames.
std::string KindName(HeroName kind) {
  if (kHeroNames.Has(kind)) return std::string(kHeroNames.Name(kind));
  return "UNKNOWN";
}

// Hands the animation back through the reference, as both callers must store it in their
// component.
lb::SceneObject* Look(lb::SceneObject& root, std::shared_ptr<const lb::SkeletonData> data,
                      lb::SkeletonAnimation*& anim) {
  lb::SceneObject* look = lb::SceneObject::Create("Skeleton", &root);
  anim = look->AddComponent<lb::SkeletonAnimation>(std::move(data));
  look->AddComponent<lb::SkeletonRenderer>();
  return look;
}
}  // namespace

std::string HeroTemplateName(HeroName kind) { return "IntroHero_" + KindName(kind); }
std::string BulletTemplateName(HeroName kind) { return "IntroBullet_" + KindName(kind); }

std::vector<IntroEnemy::DataEnemy> BossScript() {
  using S = IntroEnemy::StageBoss;
  // The boss idles for 1.5 + 2.5 = 4 seconds and then attacks. The attack's 0 is not used as a
  // time, since the clip's length replaces it. The last idle plays if that clip ends before the
  // blow lands; otherwise the laugh follows directly.
  return {{S::Idle, 1.5f, true}, {S::Idle, 2.5f, true}, {S::Attack, 0, false}, {S::Idle, 1.0f, true}};
}

// Takes the first kind that matches the hero's weapon and has no enemy sprite. With no match it
// falls back to the archer's arrow, which may itself be absent, so the result can be null.
std::shared_ptr<const BulletDataAsset> BulletDataFor(const BulletCatalog& catalog, const HeroData& hero) {
  for (const auto& [name, kind] : catalog.kinds)
    if (kind && kind->GetName() == hero.GetAttackBaseWeapon() && kind->GetSpriteEnemyBullet().empty()) return kind;
  return catalog.Find(BulletTemplates::kArcherArrow);
}

lb::TemplatePtr Bullet(HeroName kind, std::shared_ptr<const BulletDataAsset> data) {
  IntroArt::RegisterSprites();
  const std::string name = BulletTemplateName(kind);
  const std::string sprite = IntroArt::BulletSprite(kind);
  return std::make_shared<lb::Template>(name, [name, sprite, data](lb::SceneObject* parent) {
    lb::SceneObject* o = lb::SceneObject::Create(name, parent);
    o->tag = TagManager::BULLET_HERO;
    o->AddComponent<lb::Collider>()->SetCircle(0.08f);
    auto* r = o->AddComponent<lb::SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingLayer = lb::SortingLayer::Effect;
    auto* b = o->AddComponent<IntroBullet>();
    b->_bulletData = data;
    // The leading colons are needed because the function Bullet in this namespace hides the class
    // of that name.
    b->_bulletOf = ::Bullet::BulletOf::HERO;
    b->_bulletDestroyObj = EffectTemplates::Explosion();
    return o;
  });
}

// The data must not be null, as its name is read at once. A null bullet is accepted and gives a
// hero that never fires.
lb::TemplatePtr Hero(std::shared_ptr<const HeroData> data, lb::TemplatePtr bullet) {
  const HeroName kind = data->GetName();
  const std::string name = HeroTemplateName(kind);
  return std::make_shared<lb::Template>(name, [name, kind, data, bullet](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(name, parent);
    root->tag = TagManager::HERO;
    // Made before the skeleton so that it is the root's first child, the one IntroHero::OnCreate
    // falls back to when posWeapon is empty.
    lb::SceneObject* weapon = lb::SceneObject::Create("WeaponPos", root);
    lb::SkeletonAnimation* anim = nullptr;
    Look(*root, HeroArt::Build(kind, 0), anim);
    // The bone gives a world position, which has to be converted because the root may be placed
    // anywhere. Without the bone the point keeps its default position.
    if (anim->HasBone("weaponPos"))
      weapon->SetLocalPosition(root->InverseTransformPoint(anim->BoneWorldPosition("weaponPos")));
    HealthBarControl* bar = HealthBarBuilder::Build(*root, HeroBuilder::kHealthBarPos, true);
    auto* hero = root->AddComponent<IntroHero>();
    hero->anim = lb::Ref<lb::SkeletonAnimation>(anim);
    hero->posWeapon = lb::Ref<lb::SceneObject>(weapon);
    hero->healthBar = lb::Ref<HealthBarControl>(bar);
    // This passes the data on without filling HP and damage, which SetHeroData does.
    hero->heroData = data;
    hero->bulletObj = bullet;
    if (bullet) hero->bullet = lb::AssetRef<lb::Template>(bullet->Name());
    return root;
  });
}

lb::TemplatePtr Boss() {
  return std::make_shared<lb::Template>(kBoss, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kBoss, parent);
    root->tag = TagManager::ENEMY;
    auto* box = root->AddComponent<lb::Collider>();
    box->SetBox(IntroArt::kBossHitBox, IntroArt::kBossHitBoxOffset);
    lb::SkeletonAnimation* anim = nullptr;
    Look(*root, IntroArt::Boss(), anim);
    auto* boss = root->AddComponent<IntroEnemy>();
    boss->anim = lb::Ref<lb::SkeletonAnimation>(anim);
    boss->col = lb::Ref<lb::Collider>(box);
    boss->datas = BossScript();
    return root;
  });
}

std::vector<HeroDataCombine> HeroEntries(const lb::Assets& assets) {
  std::vector<HeroDataCombine> out;
  for (HeroName kind : kHeroes) {
    const std::string key = std::string(HeroAssets::kHeroFolder) + "/" + HeroAssets::Key(kind);
    out.push_back({kind, assets.Get<HeroData>(key), lb::AssetRef<lb::Template>(HeroTemplateName(kind))});
  }
  return out;
}

void Register(lb::Assets& assets) {
  // The boss is registered last, so finding it means the whole set is there and a second call does
  // nothing.
  if (assets.Find<lb::Template>(kBoss)) return;
  const BulletCatalog* catalog = &BulletCatalog::Current();
  std::shared_ptr<const BulletCatalog> loaded = assets.Find<BulletCatalog>(BulletCatalog::kKey);
  // A catalog in Assets wins over the current one; the shared pointer keeps it alive through the
  // loop.
  if (loaded) catalog = loaded.get();
  for (const HeroDataCombine& entry : HeroEntries(assets)) {
    std::shared_ptr<const BulletDataAsset> data = BulletDataFor(*catalog, *entry.heroData);
    // Logged without stopping: the templates are still registered, with null projectile data.
    if (!data) lb::Log::Error("no projectile kind for the intro's " + HeroTemplateName(entry.name));
    lb::TemplatePtr bullet = Bullet(entry.name, data);
    assets.RegisterTemplate(bullet);
    assets.RegisterTemplate(Hero(entry.heroData, bullet));
  }
  assets.RegisterTemplate(Boss());
}

}  // namespace IntroTemplates
