#pragma once
// The chest-opening popup. A caller that has paid for or taken a chest
// shows it and starts the opening at once:
//
//   if (auto* p = BackgroundPopup::Instance()->ShowPopup<OpenChestPopupNew>(PopupType::OPEN_CHEST))
//     p->OpenChest(ChestId::CHEST_RARE);
//
// The chest drops in and idles until a tap (or five idle loops) opens it;
// the contents are drawn and credited the moment the opened chest has moved
// aside, then shown as cards, one every 0.1 s, the newest on top. Then a
// video can win one bonus, and a tap closes the popup. The back key is off
// from the start of the opening until that tap.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/core/wallet/chest_runtime.h"
#include "game/store/chest/card_chest_detail.h"
#include "game/store/chest/chest_sparkles.h"
#include "game/store/chest/open_chest_links.h"

enum class SkeletonAnimState : int { APPEAR = 0, IDLE = 1, OPEN = 2, IDLE_OPEN = 3, IDLE_CLOSE = 4 };

class OpenChestPopupNew : public PopupUIComponent {
 public:
  static constexpr const char* kPlacement = "chest_bonus";
  static constexpr int kIdleLoopsBeforeOpening = 5;
  static constexpr float kCardInterval = 0.1f;
  static constexpr float kFade = 0.2f;
  static constexpr float kMoveTime = 0.4f;
  static constexpr float kBackdropAlpha = 0.88f;
  // Where a chest rests, and where it goes once open (and with the bonus).
  static constexpr lb::Vec2 kRestPosition{-42, -173};
  static constexpr float kRestScale = 1.35f;
  static constexpr lb::Vec2 kOpenPosition{-31, -510};
  static constexpr float kOpenScale = 0.92f;
  static constexpr float kBonusHeight = -472;
  static constexpr std::array<float, 3> kGoldFactor{350, 1400, 5600};
  static constexpr std::array<const char*, 3> kTitles{"COMMON", "RARE", "EPIC"};

  // Editor values; the behaviour names its clips itself.
  std::string animAppear = "appear", animIdleOpen = "idle_open", animTapOpen = "open", animClose = "idle_close",
              animIdleStartle = "idle", animIdleClose = "idle_close", animOpen = "open";
  lb::Ref<lb::Text> tmeshTitle;
  lb::Ref<lb::Text> txtbTap;
  lb::Ref<lb::Text> tmeshItemBonusName, tmeshItemBonusTotal;
  // The card template: an inactive child of the card column.
  lb::Ref<lb::SceneObject> item;
  lb::TemplatePtr itemTemplate;
  lb::Ref<lb::CanvasGroup> canvasGroupItems;
  lb::Ref<lb::CanvasGroup> canvasGroupItemBonus;
  lb::Ref<lb::CanvasGroup> canvasGroupDialogItemBonus;
  lb::Ref<lb::SceneObject> buttonTapchest;
  lb::Ref<lb::Image> rImageBgItemBonus;
  lb::Ref<lb::RawImage> rImageIconItemBonus;
  lb::Ref<lb::Image> imageBackgroundChest;
  std::array<std::string, 2> ttureBgItembonus;  // [0] item, [1] hero card
  // The popup's own background image, faded in and out with it.
  lb::Ref<lb::Image> background;
  std::array<lb::Ref<lb::SkeletonAnimation>, 3> chest;
  std::array<lb::Ref<UiParticleSystem>, 3> parStarChest;
  std::vector<lb::Ref<lb::SceneObject>> gobItemChestReward;
  int chestIndexSelected = 0;
  bool isChestOpen = false;
  bool isTapToOpenchest = false;
  bool isTapToClose = false;
  RewardChestDisplay rewardChestBonus;
  lb::RoutineHandle openChestRoutine;
  // The card column's area (set by the builder): the cards shrink together
  // when more rows come than it holds.
  float itemsTop = 0;
  float itemsHeight = 0;

  OpenChestLinks links;

  // The index of a kind: 0 common, 1 rare, 2 for every other kind.
  static int IndexOf(ChestId chestId);

  void OpenChest(ChestId chestId);
  void EventChestTap();
  void EventGetBonusItem();
  void EventTapBonusItem();
  void OpenAnim(SkeletonAnimState state, const std::string& anim, bool loop, int loopTarget,
                std::function<void()> actionCallBack);

  void ShowPopup() override;
  void HidePopup() override;

  // The cards of this opening in the column's order (the newest first).
  std::vector<CardChestDetail*> Cards() const;
  // The bonus button can be pressed (shown and not yet used).
  bool BonusOffered() const;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  lb::Routine OpenChestRoutine();
  lb::Routine ShowItems(std::vector<RewardChestDisplay> displays);
  std::vector<RewardChestDisplay> DrawContents(int index);
  RewardChestDisplay DrawBonus(int index);
  RewardChestDisplay GoldDisplay(float factor);
  RewardChestDisplay OneRandomItem();
  RewardChestDisplay OneRandomCard();
  void StartOpening();
  void ShowLight();
  void CreateItem(const RewardChestDisplay& display);
  void LayoutItems();
  void ShowingBonusItem(const RewardChestDisplay& display);
  void SetTapArea(bool on);
  lb::SceneObject* ChestDisplay(int index) const;
  static void Fade(const lb::Ref<lb::CanvasGroup>& group, float alpha, float time, bool deactivateAfter = false);
  void PlaySpecial(Sound sound, float after = 0);

  // The back key was turned off by this opening and not yet given back.
  bool holdsBackKey_ = false;
  // The video was won, and its card put in the column.
  bool bonusTaken_ = false;
  bool bonusShown_ = false;
  // Set by the clip and the move the opening routine waits for.
  bool openFinished_ = false;
  bool moveFinished_ = false;
};
