#pragma once
// The tree of a hero kind whose own tree is not in the game yet: no timed
// passives and no stat passives; its active skill is the cast every tree
// shares (the skill clip and the highlight, with the hero's bullets held
// for it); its hits are priced from the hero's base damage with the common
// crit rule and the skill-tree term, as most trees do. A kind's own tree
// replaces it on the hero's template.
#include "game/battle/skills/skill_tree.h"

class BasicSkillTree : public SkillTree {
 public:
  lb::Routine ActiveSkill() override;
  void CalculateTimeCooldown() override {}
  DamageResult CalculatorDamageRuntime(Enemy& enemy) override;
};
