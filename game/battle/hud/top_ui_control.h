#pragma once
// The battle screen's top bar: gold counter with its icon, the stage text
// and the stage health bar (the share of the wave's HP still standing), the
// boss countdown with the boss icon, and the settings button. It also shows
// the daily-login popup once per launch when a claim is pending.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/level/timer_boss_control.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"

// What the bar asks of its neighbours. Unbound: a first-aid factor of 1,
// stage 0, and the buttons open nothing.
struct TopBarLinks {
  // 0.5 to the power of the plane's running first-aid stacks, 1 without.
  std::function<float()> firstAidEffect;
  std::function<void()> showSettingPopup;
  std::function<void()> showDailyLoginPopup;
  // The stage the loop plays, for the stage text.
  std::function<int()> stageCurrent;
};

class TopUIControl : public Singleton<TopUIControl> {
 public:
  static constexpr const char* STAGESTR = "Stage ";

  // Parts of the bar other screens reach through it (subsystem 7 and the
  // side panel); empty until those exist.
  lb::Ref<lb::SceneObject> shotcutManager;
  lb::Ref<lb::SceneObject> scrollFunctionPanel;

  BigNumber healthTotal;
  lb::Vec2 scaleCoinDefault{1, 1};
  lb::Ref<lb::Image> healthValue;
  lb::Ref<lb::Text> stageText;
  lb::Ref<lb::Text> textCoin;
  lb::Ref<lb::RectTransform> rectCoinPanel;
  lb::Ref<lb::RectTransform> coinImg;
  lb::Ref<lb::RectTransform> rectCoinText;
  lb::Ref<TimerBossControl> timerBoss;
  lb::Ref<lb::SceneObject> bossIcon;
  bool isEventDaily = false;

  // The artifacts' boss-time bonus comes from the formula sources.
  TopBarLinks links;

  void UpdateCoinInfo();
  void SetupStageText();
  void ResetStageHealthUI();
  void AddHealth(BigNumber health);
  void InteractWithSlider(BigNumber damaged);
  void AffectByFAK();
  void RemoveFAK();
  void SetTimerBoss(float timer);
  void TurnOffTimerBoss();
  void ShowSettingPopup();
  void ShowDailyLogin();
  // The daily-login button: nothing once the calendar's last day is claimed.
  void EventDailyLogin();
  void AddCoinEff();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  lb::Routine SetCoinTarget();
  float FirstAidFactor() const;
  Subscription goldListener_, pickCoinListener_, stageListener_;
  bool coinTargetStarted_ = false;
};
