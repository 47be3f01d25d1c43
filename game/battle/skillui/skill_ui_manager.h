#pragma once
// The row of battle skill buttons, one per battle slot (index = slot). The
// hero roster binds and frees the buttons as heroes enter and leave the
// slots; the merchant's boosters shorten the cooldowns or cast every ready
// skill by itself.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/battle/skillui/skill_ui.h"

class Hero;

// What the buttons read of the merchant's boosters. The scene composition
// binds these once the merchant exists; an unbound hook reads "merchant
// ready, no booster running".
struct SkillBoosterLinks {
  // The merchant exists and has restored the boosters still running.
  std::function<bool()> merchantReady;
  std::function<bool()> frenzyRunning;
  std::function<bool()> autoSkillRunning;
};

class SkillUIManager : public lb::Component {
 public:
  static constexpr int kSlots = 5;

  std::vector<lb::Ref<SkillUI>> skillBtts;  // index = battle slot
  std::vector<std::string> skillBorders;    // kept as authored; nothing reads them
  SkillBoosterLinks boosters;

  // Binds slot `index` to `hero` and puts `imgSkill` on its face. A slot
  // outside the row is refused with a log line.
  void AddSkill(int index, const std::string& imgSkill, Hero& hero);
  void RemoveSkill(int slotIndex);
  // The merchant's boosters starting.
  void SetBossterFrenzy();
  void SetBoosterAutoSkill();
  // The first button: the tutorial's target.
  SkillUI* GetSkillArcher() const;

  SkillUI* Button(int index) const;
};
