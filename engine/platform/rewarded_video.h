#pragma once
// Stand-in for the ad-mediation service's rewarded videos, keeping its
// contract: the game initialises it with its app key, asks whether a video
// is ready, shows one for a named placement and hears how it went through
// notifications that arrive on later frames, never inside Show.
//
// What a shown video does comes from a presenter when one is installed (the
// desktop's full-screen overlay with a countdown and a close button),
// otherwise from scripted outcomes (headless; tests queue them).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace lb {

enum class VideoOutcome {
  Rewarded,            // rewarded, ended, closed
  RewardedWithoutEnd,  // rewarded, closed (no ended notification)
  ClosedEarly,         // closed before the reward
  ShowFailed,          // show failed with the result's error code
};

struct VideoResult {
  VideoOutcome outcome = VideoOutcome::Rewarded;
  int errorCode = 0;
};

struct RewardedVideoListener {
  std::function<void()> onOpened;
  std::function<void()> onStarted;
  std::function<void()> onRewarded;
  std::function<void()> onEnded;
  std::function<void()> onClosed;
  std::function<void(int errorCode)> onShowFailed;
  std::function<void(bool available)> onAvailabilityChanged;
};

class RewardedVideo : public EngineService {
 public:
  // Error codes of show-failed notifications the service raises itself.
  static constexpr int kErrorNotReady = 509;
  static constexpr int kErrorAlreadyShowing = 520;

  explicit RewardedVideo(Engine& engine);

  void Initialize(const std::string& appKey);
  bool IsInitialized() const { return !appKey_.empty(); }
  const std::string& AppKey() const { return appKey_; }
  void SetListener(RewardedVideoListener listener) { listener_ = std::move(listener); }

  bool IsReady() const { return IsInitialized() && ready_ && !showing_; }
  // When no video can be shown (not initialised, not ready, one showing)
  // the show-failed notification follows on the next frame.
  void Show(const std::string& placement);
  bool IsShowing() const { return showing_; }
  // The placements shown, oldest first.
  const std::vector<std::string>& Shown() const { return shown_; }
  // The app's pause state, passed on as the service expects.
  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }

  // Script: availability (a change is notified on the next frame) and the
  // outcomes of the next shows, in order; the default serves when none is
  // queued (rewarded unless changed).
  void SetReady(bool ready);
  void QueueOutcome(VideoResult result) { queued_.push_back(result); }
  void SetDefaultOutcome(VideoResult result) { default_ = result; }

  using Presenter = std::function<void(const std::string& placement, std::function<void(VideoResult)> done)>;
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

#ifdef LB_DEVELOPER
  // Developer switches: log every notification as it is delivered, and list
  // what is missing for videos to work.
  void SetDebugLog(bool on) { debugLog_ = on; }
  std::vector<std::string> ValidateIntegration() const;
#endif

 private:
  void Deliver(const char* name, const std::function<void()>& fn);
  void Finish(VideoResult result);

  Engine& engine_;
  std::string appKey_;
  RewardedVideoListener listener_;
  bool ready_ = true;
  bool showing_ = false;
  bool paused_ = false;
  bool debugLog_ = false;
  std::vector<std::string> shown_;
  std::deque<VideoResult> queued_;
  VideoResult default_;
  Presenter presenter_;
};

}  // namespace lb
