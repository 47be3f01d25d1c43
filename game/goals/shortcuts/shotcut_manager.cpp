/*
 * Decides which shortcut buttons hold the bar's limited places and which wear a red dot. Events,
 * polls and timers switch a dot through DotAndPlace, which stores the flag and then lets
 * ManagerShowIcon share out the places: dotted buttons come first, and unlocked ones without a dot
 * fill what is left. StartUp restores the unlocked shortcuts from the stored keys and starts the
 * routines that watch for boosters, energy and free chests. Presses go out through the links.
 */
#include "game/goals/shortcuts/shotcut_manager.h"

#include "engine/core/log.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/shop_records.h"

namespace {
using SV = StaticVariable;

constexpr Shotcut kFillOrder[] = {Shotcut::AUTO_TAP, Shotcut::GOLD_BAGS, Shotcut::SPIN};
// When room is needed the first plain button in this order goes. The chest is listed only here: it
// can give way but is never used to fill a place.
constexpr Shotcut kGiveWayOrder[] = {Shotcut::AUTO_TAP, Shotcut::GOLD_BAGS, Shotcut::SPIN, Shotcut::CHEST};

int Index(Shotcut s) { return static_cast<int>(s); }

void PlayClick() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
}
void PressButtonEvent(const char* id) {
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet()) a->SendEventPressButton(id, SCREENID::GAMEPLAY);
}
// Without an ads service the answer is no, so no dot promises a video that cannot play.
bool VideoReady() {
  VideoAdsServices* video = VideoAdsServices::Instance().TryGet();
  return video && video->isVideoAvailble();
}
}  // namespace

// ---- start ----

void ShotcutManager::OnStart() { StartRoutine(StartUp()); }

void ShotcutManager::OnDestroy() {
  // The listener goes first, so that no energy event reaches the manager while the base class
  // tears it down.
  energyListener_.Reset();
  Singleton<ShotcutManager>::OnDestroy();
}

lb::Routine ShotcutManager::StartUp() {
  imgDots.clear();
  // The stored keys, the links and the services are read one frame after the start, not during it.
  co_await lb::NextFrame();
  // A stored key means the shortcut was unlocked earlier. The isActive flags must be set before
  // the energy and chest checks below, since filling free places asks Unlocked.
  if (SV::HasPlayerPref(SV::SHOTCUT_GOLDBAG)) {
    StartRoutine(ShowAnimGoldBag());
    isActiveShotcutGoldBags = true;
    maxbuttonShow += 1;
  }
  if (SV::HasPlayerPref(SV::SHOTCUT_AUTOTAP)) {
    StartRoutine(ShowAnimAutoTap());
    isActiveShotcutAutotap = true;
    maxbuttonShow += 1;
  }
  if (SV::HasPlayerPref(SV::SHOTCUT_SPIN)) {
    maxbuttonShow += 1;
    isActiveShotcutSpin = true;
  }
  // Called once by hand, as the listener only hears of later changes.
  ChangeEnergyEvent();
  energyListener_ = EventManager::AddListener(GameEvent::CHANGE_ENERGY, {this, &ShotcutManager::ChangeEnergyEvent});
  CheckFreeChestAds();
  StartRoutine(ShowAnimNotification());
}

// ---- buttons, dots and places ----

bool ShotcutManager::IsShown(Shotcut s) const {
  const lb::SceneObject* o = shotcuts[Index(s)].TryGet();
  return o && o->ActiveSelf();
}

bool ShotcutManager::DotFlag(Shotcut s) const {
  switch (s) {
    case Shotcut::AUTO_TAP: return isShowAutoTap;
    case Shotcut::GOLD_BAGS: return isShowGoldBag;
    case Shotcut::SPIN: return isShowSpin;
    case Shotcut::CHEST: return isShowChest;
  }
  return false;
}

bool ShotcutManager::Unlocked(Shotcut s) const {
  switch (s) {
    case Shotcut::AUTO_TAP: return isActiveShotcutAutotap;
    case Shotcut::GOLD_BAGS: return isActiveShotcutGoldBags;
    case Shotcut::SPIN: return isActiveShotcutSpin;
    case Shotcut::CHEST: return false;  // it never fills a place
  }
  return false;
}

void ShotcutManager::SetShown(Shotcut s, bool on) {
  if (lb::SceneObject* o = shotcuts[Index(s)].TryGet()) o->SetActive(on);
}

void ShotcutManager::SetDot(Shotcut s, bool on) {
  switch (s) {
    case Shotcut::AUTO_TAP: isShowAutoTap = on; break;
    case Shotcut::GOLD_BAGS: isShowGoldBag = on; break;
    case Shotcut::SPIN: isShowSpin = on; break;
    case Shotcut::CHEST: isShowChest = on; break;
  }
  // The flag above is stored even when the button is gone, because the placing code reads flags
  // and not the dot objects.
  lb::SceneObject* button = shotcuts[Index(s)].TryGet();
  if (lb::SceneObject* dot = button ? button->Child(0) : nullptr) dot->SetActive(on);
}

// Showing on a full bar first makes one plain button give way; if all shown ones have dots, the
// newcomer stays out and its flag keeps the claim. For example, if AUTO_TAP is shown without a dot
// and CHEST gets one, AUTO_TAP leaves and CHEST takes the place. Hiding frees a place, offers it
// to waiting dotted buttons and only then to plain ones.
void ShotcutManager::ManagerShowIcon(Shotcut s, bool isShow) {
  if (isShow) {
    if (BarFull()) {
      if (IsShown(s)) SetDot(s, true);
      else DeActiveShotcutNotHaveNotification();
    }
    if (!BarFull()) {
      SetShown(s, true);
      buttonShowCount += 1;
      ActiveShotcutNotHaveNotification();
    }
    return;
  }
  if (IsShown(s)) {
    SetShown(s, false);
    buttonShowCount -= 1;
  }
  // Dotted buttons that found no room earlier go first; the plain ones are considered after this
  // loop.
  for (Shotcut other : kFillOrder)
    if (DotFlag(other) && !IsShown(other)) ManagerShowIcon(other, true);
  ActiveShotcutNotHaveNotification();
}

void ShotcutManager::DeActiveShotcutNotHaveNotification() {
  if (!BarFull()) return;
  for (Shotcut s : kGiveWayOrder)
    if (IsShown(s) && !DotFlag(s)) {
      SetShown(s, false);
      buttonShowCount -= 1;
      return;
    }
}

void ShotcutManager::ActiveShotcutNotHaveNotification() {
  // Each show fills the next place in turn, so one candidate is enough here.
  if (BarFull()) return;
  for (Shotcut s : kFillOrder)
    if (Unlocked(s) && !IsShown(s) && !DotFlag(s)) {
      ManagerShowIcon(s, true);
      return;
    }
}

// The flag must be set before the placing, which reads it. With on false the button is taken off
// and may return at once without its dot, if it is unlocked and no dotted one wants the place.
void ShotcutManager::DotAndPlace(Shotcut s, bool on) {
  SetDot(s, on);
  ManagerShowIcon(s, on);
}

void ShotcutManager::ShowRedNotificationAutoTaps() { DotAndPlace(Shotcut::AUTO_TAP, true); }
void ShotcutManager::ShowRedNotificationGoldBags() { DotAndPlace(Shotcut::GOLD_BAGS, true); }
void ShotcutManager::ShowRedNotificationSpin() {
  // Energy can change before the slot machine is unlocked, so the key is checked here.
  if (SV::HasPlayerPref(SV::SHOTCUT_SPIN)) DotAndPlace(Shotcut::SPIN, true);
}
void ShotcutManager::ShowRedNotificationChest() { DotAndPlace(Shotcut::CHEST, true); }
void ShotcutManager::HidenRedNotificationAutoTap() { DotAndPlace(Shotcut::AUTO_TAP, false); }
void ShotcutManager::HidenRedNotificationGoldBags() { DotAndPlace(Shotcut::GOLD_BAGS, false); }
void ShotcutManager::HidenRedNotificationSpin() { DotAndPlace(Shotcut::SPIN, false); }
void ShotcutManager::HiddenRedNotificationChest() { DotAndPlace(Shotcut::CHEST, false); }


void ShotcutManager::ChangeEnergyEvent() {
  if (ShopRecords::ShopSpin().GetEnergyTotal() > BigNumber(0)) ShowRedNotificationSpin();
  else HidenRedNotificationSpin();
}

// Gathers each button's first child and pulses them all with one shared scale. It moves one step
// per frame, so the speed follows the frame rate. Inactive dots are scaled too and are in step
// when they appear.
lb::Routine ShotcutManager::ShowAnimNotification() {
  imgDots.clear();
  for (const lb::Ref<lb::SceneObject>& button : shotcuts)
    if (lb::SceneObject* b = button.TryGet(); b && b->Child(0)) imgDots.emplace_back(b->Child(0));
  float scale = 1;
  float step = kPulseStep;
  while (true) {
    // Turned towards the range rather than flipped, so a float that lands
    // just past a bound cannot flip it back and forth.
    if (scale > kPulseMax) step = -kPulseStep;
    else if (scale < kPulseMin) step = kPulseStep;
    scale += step;
    for (const lb::Ref<lb::SceneObject>& dot : imgDots)
      if (lb::SceneObject* d = dot.TryGet()) d->SetLocalScale(scale);
    co_await lb::NextFrame();
  }
}

// ---- the dot polls ----

lb::Routine ShotcutManager::ShowAnimGoldBag() { return DotPoll(lb::Ref<ShotcutManager>(this), Shotcut::GOLD_BAGS); }
lb::Routine ShotcutManager::ShowAnimAutoTap() { return DotPoll(lb::Ref<ShotcutManager>(this), Shotcut::AUTO_TAP); }

// Waits until a booster can be offered, then lights its dot and ends. It holds a Ref and looks the
// manager up again after each wait, since the manager may be destroyed in between. The corAnim
// flag makes a second poll for the same booster end at once and is cleared on leaving the loop.
lb::Routine ShotcutManager::DotPoll(lb::Ref<ShotcutManager> self, Shotcut s) {
  const bool autoTap = s == Shotcut::AUTO_TAP;
  ShotcutManager* m = self.TryGet();
  if (!m) co_return;
  bool& running = autoTap ? m->corAnimAutoTap : m->corAnimGoldBags;
  if (running) co_return;
  running = true;
  const char* key = autoTap ? SV::SHOTCUT_AUTOTAP : SV::SHOTCUT_GOLDBAG;
  while (true) {
    co_await WaitForSecondCache::GetWFSCache(kPollSeconds);
    m = self.TryGet();
    if (!m) co_return;
    if (!SV::HasPlayerPref(key)) continue;
    // Sold out ends the poll instead of waiting on. An unbound link reports sold out as well, so
    // the poll then stops at its first check.
    if (m->links.SoldOutVideo(s)) break;
    if (!m->links.BoosterRunning(s) && VideoReady() && !m->DotFlag(s)) {
      if (autoTap) m->ShowRedNotificationAutoTaps();
      else m->ShowRedNotificationGoldBags();
      break;
    }
  }
  (autoTap ? m->corAnimAutoTap : m->corAnimGoldBags) = false;
}

// ---- unlocks ----

void ShotcutManager::UnlockBooster(Shotcut s, const char* key, const char* tutorialKey, bool& unlocked) {
  // The key makes the unlock happen once; a repeated call must not raise maxbuttonShow again.
  if (SV::HasPlayerPref(key)) return;
  SV::SavePlayerPref(key, 1);
  // A 1 here makes the first press count as the tutorial's; PressBooster sets it back to 0.
  SV::SavePlayerPref(tutorialKey, 1);
  DotAndPlace(s, true);
  // Shown whether or not the bar had room: the tutorial points at it next.
  SetShown(s, true);
  unlocked = true;
  maxbuttonShow += 1;
}

void ShotcutManager::ShowShotcutGoldBag() {
  UnlockBooster(Shotcut::GOLD_BAGS, SV::SHOTCUT_GOLDBAG, SV::SHOTCUT_GOLDBAG_TUTORIAL, isActiveShotcutGoldBags);
}

void ShotcutManager::ShowButtonShotcutAutoTap() {
  UnlockBooster(Shotcut::AUTO_TAP, SV::SHOTCUT_AUTOTAP, SV::SHOTCUT_AUTOTAP_TUTORIAL, isActiveShotcutAutotap);
}

void ShotcutManager::ShowShotcutSpin() {
  if (SV::HasPlayerPref(SV::SHOTCUT_SPIN)) return;
  SV::SavePlayerPref(SV::SHOTCUT_SPIN, 1);
  ManagerShowIcon(Shotcut::SPIN, isShowSpin);
  isActiveShotcutSpin = true;
  maxbuttonShow += 1;
}

// Stores the key and nothing more. Whether the chest shows is settled in CheckFreeChestAds by the
// videos left, the wait and the stage.
void ShotcutManager::SetKeyChestShotcut() {
  if (SV::HasPlayerPref(SV::SHOTCUT_CHEST)) return;
  SV::SavePlayerPref(SV::SHOTCUT_CHEST, 1);
}

// ---- presses ----

void ShotcutManager::PressBooster(Shotcut s, const char* event, const char* tutorialKey, int& readValue) {
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet()) a->SendNoParam(event);
  PlayClick();
  // The value is read before the popup is requested and cleared after, so only the first press
  // after the unlock asks for the tutorial's version. It also stays in the member behind
  // readValue.
  readValue = SV::GetPlayerPref(tutorialKey);
  links.RequestPopupBuy(s, readValue == 1);
  if (readValue == 1) SV::SavePlayerPref(tutorialKey, 0);
}

void ShotcutManager::EventAutoTap() {
  PressBooster(Shotcut::AUTO_TAP, "ads_offer_autotap_mystery_clickbutton", SV::SHOTCUT_AUTOTAP_TUTORIAL,
               isShotcutAutoTapForTut);
}

void ShotcutManager::EventGoldBag() {
  PressBooster(Shotcut::GOLD_BAGS, "ads_offer_goldbag_mystery_clickbutton", SV::SHOTCUT_GOLDBAG_TUTORIAL,
               isShotcutGoldBagsForTut);
}

void ShotcutManager::EventShotcutSpin() {
  PressButtonEvent("shotcut_spin");
  links.OpenSpin();
}

void ShotcutManager::EventTapChest() {
  PressButtonEvent("shotcut_chest");
  // Without the chest opening a video would be watched for nothing: the
  // shortcut says so before any video is offered.
  if (!links.CanOpenChest()) {
    BackgroundPopup* popups = BackgroundPopup::Instance().TryGet();
    if (auto* oops = popups ? popups->ShowPopup<OopsPopup>(PopupType::OOPS_POPUP) : nullptr)
      oops->Setup(false, kNoChestOpening, nullptr);
    return;
  }
  // The confirm popup and the video both outlast this call, so the callbacks hold a Ref and do
  // nothing if the manager is gone by then.
  lb::Ref<ShotcutManager> self(this);
  links.ShowConfirm("Buy Chest", "Watch a video to get a free chest?", "OK", [self] {
    VideoAdsServices* video = VideoAdsServices::Instance().TryGet();
    if (!video) return;
    video->CallshowVideo(kChestPlacement, [self] { if (ShotcutManager* m = self.TryGet()) m->WatchForFreeChest(); },
                         nullptr);
  });
}

void ShotcutManager::WatchForFreeChest() {
  // The video is counted before the check, so that the check sees the new number left and the new
  // wait, and takes the button off or starts the countdown.
  SetTimerChestAds();
  CheckFreeChestAds();
  links.OpenChest(ChestId::CHEST_COMMON);
  if (TabMenuControl* tabs = TabMenuControl::Instance().TryGet()) tabs->ReloadButtonChestAds();
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
    a->SendEventVideoAds(kChestPlacement, AdsResult::Completed);
}

// ---- the free chest ----

void ShotcutManager::SetTimerChestAds() { links.CountFreeChestVideo(); }

// The tests run from strongest to weakest: no videos left hides the button, a running wait hides
// it and starts the countdown, and only then does the stage decide. With 2 videos left and 90
// seconds to wait, the button goes away and a 90 second timer starts.
void ShotcutManager::CheckFreeChestAds() {
  lb::Log::Info("Check chest mở hay tắt ở đây");
  // An owned common chest is opened from the shop; the shortcut waits.
  if (ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_COMMON).total != BigNumber(0)) return;
  if (links.FreeChestVideosLeft() <= 0) {
    ManagerShowIcon(Shotcut::CHEST, false);
    HiddenRedNotificationChest();
    return;
  }
  if (int64_t wait = links.FreeChestSecondsToWait(); wait > 0) {
    lb::Log::Info("Chạy bộ đếm ngược thời gian cooldown");
    ManagerShowIcon(Shotcut::CHEST, false);
    HiddenRedNotificationChest();
    StartTimerChest(static_cast<int>(wait));
    return;
  }
  if (links.StageCurrent() >= kChestStage) ShowRedNotificationChest();
}

void ShotcutManager::StartTimerChest(int second) {
  // The old countdown must stop first: both would lower the same cdInSecond, and the time would
  // run twice as fast.
  if (!CDTimer.IsEmpty()) StopRoutine(CDTimer);
  cdInSecond = second;
  CDTimer = StartRoutine(IETimer());
}

// Takes one off after each second waited, so a start value of 3 goes 2, 1, 0 and the dot appears
// after about three seconds. A value of 0 or less shows it without waiting.
lb::Routine ShotcutManager::IETimer() {
  while (cdInSecond > 0) {
    co_await WaitForSecondCache::GetWFSCache(1);
    cdInSecond -= 1;
  }
  ShowRedNotificationChest();
}
