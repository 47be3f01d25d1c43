#pragma once
// The shortcut bar as an editor would place it: a row under the battle
// screen's top bar with the four buttons in Shotcut order, hidden until the
// bar shows them, each with its red dot as its first child. The booster
// buttons wear the merchant's own booster pictures, handed in by the scene
// composition; the slot machine and the free chest are drawn here.
#include <array>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "game/goals/shortcuts/shotcut_manager.h"

struct ShotcutRefs {
  lb::SceneObject* root = nullptr;
  ShotcutManager* manager = nullptr;
  // By Shotcut.
  std::array<lb::Button*, ShotcutManager::kShotcutCount> buttons{};
};

namespace ShotcutBuilder {
inline constexpr const char* kSpinIcon = "shotcut_spin";
inline constexpr const char* kChestIcon = "shotcut_chest";
// The buttons' names, by Shotcut.
inline constexpr const char* kButtonNames[ShotcutManager::kShotcutCount] = {"ShotcutAutoTap", "ShotcutGoldBags",
                                                                            "ShotcutSpin", "ShotcutChest"};

void RegisterIcons();
// Builds "ShotcutManager" under `topBar` (the top bar's root), hanging just
// below it.
ShotcutRefs Build(lb::SceneObject& topBar, const std::string& autoTapIcon, const std::string& goldBagsIcon);
}  // namespace ShotcutBuilder
