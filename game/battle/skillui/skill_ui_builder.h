#pragma once
// The battle's row of skill buttons as an editor would place it: the band
// y 1180-1320 of the 1080 x 1920 canvas, five round buttons of one 216 px
// column each, every button with its face, lock, cooldown ring, death
// overlay with its circling marker, press flash, border and effects.
#include <array>

#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "game/battle/skillui/skill_ui.h"
#include "game/battle/skillui/skill_ui_manager.h"

struct SkillUIRefs {
  lb::SceneObject* root = nullptr;
  SkillUIManager* manager = nullptr;
  std::array<SkillUI*, SkillUIManager::kSlots> buttons{};
  std::array<lb::Button*, SkillUIManager::kSlots> pressables{};
};

namespace SkillUIBuilder {
// Builds "SkillButtons" under `canvas` (a camera-space canvas of the main
// UI); buttons are "SkillButtons/Skill0" to "SkillButtons/Skill4".
SkillUIRefs Build(lb::SceneObject& canvas);
}  // namespace SkillUIBuilder
