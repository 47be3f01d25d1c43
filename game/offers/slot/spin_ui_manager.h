#pragma once
// The slot machine's screen component: here its rules (the roll of a reel,
// the scripted first spins, the evaluation of the pay line and the credit of
// a win); the reels' motion and the buttons build on them.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/input/pointer.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/events/subscription.h"
#include "game/offers/slot/slot_popups.h"
#include "game/offers/slot/spin_data.h"
#include "game/offers/slot/spin_manager.h"

class SpinUIManager;

// Forwards the spin button's press and release (a hold starts auto-spin).
class SpinButtonPress : public lb::Component, public lb::PointerDownHandler, public lb::PointerUpHandler {
 public:
  lb::Ref<SpinUIManager> screen;
  void OnPointerDown(lb::PointerEventData& e) override;
  void OnPointerUp(lb::PointerEventData& e) override;
};

// One reel's motion record; `SpinItem` is the symbol it stops on. Speeds
// are in canvas units per second, negative while the pictures move down.
struct LineProperty {
  lb::Vec2 speedLine;
  bool isRunLine = false;
  bool isSpeedup = false;
  bool isSpeedDown = false;
  int road = 1;  // laps: every wrap of picture 0
  ::SpinItem SpinItem;
  lb::Vec2 acceleration{0, -kAccelerate};
  bool isForceStop = false;
  bool hasTarget = false;  // a target was given since the last reset

  static constexpr float kAccelerate = 50;
  static constexpr float kBrake = 45;

  void Reset() {
    acceleration = {0, -kAccelerate};
    speedLine = {};
    isRunLine = isSpeedup = isSpeedDown = isForceStop = false;
    road = 1;
    SpinItem = {};
    hasTarget = false;
  }
  void RepairToRun(const ::SpinItem& target) {
    SpinItem = target;
    hasTarget = true;
    isRunLine = isSpeedup = true;
    isForceStop = false;
  }
  void SetAccelerationToStop() { acceleration = {0, -kBrake}; }
};

// The floating amount of a gold win over the reels.
class RewardSpinUI : public lb::Component {
 public:
  lb::Ref<lb::Image> rawBG;
  lb::Ref<lb::Text> tmpValue;
  void Show(BigNumber v);

 protected:
  void OnHide() override { StopAllRoutines(); }

 private:
  lb::Routine FadeOut();
};

class SpinUIManager : public lb::Component {
 public:
  static constexpr int kScriptedSpins = 4;
  static constexpr const char* kScriptKeyPrefix = "reward_spin_";
  static constexpr const char* toastDeActive = "Hold to active auto spin";
  static constexpr const char* toastActive = "Auto Spin Activated";
  static constexpr float kHoldForAuto = 0.6f;
  static constexpr int kStrip = 100;
  // The reels' geometry: one canvas unit of the machine's layout is kScale
  // reference units, and the motion scales with it.
  static constexpr float kScale = 1.5f;
  static constexpr float kColumnX[3] = {68 * kScale, 202 * kScale, 336 * kScale};
  static constexpr float kColumnRestY = 85 * kScale;
  static constexpr float kColumnDropY = 40 * kScale;
  static constexpr float kColumnHiddenY = 455 * kScale;
  static constexpr float kPictureY[4] = {-50 * kScale, -173.4f * kScale, -296.8f * kScale, -420.2f * kScale};

  const std::string spin_time_total = "spin_time_total";
  int spinTimeTotal = 0;  // lifetime spins started
  LineProperty lineProperty1, lineProperty2, lineProperty3;
  SpinStaticItem spinStaticItem;
  std::vector<lb::Ref<lb::SceneObject>> transformSymboysReward;
  // Four pictures per reel; picture 2 stops on the pay line.
  std::array<lb::Ref<lb::SceneObject>, 4> line1, line2, line3;
  lb::Ref<SpinManager> spinManager;

  // ---- the screen ----
  lb::Ref<PopupSpin> popupSpin;
  lb::Ref<lb::Text> txtToast;
  lb::Ref<lb::SceneObject> spinPlay;
  std::array<lb::Ref<lb::RectTransform>, 3> rectLines;
  std::array<lb::Ref<lb::Image>, 4> imageLine1, imageLine2, imageLine3;
  lb::Ref<lb::Image> btnSpin;
  lb::Ref<lb::Text> btnSpinLabel;
  lb::Ref<lb::Button> btnBack, btnBags, btnRewardRuler, btnOpenShop;
  std::string spriteButtonGreen, spriteButtonRed;
  lb::Ref<lb::Image> imageProgress;
  lb::Ref<lb::Text> textProgress;
  lb::Ref<lb::SceneObject> boxTimeCountdown;
  lb::Ref<lb::Text> tmeshCountdownFreeSpin;
  lb::Ref<RewardSpinUI> rewardSpinUI;
  // The flight of an energy, crystal or gem win: its icon and where it lands.
  lb::Ref<lb::Image> rawFlight;
  lb::Ref<lb::RectTransform> rectEnergyTarget, rectCrystalTarget, rectGemTarget;
  std::array<std::vector<std::string>, 3> textureLines;
  lb::Vec2 jumpDistance{0, 580 * kScale};
  lb::Vec2 bootPos{0, -630 * kScale};
  int spiningTime = 0;
  std::array<int, 3> lineTextureIndex{2, 2, 2};
  bool isRunSpin = false;
  bool isScheduleSpinMultiTime = false;
  float timePointerDow = 0;
  bool isPressSpinButton = false;

  void EventPointerDown();
  void EventPointerUp();
  void EventForceStop();
  void Back();
  void BackESC();
  void EventOpenShop();
  void EventOpenWinrate();
  void OpenBags();
  void LoadCountDown();
  void RefreshSpinTotal();
  void MixArray();
  lb::Routine StartSpin();

  // ---- rules ----
  SpinItem GetIconRandom() const;
  void RandomIconNormal();
  // The scripted targets of lifetime spins 1 to 4; writes the script at the
  // first. A script entry that is missing or unknown rolls at random, so the
  // spin still runs and pays what it shows.
  void IconFixed();
  void CalculatorReward();
  void CompareSymboys(SpinName name);
  void Reward(SpinName spinName, BigNumber reward);

  // The rule steps of a spin start: reports the quest, pays one energy,
  // counts the spin and decides its outcome. False, with nothing spent, when
  // no energy is held (the screen then opens the energy shop).
  bool BeginSpin();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

 private:
  lb::Routine RunLineWhenOpen();
  lb::Routine RunRectLine(int column);
  lb::Routine SpinAction();
  lb::Routine RunLine(int reel);
  lb::Routine LastRotate(int reel);
  lb::Routine ShowReward();
  lb::Routine Flight(const lb::Ref<lb::RectTransform>& target, const std::string& icon);
  lb::Routine ShowTimeComtdown(int countdown);
  void ForceStop();
  void OnEnergyChanged();
  void SetButtonsInteractable(bool on);
  void SetSpinLook(bool running);
  void RefreshToast();
  void ShowSpinPopup(SpinPopupType type);
  std::array<lb::Ref<lb::Image>, 4>& Images(int reel);
  std::array<lb::Ref<lb::SceneObject>, 4>& Pictures(int reel);
  Subscription escEntry_, energyListener_;
  int countdownRun_ = 0;
  bool boxGranted_ = false;  // the current spin's box has been opened  // the countdown that may still tick

  SpinManager* Manager() const;
  const SpinDataStatic& Data() const;
  std::array<LineProperty*, 3> Lines() { return {&lineProperty1, &lineProperty2, &lineProperty3}; }
  void AddPayLine(int reel);
};
