#pragma once
// What the roster and the heroes it owns ask of the parts of the game that
// others own: the hero tab and its hero list, the select-hero popup, the row
// of battle skill buttons, the dragon, the enemy registry, the skill camera
// effect, the progress save and the goal reports. The roster holds them
// (`HeroManager::links`) and every hero it puts on the field reaches them
// through it. The scene composition binds them; an unbound link answers
// neutrally at its call (no call, no enemy), so the battle runs without
// those parts (tests, the intro).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/core/storage/save_enums.h"

class Enemy;
class Entity;
class Hero;
namespace lb {
class RendererComponent;
}

struct RosterLinks {
  // Hero tab: shows the add-hero area or the full line-up, and writes the
  // price of the next slot.
  std::function<void()> showAddHeroBtn;
  std::function<void()> setAddHeroTextCoin;
  // Hero list: reloads one hero's row.
  std::function<void(HeroName)> reloadOneUIHero;
  // Rebuilds the select-hero popup's content (obtained without showing it).
  std::function<void()> setUpSelectHeroPopup;
  // Battle skill buttons: binds slot `index` to the hero with the kind's
  // skill-button sprite name, and frees a slot.
  std::function<void(int index, const std::string& skillSprite, Hero& hero)> addSkill;
  std::function<void(int slotIndex)> removeSkill;
  // The dragon has been created at its point: set it up with the saved
  // weapon level and skill index.
  std::function<void(lb::SceneObject& dragon, int level, int skillUsingIndex)> setupWeapon;

  // Enemy registry: a random live enemy (one draw from the game's stream),
  // whether any enemy is on the field, and the live enemies in field order.
  std::function<Entity*()> getRandomEnemy;
  std::function<bool()> haveEnemy;
  std::function<std::vector<Enemy*>()> liveEnemies;

  // The skill camera effect over a hero's mesh for `seconds`.
  std::function<void(float seconds, lb::Ref<lb::RendererComponent> heroMesh)> activeSkillCam;

  // Writes the progress record (a hero's evolution changes what it holds).
  std::function<void()> saveProgress;

  // Goal reports: levels bought on a hero, and a hero's new star.
  std::function<void(int levels)> reportHeroLevelUp;
  std::function<void(int newStar)> reportHeroEvolved;

  Entity* RandomEnemy() const { return getRandomEnemy ? getRandomEnemy() : nullptr; }
  bool HaveEnemy() const { return haveEnemy && haveEnemy(); }
  std::vector<Enemy*> LiveEnemies() const { return liveEnemies ? liveEnemies() : std::vector<Enemy*>{}; }
};
