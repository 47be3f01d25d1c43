#pragma once
// The Nun's angel ("NunAngel"): it flies down to an enemy, hovers over it
// for three turns and flies back; the angel of the first enemy strikes at
// each turn and heals the team on its way back.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"

class NunSkillTree;
namespace lb {
class Assets;
}

class NunAngelController : public lb::Component {
 public:
  static constexpr int kTurns = 3;
  static constexpr float kHoverWidth = 0.8f;
  static constexpr float kHoverSpeed = 1;
  static constexpr float kHealDelay = 0.3f;

  lb::Vec2 startPost{};
  bool ActiveDamage = false;
  // The tree that sent it; strikes and the heal go through it.
  lb::Ref<NunSkillTree> sender;
  int turns = 0;

  // The flight time down to (or back from) a height y.
  static float FlightTime(float y);
  void SetTarget(lb::SceneObject& target, bool activeDamage, lb::Ref<NunSkillTree> from);
  lb::Routine FlyingAround(float xMin);

 protected:
  void OnHide() override;

 private:
  lb::Routine HealLater();
};

namespace NunSkillTemplates {
inline constexpr const char* kAngel = "NunAngel";
lb::TemplatePtr Angel();
void Register(lb::Assets& assets);
}  // namespace NunSkillTemplates
