/*
 * Builds lb::Shape values and gathers them into lb::SpriteDef records; nothing is drawn or
 * registered here. The shape builders start from Base, directly or through another builder, and
 * then set the extra fields their kind needs. The modifiers take and return shapes by value, so
 * calls can be nested and the caller's original stays unchanged. Finished lists go to Sprite or
 * Sliced.
 */
#include "game/core/ui/kit/shape_kit.h"

#include <cmath>

namespace ShapeKit {
using lb::ShapeKind;

namespace {
// Fields not set here keep the defaults of Shape, so a builder must set whatever else its kind
// depends on.
Shape Base(ShapeKind kind, Vec2 centre, Vec2 size, Color fill, Ink ink) {
  Shape s;
  s.kind = kind;
  s.offset = centre;
  s.size = size;
  s.fill = fill;
  s.outline = ink.color;
  s.outlineWidth = ink.width;
  return s;
}
}  // namespace

Shape Box(Vec2 centre, Vec2 size, Color fill, float corner, Ink ink) {
  Shape s = Base(ShapeKind::Rect, centre, size, fill, ink);
  s.corner = corner;
  return s;
}

Shape Oval(Vec2 centre, Vec2 size, Color fill, Ink ink) { return Base(ShapeKind::Ellipse, centre, size, fill, ink); }

Shape RoundRect(Vec2 centre, Vec2 size, Color fill, float corner) { return Box(centre, size, fill, corner,
    Ink::None()); }

Shape Disc(Vec2 centre, Vec2 size, Color fill) { return Oval(centre, size, fill, Ink::None()); }

Shape Pill(Vec2 centre, Vec2 size, Color fill, Ink ink, float rotation) {
  Shape s = Base(ShapeKind::Capsule, centre, size, fill, ink);
  s.rotation = rotation;
  return s;
}

Shape Poly(Vec2 centre, std::vector<Vec2> points, Color fill, Ink ink) {
  Shape s = Base(ShapeKind::Polygon, centre, {1, 1}, fill, ink);
  s.points = std::move(points);
  return s;
}

Shape Stroke(std::vector<Vec2> points, float thickness, Color fill, Ink ink) {
  // A zero offset means the points are sprite coordinates, unlike those of Poly, which are
  // relative to its centre.
  Shape s = Base(ShapeKind::Line, {0, 0}, {1, 1}, fill, ink);
  s.points = std::move(points);
  s.thickness = thickness;
  return s;
}

Shape StarShape(Vec2 centre, float size, int points, float inner, Color fill, Ink ink) {
  Shape s = Base(ShapeKind::Star, centre, {size, size}, fill, ink);
  s.count = points;
  s.inner = inner;
  return s;
}

Shape RingShape(Vec2 centre, Vec2 size, float thickness, Color fill, Ink ink) {
  Shape s = Base(ShapeKind::Ring, centre, size, fill, ink);
  s.thickness = thickness;
  return s;
}

Shape Letter(Vec2 centre, float height, std::string text, Color fill, Ink ink) {
  Shape s = Base(ShapeKind::Glyph, centre, {height, height}, fill, ink);
  s.text = std::move(text);
  s.bold = true;
  return s;
}

Shape Graded(Shape s, Color bottom) {
  s.gradient = true;
  s.fillBottom = bottom;
  return s;
}

// Adds to the turn already there, whereas Outlined replaces the old outline: a Pill built at 30
// degrees and rotated by 15 ends at 45.
Shape Rotated(Shape s, float degrees) {
  s.rotation += degrees;
  return s;
}

Shape Outlined(Shape s, Ink ink) {
  s.outline = ink.color;
  s.outlineWidth = ink.width;
  return s;
}

std::vector<Vec2> Arc(Vec2 centre, Vec2 radius, float fromDeg, float toDeg, int steps) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= steps; ++i) {
    // Both ends are included, so 0 to 90 degrees in 2 steps gives three points, at 0, 45 and 90.
    // As a divisor, steps must be at least 1.
    float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * lb::kDeg2Rad;
    pts.push_back({centre.x + std::cos(a) * radius.x, centre.y + std::sin(a) * radius.y});
  }
  return pts;
}

// The black end takes the alpha of c, so the blend darkens a translucent fill without making it
// more opaque.
Color Darker(Color c, float amount) { return Color::Lerp(c, Color(0, 0, 0, c.a), amount); }
Color Lighter(Color c, float amount) { return Color::Lerp(c, Color(1, 1, 1, c.a), amount); }

std::vector<Shape> Moved(std::vector<Shape> shapes, Vec2 by) {
  // Polygon and line points are relative to the offset, so it moves them too.
  for (Shape& s : shapes) s.offset += by;
  return shapes;
}

std::vector<Shape> Scaled(std::vector<Shape> shapes, float by) {
  for (Shape& s : shapes) {
    s.offset *= by;
    s.size *= by;
    s.corner *= by;
    s.thickness *= by;
    s.outlineWidth *= by;
    for (Vec2& p : s.points) p *= by;
  }
  return shapes;
}

lb::SpriteDef Sprite(std::string name, Vec2 size, std::vector<Shape> shapes, Vec2 pivot) {
  lb::SpriteDef d;
  d.name = std::move(name);
  d.size = size;
  d.pivot = pivot;
  d.shapes = std::move(shapes);
  return d;
}

lb::SpriteDef Sliced(std::string name, Vec2 size, float border, std::vector<Shape> shapes) {
  lb::SpriteDef d = Sprite(std::move(name), size, std::move(shapes));
  d.border = border;
  return d;
}

}  // namespace ShapeKit
