#pragma once
// The share a stat passive adds to its hero's skill-tree table at a call:
// its whole value when the hero starts (USING) or at its first level, and
// only the rise over the previous level on a later raise, so the table
// always holds exactly the current level's value.
#include <cstddef>

#include "game/battle/skills/skill_tree.h"

inline float PassiveStep(const SkillTree& tree, int n, TypeUsing type) {
  const int level = tree.GetLevel(n);
  const Skill* skill = tree.GetSkillDataByIndex(n);
  if (level <= 0 || !skill) return 0;
  const float now = tree.PassiveValue(n);
  if (type != TypeUsing::UPGRADE || level < 2 || skill->pars.size() < static_cast<size_t>(level)) return now;
  return now - skill->pars[static_cast<size_t>(level - 2)];
}
