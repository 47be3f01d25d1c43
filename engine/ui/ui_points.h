#pragma once
// Converting between world, screen and canvas points. Screen points are
// reference pixels (origin top-left, y down); a rect's local points are in
// its own space (canvas units, y up, origin at its pivot); canvas points
// are in the root canvas's local space (origin at the screen's centre).
// A camera-space canvas shares its camera's world, so a world point of the
// battle converts the same way.
#include "engine/ui/canvas.h"

namespace lb {

Vec2 ScreenToLocalPoint(const RectTransform& rect, Vec2 screen);
Vec2 LocalToScreenPoint(const RectTransform& rect, Vec2 local);
Vec2 WorldToScreenPoint(const RectTransform& rect, Vec2 world);
Vec2 ScreenToWorldPoint(const RectTransform& rect, Vec2 screen);
Vec2 WorldToLocalPoint(const RectTransform& rect, Vec2 world);
Vec2 WorldToCanvasPoint(const Canvas& canvas, Vec2 world);
Vec2 CanvasToWorldPoint(const Canvas& canvas, Vec2 canvasPoint);
// The rect's centre and bounds on screen (axis-aligned).
Vec2 ScreenCenter(const RectTransform& rect);
Rect ScreenRect(const RectTransform& rect);

}  // namespace lb
