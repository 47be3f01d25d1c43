/*
 * Draws one milestone row and sells its entry. Setup fixes the row's level, group, kind and cost,
 * draws it, and subscribes an unbought row to stage and gold changes; those events reach
 * ShowMileStone through Check, and it picks the locked, buyable or bought face. The manager must
 * set index and links before Setup, because the cost is looked up by index and the stage is asked
 * through links. Whether the row is bought is read from the runtime storage on each draw and not
 * kept here, so a purchase has to be recorded before the redraw.
 */
#include "game/heroes/milestones/mile_stone_item_ui.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/services/analytics_services.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/milestones/mile_stone_manager.h"

namespace {
// A part that is not set is skipped, so a row lacking one still draws the others.
void SetActive(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* s = o.TryGet()) s->SetActive(on);
}
void SetText(const lb::Ref<lb::Text>& t, const std::string& value) {
  if (lb::Text* text = t.TryGet()) text->SetText(value);
}
}  // namespace

std::string MileStoneItemUI::LockedDescription(int level) {
  return "Reach the stage " + std::to_string(level) + " for <br>the next Milestiones";
}

std::string MileStoneItemUI::LockedPriceText(const BigNumber& price) {
  return "Upgrade <br>" + price.ToString() + "<sprite=0>";
}

std::string MileStoneItemUI::PriceText(const BigNumber& price, bool affordable) {
  if (affordable) return "Upgrade\n" + price.ToString() + "<sprite=0>";
  return "Upgrade<br><color=#E52828>" + price.ToString() + "</color><sprite=0>";
}

int MileStoneItemUI::Stage() const { return MilestoneLinks::Of(links).StageCurrent(); }

// Without a wallet the gold reads as zero, so a row with a positive cost shows as not affordable.
BigNumber MileStoneItemUI::Gold() const {
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  return wallet ? wallet->gold : BigNumber::ZERO;
}

void MileStoneItemUI::Setup(int level_, MileStoneType type, MileShortDescription kind, const BigNumber&) {
  mileStoneType = type;
  mileShortDescription = kind;
  level = level_;
  const auto group = static_cast<size_t>(type);
  // A group beyond the five pictures leaves the icon as it was instead of reading past the array.
  if (lb::RawImage* picture = icon.TryGet(); picture && group < groupIcons.size()) picture->texture = groupIcons[group];
  Owner().SetActive(true);
  LoadCurrentMilestone();
  if (!IsBought()) {
    stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &MileStoneItemUI::Check});
    goldListener_ = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &MileStoneItemUI::Check});
  }
  ShowMileStone();
}

void MileStoneItemUI::LoadCurrentMilestone() {
  if (const MileStoneRegisterItem* entry = RuntimeStorage::mileStoneRegister().GetMileStoneRegisterByIndex(index))
    mileStoneRegisterItem = *entry;
  cost = MileStoneRegister::GetCost(index);
}

// Below the level nothing is redrawn: the locked face shows neither the stage nor the gold, so the
// one drawn by Setup still holds.
void MileStoneItemUI::Check() {
  if (Stage() >= level) ShowMileStone();
}

void MileStoneItemUI::OnShow() {
  // The level is zero until Setup has run, and before that there is no entry to draw.
  if (level > 0) ShowMileStone();
}

void MileStoneItemUI::OnDestroy() {
  stageListener_.Reset();
  goldListener_.Reset();
}

// The record is found by group and kind and then asked for this row's level, which is what tells
// several rows of one kind apart.
bool MileStoneItemUI::IsBought() const {
  const MileStoneItemRutime bought =
      RuntimeStorage::mileStoneRuntime().GetMileStoneItemRutime(mileStoneType, mileShortDescription);
  return bought.Has(level);
}

void MileStoneItemUI::ShowMileStone() {
  // Reaching the level itself is enough: with level 40 the row is locked at stage 39 and open at
  // stage 40.
  if (Stage() < level) {
    if (lb::SceneObject* o = textDeactive.TryGet()) o->SetActive(true);
    SetActive(textActive, false);
    SetActive(gobTick, false);
    SetActive(btnUpgrade, false);
    SetActive(btnNotUpgrade, true);
    SetText(textDesciption, LockedDescription(level));
    SetText(textButtonDeactive, LockedPriceText(cost));
    return;
  }
  const MileStoneStatic* data = nullptr;
  lb::Ref<MileStoneManager> manager = MileStoneManager::Instance();
  if (manager && manager->mileStoneStatic) data = manager->mileStoneStatic.get();
  SetText(textDesciption, data ? data->GetMileStoneStatic(mileStoneType, mileShortDescription).fullDescription : "");
  SetActive(gobTick, false);
  SetActive(textDeactive, false);
  SetActive(textActive, true);
  SetActive(btnNotUpgrade, false);
  if (IsBought()) {
    SetActive(btnUpgrade, false);
    SetActive(gobTick, true);
    Owner().SetAsLastSibling();
    return;
  }
  // The button is shown even when the gold is short; only its face and the price text differ, so
  // Upgrade has to test the gold itself.
  SetActive(btnUpgrade, true);
  // Holding exactly the cost is enough: 500 gold buys a row that costs 500.
  const bool affordable = !(cost > Gold());
  if (lb::SceneObject* b = btnUpgrade.TryGet())
    if (auto* face = b->GetComponent<lb::Image>()) face->sprite = sprButtonUpgrade[affordable ? 1 : 0];
  if (affordable) {
    isUpgradeAvailble = true;
    MilestoneLinks::Of(links).PushRedDotNoti(RedDotNotiType::MILESTONE, true);
  }
  SetText(textButtonActive, PriceText(cost, affordable));
}

void MileStoneItemUI::Upgrade() {
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  lb::Ref<MileStoneManager> manager = MileStoneManager::Instance();
  // Wallet and manager are both required before any gold is taken, so a payment is not made
  // without the manager that records it.
  if (!wallet || !manager || Stage() < level || IsBought() || cost > wallet->gold) return;
  if (lb::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayOnShot(Sound::UPGRADE, 1);
  const BigNumber price = cost;
  wallet->ChangeMoney(Currency::GOLD, -price);
  manager->Upgrade(mileStoneType, mileShortDescription, price, level);
  stageListener_.Reset();
  goldListener_.Reset();
  // The manager has recorded the purchase by now, so this redraw finds it and shows the tick.
  Check();
  if (lb::Ref<AnalyticsServices> analytics = AnalyticsServices::Instance())
    analytics->SendEventInGameCashFlow("milestone_" + std::to_string(index), Currency::GOLD, 1, TypeUsed::Spend);
  MilestoneLinks::Of(links).PushRedDotNoti(RedDotNotiType::MILESTONE, false);
}

bool MileStoneItemUI::IsComplete() const {
  const int bought = RuntimeStorage::mileStoneRuntime().GetCurrentMileStone();
  if (index < bought) return false;
  return !(cost > Gold());
}

void MileStoneItemUI::ReloadMileStoneNotUpgraded() {
  if (isUpgradeAvailble) return;
  if (index != RuntimeStorage::mileStoneRuntime().GetCurrentMileStone() + 1 || cost > Gold()) return;
  isUpgradeAvailble = true;
  MilestoneLinks::Of(links).PushRedDotNoti(RedDotNotiType::MILESTONE, true);
}
