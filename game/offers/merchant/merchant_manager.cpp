/*
 * Turns merchant grants into timed boosters. A grant is converted to seconds, written to the saved
 * record, then added to the table of running boosters, where a first start also switches the
 * booster's effect on and makes its badge. One shared countdown routine takes a second off each
 * step and switches an effect off when its time runs out. At creation the record is loaded and
 * checked against the clock; the table is rebuilt from it later, once the battle is ready. The
 * record holds what survives a restart, while the table answers what is running now.
 */
#include "game/offers/merchant/merchant_manager.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/offers/merchant/booster_icons.h"

void BoosterRunningUI::SetIcon(const std::string& sprite) {
  if (lb::Image* icon = rImageIcon.TryGet()) icon->sprite = sprite;
}

// Only the label is held at zero; the field keeps the number as given, which the countdown tests
// for the end.
void BoosterRunningUI::SetTime(int seconds) {
  time = seconds;
  if (lb::Text* label = tmeshTime.TryGet()) label->SetText(StaticVariable::ConverSecondToMinutes(std::max(seconds, 0)));
}

namespace {
// Can be null, so callers test it; without a record a grant still runs its booster but nothing is
// kept.
MerchantRuntimeDataPersistent* Record() { return MerchantRecords::merchantRuntimeDataPersistent().get(); }

// Hidden children are left out, so a badge switched off at its end frees its place in the column
// at once.
int ActiveChildren(const lb::SceneObject& o) {
  int n = 0;
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (o.Child(i)->ActiveSelf()) ++n;
  return n;
}
}  // namespace

// ---- creation and start ----

void MerchantManager::OnCreate() {
  Singleton<MerchantManager>::OnCreate();
  if (!merchantStaticData) merchantStaticData = MerchantStaticDatas::Find();
  // An empty catalogue stands in when none is found, so the reference getter in the header has
  // something to dereference after creation.
  if (!merchantStaticData) merchantStaticData = std::make_shared<const MerchantStaticDatas>();
  MerchantRuntimeDataPersistent& record = MerchantRecords::LoadDataUserMerchant();
  record.CheckResetAllMerchantItem();
  // A clock set back below the last stamp ends every booster before the kit
  // is looked at: an entry's end would otherwise lie ahead of the clock and
  // read as a kit still running, which both grants it and quiets the guard.
  record.merchantRuntimeData.CheckHackTime();
  InitFAK();
}

void MerchantManager::InitFAK() {
  MerchantBuyed fak = GetMerchantBuyed(MerchantItem::FAK);
  usedTimeFAK = fak.getTimeSecond();
  // No seconds left means no kit to restore, and the record is not stamped here.
  if (usedTimeFAK <= 0) return;
  if (links.firstAidInit) links.firstAidInit(fak.buyedTime);
  // Stamps the record, so a kit still running is not taken for a clock
  // set back.
  DoMerchantFAK(0, 0);
}

void MerchantManager::OnStart() { StartRoutine(StartUp()); }

lb::Routine MerchantManager::StartUp() {
  co_await WaitForSecondCache::GetWFSCache(0.2f);
  // An unbound link counts as ready; otherwise the start would wait forever in a scene without a
  // battle.
  auto battleUp = [this] { return !links.battleReady || links.battleReady(); };
  co_await lb::WaitUntil(battleUp);
  MerchantRuntimeDataPersistent* record = Record();
  if (record) record->merchantRuntimeData.CheckHackTime();
  // The table is rebuilt from the record alone. A booster granted during the wait is already in
  // the record, and without the clear its seconds would be added twice.
  boosters.clear();
  boostersMade = true;
  if (record) {
    auto& list = record->merchantRuntimeData.merchantBuyedTime;
    // Entries whose time is over give no seconds and are dropped by AddBoosterToCircle.
    for (size_t i = 0; i < list.size(); ++i) AddBoosterToCircle(list[i].merchantItem, list[i].getTimeSecond());
  }
  isInit = true;
}

// ---- queries ----

bool MerchantManager::CheckBoosterRunning(MerchantItem item) const {
  // Asks the table, not the record: a saved booster reads as not running until StartUp has
  // restored it.
  for (const auto& [kind, badge] : boosters)
    if (kind == item) return badge.time > 0;
  return false;
}

// Video units are sold first, then gem units. With 1 video and 3 gem units a day, 0 bought gives
// VIDEO, 1 to 3 give GEM and 4 gives NONE.
Currency MerchantManager::GetCurrentcyOfMerchantItemWhenBuy(MerchantItem item) const {
  MerChantStaticItem row = GetMerChantStaticData(item);
  int bought = GetMerchantBuyed(item).buyedTime;
  int video = row.GetMaximumBuyTotalByCurrency(Currency::VIDEO);
  if (bought < video) return Currency::VIDEO;
  if (bought < video + row.GetMaximumBuyTotalByCurrency(Currency::GEM)) return Currency::GEM;
  return Currency::NONE;
}

bool MerchantManager::CheckSoldOut(MerchantItem item) const {
  MerChantStaticItem row = GetMerChantStaticData(item);
  return GetMerchantBuyed(item).buyedTime >=
         row.GetMaximumBuyTotalByCurrency(Currency::GEM) + row.GetMaximumBuyTotalByCurrency(Currency::VIDEO);
}

bool MerchantManager::CheckSoldOutVideo(MerchantItem item) const {
  return GetMerchantBuyed(item).buyedTime >= GetMerChantStaticData(item).GetMaximumBuyTotalByCurrency(Currency::VIDEO);
}

int MerchantManager::GetStoreTime(MerchantItem item) const { return GetMerchantBuyed(item).storeTime; }

bool MerchantManager::CheckStoreTimeExits() const {
  for (MerchantItem item : {MerchantItem::GOLD_BAG, MerchantItem::AUTO_TAP, MerchantItem::AUTO_SKILL,
                            MerchantItem::FRENZY, MerchantItem::SPEED_UP})
    if (GetStoreTime(item) > 0) return true;
  return false;
}

// Returns a copy, so changes to it do not reach the record; code that writes goes through Find on
// the record instead.
MerchantBuyed MerchantManager::GetMerchantBuyed(MerchantItem item) const {
  const MerchantRuntimeDataPersistent* record = Record();
  return record ? record->GetMerchantBuyedByItem(item) : MerchantBuyed();
}

MerChantStaticItem MerchantManager::GetMerChantStaticData(MerchantItem item) const {
  return merchantStaticData ? merchantStaticData->GetMerChantStaticData(item) : MerChantStaticItem{};
}

std::vector<MerchantItem> MerchantManager::GetMerchantUnlock() const {
  // Without a stage link the stage counts as 0, so only kinds with an unlock stage of 0 or less
  // come back.
  int stage = links.stageCurrent ? links.stageCurrent() : 0;
  std::vector<MerchantItem> out;
  for (MerchantItem item : {MerchantItem::AUTO_TAP, MerchantItem::GOLD_BAG, MerchantItem::SPEED_UP})
    if (stage >= GetMerChantStaticData(item).stageUnlock) out.push_back(item);
  return out;
}

// ---- grants ----

int MerchantManager::GrantSeconds(MerchantItem item, int timeBuy, int rewardTime, int bonusSecond) const {
  int units = GetMerChantStaticData(item).usedTime * (timeBuy + rewardTime);
  // Kits take neither the artifacts' bonus nor bonus seconds.
  if (item == MerchantItem::FAK) return units;
  // The artifacts lengthen the units only; bonus seconds are added afterwards unchanged. With 600
  // seconds a unit, 1 bought, 1 given, a duration bonus of 0.25 and 30 bonus seconds: 1.25 * 1200
  // = 1500, plus 30 is 1530. A fraction of a second is dropped.
  float withBonus = (1.0f + FormulaSources::Artifact().merchant_duration) * static_cast<float>(units);
  return bonusSecond + static_cast<int>(withBonus);
}

void MerchantManager::Grant(MerchantItem item, int timeBuy, int rewardTime, int bonusSecond) {
  // One step for each purchase, however many units it holds; gifts and stored units pass timeBuy 0
  // and make none.
  if (timeBuy > 0) MerchantLinks::Call(links.reportMerchantPurchase);
  int seconds = GrantSeconds(item, timeBuy, rewardTime, bonusSecond);
  // The record gets only the bought units as a count, but the seconds of bought and given units
  // together.
  if (MerchantRuntimeDataPersistent* record = Record()) record->UpdateMerchentItemDataWhenBuy(item, timeBuy, seconds);
  AddBoosterToCircle(item, seconds);
  if ((item == MerchantItem::GOLD_BAG || item == MerchantItem::AUTO_TAP) && links.shortcutAnim) links.shortcutAnim(item);
}

void MerchantManager::DoMerchantGoldBag(Currency, int timeBuy, int rewardTime, int bonusSecond) {
  Grant(MerchantItem::GOLD_BAG, timeBuy, rewardTime, bonusSecond);
}
void MerchantManager::DoMerchantAutoTap(Currency, int timeBuy, int rewardTime, int bonusSecond) {
  Grant(MerchantItem::AUTO_TAP, timeBuy, rewardTime, bonusSecond);
}
void MerchantManager::DoMerchantSpeedUp(Currency, int timeBuy, int rewardTime, int bonusSecond) {
  Grant(MerchantItem::SPEED_UP, timeBuy, rewardTime, bonusSecond);
}
void MerchantManager::DoMerchantFrenzy(Currency, int timeBuy, int rewardTime, int bonusSecond) {
  Grant(MerchantItem::FRENZY, timeBuy, rewardTime, bonusSecond);
}
void MerchantManager::DoMerchantAutoSkill(Currency, int timeBuy, int rewardTime, int bonusSecond) {
  Grant(MerchantItem::AUTO_SKILL, timeBuy, rewardTime, bonusSecond);
}
void MerchantManager::DoMerchantSkipAdsMysteryBox(Currency, int timeBuy, int rewardTime, int bonusSecond) {
  Grant(MerchantItem::SKIP_ADS_MYSTERYBOX, timeBuy, rewardTime, bonusSecond);
}

// With 0 and 0, as InitFAK calls it, the seconds are 0: the record is updated, but
// AddBoosterToCircle returns at once and no kit is stacked.
void MerchantManager::DoMerchantFAK(int timeBuy, int rewardTime) {
  int seconds = GrantSeconds(MerchantItem::FAK, timeBuy, rewardTime, 0);
  if (MerchantRuntimeDataPersistent* record = Record())
    record->UpdateMerchentItemDataWhenBuy(MerchantItem::FAK, timeBuy, seconds);
  AddBoosterToCircle(MerchantItem::FAK, seconds);
}

// The seconds go in as they are, without the artifacts' bonus, the achievement step or the
// shortcut animation.
void MerchantManager::AddFreeTimeForBooster(MerchantItem item, int second) {
  if (MerchantRuntimeDataPersistent* record = Record()) record->UpdateMerchentItemDataWhenBuy(item, 0, second);
  AddBoosterToCircle(item, second);
}

void MerchantManager::AddStoreTime(MerchantItem item, int time) {
  MerchantRuntimeDataPersistent* record = Record();
  if (!record) return;
  // Only kinds the record holds keep stored units.
  if (MerchantBuyed* entry = record->merchantRuntimeData.Find(item)) entry->AddStoreTime(time);
  MerchantLinks::Call(links.pushNotiMerchant);
  record->Save();
}

void MerchantManager::RequestPopupBuyMerchantItem(MerchantItem item, bool isForTut, bool isOpenForShotcut) {
  if (links.requestPopupBuy) links.requestPopupBuy(item, isForTut, isOpenForShotcut);
}

void MerchantManager::CheckUnlockMerchantSkill() { MerchantLinks::Call(links.checkUnlockMerchantSkill); }

void MerchantManager::SaveWithProgress() {
  MerchantRuntimeDataPersistent* record = Record();
  if (!record || !record->isSaveMerchant()) return;
  // The stamp has to come before the save, or the file would keep the previous one.
  record->merchantRuntimeData.SaveLastTime();
  record->Save();
}

// ---- running boosters ----

BoosterRunningUI* MerchantManager::Running(MerchantItem item) {
  // The pointer leads into the vector and is good only until an entry is added or erased.
  for (auto& [kind, badge] : boosters)
    if (kind == item) return &badge;
  return nullptr;
}

void MerchantManager::SwitchEffect(MerchantItem item, bool on) {
  switch (item) {
    case MerchantItem::GOLD_BAG: links.Switch(links.goldBag, on); return;
    case MerchantItem::AUTO_TAP: links.Switch(links.autoTap, on); return;
    case MerchantItem::SPEED_UP: links.Switch(links.speedUp, on); return;
    // Kits stack, so this link pair adds or removes one instead of setting a state.
    case MerchantItem::FAK: MerchantLinks::Call(on ? links.firstAidAdd : links.firstAidRemove); return;
    // Frenzy and auto skill end by themselves: the skill buttons ask
    // CheckBoosterRunning.
    case MerchantItem::FRENZY:
      if (on) MerchantLinks::Call(links.frenzyOn);
      return;
    default: return;
  }
}

void MerchantManager::PlaceBadge(BoosterRunningUI& badge) {
  lb::SceneObject* o = badge.gobBoosterItem.TryGet();
  lb::SceneObject* right = gobParentBoosterRight.TryGet();
  lb::SceneObject* left = gobParentBoosterLeft.TryGet();
  if (!o || !right) return;
  // The badge itself is not counted, so placing it again gives the same answer. With four other
  // badges showing it goes left; as one of four it sees three others and stays right. Without a
  // left column it stays right as well.
  int others = ActiveChildren(*right) - (o->Parent() == right && o->ActiveSelf() ? 1 : 0);
  lb::SceneObject* column = others < kRightColumnBadges || !left ? right : left;
  if (o->Parent() != column) o->SetParent(column, false);
}

void MerchantManager::AddBoosterToCircle(MerchantItem item, int time) {
  if (time <= 0) return;
  boostersMade = true;
  BoosterRunningUI* badge = Running(item);
  if (badge) {
    // Extending a running booster leaves its effect as it is, except that another kit adds a
    // stack.
    if (item == MerchantItem::FAK) MerchantLinks::Call(links.firstAidAdd);
    // Only the number grows here; the label follows at the next countdown step.
    badge->time += time;
  } else {
    if (item != MerchantItem::AUTO_SKILL) SwitchEffect(item, true);
    BoosterRunningUI made;
    // Without a recipe or a right column the entry is still made, so the booster counts down and
    // ends normally with no badge.
    if (makeBadge && gobParentBoosterRight.TryGet()) {
      made = makeBadge(*gobParentBoosterRight);
      PlaceBadge(made);
      made.SetIcon(BoosterIcons::SpriteOf(item));
    }
    made.SetTime(time);
    boosters.emplace_back(item, made);
    // Taken after the insertion, which may move the vector's entries.
    badge = &boosters.back().second;
    // Comes after the insertion, so that CheckBoosterRunning already says yes when the auto-cast
    // starts.
    if (item == MerchantItem::AUTO_SKILL) MerchantLinks::Call(links.autoSkillOn);
  }
  if (lb::SceneObject* o = badge->gobBoosterItem.TryGet(); o && !o->ActiveSelf()) {
    o->SetActive(true);
    PlaceBadge(*badge);
  }
  // One routine serves the whole table; a second one would make each second count twice.
  if (!isRunning) StartRoutine(CountDown());
}

lb::Routine MerchantManager::CountDown() {
  if (!boosters.empty()) isRunning = true;
  while (true) {
    // Seen one step after the last booster ended. A booster started in that second finds isRunning
    // still true and is carried on by this same routine.
    if (boosters.empty()) {
      isRunning = false;
      co_return;
    }
    for (size_t i = 0; i < boosters.size(); ++i) {
      BoosterRunningUI& badge = boosters[i].second;
      if (badge.time <= 0) continue;
      badge.SetTime(badge.time - 1);
      if (badge.time > 0) continue;
      // One ends per step; the walk stops there.
      MerchantItem ended = boosters[i].first;
      if (lb::SceneObject* o = badge.gobBoosterItem.TryGet()) {
        o->SetActive(false);
        Destroy(o);  // the next start of the kind makes a new badge
      }
      // The entry is still in the table here but its time is 0, so an effect that asks
      // CheckBoosterRunning already gets no. The kind was copied because erasing ends the badge
      // reference.
      SwitchEffect(ended, false);
      boosters.erase(boosters.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
    co_await WaitForSecondCache::WAIT_TIME_ONE;
  }
}
