/*
 * Turns a pack theme into the key its sprite names are built from, and registers the battle's
 * sprites by calling the bullet, effect and backdrop modules in turn.
 */
#include "game/battle/art/battle_art.h"

#include "game/battle/art/backdrop_art.h"
#include "game/battle/art/bullet_art.h"
#include "game/battle/art/effect_art.h"

namespace BattleArt {

const char* ThemeKey(PackTheme theme) {
  switch (theme) {
    case PackTheme::NORMAL: return "normal";
    case PackTheme::EGYPT: return "egypt";
    case PackTheme::PIRATE: return "pirate";
    case PackTheme::CHESS: return "chess";
    case PackTheme::MARVAL: return "marval";
    case PackTheme::PREHISTORIC: return "prehistoric";
    case PackTheme::ALIEN: return "alien";
    case PackTheme::POOL_PARTY: return "pool_party";
  }
  // Reached only by a value outside the enum.
  return "unknown";
}

void RegisterAll() {
  BulletArt::RegisterAll();
  EffectArt::RegisterAll();
  BackdropArt::RegisterAll();
}

}  // namespace BattleArt
