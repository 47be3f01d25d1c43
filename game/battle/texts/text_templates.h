#pragma once
// The templates of the floating numbers (TEXT_DAMAGE) and of the immune
// label (TEXT_IMMUNE). Both return to their pools by themselves once faded.
#include "engine/core/template.h"

namespace TextTemplates {
// The label shown when a hero ignores an enemy projectile.
inline constexpr const char* kImmuneLabel = "IMMUNE";
// Seconds from the number's appearance until it goes back: the fade's end.
inline constexpr float kLifetime = 0.7f;

lb::TemplatePtr Damage();
lb::TemplatePtr Immune();
}  // namespace TextTemplates
