#pragma once
// The common reward popup: one reward (a large icon, its description and
// amount) or a list of them (rows revealed one after another), credited when
// the popup closes. Senders open it by kind and fill it at once:
//
//   if (auto* p = BackgroundPopup::Instance()->ShowPopup<RewardPopupUI>(PopupType::REWARD_POPUP))
//     p->OnInitMulti("Shop Gems", {ItemRewarded(ItemType::GEMBIG, BigNumber(500))});
//
// Every way out (OK, the close button, the back key, a tap beside it)
// credits the shown rewards exactly once. A fill that arrives while rewards
// are still shown waits, and is shown once those are credited.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/core/wallet/item_rewarded.h"
#include "game/store/rewards/reward_links.h"

// One row of the list layout.
class ItemRewardUI : public lb::Component {
 public:
  static constexpr float kIconHeight = 95;

  lb::Ref<lb::RawImage> icon;
  lb::Ref<lb::Text> name;
  lb::Ref<lb::Text> textValue;

  // The icon keeps its sprite's aspect at the row's icon height.
  void OnInit(const std::string& iconSprite, const std::string& itemName, const std::string& priceValue);
};

class RewardPopupUI : public PopupUIComponent {
 public:
  static constexpr float kRowFadeTime = 0.3f;
  static constexpr float kRowInterval = 0.1f;
  static constexpr float kSingleIconHeight = 300;

  lb::Ref<lb::Text> tmeshTitle;
  lb::Ref<lb::SceneObject> rawardsingle;
  lb::Ref<lb::RawImage> iconSingle;
  lb::Ref<lb::Text> tmeshDesSingle;
  lb::Ref<lb::Text> tmeshNumberSingle;
  lb::Ref<lb::SceneObject> rawardMulti;
  // The row template: an inactive child of the list's container with an
  // ItemRewardUI and a canvas group at alpha 0.
  lb::Ref<lb::SceneObject> itemRewardMoney;
  // Builds a row like the template (cloning is building).
  lb::TemplatePtr itemRewardTemplate;
  // The rows of the rewards being shown, destroyed when the popup closes.
  std::vector<lb::Ref<lb::SceneObject>> rewardsTemps;
  lb::Ref<lb::Button> btnClose;
  lb::Ref<lb::Button> btnOK;
  // Filled with a title that contains "offline reward".
  bool isDaily = false;
  // The panel's size: the single layout's, and for a list the height
  // around its rows plus one row step per grid line (set by the builder).
  lb::Vec2 singleSize{900, 1240};
  float listChromeHeight = 0;
  float listRowStep = 0;
  int listColumns = 2;

  RewardLinks links;

  void OnInitSingle(const std::string& title, ItemRewarded itemRewarded);
  // At least one reward; exactly one shows the single layout.
  void OnInitMulti(const std::string& title, std::vector<ItemRewarded> itemRewardeds);

  // The single layout's amount: the amount with its currency's sprite tag.
  static std::string ItemToString(const BigNumber& value, ItemType itemType);
  void SetupItem(const ItemRewarded& reward);
  // Arms OK with the claim of this list.
  void Eventclaim(std::vector<ItemRewarded> rewards);
  // Reveals the rows, then OK.
  lb::Routine Show();

  // Closes the popup; rewards not yet credited are credited first.
  void TurnoffPopup() override;
  void HidePopup() override;
  void SetupTime() override {}

  // Rewards shown and not yet credited.
  bool HasUnclaimedRewards() const { return armed_; }
  // Fills waiting behind the one shown.
  size_t WaitingFills() const { return waiting_.size(); }

 protected:
  void OnCreate() override;

 private:
  struct Fill {
    std::string title;
    std::vector<ItemRewarded> rewards;
  };
  // Claims (press of OK or close, or any other close): credits what is left
  // of the armed list, then closes. A failure leaves the popup open with the
  // rest still armed, so a second try never credits a reward twice.
  void Claim();
  void Credit(const ItemRewarded& reward);
  // Credits what is left of the armed list; false (logged) when one fails.
  bool CreditRest();
  void Close();
  void Begin(const std::string& title, size_t rewards);
  void ShowNextWaiting();
  void StartShow();

  std::vector<ItemRewarded> claim_;
  size_t credited_ = 0;
  bool armed_ = false;
  std::deque<Fill> waiting_;
};
