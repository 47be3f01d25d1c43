#pragma once
// The daily-quest and achievement pages of the quest window and their rows.
// The rows show the records of the quest and achievement managers and claim
// through them; the pages carry their tabs' red dots.
#include <array>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/storage/quest_data.h"
#include "game/core/ui/tabs/a_tab_control.h"
#include "game/core/wallet/currency.h"
#include "game/goals/archiment_data.h"

class DailyQuestComponentControll : public lb::Component {
 public:
  QuestId questId = QuestId::None;
  int questTarget = 0;
  BigNumber questReward;
  int rewardCurrency = 3;
  Currency currency = Currency::GEM;
  // The claim button's faces: 0 claimable, 1 running.
  std::array<std::string, 2> spriteButton;
  // The paper's looks: 0 claimable or claimed, 1 running.
  std::array<std::string, 2> spriteQuestPaper;
  lb::Ref<lb::RawImage> imgQuestPaper;
  lb::Ref<lb::Text> txtProcessing;
  lb::Ref<lb::Image> imgProgressing;
  lb::Ref<lb::Text> txtTitle;
  lb::Ref<lb::Text> txtReward;
  lb::Ref<lb::Button> btnClaim;
  lb::Ref<lb::SceneObject> gobQuestDone;
  lb::Ref<lb::SceneObject> imageOverlay;

  void ReLoadQuestInfor(const DailyQuestRuntime& quest);
  void SetStaticValue(const DailyQuestRuntime& quest);
  // The claim button: a running quest only plays the sound.
  void Claim();
};

class QuestTabComponentDefault : public ATabComponent {
 public:
  lb::Ref<lb::CanvasGroup> gobRedDot;
  std::vector<lb::Ref<DailyQuestComponentControll>> DailyQuestsComponent;
  lb::Ref<lb::CanvasGroup> canvasGroup;

  void ShowTab() override;
  void HideTab() override;
  // Claimable quests first, then running, then claimed; saves and redraws.
  void ReloadAllDailyQuest();
  void PushRedDotNoti(bool on);
  bool DotShown() const;

 protected:
  void OnShow() override;

 private:
  lb::Routine FadeIn();
};

class ArchimentComponentControll : public lb::Component {
 public:
  ArchimentType archimentType = ArchimentType::NONE;
  ArchimentLevel archimentLevel = ArchimentLevel::first;
  int archimentTarget = 1;
  lb::Ref<lb::RawImage> imgArmorial;
  lb::Ref<lb::RawImage> icon;
  lb::Ref<lb::Image> imgProgress;
  lb::Ref<lb::SceneObject> imgTickRewarded;
  lb::Ref<lb::SceneObject> imageOverlay;
  lb::Ref<lb::Text> txtTitle, txtDescription, txtRewardValue, txtProgress;
  lb::Ref<lb::Button> btnClaim;
  std::array<std::string, 2> spriteClaim;
  // The row's copy of its kind's tiers first, second and max.
  std::array<ArchimentUserData, 3> archimentUsers{};
  lb::Vec2 btnClaimNormalSize{260, 110};

  // Copies the tiers' saved states and shows the first one not claimed.
  void Reload();
  void LoadArchiment();
  void UpdateInfo();
  void UpdateUI();
  void Claim();

 protected:
  void OnStart() override;
};

class ArchimentTabComponentDefault : public ATabComponent {
 public:
  lb::Ref<lb::CanvasGroup> imageRedDot;
  std::vector<lb::Ref<ArchimentComponentControll>> archimentComponentControlls;
  lb::Ref<lb::CanvasGroup> canvasContainer;

  void ShowTab() override;
  void HideTab() override;
  void PushDotRedNoti(bool on);
  void UpdateArchimentChangeToUI(ArchimentType type);
  bool DotShown() const;
};
