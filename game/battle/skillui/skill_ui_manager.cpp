/*
 * Passes calls for a battle slot on to the SkillUI in that place of the list, and booster calls to
 * every live button.
 */
#include "game/battle/skillui/skill_ui_manager.h"

#include "engine/core/log.h"
#include "game/battle/heroes/hero.h"

// Null means an index outside the list or a button that no longer exists, so callers check the
// result.
SkillUI* SkillUIManager::Button(int index) const {
  if (index < 0 || index >= static_cast<int>(skillBtts.size())) return nullptr;
  return skillBtts[static_cast<size_t>(index)].TryGet();
}

void SkillUIManager::AddSkill(int index, const std::string& imgSkill, Hero& hero) {
  SkillUI* button = Button(index);
  if (!button) {
    lb::Log::Warning("no skill button for battle slot " + std::to_string(index));
    return;
  }
  // The hero is set first, so both calls below run with the new target in place.
  button->heroTarget = lb::Ref<Hero>(&hero);
  button->ActiveSkill();
  button->SetImgSkill(imgSkill);
}

void SkillUIManager::RemoveSkill(int slotIndex) {
  if (SkillUI* button = Button(slotIndex)) button->RemoveSkill();
}

void SkillUIManager::SetBossterFrenzy() {
  for (auto& b : skillBtts)
    if (SkillUI* button = b.TryGet()) button->timeCooldownSkill *= SkillUI::kFrenzyFactor;
}

void SkillUIManager::SetBoosterAutoSkill() {
  for (auto& b : skillBtts)
    if (SkillUI* button = b.TryGet()) button->SetActiveAutoSkill();
}

SkillUI* SkillUIManager::GetSkillArcher() const { return Button(0); }

