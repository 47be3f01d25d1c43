#pragma once
// One milestone row: locked until the run reaches its entry's stage, then
// its description and a gold price to buy it, and a tick once bought (bought
// rows gather at the end of the list). Any reached row may be bought, in any
// order.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/subscription.h"
#include "game/core/storage/milestone_data.h"
#include "game/heroes/milestones/milestone_links.h"

class MileStoneItemUI : public lb::Component {
 public:
  lb::Ref<lb::SceneObject> gobTick;
  lb::Ref<lb::RawImage> icon;
  lb::Ref<lb::Text> textDesciption;
  lb::Ref<lb::Text> textButtonActive;
  lb::Ref<lb::Text> textButtonDeactive;
  // The faces of a locked and of a reached row.
  lb::Ref<lb::SceneObject> textDeactive, textActive;
  lb::Ref<lb::SceneObject> btnUpgrade, btnNotUpgrade;
  // The buy button's faces: 0 not affordable, 1 affordable.
  std::array<std::string, 2> sprButtonUpgrade;
  // The picture of each group, by MileStoneType.
  std::array<std::string, 5> groupIcons;
  MileStoneType mileStoneType = MileStoneType::NONE;
  MileShortDescription mileShortDescription = MileShortDescription::NONE;
  BigNumber cost;
  MileStoneRegisterItem mileStoneRegisterItem;
  int index = 0;
  int level = 0;
  bool isUpgradeAvailble = false;
  // The manager's links, handed in when the row is made.
  const MilestoneLinks* links = nullptr;

  // Takes the entry at `index` (the cost argument is not read), listens to
  // the stage and the gold until bought, and draws the row.
  void Setup(int level, MileStoneType type, MileShortDescription kind, const BigNumber& price);
  void LoadCurrentMilestone();
  void Check();
  void ShowMileStone();
  // The buy button.
  void Upgrade();
  bool IsComplete() const;
  void ReloadMileStoneNotUpgraded();
  bool IsBought() const;

  // The texts the row shows.
  static std::string LockedDescription(int level);
  static std::string LockedPriceText(const BigNumber& price);
  static std::string PriceText(const BigNumber& price, bool affordable);

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  int Stage() const;
  BigNumber Gold() const;
  Subscription stageListener_, goldListener_;
};
