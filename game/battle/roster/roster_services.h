#pragma once
// What the roster calls on screens and objects that other parts of the game
// own: the hero tab and its hero list, the select-hero popup, the row of
// battle skill buttons and the dragon. The scene composition binds each
// hook to its owner; an unbound hook does nothing, so the battle runs
// without those screens (tests, the intro).
#include <functional>
#include <string>

#include "engine/core/scene_object.h"
#include "game/core/storage/save_enums.h"

class Hero;

struct RosterServices {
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
};
