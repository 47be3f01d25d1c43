#pragma once
// The objects the Archer's skills place on the field, as templates: the
// volley at the bow ("ArcherVolley"), the rain of arrows over the field
// ("ArcherArrowRain") and the slowing ground area ("ArcherSlowArea"). Each
// switches itself off when done, which frees it in the template pool.
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"

namespace lb {
class Assets;
class SpriteRenderer;
struct SpriteDef;
}  // namespace lb

// Switches its object off `seconds` after each time it is switched on.
class SkillEffectLifetime : public lb::Component {
 public:
  float seconds = 1;

 protected:
  void OnShow() override;

 private:
  lb::Routine Expire();
};

namespace ArcherSkillTemplates {
inline constexpr const char* kVolley = "ArcherVolley";
inline constexpr const char* kArrowRain = "ArcherArrowRain";
inline constexpr const char* kSlowArea = "ArcherSlowArea";
lb::TemplatePtr Volley();
lb::TemplatePtr ArrowRain();
lb::TemplatePtr SlowArea();
void Register(lb::Assets& assets);
}  // namespace ArcherSkillTemplates
