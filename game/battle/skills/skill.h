#pragma once
// One skill's authored data (assets/data/skills/<hero>_<n>.json): its name,
// icon, the templates it places on the field, its cooldown or period, and
// one value per level.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/core/template.h"

namespace lb {
struct SpriteDef;
}

class Skill {
 public:
  static constexpr int kLevels = 3;

  std::string nameText;
  std::string icon;  // sprite name
  // Names of registered object templates (resolved when used).
  std::vector<std::string> effects;
  float timeCooldown = 0;
  std::vector<float> pars;  // pars[level - 1]: the value at that level
  std::string description;

  const std::string& GetNameText() const { return nameText; }
  const std::vector<float>& GetParams() const { return pars; }
  float GetParamByIndex(int index) const { return pars[static_cast<size_t>(index)]; }
  float GetTimeCooldown() const { return timeCooldown; }
  const lb::SpriteDef* GetIcon() const;
  const std::string& GetIconName() const { return icon; }
  const std::string& GetDescription() const { return description; }
  // The registered template of effect `index`; nullptr when the entry or the
  // template is missing.
  lb::TemplatePtr GetEffect(int index) const;
  const std::string& GetEffectName(int index) const { return effects.at(static_cast<size_t>(index)); }

  // Reads and checks one asset: exactly three values, a cooldown >= 0.
  static Skill FromData(const lb::DataNode& root);
};

using SkillPtr = std::shared_ptr<const Skill>;
