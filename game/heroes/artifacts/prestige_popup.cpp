/*
 * Fills the prestige popup and hands its two buttons to the game manager. Opening writes the texts
 * and the lock state at once, then listens for stage changes until the popup hides. While it is
 * open the texts are rewritten from time to time, so duration and reward stay current.
 */
#include "game/heroes/artifacts/prestige_popup.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/storage/runtime_storage.h"

// Each part drops the larger units, then truncates: 90061 s leaves 61 s past the hour, so 1
// minute, and 3661 s past the day, so 1 hour, with 1 day.
PrestigePopup::Duration PrestigePopup::AnalysisTime(float seconds) {
  Duration d;
  d.minutes = static_cast<int>(std::fmod(seconds, 3600.0f) / 60.0f);
  d.hours = static_cast<int>(std::fmod(seconds, 86400.0f) / 3600.0f);
  d.days = static_cast<int>(seconds / 86400.0f);
  return d;
}

std::string PrestigePopup::TimeText(float seconds) {
  const Duration d = AnalysisTime(seconds);
  return std::to_string(d.days) + "d " + std::to_string(d.hours) + "h " + std::to_string(d.minutes) + "m ";
}

void PrestigePopup::OnShow() {
  PopupUIComponent::OnShow();
  SetupTime();
  SetupBtns();
  stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &PrestigePopup::SetupBtns});
}

void PrestigePopup::OnHide() {
  stageListener_.Reset();
  PopupUIComponent::OnHide();
}

void PrestigePopup::OnUpdate() {
  // One refresh per 60 frames, so the interval follows the frame rate.
  if (lb::Time::FrameCount() % 60 == 0) SetupTime();
}

void PrestigePopup::SetupTime() {
  if (lb::Text* t = timeplayed.TryGet()) t->text = TimeText(links.TimePlayed());
  if (lb::Text* t = stageReached.TryGet()) {
    const auto& level = RuntimeStorage::persistantLevelData();
    t->text = std::to_string(level ? level->GetMaxStageReached() : 0);
  }
  if (lb::Text* t = stageReward.TryGet())
    t->text = "+" + std::to_string(Formulas::PrestigeCrystal()) + DefaultValue::CRYSTAL_ICON;
}

void PrestigePopup::SetupBtns() {
  if (lb::SceneObject* o = videoBtn.TryGet()) o->SetActive(true);
  if (lb::SceneObject* o = prestigeBtn.TryGet()) o->SetActive(true);
  // Strictly below, so the text goes at the unlock stage itself.
  if (lb::SceneObject* o = lockText.TryGet()) o->SetActive(links.StageNow() < DefaultValue::STAGE_UNLOCK_PRESTIGE);
}

void PrestigePopup::Prestige() {
  if (auto gm = GameManager::Instance()) gm->PrestigeActionUI(false);
}

void PrestigePopup::PrestigeWithVideo() {
  if (auto gm = GameManager::Instance()) gm->PrestigeActionUI(true);
}
