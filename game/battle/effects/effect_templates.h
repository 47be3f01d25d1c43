#pragma once
// The battle's status-effect objects as templates, with their looks: burn
// and poison clouds, the lightning line and its spark, the stun stars, the
// slow marker and the ice block of a freeze. Each template sets the values
// its behaviour needs (tick interval, visible time, self-return time).
#include "engine/core/template.h"

namespace EffectTemplates {
// Registers the effect sprites once.
void RegisterSprites();

lb::TemplatePtr Burn();          // BURN_EFFECT
lb::TemplatePtr Poison();        // POISON_EFFECT
lb::TemplatePtr Lightning();     // LIGHTNING_SHOCK_EFFECT
lb::TemplatePtr LightningExp();  // LIGHTNING_SHOCK_EXP
lb::TemplatePtr Stun();          // STUN_EFFECT
lb::TemplatePtr Slow();          // SLOW_EFF
lb::TemplatePtr Explosion();     // EXPLOSE_EFF
lb::TemplatePtr Iceberg();       // the shared ICEBERG template

// Seconds between two burn or poison ticks.
inline constexpr float kBurnTick = 0.5f;
inline constexpr float kPoisonTick = 0.5f;
}  // namespace EffectTemplates
