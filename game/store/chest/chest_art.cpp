/*
 * Draws the chests and the chest-opening sprites from code-built shapes. Chest() returns one of
 * three skeletons that share bones, parts and clips and differ only in their Look: name, colours
 * and the gem. Build adds the bones first, then the parts that hang on them, then the clips that
 * move them by bone name, so renaming a bone means changing all three places. RegisterSprites is
 * separate and puts the light, halo, star, sparkle and card frame images into the shared sprite
 * registry.
 */
#include "game/store/chest/chest_art.h"

#include <array>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace ChestArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;
namespace C = Palette::Chest;
using lb::Curve;
using lb::SkeletonDataBuilder;

const Curve kEaseOut = Curve::Bezier(0.2f, 0.8f, 0.4f, 1.0f);
// Parts are hidden by shrinking them to a thousandth of their size, so the same scale track can
// both hide and reveal them.
const Vec2 kHidden{0.001f, 0.001f};

struct Look {
  const char* name;
  Color body, dark, band, metal;
  bool gem;
};

// The position in this table is the index that Chest() takes, so reordering the rows changes which
// chest callers get.
const std::array<Look, 3> kLooks = {{
    {"chest_common", P::Wood, P::WoodDark, P::ChestRim, P::Steel, false},
    {"chest_rare", P::Shop::IronBody, P::Shop::IronBand, C::RareBand, P::Steel, false},
    {"chest_epic", P::Shop::GoldBody, P::Shop::GoldBand, P::GoldLight, P::Shop::GoldBand, true},
}};

// Layers from back to front: the inside lies over the body, and the lid over the inside, so a shut
// lid is drawn above the treasure.
enum Order : int { kShadow = -3, kGlow = -2, kBody = 0, kInside = 1, kLid = 2, kLock = 3 };

void Parts(SkeletonDataBuilder& b, const Look& l) {
  const Ink ink{P::Ink, 0.03f};
  const Ink fine{P::Ink, 0.018f};
  b.Part("shadow", {Oval({0, 0}, {1.1f, 0.18f}, C::Shadow, Ink::None())}, {.name = "shadow", .order = kShadow});
  b.Part("glow",
         {StarShape({0, 0.1f}, 2.2f, 14, 0.35f, C::Rays.WithAlpha(0.55f), Ink::None()),
          Oval({0, 0}, {1.1f, 0.9f}, C::Light.WithAlpha(0.7f), Ink::None()),
          Oval({0, -0.05f}, {0.7f, 0.45f}, P::White.WithAlpha(0.9f), Ink::None())},
         {.name = "glow", .order = kGlow});
  b.Part("body",
         {Graded(Box({0, 0}, {1.0f, 0.6f}, l.body, 0.06f, ink), l.dark),
          Box({-0.33f, 0}, {0.09f, 0.6f}, l.band, 0.02f, fine), Box({0.33f, 0}, {0.09f, 0.6f}, l.band, 0.02f, fine),
          Box({0, -0.24f}, {1.0f, 0.08f}, l.band, 0.02f, fine),
          Oval({-0.42f, 0.2f}, {0.05f, 0.05f}, l.metal, Ink::None()),
          Oval({0.42f, 0.2f}, {0.05f, 0.05f}, l.metal, Ink::None())},
         {.name = "body", .order = kBody});
  b.Part("inside",
         {Oval({0, 0}, {0.9f, 0.2f}, C::Inside, ink), Oval({-0.18f, 0.02f}, {0.22f, 0.1f}, C::Treasure, fine),
          Oval({0.12f, 0.03f}, {0.26f, 0.11f}, C::Treasure, fine),
          StarShape({0.02f, 0.05f}, 0.16f, 4, 0.4f, P::White, Ink::None())},
         {.name = "inside", .order = kInside});
  // Coordinates are relative to the lid bone, which sits at 0.28 in the chest. The lower band,
  // centred at 0.02 and 0.07 high, therefore spans about 0.265 to 0.335 and covers the body's top
  // edge at 0.3.
  std::vector<Shape> lid = {Graded(Box({0, 0.16f}, {1.06f, 0.34f}, Lighter(l.body, 0.15f), 0.14f, ink), l.body),
                            Box({0, 0.02f}, {1.06f, 0.07f}, l.band, 0.02f, fine),
                            Box({-0.33f, 0.16f}, {0.09f, 0.34f}, l.band, 0.02f, fine),
                            Box({0.33f, 0.16f}, {0.09f, 0.34f}, l.band, 0.02f, fine)};
  if (l.gem) {
    lid.push_back(Poly({0, 0.2f}, {{0, 0.09f}, {0.08f, 0}, {0, -0.09f}, {-0.08f, 0}}, C::EpicGem, fine));
    lid.push_back(Oval({-0.02f, 0.23f}, {0.03f, 0.03f}, P::White, Ink::None()));
  }
  b.Part("lid", std::move(lid), {.name = "lid", .order = kLid});
  b.Part("lock",
         {Box({0, -0.04f}, {0.17f, 0.2f}, P::Shop::Lock, 0.04f, ink), Disc({0, -0.03f}, {0.05f, 0.05f}, P::Ink),
          Box({0, -0.09f}, {0.025f, 0.06f}, P::Ink, 0, Ink::None())},
         {.name = "lock", .order = kLock});
}

// The lid thrown open: lifted, tipped back and foreshortened.
const Vec2 kLidOpenAt{-0.04f, 0.3f};
const Vec2 kLidOpenScale{1.0f, 0.55f};
constexpr float kLidOpenTurn = 12;

// Two equal keys, at 0 and at `length`, hold the pose for the whole clip. The values are the ones
// "open" ends on, so the lid does not jump when an open idle follows it.
void OpenPose(lb::ClipBuilder c, float length) {
  c.Translate("lid", {{0, kLidOpenAt}, {length, kLidOpenAt}})
      .Rotate("lid", {{0, kLidOpenTurn}, {length, kLidOpenTurn}})
      .Scale("lid", {{0, kLidOpenScale}, {length, kLidOpenScale}})
      .Scale("inside", {{0, {1, 1}}, {length, {1, 1}}});
}

// The light and the inside are keyed hidden in every clip of a shut chest.
lb::ClipBuilder Shut(lb::ClipBuilder c) {
  c.Scale("glow", {{0, kHidden}}).Scale("inside", {{0, kHidden}});
  return c;
}

void Clips(SkeletonDataBuilder& b) {
  // The chest falls from 0.7 and lands at 0.35 s, where it is squashed to 1.15 by 0.85, then
  // stretches at 0.5 s and rests at 0.7 s. The shadow grows in step with the fall, reaching full
  // size on landing.
  Shut(b.Clip("appear", 0.7f))
      .Translate("chest", {{0, {0, 0.7f}, kEaseOut}, {0.35f, {0, 0}}, {0.7f, {0, 0}}})
      .Scale("chest", {{0, {0.2f, 0.2f}}, {0.35f, {1.15f, 0.85f}}, {0.5f, {0.95f, 1.08f}}, {0.7f, {1, 1}}})
      .Scale("shadow", {{0, {0.2f, 0.2f}}, {0.35f, {1, 1}}, {0.7f, {1, 1}}});
  Shut(b.Clip("idle", 0.8f))
      .Scale("chest", {{0, {1, 1}}, {0.2f, {1.04f, 0.96f}}, {0.4f, {1, 1}}, {0.8f, {1, 1}}})
      .Rotate("lid", {{0, 0}, {0.15f, -6}, {0.3f, 0}, {0.45f, 4}, {0.6f, 0}, {0.8f, 0}})
      .Translate("lid", {{0, {0, 0}}, {0.15f, {0, 0.04f}}, {0.3f, {0, 0}}, {0.45f, {0, 0.03f}}, {0.6f, {0, 0}},
                         {0.8f, {0, 0}}});
  // Shut is not used here because this clip keys the inside and the glow itself. The lid
  // overshoots to 0.45 high and 25 degrees before settling, and the stepped key makes the inside
  // appear at once at 0.1 s instead of growing.
  b.Clip("open", 0.5f)
      .Scale("chest", {{0, {1.1f, 0.88f}}, {0.12f, {0.96f, 1.06f}}, {0.3f, {1, 1}}, {0.5f, {1, 1}}})
      .Translate("lid", {{0, {0, 0}}, {0.15f, {-0.02f, 0.45f}, kEaseOut}, {0.3f, kLidOpenAt}, {0.5f, kLidOpenAt}})
      .Rotate("lid", {{0, 0}, {0.15f, 25}, {0.3f, kLidOpenTurn}, {0.5f, kLidOpenTurn}})
      .Scale("lid", {{0, {1, 1}}, {0.15f, {1, 0.7f}}, {0.3f, kLidOpenScale}, {0.5f, kLidOpenScale}})
      .Scale("inside", {{0, kHidden, Curve::Stepped()}, {0.1f, {1, 1}}, {0.5f, {1, 1}}})
      .Scale("glow", {{0, kHidden}, {0.35f, {1.2f, 1.2f}}, {0.5f, {1, 1}}});
  auto idleOpen = b.Clip("idle_open", 1.0f);
  OpenPose(idleOpen, 1.0f);
  idleOpen.Scale("glow", {{0, {1, 1}}, {0.5f, {1.1f, 1.1f}}, {1.0f, {1, 1}}})
      .Rotate("glow", {{0, 0}, {0.5f, 6}, {1.0f, 0}});
  // Despite its name this clip keeps the lid open; it is a slower idle with a gentler glow. First
  // and last keys are equal, so it can repeat without a jump.
  auto idleClose = b.Clip("idle_close", 1.6f);
  OpenPose(idleClose, 1.6f);
  idleClose.Scale("glow", {{0, {0.95f, 0.95f}}, {0.8f, {1.05f, 1.05f}}, {1.6f, {0.95f, 0.95f}}})
      .Rotate("glow", {{0, 0}, {0.8f, -4}, {1.6f, 0}})
      .Scale("chest", {{0, {1, 1}}, {0.8f, {1.02f, 0.98f}}, {1.6f, {1, 1}}});
}

std::shared_ptr<const lb::SkeletonData> Build(const Look& l) {
  SkeletonDataBuilder b(l.name);
  // The shadow hangs on the root, so it stays on the ground while the chest drops and squashes.
  // The lock hangs on the lid and follows it when it opens. Parents are added before their
  // children.
  b.Bone("shadow", "root", {0, -0.32f})
      .Bone("chest", "root")
      .Bone("glow", "chest", {0, 0.3f})
      .Bone("body", "chest")
      .Bone("inside", "chest", {0, 0.3f})
      .Bone("lid", "chest", {0, 0.28f})
      .Bone("lock", "lid", {0, 0.06f});
  Parts(b, l);
  Clips(b);
  return b.Build();
}
}  // namespace

std::shared_ptr<const lb::SkeletonData> Chest(int index) {
  // Built on the first call and shared from then on, so callers get the same read-only data
  // instead of a new copy.
  static const std::array<std::shared_ptr<const lb::SkeletonData>, 3> data = {Build(kLooks[0]), Build(kLooks[1]),
                                                                              Build(kLooks[2])};
  // Out-of-range indices are clamped: -1 gives the common chest and 7 the epic one.
  return data[static_cast<size_t>(index < 0 ? 0 : index > 2 ? 2 : index)];
}

void RegisterSprites() {
  // One name stands for the whole set, so a second call returns at once. A sprite added below is
  // covered by the same test.
  if (lb::Sprites::Has(kLight)) return;
  std::vector<Shape> light;
  for (int i = 0; i < 6; ++i) {
    // Discs shrink from radius factor 1.0 to 0.25 while their alpha rises from 0.12 to 0.62. Drawn
    // largest first, they pile up into a glow that is strongest in the middle.
    const float r = 1.0f - 0.15f * static_cast<float>(i);
    light.push_back(Disc({0, 0}, {r, r}, C::Light.WithAlpha(0.12f + 0.1f * static_cast<float>(i))));
  }
  lb::Sprites::Register(Sprite(kLight, {1, 1}, std::move(light)));
  lb::Sprites::Register(Sprite(kHalo, {1, 1}, {StarShape({0, 0}, 1.0f, 16, 0.18f, C::Rays.WithAlpha(0.5f), Ink::None())}));
  lb::Sprites::Register(Sprite(kStar, {1, 1}, {StarShape({0, 0}, 1.0f, 4, 0.28f, P::White, Ink::None()),
                                             Disc({0, 0}, {0.22f, 0.22f}, C::Light)}));
  lb::Sprites::Register(Sprite(kSparkle, {1, 1}, {StarShape({0, 0}, 1.0f, 4, 0.35f, C::Rays, Ink::None())}));
  // Both card frames share this shape and differ only in face and edge colour; the faint white
  // strip is the highlight near the top.
  auto frame = [](const char* name, Color face, Color edge) {
    lb::Sprites::Register(Sprite(name, {1, 1},
                                 {Graded(Box({0, 0}, {0.96f, 0.96f}, Lighter(face, 0.2f), 0.14f, {edge, 0.05f}),
                                         Darker(face, 0.25f)),
                                  Box({0, 0.3f}, {0.8f, 0.22f}, P::White.WithAlpha(0.12f), 0.08f, Ink::None())}));
  };
  frame(kFrameItem, C::FrameItem, C::FrameItemEdge);
  frame(kFrameHero, C::FrameHero, C::FrameHeroEdge);
}

}  // namespace ChestArt
