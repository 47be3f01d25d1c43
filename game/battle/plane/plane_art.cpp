/*
 * Describes the plane, the parachute and the two boxes as lists of shapes and registers each list
 * as a named sprite. The builder functions only return shapes; RegisterAll pairs each list with
 * its name and size, and Register passes over names that are already known. Sizes and offsets here
 * have to agree with the places PlaneBuilder gives the parts.
 */
#include "game/battle/plane/plane_art.h"

#include "engine/render/renderer.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace PlaneArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;
namespace A = Palette::Plane;

// Two outline weights: kInk goes round the main forms, kFineInk round details such as windows and
// bands.
const Ink kInk{P::Ink, kOutline};
const Ink kFineInk{P::Ink, kFine};

// Nose to the right; the plane is mirrored for flights to the left.
std::vector<Shape> PlaneShapes() {
  return {Poly({-0.62f, 0.06f}, {{0, 0}, {-0.08f, 0.26f}, {0.1f, 0.26f}, {0.2f, 0}}, A::BodyShade, kInk),
          Graded(Pill({0, 0}, {1.3f, 0.34f}, A::Body, kInk), A::BodyShade),
          Box({0.12f, -0.05f}, {0.5f, 0.1f}, A::Wing, 0.04f, kInk),
          Oval({0.3f, 0.06f}, {0.2f, 0.14f}, A::Window, kFineInk),
          Oval({-0.05f, 0.06f}, {0.12f, 0.1f}, A::Window, kFineInk),
          Oval({-0.25f, 0.06f}, {0.12f, 0.1f}, A::Window, kFineInk),
          Box({0.66f, 0}, {0.05f, 0.14f}, A::Propeller, 0.02f, Ink::None()),
          Pill({0.69f, 0}, {0.05f, 0.5f}, A::Propeller.WithAlpha(0.55f), Ink::None())};
}

// A striped dome over four cords that meet at the box's top.
std::vector<Shape> ParachuteShapes() {
  std::vector<Shape> s;
  for (float x : {-0.36f, -0.12f, 0.12f, 0.36f})
    s.push_back(Stroke({{x, 0.0f}, {x * 0.25f, -0.42f}}, 0.018f, A::Cord, Ink::None()));
  std::vector<Vec2> dome = Arc({0, 0}, {0.46f, 0.34f}, 0, 180, 18);
  s.push_back(Poly({0, 0}, dome, A::Chute, kInk));
  s.push_back(Poly({0, 0}, {{-0.08f, 0}, {-0.06f, 0.34f}, {0.06f, 0.34f}, {0.08f, 0}}, A::ChuteStripe, Ink::None()));
  // The side stripes stay inside the dome: at x = -0.27 the dome is about 0.275 high and the
  // stripe stops at 0.24. The next stripe is its mirror image, so change both together.
  s.push_back(Poly({0, 0}, {{-0.34f, 0}, {-0.27f, 0.24f}, {-0.19f, 0.29f}, {-0.22f, 0}}, A::ChuteStripe, Ink::None()));
  s.push_back(Poly({0, 0}, {{0.34f, 0}, {0.27f, 0.24f}, {0.19f, 0.29f}, {0.22f, 0}}, A::ChuteStripe, Ink::None()));
  s.push_back(Stroke({{-0.46f, 0}, {0.46f, 0}}, 0.03f, A::BodyShade, Ink::None()));
  return s;
}

std::vector<Shape> MysteryBox() {
  return {Graded(Box({0, 0}, {0.56f, 0.46f}, A::Crate, 0.05f, kInk), A::CrateShade),
          Box({-0.2f, 0}, {0.07f, 0.46f}, P::Gold, 0, kFineInk), Box({0.2f, 0}, {0.07f, 0.46f}, P::Gold, 0, kFineInk),
          Letter({0, -0.01f}, 0.3f, "?", P::Gold, {P::Ink, 0.03f})};
}
std::vector<Shape> MysteryLid() {
  // The bands repeat the x of 0.2 either side and the width of 0.07 used on the box, so they run
  // on from body to lid.
  return {Box({0, 0}, {0.62f, 0.12f}, A::CrateShade, 0.04f, kInk), Box({-0.2f, 0}, {0.07f, 0.12f}, P::Gold, 0, kFineInk),
          Box({0.2f, 0}, {0.07f, 0.12f}, P::Gold, 0, kFineInk)};
}
std::vector<Shape> KitBox() {
  // The cross is two bars without outlines, so no line cuts through its centre.
  return {Graded(Box({0, 0}, {0.56f, 0.46f}, P::Booster::Kit, 0.06f, kInk), P::SteelDark),
          Box({0, 0}, {0.1f, 0.3f}, P::Booster::KitCross, 0.02f, Ink::None()),
          Box({0, 0}, {0.3f, 0.1f}, P::Booster::KitCross, 0.02f, Ink::None())};
}
std::vector<Shape> KitLid() {
  return {Box({0, 0}, {0.62f, 0.12f}, P::Booster::KitCross, 0.04f, kInk),
          Box({0, 0.1f}, {0.2f, 0.08f}, P::Booster::KitCross, 0.03f, kInk)};
}

void Register(lb::SpriteDef d) {
  // RegisterAll runs each time a plane or box template is built, so a repeated name must leave the
  // first sprite in place.
  if (!lb::Sprites::Has(d.name)) lb::Sprites::Register(std::move(d));
}
}  // namespace

void RegisterAll() {
  Register(Sprite(kPlane, {1.5f, 0.7f}, PlaneShapes()));
  Register(Sprite(kParachute, {1.0f, 0.9f}, ParachuteShapes(), {0.5f, 0.5f}));
  // The crate is 0.56 by 0.46, which leaves 0.03 on each side for its outline.
  Register(Sprite(kMysteryBox, {0.62f, 0.52f}, MysteryBox()));
  Register(Sprite(kMysteryLid, {0.66f, 0.16f}, MysteryLid()));
  Register(Sprite(kKitBox, {0.62f, 0.52f}, KitBox()));
  Register(Sprite(kKitLid, {0.66f, 0.24f}, KitLid()));
}
}  // namespace PlaneArt
