#pragma once
// Projectile sprites, pointing along +x (rotate them to the flight
// direction): each hero kind's shot, the enemy shots (a default one and one
// per pack theme) and the dragon's fireball per form.
#include <string>

#include "engine/core/shape.h"
#include "game/battle/art/battle_art.h"
#include "game/core/storage/save_enums.h"

namespace BulletArt {

// "bullet_<hero>": the Archer's arrow, the Gunner's slug, Thor's hammer, ...
std::string HeroBulletName(HeroName hero);
// "bullet_enemy_default" and "bullet_enemy_<theme>".
inline constexpr const char* kEnemyDefault = "bullet_enemy_default";
std::string EnemyBulletName(BattleArt::PackTheme theme);
// "bullet_weapon1" .. "bullet_weapon5" for forms 0..4.
std::string FireballName(int form);

lb::SpriteDef HeroBullet(HeroName hero);
lb::SpriteDef EnemyBullet(BattleArt::PackTheme theme);
lb::SpriteDef EnemyDefaultBullet();
lb::SpriteDef Fireball(int form);

void RegisterAll();

}  // namespace BulletArt
