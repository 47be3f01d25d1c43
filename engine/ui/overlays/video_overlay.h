#pragma once
// The desktop's rewarded "video": a full-screen overlay with a framed,
// animated picture, a countdown of the seconds left and a close button.
// Watched to the end it answers Rewarded (the service then notifies
// rewarded, ended, closed); closed early it answers ClosedEarly (closed, no
// reward). It answers exactly once, and the overlay goes away with it. The
// back key closes it early, as the close button does, and reaches nothing
// under it.
//
// The countdown runs in unscaled time, so a game paused by timeScale 0 still
// sees its video end, and holds while the service is told the app is paused.
//
//   VideoOverlay/Backdrop            takes every press under the overlay
//   VideoOverlay/Frame/Screen        the picture (clipped to the frame)
//   VideoOverlay/Countdown/Label     "Reward in 5 s"
//   VideoOverlay/Progress/Fill
//   VideoOverlay/Close               the close button (x)
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/platform/rewarded_video.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace lb {

class VideoOverlay : public Component {
 public:
  static constexpr float kDefaultSeconds = 5;

  // Builds and shows the overlay; `done` hears the outcome once.
  static VideoOverlay& Show(Engine& engine, std::string placement, std::function<void(VideoResult)> done,
                            float seconds = kDefaultSeconds);

  // What the close button does: ends the video without a reward.
  void CloseEarly();
  const std::string& Placement() const { return placement_; }
  // Whole seconds left, as the countdown shows them (rounded up).
  int SecondsLeft() const;
  bool HasAnswered() const { return answered_; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  struct Floater {
    Ref<RectTransform> rect;
    Vec2 start;
    float speed;  // picture units per second, upwards
    float sway;
    float phase;
  };
  void Build();
  void Animate();
  void ShowTime();
  void Answer(VideoOutcome outcome);

  std::string placement_;
  std::function<void(VideoResult)> done_;
  int64_t durationMicros_ = 0;
  int64_t elapsedMicros_ = 0;
  int64_t lastMicros_ = 0;
  bool answered_ = false;
  int backKey_ = 0;
  Ref<Text> countdown_;
  Ref<Image> progress_;
  std::vector<Floater> lanterns_;
  std::vector<Ref<Image>> stars_;
  Ref<RectTransform> moon_;
};

}  // namespace lb
