/*
 * Plays a drawn night scene in place of a rewarded video and reports whether it was watched to the
 * end. Show stores the callback and duration, Build creates the picture and controls, and OnUpdate
 * adds real time to elapsedMicros_, from which Animate and ShowTime derive all that moves.
 * Reaching the duration answers Rewarded; the close button, the back key or an early teardown
 * answers ClosedEarly. Each path checks answered_ first, so the service hears one result.
 */
#include "engine/ui/overlays/video_overlay.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlays/overlay_parts.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tween.h"

namespace lb {
namespace {

constexpr Vec2 kScreenSize{1000, 562};
constexpr float kBorder = 8;
// The frame's edges in reference pixels, from a centre of {540, 960}: top 960 - 281 - 8 = 671,
// bottom 1249, left 32 and right 1048. The countdown, close button and progress bar are placed
// from them.
constexpr float kFrameTop = 960 - kScreenSize.y / 2 - kBorder;
constexpr float kFrameBottom = 960 + kScreenSize.y / 2 + kBorder;
constexpr float kFrameLeft = 540 - kScreenSize.x / 2 - kBorder;
constexpr float kFrameRight = 540 + kScreenSize.x / 2 + kBorder;

// Lanterns rise from behind the hills and leave at the top; each loops over
// this much height, starting below the picture's lower edge.
constexpr float kRiseFrom = -340;
// Heights run from -340 to 380 around the picture's centre, whose edges are at -281 and 281. The
// tallest lantern reaches about 73 either way, so it is above the picture when it wraps and behind
// the hills when it starts again.
constexpr float kRiseSpan = 720;

// `offset` is how far up the loop a lantern begins; it also yields the phase of its sway. `speed`
// is in pixels a second.
struct LanternSpec {
  float x, offset, size, speed, sway, alpha;
};
// Far lanterns are smaller, slower and dimmer.
constexpr LanternSpec kLanterns[] = {
    {-380, 120, 56, 38, 10, 0.7f}, {-240, 430, 84, 60, 16, 0.9f}, {-90, 260, 60, 42, 12, 0.75f},
    {60, 560, 104, 78, 20, 1.0f},  {190, 40, 66, 46, 12, 0.8f},   {330, 330, 90, 66, 18, 0.95f},
    {430, 610, 52, 34, 8, 0.65f},
};

// `speed` and `phase` drive the twinkle only; stars do not move.
struct StarSpec {
  float x, y, size, speed, phase;
};
constexpr StarSpec kStars[] = {
    {-440, 230, 18, 2.1f, 0.0f}, {-330, 150, 12, 3.0f, 1.3f}, {-210, 245, 22, 1.7f, 2.2f}, {-120, 120, 14, 2.6f, 0.7f},
    {-20, 210, 16, 2.2f, 3.1f},  {100, 250, 12, 3.3f, 1.9f},  {170, 140, 20, 1.9f, 0.4f},  {420, 240, 14, 2.8f, 2.6f},
    {460, 120, 18, 2.4f, 1.1f},  {-470, 80, 12, 3.1f, 2.9f},  {250, 60, 12, 2.0f, 0.2f},   {-280, 40, 14, 2.7f, 1.6f},
};

// Positions are relative to the picture's centre with y up, unlike overlay::Place, which counts
// from the top-left with y down.
SceneObject* PictureItem(std::string name, SceneObject* screen, Vec2 at, Vec2 size, const std::string& sprite,
                         Color color = Color::White()) {
  SceneObject* o = SceneObject::Create(std::move(name), screen);
  o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, at, size);
  Image* image = overlay::AddImage(o, sprite, color);
  image->raycastTarget = false;
  return o;
}

}  // namespace

VideoOverlay& VideoOverlay::Show(Engine& engine, std::string placement, std::function<void(VideoResult)> done,
                                 float seconds) {
  ActivationBatch batch;
  SceneObject* root = overlay::CreateRoot(engine, "VideoOverlay", Color::Rgb(0x060910, 0.96f));
  auto* self = root->AddComponent<VideoOverlay>();
  self->placement_ = std::move(placement);
  self->done_ = std::move(done);
  // A negative length counts as 0, which ends with a reward at the first update. Whole
  // microseconds keep the sum of many frames free of rounding drift.
  self->durationMicros_ = static_cast<int64_t>(std::llround(std::max(0.0f, seconds) * 1e6));
  // The starting point for the first OnUpdate; left at another value, the first step would count
  // time from before the overlay opened.
  self->lastMicros_ = Time::UnscaledMicros();
  self->Build();
  // The handler may be called once the overlay is gone, so it goes through a Ref.
  Ref<VideoOverlay> me(self);
  self->backKey_ = overlay::TakeBackKey(engine, [me] {
    if (VideoOverlay* v = me.TryGet()) v->CloseEarly();
  });
  return *self;
}

void VideoOverlay::Build() {
  SceneObject* root = &Owner();
  auto* group = root->AddComponent<CanvasGroup>();
  group->alpha = 0;
  UiTween::Fade(group, 1, 0.15f).SetUnscaled();

  SceneObject* frame = overlay::Place("Frame", root, {540, 960}, {kFrameRight - kFrameLeft, kFrameBottom - kFrameTop});
  overlay::AddImage(frame, "", Color::Rgb(0x34497A));
  SceneObject* screen = SceneObject::Create("Screen", frame);
  screen->AddComponent<RectTransform>()->Stretch({0, 0}, {1, 1}, kBorder, kBorder, kBorder, kBorder);
  // Clips the lanterns, which travel past the picture's upper and lower edges.
  screen->AddComponent<RectMask>();
  overlay::AddImage(screen, "overlay.video.sky")->raycastTarget = false;

  moon_ = &RectOf(*PictureItem("Moon", screen, {300, 150}, {150, 150}, "overlay.video.moon"));
  int index = 0;
  // stars_ is filled in the order of kStars, because Animate pairs the two by index.
  for (const StarSpec& s : kStars)
    stars_.emplace_back(PictureItem("Star" + std::to_string(index++), screen, {s.x, s.y}, {s.size, s.size},
                                    "overlay.video.star")
                            ->GetComponent<Image>());
  index = 0;
  for (const LanternSpec& l : kLanterns) {
    SceneObject* o = PictureItem("Lantern" + std::to_string(index++), screen, {l.x, kRiseFrom},
                                 {l.size, l.size * 1.4f}, "overlay.video.lantern", Color::White().WithAlpha(l.alpha));
    // start.y holds the loop offset, not a screen height; Animate adds kRiseFrom. An offset of 430
    // gives a phase of 4.3, so lanterns do not sway in step.
    lanterns_.push_back({&RectOf(*o), {l.x, l.offset}, l.speed, l.sway, l.offset * 0.01f});
  }
  // Added after the lanterns so that it covers them as they rise. Its centre at -281 + 94 = -187
  // puts its base on the picture's lower edge.
  PictureItem("Hills", screen, {0, -kScreenSize.y / 2 + 94}, {kScreenSize.x, 188}, "overlay.video.hills");

  float barY = kFrameTop - 24 - 36;
  SceneObject* pill = overlay::Place("Countdown", root, {kFrameLeft + 160, barY}, {320, 72});
  // The sprite's border of 0.5 units becomes 36 pixels, half the pill's height of 72, which makes
  // the ends round.
  overlay::AddImage(pill, "overlay.pill")->pixelsPerUnit = 72;
  countdown_ = overlay::AddLabel("Label", pill, "", 30, true, Color::White());
  RectOf(*countdown_).Stretch({0, 0}, {1, 1}, 24, 0, 24, 0);

  // Half its width of 88 is taken off the frame's right edge, so the two line up.
  Button* close = overlay::AddButton("Close", root, "overlay.close", "", {kFrameRight - 44, barY}, {88, 88});
  close->onClick.AddListener(this, &VideoOverlay::CloseEarly);

  SceneObject* bar = overlay::Place("Progress", root, {540, kFrameBottom + 36}, {kScreenSize.x, 14});
  overlay::AddImage(bar, "overlay.bar", Color::Rgb(0x27375A))->raycastTarget = false;
  SceneObject* fill = SceneObject::Create("Fill", bar);
  fill->AddComponent<RectTransform>()->Stretch();
  Image* fillImage = overlay::AddImage(fill, "overlay.bar", Color::Rgb(0xFFC83D));
  // Replaces the type AddImage left, so that fillAmount can reveal the bar from one side.
  fillImage->type = ImageType::Filled;
  fillImage->fillMethod = FillMethod::Horizontal;
  fillImage->raycastTarget = false;
  progress_ = fillImage;

  // Sets positions, text and bar now, so the overlay is right before its first update.
  Animate();
  ShowTime();
}

int VideoOverlay::SecondsLeft() const {
  int64_t left = std::max<int64_t>(0, durationMicros_ - elapsedMicros_);
  // Rounds up: 4.2 seconds left shows 5, and 0 appears only when no time remains.
  return static_cast<int>((left + 999999) / 1000000);
}

void VideoOverlay::OnUpdate() {
  if (answered_) return;
  int64_t now = Time::UnscaledMicros();
  // A paused app holds the video, as a phone's player does in the background.
  auto* service = Engine::Current().TryService<RewardedVideo>();
  if (!service || !service->IsPaused()) elapsedMicros_ += now - lastMicros_;
  // Moves on even while paused, so the paused stretch is dropped and not added in one jump on
  // return.
  lastMicros_ = now;
  if (elapsedMicros_ >= durationMicros_) {
    // Cuts off the last frame's excess, so the bar ends at exactly full.
    elapsedMicros_ = durationMicros_;
    ShowTime();
    // The answer goes out before the object is destroyed; otherwise OnDestroy would find none and
    // report ClosedEarly.
    Answer(VideoOutcome::Rewarded);
    Destroy(&Owner());
    return;
  }
  Animate();
  ShowTime();
}

// Everything is computed from the elapsed time, with no state kept between frames, so a held video
// freezes the picture too.
void VideoOverlay::Animate() {
  float t = static_cast<float>(elapsedMicros_) / 1e6f;
  for (const Floater& f : lanterns_) {
    RectTransform* rect = f.rect.TryGet();
    if (!rect) continue;
    // The remainder makes the loop: offset 430 at speed 60 is 1030 after 10 seconds, which wraps
    // to 310 and gives y = -30.
    float y = kRiseFrom + std::fmod(f.start.y + f.speed * t, kRiseSpan);
    float x = f.start.x + f.sway * std::sin(t * 0.9f + f.phase);
    rect->SetAnchoredPosition({x, y});
  }
  for (size_t i = 0; i < stars_.size(); ++i) {
    Image* star = stars_[i].TryGet();
    if (!star) continue;
    const StarSpec& s = kStars[i];
    // Swings between 0.1 and 1, so a star dims but never vanishes.
    star->color.a = 0.55f + 0.45f * std::sin(t * s.speed + s.phase);
  }
  // Drifts 6 left and 2 up each second from the place Build gave it; keep the two starting points
  // equal.
  if (RectTransform* moon = moon_.TryGet()) moon->SetAnchoredPosition({300 - 6 * t, 150 + 2 * t});
}

void VideoOverlay::ShowTime() {
  if (Text* text = countdown_.TryGet()) text->text = "Reward in " + std::to_string(SecondsLeft()) + " s";
  // A duration of 0 shows a full bar and avoids dividing by zero.
  if (Image* bar = progress_.TryGet())
    bar->fillAmount = durationMicros_ > 0 ? static_cast<float>(elapsedMicros_) / durationMicros_ : 1;
}

// Shared by the close button and the back key; once an answer is out, a further press does
// nothing.
void VideoOverlay::CloseEarly() {
  if (answered_) return;
  Answer(VideoOutcome::ClosedEarly);
  Destroy(&Owner());
}

void VideoOverlay::OnDestroy() {
  // Done on every way out, so the back key returns to whatever lies under the overlay.
  overlay::ReleaseBackKey(backKey_);
  backKey_ = 0;
  // Taken away before the end (every scene torn down): the player saw no
  // whole video, and the service must hear that one is no longer showing.
  if (!answered_) Answer(VideoOutcome::ClosedEarly);
}

void VideoOverlay::Answer(VideoOutcome outcome) {
  answered_ = true;
  // Moved out before the call, so the callback runs from a local copy and cannot be run again
  // through the member.
  std::function<void(VideoResult)> done = std::move(done_);
  done_ = nullptr;
  VideoResult result;
  result.outcome = outcome;
  if (done) done(result);
}

}  // namespace lb
