/*
 * Runs one rewarded-video request from the call to its outcome. CallshowVideo stores the placement
 * and actions and asks the engine's service to show; the listener installed in OnCreate brings the
 * outcome back to the handlers. Ended, or closed after a reward, leads to CompleteRequest, and a
 * failed show to OnShowFailed.
 */
#include "game/core/services/video_ads_services.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/rewarded_video.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"

namespace {
lb::RewardedVideo& Service() { return lb::Engine::Current().Service<lb::RewardedVideo>(); }

bool PassVideo() {
  lb::Ref<StaticVariable> sv = StaticVariable::Instance();
  return !sv.IsEmpty() && sv->isPassVideo;
}
}  // namespace

void VideoAdsServices::OnCreate() {
  lb::RewardedVideo& service = Service();
  service.Initialize(YOUR_APP_KEY);
  // The service outlives scenes: its notifications reach this wrapper only
  // while it exists.
  lb::Ref<VideoAdsServices> self(this);
  // Wraps a handler so that the reference is tested at each notification, not just once when the
  // listener is installed.
  auto call = [self](void (VideoAdsServices::*handler)()) {
    return [self, handler] {
      if (!self.IsEmpty()) (self.Get().*handler)();
    };
  };
  lb::RewardedVideoListener listener;
  listener.onOpened = call(&VideoAdsServices::OnOpened);
  listener.onRewarded = call(&VideoAdsServices::OnRewarded);
  listener.onEnded = call(&VideoAdsServices::OnEnded);
  listener.onClosed = call(&VideoAdsServices::OnClosed);
  listener.onShowFailed = [self](int code) {
    if (!self.IsEmpty()) self->OnShowFailed(code);
  };
  service.SetListener(std::move(listener));
#ifdef LB_DEVELOPER
  for (const std::string& problem : service.ValidateIntegration()) lb::Log::Warning("rewarded video: " + problem);
  service.SetDebugLog(true);
#endif
  // Captures nothing and looks the engine up at each pause, so the listener depends on neither
  // this wrapper nor a running engine.
  pauseListener_ = lb::Engine::Current().Service<lb::AppLifecycle>().AddPauseListener([](bool paused) {
    if (lb::Engine* engine = lb::Engine::TryCurrent()) engine->Service<lb::RewardedVideo>().SetPaused(paused);
  });
  Singleton<VideoAdsServices>::OnCreate();
}

void VideoAdsServices::OnDestroy() {
  // An id of 0 means no listener is registered. The engine or its lifecycle service may already be
  // gone here, hence the two Try lookups.
  if (pauseListener_ != 0) {
    if (lb::Engine* engine = lb::Engine::TryCurrent())
      if (auto* lifecycle = engine->TryService<lb::AppLifecycle>()) lifecycle->RemoveListener(pauseListener_);
    pauseListener_ = 0;
  }
  Singleton<VideoAdsServices>::OnDestroy();
}

bool VideoAdsServices::isVideoAvailble() const { return Service().IsReady(); }

void VideoAdsServices::CallshowVideo(const std::string& placement, Action success, Action failed) {
  eventID = placement;
  // Clears the previous video's reward; left set, it would let this video complete on closing
  // without a reward of its own.
  isAvailbleCharge = false;
  // With the pass, success runs inside this call: no video is shown, and neither the count nor the
  // quest moves.
  if (PassVideo()) {
    if (success) success();
    return;
  }
  if (!isVideoAvailble()) {
    ShowNotAvailable();
    return;
  }
  callBackSuccess = std::move(success);
  callBackFailed = std::move(failed);
  Service().Show(placement);
}

void VideoAdsServices::ShowNotAvailable() {
  lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
  OopWarningPopup* warning =
      popups.IsEmpty() ? nullptr : popups->ShowPopup<OopWarningPopup>(PopupType::OOP_WARNING_POPUP);
  if (warning) {
    warning->Init(OopWarningPopupType::VIDEO_NOTAVAILABLE);
  } else {
    lb::Log::Warning("no rewarded video is ready, and no warning popup to say so");
  }
}

void VideoAdsServices::UpdateUserProperties() {
  // With 4 stored, 5 is saved and sent; the preference is written even when no analytics wrapper
  // exists.
  int count = StaticVariable::GetPlayerPref(kAdsCountKey) + 1;
  StaticVariable::SavePlayerPref(kAdsCountKey, count);
  if (lb::Ref<AnalyticsServices> analytics = AnalyticsServices::Instance(); !analytics.IsEmpty())
    analytics->SetUserProperty(UserProperty::adsCount, count);
}

void VideoAdsServices::CompleteRequest() {
  if (links.updateQuest) links.updateQuest(QuestId::WATCH_2_VIDEO, 1);
  UpdateUserProperties();
  // Emptying the member also stops a second payout: when closed follows ended, OnClosed finds no
  // action and returns. Both callers test the action first, since calling an empty std::function
  // throws.
  Action success = std::move(callBackSuccess);
  callBackSuccess = nullptr;
  success();
}

void VideoAdsServices::OnOpened() { lb::Log::Error("RewardedVideoAdOpenedEvent 2"); }

void VideoAdsServices::OnRewarded() { isAvailbleCharge = true; }

void VideoAdsServices::OnEnded() {
  lb::Log::Error("RewardedVideoAdEndedEvent 1");
  if (!callBackSuccess) return;
  lb::Log::Error("RewardedVideoAdEndedEvent 2");
  CompleteRequest();
}

void VideoAdsServices::OnClosed() {
  lb::Log::Error("RewardedVideoAdClosedEvent 1");
  if (!callBackSuccess || !isAvailbleCharge) return;
  lb::Log::Error("RewardedVideoAdClosedEvent 2");
  CompleteRequest();
}

void VideoAdsServices::OnShowFailed(int errorCode) {
  if (lb::Ref<AnalyticsServices> analytics = AnalyticsServices::Instance(); !analytics.IsEmpty())
    analytics->SendEventShowFailedEvent(eventID, errorCode);
  // Taken out before the call, so a retry started by the action keeps its own callbacks. The event
  // above goes first because such a retry would overwrite eventID.
  Action failed = std::move(callBackFailed);
  callBackFailed = nullptr;
  if (failed) failed();
}
