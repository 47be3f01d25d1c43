/*
 * Fills the reward popup, reveals its content and pays out the rewards when it closes. A fill goes
 * through Begin, which resets the layout, then Eventclaim, which arms the list, then StartShow,
 * which runs the reveal. While armed_ is true, further fills queue in waiting_; the ways out lead
 * to CreditRest, which pays the list from credited_ onward and disarms it. After that the next
 * queued fill is shown through OnInitMulti. Arming comes before the reveal, so closing halfway
 * through still pays.
 */
#include "game/store/rewards/reward_popup_ui.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"
#include "game/store/rewards/item_reward_static.h"

namespace {
bool Contains(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// The sprite's width over its height; 1 for an unknown sprite.
float AspectOf(const std::string& sprite) {
  // A height of 0 would divide by zero, so it falls back to 1 as well. A 200 x 100 sprite gives 2,
  // which SetIcon turns into 190 x 95 in a row.
  const lb::SpriteDef* def = sprite.empty() ? nullptr : lb::Sprites::Find(sprite);
  return def && def->size.y > 0 ? def->size.x / def->size.y : 1.0f;
}

void SetIcon(lb::RawImage& image, const std::string& sprite, float height) {
  image.texture = sprite;
  // No sprite: an empty icon rather than a white square.
  image.SetEnabled(!sprite.empty());
  lb::RectOf(image).SetSizeDelta({height * AspectOf(sprite), height});
}

void PlayClick() {
  lb::Ref<SoundManager> sm = SoundManager::Instance();
  if (!sm.IsEmpty()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
}

// The hero whose cards a card kind holds; NULL_ for other kinds.
HeroName CardHero(ItemType type) {
  switch (type) {
    case ItemType::CARD_ARCHER: return HeroName::ARCHER;
    case ItemType::CARD_ASSASSIN: return HeroName::ASSASSIN;
    case ItemType::CARD_CYBORG: return HeroName::CYBORG;
    case ItemType::CARD_GUNNER: return HeroName::GUNNER;
    case ItemType::CARD_ZEUS: return HeroName::ZEUS;
    case ItemType::CARD_VAMPIRE: return HeroName::VAMPIRE;
    case ItemType::CARD_MAGE: return HeroName::MAGE;
    case ItemType::CARD_SUMMON: return HeroName::SUMMONER;
    case ItemType::CARD_MONK: return HeroName::MONK;
    case ItemType::CARD_THOR: return HeroName::THOR;
    case ItemType::CARD_SANTA: return HeroName::SANTA;
    default: return HeroName::NULL_;
  }
}
}  // namespace

void ItemRewardUI::OnInit(const std::string& iconSprite, const std::string& itemName, const std::string& priceValue) {
  if (!icon.IsEmpty()) SetIcon(icon.Get(), iconSprite, kIconHeight);
  if (!name.IsEmpty()) name->text = itemName;
  if (!textValue.IsEmpty()) textValue->text = priceValue;
}

void RewardPopupUI::OnCreate() {
  PopupUIComponent::OnCreate();
  lb::Ref<RewardPopupUI> self(this);
  if (!btnClose.IsEmpty()) {
    // The close button claims like OK does.
    btnClose->onClick.AddListener([self] {
      // Goes through OK's own event, so both buttons run the one listener Eventclaim set, even
      // before Show has made OK visible.
      if (!self.IsEmpty() && !self->btnOK.IsEmpty()) self->btnOK->onClick.Invoke();
    });
  }
}

std::string RewardPopupUI::ItemToString(const BigNumber& value, ItemType itemType) {
  const std::string name = RewardKinds::LowerName(itemType);
  std::string text = value.ToStringMain();
  if (Contains(name, "gem")) return text + "<sprite=3>";
  if (Contains(name, "gold")) return text + "<sprite=0>";
  if (Contains(name, "energy")) return text + "<sprite=1>";
  return text;
}

void RewardPopupUI::Begin(const std::string& title, size_t rewards) {
  const bool single = rewards == 1;
  // A row step of 0 means the measurements were not set; the panel then keeps its size.
  if (listRowStep > 0) {
    // A short list gets a short panel, so OK sits under its rows.
    size_t lines = (rewards + listColumns - 1) / listColumns;
    // The line count rounds up: 5 rewards in 2 columns are (5 + 1) / 2 = 3 lines, so the panel is
    // listChromeHeight plus three row steps high.
    float height = single ? singleSize.y : listChromeHeight + listRowStep * static_cast<float>(lines);
    lb::RectOf(Owner()).SetSizeDelta({singleSize.x, height});
  }
  // Case-sensitive: the title must hold these words in lower case for the claim to go on to the
  // daily login.
  isDaily = Contains(title, "offline reward");
  for (lb::Ref<lb::SceneObject>& row : rewardsTemps)
    if (!row.IsEmpty()) lb::Destroy(&row.Get());
  rewardsTemps.clear();
  if (!rawardMulti.IsEmpty()) rawardMulti->SetActive(!single);
  if (!rawardsingle.IsEmpty()) rawardsingle->SetActive(single);
  if (!tmeshTitle.IsEmpty()) tmeshTitle->text = title;
}

void RewardPopupUI::OnInitSingle(const std::string& title, ItemRewarded itemRewarded) {
  if (armed_) {
    waiting_.push_back({title, {itemRewarded}});
    return;
  }
  Begin(title, 1);
  const ItemRewardStatic& icons = *ItemRewardStatic::Current();
  if (!iconSingle.IsEmpty())
    SetIcon(iconSingle.Get(), icons.GetTextureItemTranferent(itemRewarded.itemType), kSingleIconHeight);
  if (!tmeshDesSingle.IsEmpty()) tmeshDesSingle->text = ItemRewardStatic::GetShotDescriptionOfItem(itemRewarded.itemType);
  if (!tmeshNumberSingle.IsEmpty()) tmeshNumberSingle->text = ItemToString(itemRewarded.v, itemRewarded.itemType);
  Eventclaim({itemRewarded});
  StartShow();
}

void RewardPopupUI::OnInitMulti(const std::string& title, std::vector<ItemRewarded> itemRewardeds) {
  if (itemRewardeds.empty()) {
    lb::Log::Error("reward popup filled with no reward: '" + title + "'");
    return;
  }
  // Comes before the armed_ check because OnInitSingle does its own queueing.
  if (itemRewardeds.size() == 1) return OnInitSingle(title, itemRewardeds.front());
  if (armed_) {
    waiting_.push_back({title, std::move(itemRewardeds)});
    return;
  }
  Begin(title, itemRewardeds.size());
  for (const ItemRewarded& r : itemRewardeds) SetupItem(r);
  Eventclaim(std::move(itemRewardeds));
  StartShow();
}

void RewardPopupUI::StartShow() {
  StopAllRoutines();
  // Shown by its sender first; a fill of a hidden popup waits for no routine.
  if (IsActiveAndEnabled()) StartRoutine(Show());
}

void RewardPopupUI::SetupItem(const ItemRewarded& reward) {
  if (!itemRewardTemplate || itemRewardMoney.IsEmpty()) return;
  auto [icon, name] = ItemRewardStatic::Current()->GetTextureItemBorderAndName(reward.itemType);
  lb::SceneObject* row = itemRewardTemplate->Instantiate(itemRewardMoney->Parent());
  row->SetActive(false);
  if (auto* ui = row->GetComponent<ItemRewardUI>()) ui->OnInit(icon, name, reward.v.ToStringMain());
  rewardsTemps.emplace_back(row);
}

void RewardPopupUI::Eventclaim(std::vector<ItemRewarded> rewards) {
  claim_ = std::move(rewards);
  credited_ = 0;
  armed_ = true;
  if (btnOK.IsEmpty()) return;
  lb::Ref<RewardPopupUI> self(this);
  // Set rather than added: the popup is reused, and one more listener per fill would run Claim
  // several times on one press.
  btnOK->onClick.SetListener([self] {
    if (!self.IsEmpty()) self->Claim();
  });
}

lb::Routine RewardPopupUI::Show() {
  // Walks a copy, since a close or a new fill can clear rewardsTemps while this routine waits;
  // rows destroyed meanwhile are empty refs and are skipped. Four rows start at about 0, 0.1, 0.2
  // and 0.3 s and OK appears at about 0.5 s, while the last 0.3 s fade is still running.
  for (lb::Ref<lb::SceneObject> row : std::vector<lb::Ref<lb::SceneObject>>(rewardsTemps)) {
    if (row.IsEmpty()) continue;
    row->SetActive(true);
    if (auto* group = row->GetComponent<lb::CanvasGroup>()) lb::UiTween::Fade(group, 1, kRowFadeTime);
    co_await lb::WaitSeconds(kRowInterval);
  }
  co_await lb::WaitSeconds(kRowInterval);
  if (!btnOK.IsEmpty()) btnOK->Owner().SetActive(true);
}

void RewardPopupUI::Credit(const ItemRewarded& r) {
  CoinSystem* wallet = CoinSystem::Instance().TryGet();
  // Throws without a wallet, so CreditRest stops and keeps the reward armed instead of counting it
  // as paid. The amount's type is left open because gold and chests pass a BigNumber, gems and
  // energy the result of ToInt.
  auto pay = [wallet](Currency c, auto amount) {
    if (!wallet) throw std::runtime_error("no wallet to credit");
    wallet->ChangeMoney(c, amount);
  };
  switch (r.itemType) {
    case ItemType::GOLDSMALL:
    case ItemType::GOLDNORMAL:
    case ItemType::GOLDBIG: return pay(Currency::GOLD, r.v);
    case ItemType::GEMSMALL:
    case ItemType::GEMNORMAL:
    case ItemType::GEMBIG: return pay(Currency::GEM, r.v.ToInt());
    case ItemType::ENERGYSMALL:
    case ItemType::ENERGYNORMAL:
    case ItemType::ENERGYBIG: return pay(Currency::ENERGY, r.v.ToInt());
    case ItemType::CHESTWOOD: return pay(Currency::CHESTWOOD, r.v);
    case ItemType::CHESTIRON: return pay(Currency::CHESTIRON, r.v);
    case ItemType::CHESTGOLD: return pay(Currency::CHESTGOLD, r.v);
    case ItemType::BOOSTER_GOLD_BAG:
    case ItemType::BOOSTER_AUTO_TAP:
    case ItemType::BOOSTER_SPEED_UP:
    case ItemType::BOOSTER_FRENZY_5M: return links.AddStoreTime(r.itemType, r.v.ToInt());
    default: break;
  }
  HeroName hero = CardHero(r.itemType);
  if (hero == HeroName::NULL_) return;  // shown only
  PersistantHeroCardData& cards = RuntimeStorage::persistantHeroCardData();
  cards.AddCard(hero, r.v.ToInt());
  // Saved right after each card reward, before a later reward in the list can fail.
  cards.SavingData();
}

bool RewardPopupUI::CreditRest() {
  try {
    while (credited_ < claim_.size()) {
      Credit(claim_[credited_]);
      // Counted only after Credit has returned. If the second of three rewards throws, credited_
      // stays 1 and the next try starts with that second reward, not the first.
      ++credited_;
    }
  } catch (const std::exception& e) {
    lb::Log::Error(std::string("reward claim failed: ") + e.what());
    return false;
  }
  armed_ = false;
  claim_.clear();
  credited_ = 0;
  return true;
}

void RewardPopupUI::Claim() {
  PlayClick();
  if (!armed_) return Close();
  if (!CreditRest()) return;
  const bool daily = isDaily;
  Close();
  if (daily) links.ShowDailyLogin();
  ShowNextWaiting();
}

void RewardPopupUI::HidePopup() {
  // Closed by the stack itself (the top popup closed for another, every
  // popup closed at once): what is shown is credited all the same.
  const bool paid = armed_ && CreditRest();
  links.ClearOfflinePopupFlag();
  PopupUIComponent::HidePopup();
  // When Claim has already credited and disarmed the list, paid is false, so a hide that follows a
  // claim neither pays nor opens anything a second time.
  if (paid) {
    // Read before ShowNextWaiting, whose Begin overwrites isDaily according to the next title.
    if (isDaily) links.ShowDailyLogin();
    ShowNextWaiting();
  }
}

void RewardPopupUI::TurnoffPopup() {
  // The back key and a tap beside the popup end here too: what is shown is
  // paid for, so it is credited on every way out.
  if (armed_) return Claim();
  Close();
}

void RewardPopupUI::Close() {
  // Failures are logged here, so Claim still goes on to the daily login and the next fill.
  try {
    links.ClearOfflinePopupFlag();
    for (lb::Ref<lb::SceneObject>& row : rewardsTemps)
      if (!row.IsEmpty()) lb::Destroy(&row.Get());
    rewardsTemps.clear();
    // The base version by name: a plain TurnoffPopup() would call the override above, which calls
    // Close again without end.
    PopupUIComponent::TurnoffPopup();
  } catch (const std::exception& e) {
    lb::Log::Error(std::string("reward popup close failed: ") + e.what());
  }
}

void RewardPopupUI::ShowNextWaiting() {
  if (waiting_.empty()) return;
  // Taken out of the queue first; CreditRest has cleared armed_, so OnInitMulti shows this fill
  // rather than queueing it again. The popup is reopened before it is filled because StartShow
  // runs the reveal only on an active one.
  Fill next = std::move(waiting_.front());
  waiting_.pop_front();
  // Reopens the closing popup (its close is cancelled) for the next rewards.
  if (BackgroundPopup* bg = BackgroundPopup::Instance().TryGet()) bg->ShowPopup<RewardPopupUI>(popupType);
  OnInitMulti(next.title, std::move(next.rewards));
}
