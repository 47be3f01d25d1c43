/*
 * Moves the content rect under a viewport, from the pointer while a drag lasts and from a velocity
 * or an edge spring in the late update otherwise. Both paths ask CalculateOffset how far a
 * proposed move would pull the content's edge inside the view, and correct the position by it. The
 * late update also samples the velocity during a drag, which is what carries the content on after
 * release. It compares positions from one update to the next to report changes, so moves made by
 * code are reported too.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/ui/ui_points.h"

namespace lb {
namespace {

// Maps a pull of any length to a distance that nears viewSize but never reaches it, keeping the
// sign. In a view of 100, a pull of 100 gives 35.5 and one of 1000 gives 84.6.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the elastic edge's return).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below from hitting zero when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // The polynomial approximates e^x, so this is close to e^-x without calling the exponential.
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Reached or passed the target within this step: stop on it, with a velocity that comes out as
  // 0. dt must not be 0 here, which the late update ensures.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}

float& At(Vec2& v, int a) { return a == 0 ? v.x : v.y; }

}  // namespace

RectTransform& ScrollView::View() const {
  if (RectTransform* v = viewport.TryGet()) return *v;
  return RectOf(Owner());
}

// Goes through world space, so scale or rotation between the two objects is accounted for; a
// rotated content yields its bounding box. Callers check first that content is set.
Rect ScrollView::ContentBounds() const {
  RectTransform& c = content.Get();
  RectTransform& v = View();
  Vec2 corners[4];
  c.WorldCorners(corners);
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (Vec2 w : corners) {
    Vec2 p = v.Owner().InverseTransformPoint(w);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Returns the extra shift that, after a move by delta, puts the content's edge back on the view's.
// With a view of 0..100 and content that would span -150..50, the upper edge falls short and the
// result is 50. Axes that do not scroll give 0.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == Movement::Unrestricted || content.IsEmpty()) return offset;
  Rect view = View().LocalRect();
  Rect b = ContentBounds();
  Vec2 pivot = content->Pivot();
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    float vmin = a == 0 ? view.x : view.y, vsize = a == 0 ? view.w : view.h;
    float cmin = a == 0 ? b.x : b.y, csize = a == 0 ? b.w : b.h;
    // Content smaller than the view rests at its pivot's side.
    float excess = vsize - csize;
    // Treats the content as if it filled the view, with the spare room shared out by the pivot.
    // With a view of 0..100, content at 30..70 and pivot 1, the range becomes -30..70; the offset
    // of 30 then moves the content to 60..100.
    if (excess > 0) {
      cmin -= excess * At(pivot, a);
      csize = vsize;
    }
    float lo = cmin + At(delta, a), hi = cmin + csize + At(delta, a);
    if (lo > vmin) At(offset, a) = vmin - lo;
    else if (hi < vmin + vsize) At(offset, a) = vmin + vsize - hi;
  }
  return offset;
}

// An axis that does not scroll keeps its current value, and an unchanged position is not written,
// which spares lining the rect up again.
void ScrollView::SetContentPosition(Vec2 p) {
  RectTransform& c = content.Get();
  Vec2 cur = c.AnchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) c.SetAnchoredPosition(p);
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
  if (content.IsEmpty()) return;
  // Grabbing the content stops the motion left from an earlier fling.
  velocity_ = {};
  // From the press, so the list keeps under the finger over the drag threshold.
  pointerStart_ = ScreenToLocalPoint(View(), e.pressPosition);
  contentStart_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
  if (!dragging_ || content.IsEmpty()) return;
  Vec2 local = ScreenToLocalPoint(View(), e.position);
  // Worked out from the start of the drag, not from the last event, so the edge resistance below
  // does not build up from one event to the next.
  Vec2 position = contentStart_ + (local - pointerStart_);
  Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  // The position now sits exactly at the edge. Elastic gives part of the pull back: the offset
  // points inwards, so subtracting its softened value moves the content outwards again.
  if (movementType == Movement::Elastic) {
    Rect view = View().LocalRect();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.w);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.h);
  }
  SetContentPosition(position);
}

// The velocity is kept, so the late update continues from it.
void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnHide() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::OnLateUpdate() {
  if (content.IsEmpty()) return;
  float dt = Time::UnscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  // Unscaled time can be 0 too, and both the spring and the velocity sample divide by it.
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 pos = content->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // Past an elastic edge the spring replaces inertia on that axis and starts from the current
      // velocity, so a fling runs into it smoothly.
      if (movementType == Movement::Elastic && At(offset, a) != 0) {
        float speed = At(velocity_, a);
        At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of the frame rate: at 0.135, a speed
        // of 1000 is down to 135 after one second, however many frames that took.
        At(velocity_, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
        At(pos, a) += At(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    if (movementType == Movement::Clamped) pos += CalculateOffset(pos - content->AnchoredPosition());
    SetContentPosition(pos);
  }
  Vec2 now = content->AnchoredPosition();
  if (dragging_ && inertia && dt > 0) {
    Vec2 v = (now - previous_) / dt;
    // Blends towards the latest speed, by about a sixth per frame at 60 frames a second. Holding
    // the finger still before release therefore lets the velocity fade instead of flinging.
    velocity_ = Vec2::Lerp(velocity_, v, dt * 10);
  }
  // The first update just records a position. A listener that moves the content here causes
  // another call on the next update, because now was read before it ran.
  if (hasPrevious_ && now != previous_) onValueChanged.Invoke(NormalizedPosition());
  previous_ = now;
  hasPrevious_ = true;
}

// The share of the hidden length that lies before the view's low edge: content 300 long starting
// at -50 in a view of 0..100 gives 50 / 200 = 0.25. Pulled past an elastic edge, it leaves the
// range 0..1.
Vec2 ScrollView::NormalizedPosition() {
  Vec2 out{};
  if (content.IsEmpty()) return out;
  Rect view = View().LocalRect();
  Rect b = ContentBounds();
  for (int a = 0; a < 2; ++a) {
    float vmin = a == 0 ? view.x : view.y, vsize = a == 0 ? view.w : view.h;
    float cmin = a == 0 ? b.x : b.y, csize = a == 0 ? b.w : b.h;
    // Nothing is hidden, and dividing by the difference would mean zero or a negative length, so
    // the answer is one end or the other.
    if (csize <= vsize) {
      At(out, a) = vmin > cmin ? 1.0f : 0.0f;
      continue;
    }
    At(out, a) = (vmin - cmin) / (csize - vsize);
  }
  return out;
}

// The inverse of NormalizedPosition: 0.25 with content 300 long in a view of 0..100 puts its low
// edge at -50. The value is not clamped.
void ScrollView::SetNormalized(int a, float value) {
  if (content.IsEmpty()) return;
  Rect view = View().LocalRect();
  Rect b = ContentBounds();
  float vmin = a == 0 ? view.x : view.y, vsize = a == 0 ? view.w : view.h;
  float cmin = a == 0 ? b.x : b.y, csize = a == 0 ? b.w : b.h;
  float wanted = vmin - value * (csize - vsize);
  float delta = wanted - cmin;
  // Already there: the rect is not lined up again and the velocity is kept.
  if (std::fabs(delta) < 0.001f) return;
  RectTransform& c = content.Get();
  Vec2 p = c.AnchoredPosition();
  // The content's parent is the viewport, so local deltas are anchored deltas.
  At(p, a) += delta;
  c.SetAnchoredPosition(p);
  // Otherwise inertia would carry the content away from the position just set.
  velocity_ = {};
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  SetNormalized(0, p.x);
  SetNormalized(1, p.y);
}
void ScrollView::SetHorizontalNormalizedPosition(float x) { SetNormalized(0, x); }
void ScrollView::SetVerticalNormalizedPosition(float y) { SetNormalized(1, y); }

}  // namespace lb
