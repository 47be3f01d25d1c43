#pragma once
// The objects the skills of Thor, Zeus and the Vampire place on the field,
// as templates drawn in the battle's flat style: Thor's bolt with its flash
// ("ThorBolt"), Zeus's flying figure ("ZeusFigure") and shield
// ("ZeusShield"), and the Vampire's bat ("VampireBat").
#include "engine/core/template.h"

namespace lb {
class Assets;
}

namespace StormSkillTemplates {
inline constexpr const char* kThorBolt = "ThorBolt";
inline constexpr const char* kZeusFigure = "ZeusFigure";
inline constexpr const char* kZeusShield = "ZeusShield";
inline constexpr const char* kVampireBat = "VampireBat";
lb::TemplatePtr ThorBolt();
lb::TemplatePtr ZeusFigure();
lb::TemplatePtr ZeusShield();
lb::TemplatePtr VampireBat();
void Register(lb::Assets& assets);
}  // namespace StormSkillTemplates
