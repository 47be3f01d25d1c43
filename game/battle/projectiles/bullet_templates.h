#pragma once
// The projectile templates of the heroes and of the enemies, with their
// looks, and the hit bursts of the hero kinds that have their own. A hero
// projectile is tagged "BulletHero", an enemy one "BulletEnemy"; each
// carries its kind from the projectiles data file.
#include <memory>

#include "engine/core/template.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/core/storage/save_enums.h"

namespace BulletTemplates {
// Names of the kinds in the data file that the templates take.
inline constexpr const char* kArcherArrow = "archer_arrow";
inline constexpr const char* kEnemyDefault = "enemy_default";

// Every hero kind, in the roster's order.
inline constexpr HeroName kHeroKinds[] = {HeroName::ARCHER,   HeroName::ASSASSIN, HeroName::MAGE,  HeroName::GUNNER,
                                          HeroName::SANTA,    HeroName::VAMPIRE,  HeroName::SUMMONER, HeroName::ZEUS,
                                          HeroName::CYBORG,   HeroName::MONK,     HeroName::THOR,  HeroName::NUN};

void RegisterSprites();

// The data-file kind a hero kind's basic attack fires ("archer_arrow",
// "gunner_slug", ...); throws std::invalid_argument for a value that is no
// hero kind.
const char* HeroShotKey(HeroName kind);
// The pool a hero kind's shots burst into on a hit: its own HIT_BULLET_
// pool where it has one, else the shared EXPLOSE_EFF.
PoolName HeroHitPool(HeroName kind);

// A hero kind's shot, going back to the pool its data names: the Archer's
// arrow with one look per star, the Assassin's spinning star, the Mage's
// orb, Thor's returning hammer, ... Every kind but the Archer shows its
// look on a child "Look", a little larger than drawn; the looks that
// tumble spin there, so turning along the flight and spinning never fight.
lb::TemplatePtr HeroShot(HeroName kind, std::shared_ptr<const BulletDataAsset> data);
// HIT_BULLET_<kind>: the short burst of a kind that has its own hit; it
// gives itself back to its pool.
lb::TemplatePtr HeroHit(HeroName kind);
// Seconds a hero hit burst stays out before going back to its pool.
inline constexpr float kHeroHitSeconds = 0.6f;

// ENEMY_BULLET_DEFAULT: a plain projectile with its own kind, for enemy
// kinds that name none.
lb::TemplatePtr EnemyDefault(std::shared_ptr<const BulletDataAsset> data);
// ENEMY_BULLET_ARCHETYPE: dressed by the firing enemy from its kind.
lb::TemplatePtr EnemyArchetype();
// ENEMY_BULLET_ANIM: the animated enemy projectile (a spinning orb).
lb::TemplatePtr EnemyAnim();
}  // namespace BulletTemplates
