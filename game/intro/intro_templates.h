#pragma once
// The intro's templates as an editor would author them, registered with the
// asset service so the intro loads them by reference:
//
//   IntroHero_<KIND> (tag "Hero"): IntroHero
//     WeaponPos   the muzzle (the first child)
//     Skeleton    SkeletonAnimation + SkeletonRenderer, the kind's 0-star look
//     HealthBar   hidden in the intro
//   IntroBullet_<KIND> (tag "BulletHero"): Collider, SpriteRenderer, IntroBullet
//   IntroBoss (tag "Enemy"): Collider, IntroEnemy with its script
//     Skeleton    SkeletonAnimation + SkeletonRenderer
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/template.h"
#include "game/battle/heroes/hero_data.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/battle/roster/hero_manager.h"
#include "game/intro/intro_enemy.h"

namespace IntroTemplates {

inline constexpr const char* kBoss = "IntroBoss";
// The five heroes of the intro, in slot order.
inline constexpr HeroName kHeroes[] = {HeroName::ARCHER, HeroName::ASSASSIN, HeroName::CYBORG, HeroName::GUNNER,
                                       HeroName::MAGE};

std::string HeroTemplateName(HeroName kind);
std::string BulletTemplateName(HeroName kind);

// The boss's script: idles, attacks once, and the rest never comes.
std::vector<IntroEnemy::DataEnemy> BossScript();

// The projectile kind of a hero: the catalogue's entry for its attack pool,
// else the Archer's arrow. Null when neither exists.
std::shared_ptr<const BulletDataAsset> BulletDataFor(const BulletCatalog& catalog, const HeroData& hero);

lb::TemplatePtr Bullet(HeroName kind, std::shared_ptr<const BulletDataAsset> data);
lb::TemplatePtr Hero(std::shared_ptr<const HeroData> data, lb::TemplatePtr bullet);
lb::TemplatePtr Boss();

// The intro's five hero entries from the loaded hero data, with their
// template references.
std::vector<HeroDataCombine> HeroEntries(const lb::Assets& assets);
// Registers the hero, projectile and boss templates once per asset service.
void Register(lb::Assets& assets);

}  // namespace IntroTemplates
