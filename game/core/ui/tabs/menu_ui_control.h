#pragma once
// The bottom menu bar: five buttons (heroes, quests, merchant, artifacts,
// shop) that open, switch and close the bottom panels. The hero button is
// always there; the other four unlock for good once a stage is reached
// (stored in the preferences). Three buttons carry a red dot; above the bar
// three labels show the tap weapon's, the heroes' and the total damage per
// second.
//
// What the bar reads of the battle and the later features goes through
// `links`, bound by the scene composition; an unbound link reads as absent
// (stage 0, no merchant, no damage labels).
#include <array>
#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"
#include "game/core/ui/tabs/red_dot_noti_type.h"
#include "game/core/ui/tabs/tab_types.h"

class TabMenuControl;

// One button of the bar.
struct MenuButton {
  static constexpr float kDotFade = 0.25f;

  MenuButtonName menuButtonName = MenuButtonName::HERO;
  // The frame; its sprite shows the normal, selected or locked look.
  lb::Ref<lb::Image> borderButton;
  // The icon (with its label), shown while unlocked; its Image takes the
  // normal or selected icon.
  lb::Ref<lb::SceneObject> gobIcon;
  // The padlock, shown while locked.
  lb::Ref<lb::SceneObject> gobLock;
  // The red dot: shown by its alpha.
  lb::Ref<lb::CanvasGroup> canvasNotification;

  void UnLock();
  void Lock();
  void SetBorder(const std::string& sprBorder);
  void ActiveNotification();
  void DeActiveNotification();
};

struct MenuUIControlLinks {
  // LevelManager's current stage.
  std::function<int()> stageCurrent;
  // The merchant is set up (MerchantManager's isInit), and
  // MerchantManager::CheckStoreTimeExits. No merchant is built yet: both
  // stay unbound and the merchant button shows no dot.
  std::function<bool()> merchantReady;
  std::function<bool()> checkStoreTimeExits;
  // The tap weapon's DPS and HeroManager::GetTotalDPS; false while either
  // manager is missing (the labels keep their text).
  std::function<bool(BigNumber& tapDps, BigNumber& heroesDps)> readDps;
};

class MenuUIControl : public Singleton<MenuUIControl> {
 public:
  static constexpr float kPressGuard = 0.2f;  // game seconds between presses
  static constexpr float kDotFade = 0.2f;
  static constexpr int kDpsEveryFrames = 20;
  // The stages that unlock buttons 1 to 4.
  static constexpr int kUnlockQuestStage = 40;
  static constexpr int kUnlockMerchantStage = 25;
  static constexpr int kUnlockArtifactStage = 250;
  static constexpr int kUnlockShopStage = 101;

  static constexpr const char* QUEST = "unlock_quest";
  static constexpr const char* MERCHANT = "unlock_merchant";
  static constexpr const char* ARTIFACT = "unlock_artifact";
  // Read by the artifact screen.
  static constexpr const char* kArtifactScreenKey = "artifact_unlock";

  std::array<MenuButton, kMenuButtonCount> menuButtons;
  // Parent of the battle's skill buttons (a tutorial pointer target).
  lb::Ref<lb::RectTransform> skillContainer;
  // Frame sprites: [0] normal, [1] selected, [2] locked.
  std::array<std::string, 3> borders;
  // Per button: the icon in the normal and in the selected look.
  std::array<std::string, kMenuButtonCount> iconOffs, iconOns;
  lb::Ref<lb::Text> _totalDPS, _tapDPS, _heroesDPS;
  bool isNotiQuest = false, isNotiArchiment = false, isNotiMilestone = false;
  float lastTimePress = 0;
  std::array<bool, kMenuButtonCount> stateBtns{true, false, false, false, false};
  // The panels the buttons open.
  lb::Ref<TabMenuControl> tabMenuControl;
  MenuUIControlLinks links;

  // The handler of the five buttons.
  void PressBtnEvent(int tabIndex);
  // The same press made by code (other screens open the shop or the
  // merchant), without the analytics.
  void PressBtnEventInDirect(int tabIndex);
  // The looks after a press: the pressed button toggles between normal and
  // selected, every other unlocked button goes normal; -1 makes them all
  // normal. Locked buttons keep their look.
  void ChangeColorBtt(int index);
  void ResetAllColorMenuBtt();

  void UnlockMenuBtn();
  // Every NEXT_STAGE: unlocks what the current stage has reached.
  void CheckUnlockMenuButton();
  void UnlockAMenuBtn(int index);

  // The quest button's dot shows while any of its three sources is set, and
  // only while the quests are unlocked.
  void PushNotificationToQuest(RedDotNotiType redDotNotiType, bool value);
  void PushNotiToTabMerchant();
  void LisnerChangeChestWood();

  // Tutorial pointer targets: the button's frame object, and the index-th
  // battle skill button (the object that takes its press).
  lb::SceneObject* GetButtonMenuByIndex(int index) const;
  lb::SceneObject* GetSkillBtnByIndex(int index) const;

  bool IsUnlocked(int index) const { return index >= 0 && index < kMenuButtonCount && stateBtns[index]; }

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  lb::Routine StartSequence();
  bool PressAccepted(int tabIndex) const;
  void PressCommon(int tabIndex);
  void ShowLook(int index, bool selected);
  void RefreshQuestDot(bool fade);
  Subscription stageListener_;
  Subscription chestListener_;
};
