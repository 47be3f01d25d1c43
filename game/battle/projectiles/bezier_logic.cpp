/*
 * Computes points on straight, quadratic and cubic Bezier curves and moves objects along them. For
 * a moving object, ParamOf turns the time since t0 into the curve parameter, a Curves function
 * gives the point, and Place applies it with an optional turn. The only state kept between calls
 * is the caller's oldPos. BezierPath2 samples a whole quadratic curve into a list instead.
 */
#include "game/battle/projectiles/bezier_logic.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Curves {
lb::Vec2 Line(lb::Vec2 from, lb::Vec2 target, float t) {
  // t is not clamped: from (0, 0) to (10, 0), t = 1.2 gives (12, 0), beyond the target.
  const float u = 1.0f - t;
  return {u * from.x + t * target.x, u * from.y + t * target.y};
}

lb::Vec2 Quadratic(lb::Vec2 from, lb::Vec2 target, lb::Vec2 mid, float t) {
  const float u = 1.0f - t;
  // mid pulls the curve but normally does not lie on it: from (0, 0) to (8, 0) with mid (4, 8), t
  // = 0.5 gives (4, 4).
  const float uu = u * u, tu2 = 2.0f * t * u, tt = t * t;
  return {uu * from.x + tu2 * mid.x + tt * target.x, uu * from.y + tu2 * mid.y + tt * target.y};
}

lb::Vec2 Cubic(lb::Vec2 from, lb::Vec2 target, lb::Vec2 mid1, lb::Vec2 mid2, float t) {
  const float u = 1.0f - t;
  // The weights sum to 1 for any t; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  const float a = u * u * u, b = 3.0f * t * u * u, c = 3.0f * t * t * u, d = t * t * t;
  return {a * from.x + b * mid1.x + c * mid2.x + d * target.x, a * from.y + b * mid1.y + c * mid2.y + d * target.y};
}

void TurnAlong(lb::SceneObject& obj, lb::Vec2 pos, lb::Vec2& oldPos) {
  const lb::Vec2 dir = pos - oldPos;
  // Without motion there is no direction, and atan2(0, 0) would turn the object to 0 degrees, so
  // it keeps its rotation.
  if (dir.x != 0 || dir.y != 0) {
    // 90 degrees minus the signed angle from the motion to up, which is the
    // motion's own angle: the sprite's +x axis points along the motion.
    obj.SetRotation(std::atan2(dir.y, dir.x) * lb::kRad2Deg);
  }
  oldPos = pos;
}
}  // namespace Curves

namespace {
// At speed 5 over distance 10, one second gives 0.5. distance must not be 0, and the result passes
// 1 once the time is up, so the caller decides when to stop.
float ParamOf(float t0, float speed, float distance) { return (lb::Time::TimeSinceStart() - t0) * speed / distance; }

void Place(lb::SceneObject& obj, lb::Vec2 p, bool rotate, lb::Vec2& oldPos) {
  obj.SetPosition(p);
  // Without rotation oldPos is left untouched.
  if (rotate) Curves::TurnAlong(obj, p, oldPos);
}
}  // namespace

void BezierLogic::Bezier1(float t0, float speed, lb::Vec2 fromPos, lb::Vec2 targetPos, lb::SceneObject& obj,
                          bool rotateByDirect, lb::Vec2& oldPos, float distance) {
  Place(obj, Curves::Line(fromPos, targetPos, ParamOf(t0, speed, distance)), rotateByDirect, oldPos);
}

void BezierLogic::Bezier2(float t0, float speed, lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos,
                          lb::SceneObject& obj, bool rotateByDirect, lb::Vec2& oldPos, float distance) {
  Place(obj, Curves::Quadratic(fromPos, targetPos, midPos, ParamOf(t0, speed, distance)), rotateByDirect, oldPos);
}

void BezierLogic::Bezier3(float t0, float, float speed, lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos1,
                          lb::Vec2 midPos2, lb::SceneObject& obj, bool rotateByDirect, lb::Vec2& oldPos,
                          float distance) {
  Place(obj, Curves::Cubic(fromPos, targetPos, midPos1, midPos2, ParamOf(t0, speed, distance)), rotateByDirect,
        oldPos);
}

lb::Vec2 BezierLogic::Bezier2ReturnPos(float t0, float speed, lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos,
                                       float distance) {
  return Curves::Quadratic(fromPos, targetPos, midPos, ParamOf(t0, speed, distance));
}

std::vector<lb::Vec2> BezierLogic::BezierPath2(lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos) {
  // The frame time serves as the step in t, so the number of points depends on the frame's length.
  return BezierPath2(fromPos, targetPos, midPos, lb::Time::DeltaTime());
}

std::vector<lb::Vec2> BezierLogic::BezierPath2(lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos, float space) {
  std::vector<lb::Vec2> path{fromPos};
  // A step of 0 or less would never bring t to 1, so the path is then just the two end points.
  if (space > 0) {
    float t = 0;
    while (t < 1.0f) {
      // With space 0.25 the samples are at 0.25, 0.5, 0.75 and 1; with fromPos before and
      // targetPos after them the list has six points.
      t += space;
      path.push_back(Curves::Quadratic(fromPos, targetPos, midPos, t));
    }
  }
  path.push_back(targetPos);
  return path;
}
