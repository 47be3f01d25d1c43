/*
 * Gives a hero a cast with no effect and prices hits from its base damage and the common crit.
 */
#include "game/battle/skills/basic_skill_tree.h"

#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"

lb::Routine BasicSkillTree::ActiveSkill() { co_return; }

DamageResult BasicSkillTree::CalculatorDamageRuntime(Enemy& enemy) {
  DamageResult r;
  r.damage = hero->dpsBase;
  ApplyCommonCrit(r, enemy, true);
  return r;
}
