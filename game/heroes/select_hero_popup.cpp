/*
 * Fills the select-hero popup with buttons for bought and locked heroes, and runs the card on
 * which a hero is bought or sent to fight. SetUpHeroToUI rebuilds the buttons at each showing and
 * gives them the popup's links and the shared card. A press goes through ShowHeroInfoPopup, which
 * sets the card's mode and its `heroDataCurrent` before the card opens, because
 * HeroInfoPopup::OnShow reads that hero for the stars and stats. While open, the card follows gold
 * changes to keep its buy button current.
 */
#include "game/heroes/select_hero_popup.h"

#include <cmath>
#include <cstdio>

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "game/battle/heroes/hero_data.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/convert_point.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/hero_ui_elem.h"

namespace {
constexpr const char* kDailyLoginDay = "dailylogin_Day";
constexpr int kVampireOfferStage = 100;

// A kind without an entry in the name table is shown as its number instead of failing.
std::string KindName(HeroName kind) {
  if (kHeroNames.Has(kind)) return std::string(kHeroNames.Name(kind));
  return std::to_string(static_cast<int>(kind));
}

// The price depends on the number of slots in use by the manager's count, not on the hero: a
// `slotCount` of 3 asks for the price of number 4. Without a manager it is the price of number 1.
BigNumber NextHeroPrice() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  return Formulas::CoinBuyAddHero((manager ? manager->slotCount : 0) + 1);
}

// GetHeroSlotFree returns -1 when nothing is free. A missing manager or missing slot positions
// also count as no free slot, which keeps the buy and hire buttons hidden.
bool SlotFree() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  return manager && !manager->convert.IsEmpty() && manager->convert->GetHeroSlotFree() != -1;
}

void SetActive(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* obj = o.TryGet()) obj->SetActive(on);
}

void SetText(const lb::Ref<lb::Text>& t, std::string value) {
  if (lb::Text* text = t.TryGet()) text->SetText(std::move(value));
}

// The live children of an object (destruction waits for the frame's end).
std::vector<lb::SceneObject*> LiveChildren(const lb::SceneObject* parent) {
  std::vector<lb::SceneObject*> out;
  if (!parent) return out;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (lb::SceneObject* c = parent->Child(i); c && !c->IsDestroying()) out.push_back(c);
  return out;
}

// Destruction waits for the end of the frame, so the object is switched off first to vanish at
// once. `o` must not be null.
void DestroyNow(lb::SceneObject* o) {
  o->SetActive(false);
  lb::Destroy(o);
}
}  // namespace

// ---- One hero button ------------------------------------------------------

HeroName PrestigeHeroItem::Kind() const { return heroData ? heroData->heroName : HeroName::NULL_; }

// Besides filling the widgets, this keeps the plain values in `data`, from which the card is
// filled on a later press. The stage lock compares with the highest stage reached: for an unlock
// level of 50, a player at 49 sees "Stage 50" and a dead button, and at 50 the lock is gone. A
// button without hero data gets an unlock level of 0.
void PrestigeHeroItem::SetupHeroButton(const std::string& _name, const std::string& _iconTex, int _star,
                                       HeroInfoPopup* _heroInfoPopup, std::shared_ptr<const HeroData> _heroData) {
  SetName(_name);
  SetIcon(_iconTex);
  SetStar(_star);
  data = {_name, _iconTex, _star};
  heroInfoPopup = lb::Ref<HeroInfoPopup>(_heroInfoPopup);
  heroData = std::move(_heroData);
  const int unlock = heroData ? heroData->levelUnlock : 0;
  const bool locked = StaticVariable::GetPlayerPref(StaticVariable::MAX_STAGE) < unlock;
  SetActive(gobLockByStage, locked);
  if (locked) SetText(tmpLevelUnlock, "Stage " + std::to_string(unlock));
  if (lb::Button* b = button.TryGet()) b->interactable = !locked;
}

void PrestigeHeroItem::SetName(const std::string& value) { SetText(name, value); }

void PrestigeHeroItem::SetIcon(const std::string& texture) {
  if (lb::RawImage* i = icon.TryGet()) i->texture = texture;
}

void PrestigeHeroItem::SetStar(int star) {
  if (StarSetup* s = starSetup.TryGet()) s->SetupStar(star);
}

// Only type 0 reaches the checks for special heroes below; types 1 and 2 leave early and unknown
// types do nothing.
void PrestigeHeroItem::ShowHeroInfoPopup(int type) {
  switch (type) {
    case 2:
      ShowPopupEquip();
      return;
    case 1:
      ShowPopupBuy();
      return;
    case 0: break;
    default: return;
  }
  const HeroName kind = Kind();
  if (kind == HeroName::ZEUS && StaticVariable::GetPlayerPref(kDailyLoginDay) == 0) {
    BuyZeusError();
    return;
  }
  // Until the starter pack is bought, Vampire cannot be bought from here. Before the first
  // prestige, stage 100 still gives the notice and stage 101 opens the pack; after a prestige the
  // pack opens at any stage.
  if (kind == HeroName::VAMPIRE && StaticVariable::GetPlayerPref(StaticVariable::buyStarterPack) != 1) {
    const int stage = HeroTabLinks::Of(links).StageNow();
    if (StaticVariable::prestigeCount() != 0 || stage > kVampireOfferStage) {
      HeroTabLinks::Of(links).ShowStarterPack();
    } else {
      HeroHireTexts::ShowVampireNotice();
    }
    return;
  }
  // ShowPopupBuy puts the card into information mode, so ShowBuyMode has to come after it or its
  // buttons would be hidden again. Type 1 stops at that information mode.
  ShowPopupBuy();
  if (HeroInfoPopup* card = heroInfoPopup.TryGet()) card->ShowBuyMode();
}

HeroInfoPopup* PrestigeHeroItem::ShowCard() {
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  return popups ? popups->ShowPopup<HeroInfoPopup>(PopupType::HERO_INFO_POPUP) : nullptr;
}

void PrestigeHeroItem::ShowPopupBuy() {
  HeroInfoPopup* card = heroInfoPopup.TryGet();
  if (!card) return;
  // The mode and the hero are set before ShowCard, since the card reads `heroDataCurrent` as it
  // opens.
  card->ShowInfoMode();
  SetupForHeroInfoPopup();
  ShowCard();
}

void PrestigeHeroItem::ShowPopupEquip() {
  HeroInfoPopup* card = heroInfoPopup.TryGet();
  if (!card) return;
  card->ShowHireMode();
  SetupForHeroEquipPopup();
  ShowCard();
  if (lb::Ref<HeroManager> manager = HeroManager::Instance()) manager->EquipHero(Kind());
}

void PrestigeHeroItem::BuyZeusError() { HeroHireTexts::ShowZeusNotice(HeroTabLinks::Of(links)); }

void PrestigeHeroItem::RemoveHeroFromBattle() {
  // The kind is copied before the button is destroyed, because the manager still needs it
  // afterwards.
  const HeroName kind = Kind();
  DestroyNow(&Owner());
  if (lb::Ref<HeroManager> manager = HeroManager::Instance()) manager->RemoveHeroFromBattle(kind);
}

void PrestigeHeroItem::SetupForHeroInfoPopup() {
  HeroInfoPopup* card = heroInfoPopup.TryGet();
  if (!card) return;
  SetText(card->nameHero, data.name);
  if (lb::RawImage* i = card->iconHero.TryGet()) i->texture = data.icon;
  // This is the assignment that matters most: on opening, SetInfo writes the name and picture
  // again from this hero. The two values set above remain only if it is null.
  card->heroDataCurrent = heroData;
}

void PrestigeHeroItem::SetupForHeroEquipPopup() { SetupForHeroInfoPopup(); }

// ---- The select-hero popup ------------------------------------------------

void SelectHeroPopup::OnShow() {
  PopupUIComponent::OnShow();
  SetUpHeroToUI();
}

// Works in three passes: clear out stale buttons, place the bought heroes in frames or in the
// available list, then append the locked kinds. Without a manager the old buttons are left
// untouched.
void SelectHeroPopup::SetUpHeroToUI() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  if (!manager) return;
  // The available list is emptied completely, while the frames below keep buttons that still fit.
  // LiveChildren returns a copy, so destroying during the loop is fine.
  for (lb::SceneObject* c : LiveChildren(availableList.TryGet())) DestroyNow(c);
  HeroInfoPopup* card = infoHeroPopup.TryGet();
  const auto& bought = manager->GetAllHeroBuyed();

  // A frame keeps its button only while that hero still fights from it.
  for (size_t slot = 0; slot < selectedList.size(); ++slot)
    for (lb::SceneObject* c : LiveChildren(selectedList[slot].TryGet())) {
      auto* item = c->GetComponent<PrestigeHeroItem>();
      // A child without a PrestigeHeroItem gets the end iterator, which makes `stays` false before
      // `item` is used. A hero moved from slot 2 to slot 0 loses its button in frame 2 here and
      // gets one in frame 0 in the next pass.
      auto it = item ? bought.find(item->Kind()) : bought.end();
      const bool stays = it != bought.end() && manager->CheckHeroBattle(item->Kind()) &&
                         it->second->slotIndex == static_cast<int>(slot);
      if (!stays) DestroyNow(c);
    }

  for (HeroName kind : manager->heroNames) {
    auto it = bought.find(kind);
    if (it == bought.end()) continue;
    const HeroDataStruct& record = *it->second;
    std::shared_ptr<const HeroData> data = manager->GetHeroDataFromHDD(kind);
    if (!data) continue;
    PrestigeHeroItem* item = nullptr;
    const int slot = record.slotIndex;
    // There are five frames, so a fighting hero needs a slot from 0 to 4. With any other slot it
    // is listed among the available heroes instead of indexing past the array.
    if (manager->CheckHeroBattle(kind) && slot >= 0 && slot < static_cast<int>(selectedList.size())) {
      lb::SceneObject* frame = selectedList[slot].TryGet();
      std::vector<lb::SceneObject*> inFrame = LiveChildren(frame);
      // A button that survived the clearing pass is reused and set up again, so changed stars or a
      // new lock state still reach it.
      if (!inFrame.empty()) item = inFrame.front()->GetComponent<PrestigeHeroItem>();
      else if (heroBuyedCombat && frame) item = heroBuyedCombat->Instantiate(frame)->GetComponent<PrestigeHeroItem>();
    } else if (heroBuyedFreeTime && availableList.TryGet()) {
      item = heroBuyedFreeTime->Instantiate(availableList.TryGet())->GetComponent<PrestigeHeroItem>();
    }
    if (!item) continue;
    // The item keeps a pointer to the popup's own member, not a copy, so the popup must live as
    // long as its buttons can be pressed.
    item->links = &links;
    item->Owner().SetActive(true);
    item->SetupHeroButton(KindName(kind), data->GetIconName(record.star), record.star, card, data);
  }

  if (availableHeroTemplate && availableList.TryGet())
    for (const std::shared_ptr<const HeroData>& data : manager->GetAllDataHeroLock()) {
      if (!data) continue;
      const HeroName kind = data->heroName;
      auto* item = availableHeroTemplate->Instantiate(availableList.TryGet())->GetComponent<PrestigeHeroItem>();
      if (!item) continue;
      item->links = &links;
      item->Owner().SetActive(true);
      const int star = RuntimeStorage::persistantHeroData().GetStarPrestigeHero(kind);
      item->SetupHeroButton(KindName(kind), data->GetIconName(star),
                            RuntimeStorage::persistantHeroData().CheckStarHeroPrestige(kind), card, data);
    }
}

// The start is 0.3 of the present scale, not a fixed size: a card at 1 grows from 0.3 to 1, and
// one caught at 0.5 is first set to 0.15.
void SelectHeroPopup::ShowHeroDetailInfo() {
  HeroInfoPopup* card = infoHeroPopup.TryGet();
  if (!card) return;
  lb::SceneObject& o = card->Owner();
  const lb::Vec2 s = o.LocalScale();
  o.SetLocalScale({0.3f * s.x, 0.3f * s.y});
  lb::Tween::Scale(&o, 1.0f, 0.5f);
}

// Bought heroes off the field are added before the locked kinds, so the first button may belong to
// either. The result is null when the list is empty.
lb::SceneObject* SelectHeroPopup::GetAvailHeroBtn() const {
  std::vector<lb::SceneObject*> live = LiveChildren(availableList.TryGet());
  return live.empty() ? nullptr : live.front();
}

// ---- The hero information card --------------------------------------------

int HeroInfoPopup::LevelOfHire(HeroName kind) {
  const HeroDataStruct* kept = RuntimeStorage::persistantHeroData().GetHeroStructBuyName(kind);
  // A kept record with a level of 0 or less counts as a new hero.
  return kept && kept->level > 0 ? kept->level : 1;
}

// A cooldown of 0.8 gives "1.25"; zero or a negative one gives "0.00" instead of dividing. A comma
// goes in wherever the digits still to come are a multiple of three: in "1234" that holds at index
// 1, giving "1,234". The buffer has room even for the smallest positive float, whose inverse has
// 45 digits.
std::string HeroInfoPopup::SpeedText(float attackCooldown) {
  const double v = attackCooldown > 0 ? 1.0 / attackCooldown : 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string digits(buf);
  const size_t dot = digits.find('.');
  std::string whole = digits.substr(0, dot), out;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out + digits.substr(dot);
}

void HeroInfoPopup::ShowInfoMode() {
  SetActive(cancelBtn, false);
  SetActive(closeBtn, true);
  if (lb::Button* b = buyBtn.TryGet()) b->Owner().SetActive(false);
  if (lb::Button* b = hireBtn.TryGet()) b->Owner().SetActive(false);
}

// With no free slot the buy button stays hidden and only cancel is left.
void HeroInfoPopup::ShowBuyMode() {
  SetActive(cancelBtn, true);
  SetActive(closeBtn, false);
  if (lb::Button* b = buyBtn.TryGet()) b->Owner().SetActive(SlotFree());
  if (lb::Button* b = hireBtn.TryGet()) b->Owner().SetActive(false);
}

void HeroInfoPopup::ShowHireMode() {
  SetActive(cancelBtn, true);
  SetActive(closeBtn, false);
  if (lb::Button* b = buyBtn.TryGet()) b->Owner().SetActive(false);
  if (lb::Button* b = hireBtn.TryGet()) b->Owner().SetActive(SlotFree());
}

void HeroInfoPopup::SetHeroConnect(HeroName kind) {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  if (manager) heroDataCurrent = manager->GetHeroDataByID(kind).heroData;
}

void HeroInfoPopup::OnShow() {
  PopupUIComponent::OnShow();
  SetText(buyCoinText, NextHeroPrice().ToString() + DefaultValue::GOLD_ICON);
  // SetStar must run before SetInfo, which uses `starNumber` for both the stats and the picture.
  SetStar();
  SetInfo();
  // BuyHero switches the button off, so each opening has to switch it on again.
  if (lb::Button* b = buyBtn.TryGet()) b->interactable = true;
  CheckEnoughCoin();
  // The check prevents a second subscription if the card is shown again without being hidden;
  // OnHide drops it.
  if (!goldListener_)
    goldListener_ = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &HeroInfoPopup::CheckEnoughCoin});
}

void HeroInfoPopup::OnHide() {
  goldListener_.Reset();
  PopupUIComponent::OnHide();
}

void HeroInfoPopup::SetStar() {
  starNumber = heroDataCurrent ? RuntimeStorage::persistantHeroData().GetStarPrestigeHero(heroDataCurrent->heroName) : 0;
  for (size_t i = 0; i < stars.size(); ++i)
    if (lb::RawImage* s = stars[i].TryGet())
      s->texture = static_cast<int>(i) < starNumber ? showStarTexture : hideStarTexture;
}

void HeroInfoPopup::SetInfo() {
  if (!heroDataCurrent) return;
  const HeroData& d = *heroDataCurrent;
  const int level = LevelOfHire(d.heroName);
  BigNumber hp, damage;
  Formulas::CalculateHeroInfo(level, hp, BigNumber(d.hpBase), damage, BigNumber(d.damageBase), starNumber);
  SetText(nameHero, KindName(d.heroName));
  SetText(hpText, hp.ToString());
  SetText(dmgtext, damage.ToString());
  SetText(speedText, SpeedText(d.timeAttackCooldown));
  SetText(quoteText, d.quote);
  if (lb::RawImage* i = iconHero.TryGet()) i->texture = d.GetIconName(starNumber);
}

// Runs at opening and on each gold change while the card is open. Gold equal to the price is
// enough, and a missing wallet counts as not enough.
void HeroInfoPopup::CheckEnoughCoin() {
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  canBuyHero = wallet && wallet->gold >= NextHeroPrice();
  if (canBuyHero) EnoughBuyHero();
  else NotEnoughBuyHero();
}

void HeroInfoPopup::EnoughBuyHero() {
  if (lb::Image* img = buyBtnImg.TryGet()) img->sprite = btnImgs[1];
  if (lb::Text* t = buyCoinText.TryGet()) t->color = lb::Color::White();
}

void HeroInfoPopup::NotEnoughBuyHero() {
  if (lb::Image* img = buyBtnImg.TryGet()) img->sprite = btnImgs[0];
  if (lb::Text* t = buyCoinText.TryGet()) t->color = DefaultValue::NOT_ENOUGH_COLOR;
}

void HeroInfoPopup::BuyHero() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  if (!canBuyHero || !manager || !wallet || !heroDataCurrent) return;
  // Switched off at once so that a second press cannot buy again before the card closes.
  if (lb::Button* b = buyBtn.TryGet()) b->interactable = false;
  // The price is taken before the hero is added, because it follows `slotCount` and could be that
  // of the next hero afterwards. The event comes last, so its listeners find the hero added and
  // the gold spent.
  const BigNumber price = NextHeroPrice();
  manager->AddHeroAction(*heroDataCurrent, 0);
  wallet->ChangeMoney(Currency::GOLD, -price);
  EventManager::CallEvent(GameEvent::BUY_HERO);
  links.HideAllPopups(*this);
  if (lb::RectTransform* r = _heroRect.TryGet()) lb::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

// Sends an already bought hero to fight, so no gold is taken and BUY_HERO is not raised.
void HeroInfoPopup::EquipHero() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  if (!manager || !heroDataCurrent) return;
  manager->MoveHeroToBattle(heroDataCurrent->heroName);
  links.HideAllPopups(*this);
  if (lb::RectTransform* r = _heroRect.TryGet()) lb::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

lb::SceneObject* HeroInfoPopup::GetBuyBtn() const {
  lb::Button* b = buyBtn.TryGet();
  return b ? &b->Owner() : nullptr;
}
