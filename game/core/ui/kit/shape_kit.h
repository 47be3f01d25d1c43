#pragma once
// The one set of shape primitives every sprite is defined with: the battle's
// figures, bullets and backdrops and the UI's panels, buttons and icons.
// One flat style of filled shapes with an ink outline, so every sprite is
// drawn the same way.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/shape.h"

namespace ShapeKit {
using lb::Color;
using lb::Shape;
using lb::Vec2;

// An outline: colour and width in world units. `None` draws no outline.
struct Ink {
  Color color = Color::Clear();
  float width = 0;
  static Ink None() { return {}; }
};

// Outline widths: a normal figure, a fine detail, a boss.
inline constexpr float kOutline = 0.022f;
inline constexpr float kFine = 0.012f;

Shape Box(Vec2 centre, Vec2 size, Color fill, float corner, Ink ink);
Shape Oval(Vec2 centre, Vec2 size, Color fill, Ink ink);
// A rounded rect / an ellipse with no outline: the UI's flat pieces.
Shape RoundRect(Vec2 centre, Vec2 size, Color fill, float corner = 0);
Shape Disc(Vec2 centre, Vec2 size, Color fill);
Shape Pill(Vec2 centre, Vec2 size, Color fill, Ink ink, float rotation = 0);
// Points relative to `centre`.
Shape Poly(Vec2 centre, std::vector<Vec2> points, Color fill, Ink ink);
Shape Stroke(std::vector<Vec2> points, float thickness, Color fill, Ink ink);
Shape StarShape(Vec2 centre, float size, int points, float inner, Color fill, Ink ink);
Shape RingShape(Vec2 centre, Vec2 size, float thickness, Color fill, Ink ink);
Shape Letter(Vec2 centre, float height, std::string text, Color fill, Ink ink);
// A vertical gradient from the shape's fill (top) to `bottom`.
Shape Graded(Shape s, Color bottom);
Shape Rotated(Shape s, float degrees);
Shape Outlined(Shape s, Ink ink);

// Points of an elliptic arc, from `fromDeg` to `toDeg` (counter-clockwise).
std::vector<Vec2> Arc(Vec2 centre, Vec2 radius, float fromDeg, float toDeg, int steps);

Color Darker(Color c, float amount);   // towards black, 0..1
Color Lighter(Color c, float amount);  // towards white, 0..1

// Every shape of a list moved, scaled about the origin, or mirrored in x.
std::vector<Shape> Moved(std::vector<Shape> shapes, Vec2 by);
std::vector<Shape> Scaled(std::vector<Shape> shapes, float by);

// A sprite of the given shapes, its size the area they cover.
lb::SpriteDef Sprite(std::string name, Vec2 size, std::vector<Shape> shapes, Vec2 pivot = {0.5f, 0.5f});
// A nine-sliced UI sprite (panels, rows, buttons, bars): `border` units of
// each edge keep their shape when the image is stretched.
lb::SpriteDef Sliced(std::string name, Vec2 size, float border, std::vector<Shape> shapes);

}  // namespace ShapeKit
