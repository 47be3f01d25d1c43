#pragma once
// The main scene's shared effect templates, authored as one asset: the ice
// block of a freeze, the slow icon, the prestige's crystal shower and a
// hero's prestige glow. The roster and the enemies reach it through the
// hero manager, the prestige through the game manager's crystal call.
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "game/core/pools/common_templates.h"

namespace CommonTemplatesBuilder {

// Where the crystal shower starts: across the top of the battlefield.
inline constexpr lb::Vec2 kCrystalEffectPos{0, 4.7f};
// How long the shower and a hero's glow stay before they destroy
// themselves (each is a new copy, not pooled).
inline constexpr float kCrystalEffectSeconds = 4.2f;
inline constexpr float kPrestigeHeroEffectSeconds = 0.6f;

// How far the ice block's middle stands above the point it is placed at
// (the block is 1.3 tall: it sinks a little into the ground).
inline constexpr float kIcebergLift = 0.55f;

// One entry per template name.
std::shared_ptr<const CommonTemplates> Build();

// The prestige's crystal shower: a copy of the CRYSTAL_EFF template whose
// particles land on the object tagged "Floor". Without the template it
// logs an error and returns nullptr; without a floor object the shower
// keeps its own plane on the floor line, and the miss is logged.
lb::SceneObject* ShowCrystalEffect(const CommonTemplates* templates);

// The first active object with the tag in the loaded scenes, or nullptr.
lb::SceneObject* FindWithTag(std::string_view tag);

}  // namespace CommonTemplatesBuilder
