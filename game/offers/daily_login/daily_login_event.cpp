/*
 * Drives the open popup and its cells. InitData finds the calendar and rebuilds: the statuses are
 * loaded first, then every cell is filled and picks its bottom part from the popup's statusJson,
 * which all cells share. A claim travels from the cell's button to the popup, which checks it,
 * marks the day, pays and saves. The date rules themselves come from DailyLoginCalendar.
 */
#include "game/offers/daily_login/daily_login_event.h"

#include <algorithm>

#include "engine/platform/local_clock.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/prefs/current_time_static.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/offers/daily_login/daily_login_calendar.h"

namespace {
constexpr lb::Vec2 kSizeGem{130, 130};
constexpr lb::Vec2 kSizeCrystal{140, 140};
constexpr lb::Vec2 kSizeChest{160, 160};
constexpr lb::Vec2 kSizeHero{160, 160};
constexpr float kEulGem = -17.25f;

void SetText(const lb::Ref<lb::Text>& t, const std::string& s) {
  if (lb::Text* x = t.TryGet()) x->SetText(s);
}
}  // namespace

// ---- a day cell ----

std::string DailyLoginItem::SpriteOf(TypeReward kind, const std::string& authored) {
  // A picture named in the calendar wins. Gems, crystals and chests have no picture of their own
  // here, so they depend on that name.
  if (!authored.empty()) return authored;
  switch (kind) {
    case TypeReward::ARCHER_CARD: return "hero_icon_archer_0";
    case TypeReward::ASSASSIN_CARD: return "hero_icon_assassin_0";
    case TypeReward::ZEUS_HERO: return "hero_icon_zeus_0";
    default: return "";
  }
}

// ARCHER_CARD is shown as "ARCHER CARD".
std::string DailyLoginItem::NameOf(TypeReward kind) {
  std::string name(kTypeRewardNames.Name(kind));
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

void DailyLoginItem::Init(const DataLogin& d, int dayIndex) {
  data = d;
  index = dayIndex;
  reward = d.typeReward;
  lb::Image* icon = hero_ico.TryGet();
  // All kinds write to the same icon and name, so the last one that is not NONE is what the cell
  // shows. For GEM then CRYSTAL that is the crystal at 140 by 140.
  for (size_t i = 0; i < reward.size(); ++i) {
    TypeReward kind = reward[i];
    if (kind == TypeReward::NONE) continue;
    SetText(name_part, NameOf(kind));
    if (!icon) continue;
    icon->sprite = SpriteOf(kind, i < d.spriteReward.size() ? d.spriteReward[i] : "");
    lb::RectTransform& rect = lb::RectOf(icon->Owner());
    lb::SceneObject& o = icon->Owner();
    // Clears the tilt that a gem may have left, either from an earlier kind in this loop or from
    // an earlier Init.
    o.SetLocalRotation(0);
    switch (kind) {
      case TypeReward::GEM: rect.SetSizeDelta(kSizeGem); o.SetLocalRotation(kEulGem); break;
      case TypeReward::CRYSTAL: rect.SetSizeDelta(kSizeCrystal); break;
      case TypeReward::RARE_CHEST:
      case TypeReward::EPIC_CHEST: rect.SetSizeDelta(kSizeChest); break;
      default: rect.SetSizeDelta(kSizeHero); break;
    }
  }
  SetText(hero_part, "X" + std::to_string(d.value));
  // Has to come after index is set, because Status() uses it to look up the day in the popup's
  // statuses.
  LoadData();
}

Daily DailyLoginItem::Status() const {
  const DailyLoginEvent* e = owner.TryGet();
  if (!e || index < 0 || index >= e->statusJson.Count()) return Daily::Null;
  return e->statusJson.GetSatus(index);
}

void DailyLoginItem::LoadData() {
  switch (Status()) {
    case Daily::Claimed: ShowClaimed(); break;
    case Daily::Claim: ShowClaim(); break;
    case Daily::Countdown: ShowCD(); break;
    case Daily::Null: DisableShow(); break;
  }
}

// A cell filled while hidden got no running countdown, so it is started here once the cell is
// shown.
void DailyLoginItem::OnShow() {
  if (owner && Status() == Daily::Countdown) ShowCD();
}

void DailyLoginItem::ShowCD() {
  // Counted against the clock, not by steps, so reopening the popup or a
  // moved clock never makes the countdown run fast or slow.
  if (countdown_.IsRunning()) StopRoutine(countdown_);
  EnableTabButton(1);
  // The countdown part is already switched on at this point; only the routine waits for OnShow
  // when the cell is inactive.
  if (!Owner().ActiveInHierarchy()) return;
  countdown_ = StartRoutine(CountDown(DailyLoginCalendar::NextMidnight()));
}

lb::Routine DailyLoginItem::CountDown(int64_t endSecond) {
  while (true) {
    second_cd = endSecond - CurrentTimeStatic::CurrentTimeInSecond();
    if (second_cd <= 0) {
      // Only the visible part changes; the stored status stays Countdown. The claim still goes
      // through, since CanClaim looks at flags and dates.
      ShowClaim();
      co_return;
    }
    SetText(time_cd, StaticVariable::ConverSecondToHour2(static_cast<int>(second_cd)));
    co_await WaitForSecondCache::WAIT_TIME_ONE;
  }
}

void DailyLoginItem::EnableTabButton(int which) {
  // Any number outside 0 to 2 hides all three parts, which is how DisableShow works with -1.
  for (int i = 0; i < 3; ++i)
    if (lb::SceneObject* o = bot[i].TryGet()) o->SetActive(i == which);
}

void DailyLoginItem::ButtonClaim() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
  if (DailyLoginEvent* e = owner.TryGet()) e->Claim(index);
}

// ---- the popup ----

void DailyLoginEvent::InitData() {
  if (!dataLogins) dataLogins = DataLoginStatic::Find();
  if (!dataLogins) return;
  // Once today's claim is made, reopening keeps the cells as they are. Until then each opening
  // rebuilds them, which also picks up a new date.
  if (CurrentTimeStatic::DayClaimed() < CurrentTimeStatic::CurrenTimeInDay() || !isInit) Rebuild();
}

void DailyLoginEvent::Rebuild() {
  isInit = true;
  // Must run before the cells are filled, as each Init reads its status from statusJson.
  GetDayEvent();
  int n = std::min<int>(static_cast<int>(items.size()), dataLogins->Count());
  for (int i = 0; i < n; ++i)
    if (DailyLoginItem* cell = items[static_cast<size_t>(i)].TryGet()) cell->Init(dataLogins->GetData(i), i);
}

void DailyLoginEvent::GetDayEvent() {
  // Asked before ReadSaved, which writes the key itself. On a first opening the authored statuses
  // are shown as they are, without a walk.
  bool fresh = !StaticVariable::HasPlayerPref(StaticVariable::dailyloginDayStatus);
  statusJson = DailyLoginCalendar::ReadSaved(*dataLogins);
  if (!fresh)
    DailyLoginCalendar::Walk(statusJson, CurrentTimeStatic::DayClaimed(), CurrentTimeStatic::CurrenTimeInDay());
  status = statusJson.ToJson();
}

bool DailyLoginEvent::Claim(int index) {
  int today = CurrentTimeStatic::CurrenTimeInDay();
  if (!dataLogins || index >= dataLogins->Count() ||
      !DailyLoginCalendar::CanClaim(statusJson, index, CurrentTimeStatic::DayClaimed(), today)) {
    if (dataLogins) Rebuild();
    return false;
  }
  statusJson.items[static_cast<size_t>(index)].isClaim = true;
  statusJson.SetStatus(index, Daily::Claimed);
  // The flag and the date are both set before anything is paid, so a repeated call for this day
  // already fails CanClaim.
  CurrentTimeStatic::SetDayClaimed(today);
  if (DailyLoginItem* cell = items[static_cast<size_t>(index)].TryGet()) cell->ShowClaimed();
  DailyLoginCalendar::Credit(dataLogins->GetData(index));
  DailyLoginCalendar::Save(statusJson);
  status = statusJson.ToJson();
  return true;
}

void DailyLoginEvent::OnHide() {
  // Before the first Rebuild statusJson is still empty, and saving it would overwrite the player's
  // stored statuses.
  if (isInit) {
    status = statusJson.ToJson();
    DailyLoginCalendar::Save(statusJson);
  }
  PopupUIComponent::OnHide();
}
