#pragma once
// The prestige popup: how long the run has lasted, the highest stage reached
// and the crystals a prestige would give now, with two buttons: prestige,
// and prestige after a rewarded video for double crystals. Below the unlock
// stage a lock text is shown and the game manager refuses both.
#include <string>

#include "engine/ui/text.h"
#include "game/core/events/subscription.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/heroes/artifacts/artifact_links.h"

class PrestigePopup : public PopupUIComponent {
 public:
  lb::Ref<lb::Text> timeplayed;
  lb::Ref<lb::Text> stageReached;
  lb::Ref<lb::Text> stageReward;
  lb::Ref<lb::SceneObject> lockText;
  lb::Ref<lb::SceneObject> videoBtn;
  lb::Ref<lb::SceneObject> prestigeBtn;
  ArtifactLinks links;

  void SetupTime() override;
  void SetupBtns();
  // The two buttons.
  void Prestige();
  void PrestigeWithVideo();

  struct Duration {
    int minutes = 0, hours = 0, days = 0;
  };
  static Duration AnalysisTime(float seconds);
  // "1d 1h 1m " (with the trailing blank).
  static std::string TimeText(float seconds);

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

 private:
  Subscription stageListener_;
};
