#pragma once
// The offline reward: the time of the last moment of play is stamped into
// the preferences ("last-time-online", "dd/MM/yyyy HH:mm:ss" on the local
// clock); at start and whenever the game regains focus the minutes since
// then are measured and, from two on, the popup offers gold for them.
//
// While the start's offer is pending (isActivePopup) the tutorial and the
// starter-pack offer wait; every way the offer ends clears it: no reward,
// the popup closed without a claim, a video that failed or was closed
// early, or the reward popup closed after a claim.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/lifecycle.h"
#include "engine/platform/local_clock.h"
#include "engine/routine/routine.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/singleton.h"
#include "game/offers/offline/offline_reward_links.h"

class OfflineRewardPopupUI;

class OffLineRewardChecker : public Singleton<OffLineRewardChecker> {
 public:
  static constexpr int kMinMinutes = 2;
  static constexpr int kMaxMinutes = 480;
  static constexpr int kStampEveryFrames = 1000;
  // Below this stage only a player who has prestiged is paid.
  static constexpr int kStageEligible = 50;
  static constexpr const char* kTitle = "offline reward";
  static constexpr const char* kPlacement = "offline_rewards";

  lb::Ref<OfflineRewardPopupUI> OfflineReward;
  int minute = 0;
  bool showAvailble = true;
  bool isAFK = false;
  bool isActivePopup = false;
  OfflineRewardLinks links;

  void CalculatorMinite();
  lb::Routine WaitCalculatorMinute();
  // The hold on the tutorial and the starter-pack offer ends.
  void ReleaseHold() { isActivePopup = false; }

  // A claim's gold, 0.5 s after its popup closed: through the reward popup,
  // or straight into the wallet when there is none.
  void GiveReward(BigNumber gold);
  // The video claim, 0.5 s after the popup closed: three times the gold on
  // success; a failure or a video closed before its reward pays nothing and
  // ends the hold.
  void GiveVideoReward(BigNumber gold);

  static void StampTime();
  static std::string FormatTime(const lb::LocalDateTime& t);
  // Nothing when the text is not a valid date and time in the pattern.
  static std::optional<lb::LocalDateTime> ParseTime(const std::string& text);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnFocus(bool focused);
  lb::Routine StartMeasure();
  lb::Routine Prepare(int minutes);
  lb::Routine DelayedReward(BigNumber gold);
  lb::Routine DelayedVideo(BigNumber gold);
  void Pay(BigNumber gold);
  // The pending measurement or preparation (a focus regain replaces it).
  lb::RoutineHandle measure_;
  lb::AppLifecycle::ListenerId focusListener_ = 0;
  bool videoAnswered_ = false;
};
