/*
 * Plays out the notifications of a rewarded video without showing one itself. Show either refuses,
 * or marks the video as showing and posts the opening notifications; the result then comes from
 * the presenter, a queued script entry or the default, and Finish turns it into the closing
 * notifications. Listener calls go through Deliver from posted steps, so Show and SetReady return
 * before they happen.
 */
#include "engine/platform/rewarded_video.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/platform/deferred.h"

namespace lb {

RewardedVideo::RewardedVideo(Engine& engine) : engine_(engine) {}

void RewardedVideo::Initialize(const std::string& appKey) {
  if (appKey.empty()) throw std::invalid_argument("the ad service needs an app key");
  appKey_ = appKey;
}

void RewardedVideo::Deliver(const char* name, const std::function<void()>& fn) {
  if (debugLog_) Log::Info(std::string("rewarded video: ") + name);
  // One failing handler must not swallow the notifications after it.
  if (fn) Guarded("rewarded video notification", name, fn);
}

void RewardedVideo::SetReady(bool ready) {
  // Repeating the current state notifies nobody. Each change posts its own value, so switching on
  // and off quickly still reports both.
  if (ready == ready_) return;
  ready_ = ready;
  engine_.Service<ServiceQueue>().Post(
      [this, ready] {
        Deliver("availability changed", [&] {
          if (listener_.onAvailabilityChanged) listener_.onAvailabilityChanged(ready);
        });
      },
      "video availability notification");
}

void RewardedVideo::Show(const std::string& placement) {
  ServiceQueue& queue = engine_.Service<ServiceQueue>();
  if (!IsReady()) {
    // A refused show takes no scripted result from the queue.
    int code = showing_ ? kErrorAlreadyShowing : kErrorNotReady;
    queue.Post([this, code] { Deliver("show failed", [&] { if (listener_.onShowFailed) listener_.onShowFailed(code); }); },
               "video notification");
    return;
  }
  VideoResult result = default_;
  if (!presenter_ && !queued_.empty()) {
    result = queued_.front();
    queued_.pop_front();
  }
  // A scripted failure ends here, before opened or started is sent and without an entry in shown_.
  if (result.outcome == VideoOutcome::ShowFailed && !presenter_) {
    int code = result.errorCode;
    queue.Post([this, code] { Deliver("show failed", [&] { if (listener_.onShowFailed) listener_.onShowFailed(code); }); },
               "video notification");
    return;
  }
  // Set at the call and not when the posted step runs, so a second Show made in between is
  // refused.
  showing_ = true;
  shown_.push_back(placement);
  queue.Post(
      [this, placement, result] {
        Deliver("opened", listener_.onOpened);
        Deliver("started", listener_.onStarted);
        if (presenter_) {
          // showing_ stays set until this callback is used, so a presenter has to report a result
          // for the next video to be shown.
          presenter_(placement, [this](VideoResult r) {
            engine_.Service<ServiceQueue>().Post([this, r] { Finish(r); }, "video notification");
          });
        } else {
          engine_.Service<ServiceQueue>().Post([this, result] { Finish(result); }, "video notification");
        }
      },
      "video notification");
}

void RewardedVideo::Finish(VideoResult result) {
  // Cleared before the notifications, so a handler that calls Show again is not told that a video
  // is already showing.
  showing_ = false;
  switch (result.outcome) {
    case VideoOutcome::Rewarded:
      Deliver("rewarded", listener_.onRewarded);
      Deliver("ended", listener_.onEnded);
      Deliver("closed", listener_.onClosed);
      break;
    case VideoOutcome::RewardedWithoutEnd:
      // The ended notification is left out on purpose here, so a game that grants on it sees no
      // reward.
      Deliver("rewarded", listener_.onRewarded);
      Deliver("closed", listener_.onClosed);
      break;
    case VideoOutcome::ClosedEarly:
      Deliver("closed", listener_.onClosed);
      break;
    case VideoOutcome::ShowFailed:
      Deliver("show failed", [&] { if (listener_.onShowFailed) listener_.onShowFailed(result.errorCode); });
      break;
  }
}

#ifdef LB_DEVELOPER
std::vector<std::string> RewardedVideo::ValidateIntegration() const {
  std::vector<std::string> problems;
  if (!IsInitialized()) problems.push_back("not initialised with an app key");
  // Hearing either notification is enough, so this is reported when both are unset; an empty list
  // means no problem was found.
  if (!listener_.onRewarded && !listener_.onEnded) problems.push_back("nobody hears the reward");
  if (!listener_.onShowFailed) problems.push_back("nobody hears show failures");
  return problems;
}
#endif

}  // namespace lb
