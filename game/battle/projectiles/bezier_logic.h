#pragma once
// The curves every moving shot and skill object follows: a line, a
// quadratic and a cubic Bézier curve, evaluated in single precision. The
// parameter is not clamped: past 1 a path runs on along its extension.
#include <vector>

#include "engine/core/math.h"

namespace lb {
class SceneObject;
}

namespace Curves {
lb::Vec2 Line(lb::Vec2 from, lb::Vec2 target, float t);
lb::Vec2 Quadratic(lb::Vec2 from, lb::Vec2 target, lb::Vec2 mid, float t);
lb::Vec2 Cubic(lb::Vec2 from, lb::Vec2 target, lb::Vec2 mid1, lb::Vec2 mid2, float t);
// Turns the object so its +x axis points from oldPos to pos, then remembers pos.
void TurnAlong(lb::SceneObject& obj, lb::Vec2 pos, lb::Vec2& oldPos);
}  // namespace Curves

class BezierLogic {
 public:
  // t = (time - t0) x speed / distance; the object is placed on the curve
  // (and turned along it when asked).
  static void Bezier1(float t0, float speed, lb::Vec2 fromPos, lb::Vec2 targetPos, lb::SceneObject& transformObj,
                      bool rotateByDirect, lb::Vec2& oldPos, float distance);
  static void Bezier2(float t0, float speed, lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos,
                      lb::SceneObject& transformObj, bool rotateByDirect, lb::Vec2& oldPos, float distance);
  // timeStart is not used.
  static void Bezier3(float t0, float timeStart, float speed, lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos1,
                      lb::Vec2 midPos2, lb::SceneObject& transformObj, bool rotateByDirect, lb::Vec2& oldPos,
                      float distance);
  static lb::Vec2 Bezier2ReturnPos(float t0, float speed, lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos,
                                   float distance);
  // Points from `fromPos` stepping t by the frame time (or `space`) while t
  // was below 1 before the step, then `targetPos`.
  static std::vector<lb::Vec2> BezierPath2(lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos);
  static std::vector<lb::Vec2> BezierPath2(lb::Vec2 fromPos, lb::Vec2 targetPos, lb::Vec2 midPos, float space);
};
