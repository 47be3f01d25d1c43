#pragma once
// The game's only door to the ad-mediation service's rewarded videos. A
// caller asks for a video for its placement and gives two actions: the
// success action runs once the video has earned its reward (ended, or closed
// after the reward), on a later frame; the failure action when the service
// fails to show it. With no video ready the player sees the "no video"
// warning and neither action runs.
//
//   VideoAdsServices::Instance()->CallshowVideo("prestige_offer", [] { ... }, [] { ... });
//
// One request at a time: a new request replaces the placement and actions
// of an unfinished one. Each completed video is counted ("adsCount") and
// reported to the daily quest of watching videos.
#include <functional>
#include <string>

#include "engine/platform/lifecycle.h"
#include "game/core/events/singleton.h"
#include "game/core/storage/save_enums.h"

// What the ad wrapper asks of the layers above; bound by the scene composition.
struct VideoAdsLinks {
  // QuestManager::UpdateQuest: a completed video counts for WATCH_2_VIDEO.
  // Unbound, nothing is reported.
  std::function<void(QuestId questId, int time)> updateQuest;
};

class VideoAdsServices : public Singleton<VideoAdsServices> {
 public:
  using Action = std::function<void()>;

  // The ad service's application key of this game.
  static constexpr const char* kAppKey = "5e3b9d21";
  // Preference key of the videos completed on this device.
  static constexpr const char* kAdsCountKey = "adsCount";

  std::string YOUR_APP_KEY = kAppKey;
  // The placement of the current request.
  std::string eventID;
  Action callBackSuccess;
  Action callBackFailed;
  // The service has reported the reward of the current video.
  bool isAvailbleCharge = false;

  VideoAdsLinks links;

  void CallshowVideo(const std::string& placement, Action success, Action failed);
  bool isVideoAvailble() const;
  // "adsCount" + 1 (0 when missing) and the user property adsCount.
  void UpdateUserProperties();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnOpened();
  void OnRewarded();
  void OnEnded();
  void OnClosed();
  void OnShowFailed(int errorCode);
  // The reward is earned: quest, count, then the success action (cleared
  // first, so an action that asks for the next video keeps that one).
  void CompleteRequest();
  void ShowNotAvailable();

  lb::AppLifecycle::ListenerId pauseListener_ = 0;
};
