/*
 * Assembles the dragon's skeleton for a given form: the bones, the shapes hung on them and the two
 * clips. FormOf supplies colours, scale and ornaments, and Build feeds them to one
 * SkeletonDataBuilder, so all forms share the same bones and movements and differ only in looks
 * and size. Build makes new data on each call and keeps nothing between calls. A form outside 0..4
 * throws before any part is built.
 */
#include "game/battle/art/dragon_art.h"

#include <stdexcept>
#include <string>

#include "game/battle/art/battle_art.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace DragonArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;
using lb::Curve;
using lb::SkeletonDataBuilder;

// What sets one form apart from another. FormOf fills it by position, so the order of the fields
// has to match the rows there.
struct Form {
  Color main, dark, belly, wing, horn;
  float scale;
  int spikes;     // back spikes
  bool horns;
  bool crown;     // the last form's crown of horns and glow
};

// The scale climbs by 0.1 a step, from 0.85 to 1.25, and the back spikes go 0, 3, 4, 5, 6.
Form FormOf(int form) {
  switch (form) {
    case 0: return {P::DragonGreen, P::DragonGreenDark, P::DragonGreenBelly, P::DragonGreenWing, P::GoldLight, 0.85f, 0, false, false};
    case 1: return {P::DragonBlue, P::DragonBlueDark, P::DragonBlueBelly, P::DragonBlueWing, P::GoldLight, 0.95f, 3, true, false};
    case 2: return {P::DragonViolet, P::DragonVioletDark, P::DragonVioletBelly, P::DragonVioletWing, P::Gold, 1.05f, 4, true, false};
    case 3: return {P::DragonRed, P::DragonRedDark, P::DragonRedBelly, P::DragonRedWing, P::DragonRedHorn, 1.15f, 5, true, false};
    case 4: return {P::DragonShadow, P::DragonShadowDark, P::Gold, P::DragonFire, P::Gold, 1.25f, 6, true, true};
    default: break;
  }
  throw std::invalid_argument("no dragon form " + std::to_string(form));
}

}  // namespace

lb::Color MainColour(int form) { return FormOf(form).main; }

std::shared_ptr<const lb::SkeletonData> Build(int form) {
  Form f = FormOf(form);
  SkeletonDataBuilder b("dragon_" + std::to_string(form));
  // The root scale enlarges the outlines along with the shapes, so the widths are divided by it
  // first and come out equal in all forms: at scale 1.25, kOutline / 1.25 is drawn as kOutline
  // again.
  Ink ink{P::Ink, kOutline / f.scale}, fine{P::Ink, kFine / f.scale};
  b.Root({0, 0}, 0, {f.scale, f.scale});
  // Positions are relative to the parent bone. At rest the mouth sits at x 0.16 + 0.12 + 0.22 =
  // 0.5 and y 0.06 + 0.1 - 0.03 = 0.13, or about 0.43 and 0.11 after form 0's scale. It hangs from
  // the head and not the jaw, so opening the mouth doesn't shift it; "aim" hangs from the root, so
  // the hover doesn't carry it along.
  b.Bone("body2", "root", {0, 0})
      .Bone("neck", "body2", {0.16f, 0.06f})
      .Bone("head", "neck", {0.12f, 0.1f})
      .Bone("jaw", "head", {0.02f, -0.04f})
      .Bone("fire", "head", {0.22f, -0.03f})
      .Bone("wingB", "body2", {-0.02f, 0.1f})
      .Bone("wingF", "body2", {-0.06f, 0.08f})
      .Bone("tail", "body2", {-0.18f, -0.02f})
      .Bone("tail2", "tail", {-0.2f, -0.04f})
      .Bone("legF", "body2", {0.06f, -0.1f})
      .Bone("legB", "body2", {-0.08f, -0.1f})
      .Bone("aim", "root", {2.0f, -1.5f});
  // A part takes its bone's name unless another is given. Higher orders are drawn in front: the
  // back wing is at -6, the body at 0 and the front wing at 6.
  auto part = [&](const char* bone, std::vector<Shape> shapes, int order, const char* name = nullptr) {
    b.Part(bone, std::move(shapes), {.name = name ? name : bone, .order = order});
  };
  // Wings: a bony arm with a membrane; the back one darker, behind the body.
  auto wing = [&](Color membrane) {
    // The crowned form's wings grow by 15% on top of its root scale, to 1.15 * 1.25 = 1.44 times
    // the base size.
    float w = f.crown ? 1.15f : 1.0f;
    return std::vector<Shape>{
        Poly({0, 0}, {{0, 0}, {-0.1f * w, 0.28f * w}, {-0.34f * w, 0.4f * w}, {-0.33f * w, 0.27f * w}, {-0.44f * w, 0.22f * w},
                      {-0.34f * w, 0.12f * w}, {-0.38f * w, 0.04f * w}, {-0.18f * w, 0.02f}},
             membrane, ink),
        Stroke({{0, 0}, {-0.1f * w, 0.28f * w}, {-0.34f * w, 0.4f * w}}, 0.035f, Darker(membrane, 0.35f), fine)};
  };
  part("wingB", wing(Darker(f.wing, 0.3f)), -6);
  part("wingF", wing(f.wing), 6);
  part("legB", {Pill({0, -0.05f}, {0.07f, 0.12f}, f.dark, ink), Oval({0.03f, -0.11f}, {0.08f, 0.05f}, f.dark, ink)}, -4);
  part("legF", {Pill({0, -0.05f}, {0.075f, 0.12f}, f.main, ink), Oval({0.03f, -0.11f}, {0.085f, 0.05f}, f.main, ink)}, 2);
  part("tail2", {Graded(Poly({0, 0}, {{0.04f, 0.04f}, {-0.2f, 0.02f}, {0.04f, -0.04f}}, f.main, ink), f.dark),
                 Poly({-0.2f, 0.02f}, {{0, 0.06f}, {-0.1f, 0}, {0, -0.06f}, {0.04f, 0}}, f.crown ? P::Gold : f.dark, ink)},
       -3);
  part("tail", {Graded(Poly({0, 0}, {{0.06f, 0.08f}, {-0.22f, 0.0f}, {-0.2f, -0.08f}, {0.06f, -0.07f}}, f.main, ink), f.dark)}, -2);
  std::vector<Shape> body{Graded(Oval({0, 0}, {0.42f, 0.3f}, f.main, ink), f.dark),
                          Oval({0.05f, -0.05f}, {0.28f, 0.17f}, f.belly, Ink::None())};
  // Four belly creases, each 0.035 higher and 0.02 narrower than the last: y runs from -0.1 to
  // 0.005, the width from 0.2 to 0.14.
  for (int i = 0; i < 4; ++i) body.push_back(Box({0.05f, -0.1f + i * 0.035f}, {0.2f - i * 0.02f, 0.008f}, Darker(f.belly, 0.15f), 0, Ink::None()));
  for (int i = 0; i < f.spikes; ++i) {
    // The spikes start on the tail side and step 22 degrees along the back: 150, 128, 106 and so
    // on, down to 40 for the sixth. Their ellipse, 0.2 by 0.145, is slightly smaller than the
    // body's 0.21 by 0.15, so the bases overlap the body and leave no gap.
    float a = (150 - i * 22.0f) * lb::kDeg2Rad;
    Vec2 at{std::cos(a) * 0.2f, std::sin(a) * 0.145f};
    body.push_back(Poly(at, {{-0.03f, 0}, {0.03f, 0}, {-0.02f, 0.07f}}, f.horn, fine));
  }
  part("body2", body, 0, "body");
  part("neck", {Graded(Pill({0.04f, 0.04f}, {0.13f, 0.22f}, f.main, ink, -35), f.dark)}, 3);
  part("jaw", {Graded(Poly({0, 0}, {{-0.04f, 0.02f}, {0.18f, -0.01f}, {0.16f, -0.05f}, {-0.02f, -0.05f}}, f.main, ink), f.dark),
               Poly({0, 0}, {{0.1f, -0.01f}, {0.12f, 0.015f}, {0.14f, -0.01f}}, P::White, Ink::None())},
       4);
  std::vector<Shape> head{Graded(Poly({0, 0}, {{-0.1f, -0.05f}, {-0.08f, 0.08f}, {0.04f, 0.11f}, {0.16f, 0.06f}, {0.24f, 0.02f},
                                               {0.23f, -0.04f}, {0.0f, -0.06f}},
                                      f.main, ink),
                                 f.dark),
                          Oval({0.21f, 0.025f}, {0.025f, 0.02f}, P::Ink, Ink::None()),
                          Oval({0.04f, 0.04f}, {0.07f, 0.07f}, P::White, fine),
                          Oval({0.05f, 0.04f}, {0.03f, 0.05f}, f.crown ? P::DragonCrownEye : P::Ink, Ink::None()),
                          Oval({0.04f, 0.055f}, {0.015f, 0.015f}, P::White, Ink::None())};
  // Form 0 alone takes the else branch and gets a round bump in place of two horns.
  if (f.horns) {
    head.push_back(Poly({-0.06f, 0.08f}, {{-0.03f, 0}, {0.03f, 0.01f}, {-0.1f, 0.12f}}, f.horn, fine));
    head.push_back(Poly({0.0f, 0.1f}, {{-0.03f, 0}, {0.03f, 0}, {-0.06f, 0.1f}}, f.horn, fine));
  } else {
    head.push_back(Oval({-0.04f, 0.09f}, {0.05f, 0.05f}, f.horn, fine));
  }
  if (f.crown) {
    head.push_back(Poly({-0.08f, 0.04f}, {{0, 0}, {-0.14f, 0.03f}, {-0.02f, 0.06f}}, P::Gold, fine));
    head.push_back(Poly({0.06f, 0.1f}, {{-0.02f, 0}, {0.03f, 0}, {0.0f, 0.08f}}, P::Gold, fine));
  }
  part("head", head, 5);
  // A second part on body2, so it moves with the hover; order -10 puts it behind even the back
  // wing.
  if (f.crown) {
    // The legendary form glows with a ring of embers behind it.
    part("body2", {Oval({0.05f, 0.05f}, {0.9f, 0.7f}, P::DragonFire.WithAlpha(0.18f), Ink::None()),
                   Oval({0.05f, 0.05f}, {0.66f, 0.5f}, P::DragonFireCore.WithAlpha(0.2f), Ink::None())},
         -10, "aura");
  }

  const Curve out = Curve::Bezier(0.2f, 0.8f, 0.4f, 1.0f);
  // Each track ends on the value it starts with, so the loop doesn't jump. The wings reach the end
  // of their downstroke at 0.4 s, when the body is at the top of its rise.
  b.Clip(BattleArt::DRAGON_IDLE, 0.8f)
      .Rotate("wingF", {{0, 20}, {0.4f, -35, out}, {0.8f, 20}})
      .Rotate("wingB", {{0, 15}, {0.4f, -30, out}, {0.8f, 15}})
      .Translate("body2", {{0, {0, 0}}, {0.4f, {0, 0.05f}}, {0.8f, {0, 0}}})
      .Rotate("tail", {{0, 0}, {0.4f, 10}, {0.8f, 0}})
      .Rotate("tail2", {{0, 0}, {0.4f, 15}, {0.8f, 0}})
      .Rotate("neck", {{0, 0}, {0.4f, -5}, {0.8f, 0}})
      .Rotate("legF", {{0, 10}, {0.4f, 20}, {0.8f, 10}})
      .Rotate("legB", {{0, 15}, {0.4f, 25}, {0.8f, 15}});
  // Winds up until 0.15 s, lunges until 0.25 s and recovers by 0.5 s. The jaw is fully open from
  // 0.22 to 0.38 s, so the mouth is open when the shoot event fires at 0.25 s; keep those times in
  // step. Wings, neck and body begin and end where the idle clip starts, so idle can follow
  // without a jump.
  b.Clip(BattleArt::DRAGON_ATTACK, 0.5f)
      .Rotate("neck", {{0, 0}, {0.15f, 18, out}, {0.25f, -22}, {0.5f, 0}})
      .Rotate("head", {{0, 0}, {0.15f, 10}, {0.25f, -15}, {0.5f, 0}})
      .Rotate("jaw", {{0, 0}, {0.15f, 0}, {0.22f, -30}, {0.38f, -30}, {0.5f, 0}})
      .Translate("body2", {{0, {0, 0}}, {0.15f, {-0.04f, 0.02f}}, {0.25f, {0.05f, -0.01f}}, {0.5f, {0, 0}}})
      .Rotate("wingF", {{0, 20}, {0.15f, 40}, {0.3f, -30}, {0.5f, 20}})
      .Rotate("wingB", {{0, 15}, {0.15f, 35}, {0.3f, -25}, {0.5f, 15}})
      .Event(0.25f, BattleArt::EVENT_SHOOT);
  return b.Build();
}

}  // namespace DragonArt
