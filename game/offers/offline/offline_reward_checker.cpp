/*
 * Measures how long the player was away and offers gold for it. While the game has focus a local
 * time stamp is saved regularly, and once more when focus is lost. At start and on each return
 * CalculatorMinite compares the stamp with the clock, and Prepare opens the popup when enough
 * minutes have passed. A claim comes back through GiveReward or GiveVideoReward and ends in Pay.
 * Paths that end without an offer or a payment call ReleaseHold.
 */
#include "game/offers/offline/offline_reward_checker.h"

#include <cstdio>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/rewarded_video.h"
#include "game/core/prefs/current_time_static.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"
#include "game/offers/offline/offline_reward_popup.h"

namespace {
// A missing engine or video service reads as not showing, so the wait in DelayedVideo ends instead
// of hanging.
bool VideoShowing() {
  lb::Engine* engine = lb::Engine::TryCurrent();
  lb::RewardedVideo* video = engine ? engine->TryService<lb::RewardedVideo>() : nullptr;
  return video && video->IsShowing();
}
}  // namespace

// Zero padding keeps the text at 19 characters for a four-digit year, the length ParseTime insists
// on: day 7 is written as 07.
std::string OffLineRewardChecker::FormatTime(const lb::LocalDateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute, t.second);
  return buf;
}

std::optional<lb::LocalDateTime> OffLineRewardChecker::ParseTime(const std::string& text) {
  lb::LocalDateTime t;
  char tail = 0;
  int n = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &t.day, &t.month, &t.year, &t.hour, &t.minute,
                      &t.second, &tail);
  // The extra %c would raise the count to 7 if anything followed the seconds. The length test
  // rejects unpadded fields, which %2d alone would accept.
  if (n != 6 || text.size() != 19) return std::nullopt;
  try {
    t.Validate();
  } catch (const std::exception&) {
    // Six well-placed numbers can still name an impossible time, such as month 13. A failed
    // validation is treated like unreadable text.
    return std::nullopt;
  }
  return t;
}

void OffLineRewardChecker::StampTime() {
  lb::LocalDateTime now = lb::LocalClock::Now();
  now.millisecond = 0;
  StaticVariable::SavePlayerPref(StaticVariable::lastTimeOnlineKey, FormatTime(now));
}

void OffLineRewardChecker::OnCreate() {
  Singleton<OffLineRewardChecker>::OnCreate();
  lb::Ref<OffLineRewardChecker> self(this);
  // The listener holds a Ref rather than a bare pointer, and its id is kept so that OnDestroy can
  // remove it.
  focusListener_ = lb::Engine::Current().Service<lb::AppLifecycle>().AddFocusListener([self](bool focused) {
    if (OffLineRewardChecker* c = self.TryGet()) c->OnFocus(focused);
  });
}

void OffLineRewardChecker::OnDestroy() {
  if (focusListener_ != 0) {
    // The engine or its lifecycle service may already be gone during teardown, so both are looked
    // up in the form that can return null.
    if (lb::Engine* engine = lb::Engine::TryCurrent())
      if (auto* lifecycle = engine->TryService<lb::AppLifecycle>()) lifecycle->RemoveListener(focusListener_);
    focusListener_ = 0;
  }
  Singleton<OffLineRewardChecker>::OnDestroy();
}

void OffLineRewardChecker::OnStart() {
  isActivePopup = true;
  measure_ = StartRoutine(StartMeasure());
}

// Regular stamps leave a recent time behind even if the game ends without a focus event. They
// pause while isAFK is set, so the moment of leaving is not overwritten.
void OffLineRewardChecker::OnUpdate() {
  if (!isAFK && lb::Time::FrameCount() % kStampEveryFrames == 0) StampTime();
}

void OffLineRewardChecker::OnFocus(bool focused) {
  if (!focused) {
    isAFK = true;
    StampTime();
    return;
  }
  isAFK = false;
  // measure_ tracks a single routine, so the earlier one is stopped before it is replaced;
  // otherwise two measurements could run side by side.
  if (measure_.IsRunning()) StopRoutine(measure_);
  measure_ = StartRoutine(WaitCalculatorMinute());
}

lb::Routine OffLineRewardChecker::StartMeasure() {
  // Points at the member instead of copying it, so links bound while the routine waits are still
  // seen.
  const OfflineRewardLinks* l = &links;
  co_await lb::WaitUntil([l] { return l->LevelReady(); });
  CalculatorMinite();
}

lb::Routine OffLineRewardChecker::WaitCalculatorMinute() {
  const OfflineRewardLinks* l = &links;
  co_await lb::WaitWhile([l] { return l->TutorialFollowing(); });
  CalculatorMinite();
}

void OffLineRewardChecker::CalculatorMinite() {
  bool hasStamp = StaticVariable::HasPlayerPref(StaticVariable::lastTimeOnlineKey);
  // Players without a stamp, or below the eligible stage with no prestige, get no offer, and their
  // time away starts counting from now. One prestige is enough to qualify at any stage.
  if (!hasStamp || (links.StageCurrent() < kStageEligible && StaticVariable::prestigeCount() == 0)) {
    StampTime();
    ReleaseHold();
    return;
  }
  std::optional<lb::LocalDateTime> last =
      ParseTime(StaticVariable::GetPlayerPrefString(StaticVariable::lastTimeOnlineKey));
  // Whole minutes only: 150 seconds count as 2. An unreadable stamp counts as 0, and one later
  // than the clock gives zero or less.
  int64_t minutes = last ? (CurrentTimeStatic::CurrentTimeInSecond() - last->SecondsSince1970()) / 60 : 0;
  if (minutes < kMinMinutes) {
    ReleaseHold();
    return;
  }
  // Time beyond the cap earns nothing more. Clamping comes before the narrowing to int.
  if (minutes > kMaxMinutes) minutes = kMaxMinutes;
  minute = static_cast<int>(minutes);
  showAvailble = false;
  // The time away is spent on this offer: a restart right after it must
  // not offer the same hours again.
  StampTime();
  measure_ = StartRoutine(Prepare(minute));
}

namespace {
// The popup layer comes on a moment after the scene (the loader's staging):
// an offer measured at start waits for it rather than being lost.
bool PopupStackUp() { return static_cast<bool>(BackgroundPopup::Instance()); }
}  // namespace

lb::Routine OffLineRewardChecker::Prepare(int minutes) {
  const OfflineRewardLinks* l = &links;
  // The start path has waited only for the level, so the tutorial is checked here as well.
  co_await lb::WaitWhile([l] { return l->TutorialFollowing(); });
  if (!PopupStackUp()) co_await lb::WaitUntil(&PopupStackUp);
  OfflineRewardPopupUI* popup = OfflineReward.TryGet();
  if (!popup) {
    ReleaseHold();
    co_return;
  }
  popup->checker = lb::Ref<OffLineRewardChecker>(this);
  // The reward is prepared before ShowPopup, so the popup never opens without its sum. If the
  // stack refuses to show it, the hold is released.
  popup->PrepairReward(minutes, links.StageCurrent());
  BackgroundPopup* stack = BackgroundPopup::Instance().TryGet();
  if (!stack || !stack->ShowPopup<OfflineRewardPopupUI>(PopupType::OFFLINE_REWARD)) ReleaseHold();
}

void OffLineRewardChecker::GiveReward(BigNumber gold) { StartRoutine(DelayedReward(gold)); }

void OffLineRewardChecker::GiveVideoReward(BigNumber gold) { StartRoutine(DelayedVideo(gold)); }

lb::Routine OffLineRewardChecker::DelayedReward(BigNumber gold) {
  co_await WaitForSecondCache::WAIT_TIME_HAFT;
  Pay(gold);
}

// With showRewardPopup bound, the gold is handed over as an item, and neither the wallet nor the
// hold is touched here. Otherwise the wallet is credited directly, and the hold is released even
// if there is no wallet.
void OffLineRewardChecker::Pay(BigNumber gold) {
  if (links.showRewardPopup) {
    links.showRewardPopup(kTitle, {ItemRewarded(ItemType::GOLDBIG, gold)});
    return;
  }
  if (CoinSystem* wallet = CoinSystem::Instance().TryGet()) {
    wallet->ChangeMoney(Currency::GOLD, gold);
    if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
      a->SendEventInGameCashFlowGold("offline_reward", Currency::GOLD, gold.ToStringMain(), TypeUsed::Earn);
  }
  ReleaseHold();
}

lb::Routine OffLineRewardChecker::DelayedVideo(BigNumber gold) {
  co_await WaitForSecondCache::WAIT_TIME_HAFT;
  VideoAdsServices* ads = VideoAdsServices::Instance().TryGet();
  if (!ads) {
    ReleaseHold();
    co_return;
  }
  // Cleared before the call, because a callback that ran inside CallshowVideo would otherwise have
  // its answer erased.
  videoAnswered_ = false;
  lb::Ref<OffLineRewardChecker> self(this);
  // Computed up front and captured by value: an offer of 500 pays 1500 after the video.
  BigNumber tripled = gold * BigNumber(3);
  ads->CallshowVideo(
      kPlacement,
      [self, tripled] {
        OffLineRewardChecker* c = self.TryGet();
        if (!c) return;
        c->videoAnswered_ = true;
        if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
          a->SendEventVideoAds(kPlacement, AdsResult::Completed);
        c->Pay(tripled);
      },
      [self] {
        OffLineRewardChecker* c = self.TryGet();
        if (!c) return;
        c->videoAnswered_ = true;
        if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
          a->SendEventVideoAds(kPlacement, AdsResult::Error);
        c->ReleaseHold();
      });
  // A video closed before its reward runs neither action: the hold ends
  // when it has gone without an answer.
  co_await lb::WaitWhile(&VideoShowing);
  // One more frame lets an answer that arrives just as the video closes set videoAnswered_ before
  // it is read.
  co_await lb::NextFrame();
  // Reached with an answer, this block must do nothing: the callback has already reported the
  // result and gone on to Pay or ReleaseHold.
  if (!videoAnswered_) {
    if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
      a->SendEventVideoAds(kPlacement, AdsResult::Cancel);
    ReleaseHold();
  }
}
