#pragma once
// Procedural art. No image files exist: a sprite is a stack of shapes in
// local units (one unit = one world unit; UI sprites are drawn stretched to
// their rect), described as data. Skeleton parts use the same description.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lb {

enum class ShapeKind {
  Rect,      // size, corner radius
  Ellipse,   // size
  Polygon,   // points (counter-clockwise, local units)
  Capsule,   // size (rounded ends on the long axis)
  Star,      // size, count points, inner ratio
  Ring,      // size, thickness (in units)
  Line,      // points as a polyline, thickness
  Glyph,     // text (one or a few characters), size.y is the glyph height
};

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  Vec2 offset{};          // centre, relative to the sprite's pivot
  Vec2 size{1, 1};
  float rotation = 0;     // degrees
  float corner = 0;       // Rect corner radius
  float thickness = 0.1f; // Ring and Line
  int count = 5;          // Star points
  float inner = 0.5f;     // Star inner radius ratio
  std::vector<Vec2> points{};
  std::string text{};     // Glyph
  bool bold = true;       // Glyph
  Color fill = Color::White();
  // Vertical gradient: fill at the top, fillBottom at the bottom.
  bool gradient = false;
  Color fillBottom = Color::White();
  Color outline = Color::Clear();
  float outlineWidth = 0;  // units
};

struct SpriteDef {
  std::string name;
  Vec2 size{1, 1};   // the sprite's own bounds, centred on the pivot
  Vec2 pivot{0.5f, 0.5f};
  std::vector<Shape> shapes;
  // Nine-slice border in units (UI panels stretch without distorting corners).
  float border = 0;
};

}  // namespace lb
