/*
 * Converts points between spaces by way of world space: an object's transform covers the local
 * step and the root canvas covers the screen step. Conversions that involve the screen go through
 * RootOf, which throws std::logic_error when the rect has no canvas above it.
 */
#include "engine/ui/ui_points.h"

#include <algorithm>
#include <stdexcept>

namespace lb {
namespace {
const Canvas& RootOf(const RectTransform& rect) {
  Canvas* c = rect.RootCanvas();
  if (!c) throw std::logic_error("'" + rect.Owner().Path() + "' is not under a canvas");
  return *c;
}
}  // namespace

Vec2 WorldToScreenPoint(const RectTransform& rect, Vec2 world) { return RootOf(rect).WorldToScreen(world); }
Vec2 ScreenToWorldPoint(const RectTransform& rect, Vec2 screen) { return RootOf(rect).ScreenToWorld(screen); }

Vec2 ScreenToLocalPoint(const RectTransform& rect, Vec2 screen) {
  return rect.Owner().InverseTransformPoint(ScreenToWorldPoint(rect, screen));
}

Vec2 LocalToScreenPoint(const RectTransform& rect, Vec2 local) {
  return WorldToScreenPoint(rect, rect.Owner().TransformPoint(local));
}

Vec2 WorldToLocalPoint(const RectTransform& rect, Vec2 world) { return rect.Owner().InverseTransformPoint(world); }

Vec2 WorldToCanvasPoint(const Canvas& canvas, Vec2 world) {
  // A nested canvas is replaced by its root, so its own position does not shift the result.
  Canvas& root = *const_cast<Canvas&>(canvas).RootCanvas();
  return root.Owner().InverseTransformPoint(world);
}

Vec2 CanvasToWorldPoint(const Canvas& canvas, Vec2 canvasPoint) {
  Canvas& root = *const_cast<Canvas&>(canvas).RootCanvas();
  return root.Owner().TransformPoint(canvasPoint);
}

Vec2 ScreenCenter(const RectTransform& rect) { return WorldToScreenPoint(rect, rect.WorldCenter()); }

Rect ScreenRect(const RectTransform& rect) {
  Vec2 c[4];
  rect.WorldCorners(c);
  const Canvas& canvas = RootOf(rect);
  // Starts inside out so that the first corner replaces all four bounds. Taking every corner
  // matters for rotated rects: a square of side 100 turned by 45 degrees spans about 141.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 w : c) {
    Vec2 s = canvas.WorldToScreen(w);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace lb
