/*
 * Draws the battle backdrops from vector shapes, as three stacked sprites per theme: sky, far
 * scenery and ground. Build asks the theme's own function for its three shape lists, wraps each
 * list in a sprite with a fitting pivot and places it in the world; RegisterAll does this for the
 * listed themes and puts the sprites in the registry. Shapes are listed back to front, so a
 * full-width band comes first and details follow. Scatter comes from a fixed hash, so a theme is
 * built the same way each time.
 */
#include "game/battle/art/backdrop_art.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace BackdropArt {
namespace {
using namespace ShapeKit;
namespace P = Palette;
namespace K = Palette::Pack;
using BattleArt::PackTheme;
using lb::SpriteDef;

// The layers are centred on x 0, so they run from -3.2 to 3.2; the loops below have these numbers
// written out and must be changed along with the width.
constexpr float kWidth = 6.4f;
// Far shapes are measured up from the horizon. The tallest are the back skyline towers, at most
// 1.2 + 1.0 = 2.2, which leaves 0.4 spare.
constexpr float kFarHeight = 2.6f;

// The lists use different origins: sky shapes use world y, while far and ground shapes use y 0 for
// the horizon, with far growing upward and ground going down into negative y.
struct Parts {
  std::vector<Shape> sky, far, ground;
};

// The ground runs on below the field, behind the skill buttons, down to the
// DPS row (reference pixel 1680), so no empty band shows while no panel is
// open.
float GroundBottom() {
  // Pixels per world unit: the camera shows twice its orthographic size over the reference height.
  // Pixel rows count down from the top and world y counts up from the middle, hence half the
  // height minus the row.
  float ppu = lb::Renderer::kReferenceHeight / (2 * lb::Camera::kDefaultOrthographicSize);
  return (lb::Renderer::kReferenceHeight / 2 - 1680) / ppu;
}
float GroundHeight() { return kHorizon - GroundBottom(); }
// A rect's y is its bottom edge here, so the top is y plus the height.
float SkyTop() { return FieldRect().y + FieldRect().h; }

// Sky shapes are placed in world y; the sky sprite's pivot is the field's centre.
Shape SkyBand(Color top, Color bottom) {
  // The band fills the whole field, below the horizon too; the far and ground layers cover its
  // lower part.
  lb::Rect f = FieldRect();
  return Graded(Box({0, f.y + f.h / 2}, {kWidth, f.h}, top, 0, Ink::None()), bottom);
}

// The ground band: local y 0 is the horizon, -GroundHeight() its bottom at the DPS row.
Shape GroundBand(Color top, Color bottom) {
  // A box is placed by its centre, so half the height down puts its top edge exactly on the
  // horizon.
  float h = GroundHeight();
  return Graded(Box({0, -h / 2}, {kWidth, h}, top, 0, Ink::None()), bottom);
}

// Offsets, sizes and the corner radius are all multiplied by s, so the cloud keeps its
// proportions; at s = 1 it spans about -0.42 to 0.49. The bar and both outer ovals end at -0.15,
// which gives a flat underside, and one colour without ink lets the overlaps merge.
std::vector<Shape> Cloud(Vec2 at, float s, Color c) {
  return {Oval(at + Vec2{-0.22f, -0.02f} * s, Vec2{0.4f, 0.26f} * s, c, Ink::None()),
          Oval(at + Vec2{0.05f, 0.06f} * s, Vec2{0.46f, 0.38f} * s, c, Ink::None()),
          Oval(at + Vec2{0.3f, -0.03f} * s, Vec2{0.38f, 0.24f} * s, c, Ink::None()),
          Box(at + Vec2{0.03f, -0.09f} * s, Vec2{0.8f, 0.12f} * s, c, 0.06f * s, Ink::None())};
}

void Append(std::vector<Shape>& to, const std::vector<Shape>& from) { to.insert(to.end(), from.begin(), from.end()); }

// A small deterministic scatter for grass tufts, stones and stars.
float Hash(int i, int salt) {
  // The salt separates the streams: one index with different salts gives unrelated values for x, y
  // and size. The unsigned arithmetic wraps on overflow by definition, so the result is the same
  // on every platform.
  uint32_t x = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  // The low 16 bits divided by 65535 give 0 to 1 with both ends included, so -3.1 + 6.2 * Hash
  // stays within -3.1 to 3.1.
  return static_cast<float>(x & 0xffff) / 65535.0f;
}

// Scatters stars between yFrom and the top of the field, 0.03 to 0.07 in size. The salts are
// fixed, so two themes share the x positions and sizes of their first stars; yFrom and the count
// make the difference.
void Stars(std::vector<Shape>& sky, int count, float yFrom, Color c) {
  for (int i = 0; i < count; ++i) {
    float x = -3.1f + 6.2f * Hash(i, 1), y = yFrom + (SkyTop() - yFrom) * Hash(i, 2);
    float s = 0.03f + 0.04f * Hash(i, 3);
    sky.push_back(StarShape({x, y}, s, 4, 0.4f, c, Ink::None()));
  }
}

Parts Normal() {
  Parts p;
  p.sky.push_back(SkyBand(K::Normal::SkyTop, K::Normal::SkyBottom));
  // The glow shares the sun's centre and must come before it; the diameters 0.9 and 0.62 leave a
  // halo 0.14 wide.
  p.sky.push_back(Oval({2.2f, 3.7f}, {0.9f, 0.9f}, K::Normal::SunGlow, Ink::None()));
  p.sky.push_back(Oval({2.2f, 3.7f}, {0.62f, 0.62f}, K::Normal::Sun, Ink::None()));
  Append(p.sky, Cloud({-1.8f, 3.9f}, 1.2f, K::Normal::CloudNear));
  Append(p.sky, Cloud({0.6f, 2.9f}, 0.9f, K::Normal::CloudMiddle));
  Append(p.sky, Cloud({-0.6f, 1.9f}, 0.7f, K::Normal::CloudFar));
  // The hills are whole ovals centred near the horizon, so about half of each rises above it: the
  // back one, 1.7 high, shows 0.85.
  p.far = {Oval({-2.0f, 0.0f}, {4.4f, 1.7f}, K::Normal::HillBack, Ink::None()),
           Oval({2.1f, 0.0f}, {4.6f, 1.4f}, K::Normal::HillMiddle, Ink::None()),
           Oval({0.2f, -0.05f}, {4.0f, 1.0f}, K::Normal::HillFront, Ink::None())};
  for (int i = 0; i < 5; ++i) {
    // Trees stand 1.4 apart with up to 0.3 of jitter, so the last is at 3.1 at most. Placing the
    // trunk's centre at h / 2 keeps its foot on the horizon.
    float x = -2.8f + i * 1.4f + 0.3f * Hash(i, 7), h = 0.35f + 0.2f * Hash(i, 8);
    p.far.push_back(Box({x, h / 2}, {0.07f, h}, K::Normal::TreeTrunk, 0.02f, Ink::None()));
    p.far.push_back(Oval({x, h + 0.08f}, {0.36f, 0.34f}, K::Normal::TreeCrown, Ink::None()));
  }
  p.ground.push_back(GroundBand(K::Normal::GroundTop, K::Normal::GroundBottom));
  p.ground.push_back(Box({0, -0.03f}, {kWidth, 0.06f}, K::Normal::GrassEdge, 0, Ink::None()));
  for (int i = 0; i < 40; ++i) {
    // The lowest tuft lies at -0.15 - (GroundHeight() - 0.2), which is 0.05 above the ground's
    // bottom edge.
    float x = -3.1f + 6.2f * Hash(i, 11), y = -0.15f - (GroundHeight() - 0.2f) * Hash(i, 12);
    Color c = K::Normal::GrassTuft;
    p.ground.push_back(Poly({x, y}, {{-0.05f, 0}, {-0.03f, 0.07f}, {0, 0.02f}, {0.02f, 0.09f}, {0.04f, 0.01f}, {0.06f, 0}}, c, Ink::None()));
    // Every fourth tuft gets a blossom, ten in all: i = 0, 8, 16, 24 and 32 are white, and 4, 12,
    // 20, 28 and 36 take the flower colour.
    if (i % 4 == 0) p.ground.push_back(Oval({x + 0.12f, y + 0.02f}, {0.05f, 0.05f}, i % 8 ? K::Normal::Flower : P::White, Ink::None()));
  }
  return p;
}

Parts Egypt() {
  Parts p;
  p.sky.push_back(SkyBand(K::Egypt::SkyTop, K::Egypt::SkyBottom));
  p.sky.push_back(Oval({-1.9f, 3.6f}, {1.2f, 1.2f}, K::Egypt::SunGlow, Ink::None()));
  p.sky.push_back(Oval({-1.9f, 3.6f}, {0.8f, 0.8f}, K::Egypt::Sun, Ink::None()));
  // Draws the full triangle in the lit colour, then a second one with the same tip and right
  // corner over it as the shaded side. For w = 2.4 the shade starts 0.19 right of the middle and
  // ends at 1.2.
  auto pyramid = [&](float x, float w, float h) {
    p.far.push_back(Poly({x, 0}, {{-w / 2, 0}, {w / 2, 0}, {0, h}}, K::Egypt::PyramidLit, Ink::None()));
    p.far.push_back(Poly({x, 0}, {{0.08f * w, 0}, {w / 2, 0}, {0, h}}, K::Egypt::PyramidShade, Ink::None()));
  };
  pyramid(-1.6f, 2.4f, 1.6f);
  pyramid(0.4f, 1.6f, 1.05f);
  pyramid(2.3f, 2.0f, 1.35f);
  // The dunes come after the pyramids so that they bury their feet.
  p.far.push_back(Oval({-0.6f, -0.05f}, {3.6f, 0.5f}, K::Egypt::DuneBack, Ink::None()));
  p.far.push_back(Oval({2.4f, -0.05f}, {3.2f, 0.4f}, K::Egypt::DuneFront, Ink::None()));
  p.ground.push_back(GroundBand(K::Egypt::GroundTop, K::Egypt::GroundBottom));
  for (int i = 0; i < 5; ++i) {  // ripples down to the field's bottom edge
    float y = -0.2f - i * 0.22f, x = -2.4f + 1.7f * Hash(i, 5);
    // The ellipse's centre lies almost a full radius below y, so the short span around 90 degrees
    // leaves a shallow crest near y: -0.4 + 0.42 puts its top 0.02 above.
    p.ground.push_back(Stroke(Arc({x, y - 0.4f}, {1.6f, 0.42f}, 60, 120, 8), 0.025f, K::Egypt::DuneRipple, Ink::None()));
    p.ground.push_back(Stroke(Arc({x + 3.0f, y - 0.5f}, {1.3f, 0.5f}, 65, 115, 8), 0.025f, K::Egypt::DuneRipple, Ink::None()));
  }
  for (int i = 0; i < 10; ++i)
    p.ground.push_back(Oval({-3.0f + 6.0f * Hash(i, 21), -0.2f - 1.6f * Hash(i, 22)}, {0.12f, 0.06f}, K::Egypt::Pebble, Ink::None()));
  return p;
}

Parts Pirate() {
  Parts p;
  p.sky.push_back(SkyBand(K::Pirate::SkyTop, K::Pirate::SkyBottom));
  p.sky.push_back(Oval({2.3f, 3.9f}, {0.6f, 0.6f}, K::Pirate::Sun, Ink::None()));
  Append(p.sky, Cloud({-1.5f, 3.4f}, 1.0f, K::Pirate::CloudNear));
  Append(p.sky, Cloud({1.1f, 2.4f}, 0.7f, K::Pirate::CloudFar));
  // The sea to the horizon, an island with a palm, a ship under sail.
  p.far.push_back(Graded(Box({0, 0.25f}, {kWidth, 0.5f}, K::Pirate::Sea, 0, Ink::None()), K::Pirate::SeaLit));
  p.far.push_back(Oval({-1.9f, 0.46f}, {1.3f, 0.3f}, K::Pirate::IslandSand, Ink::None()));
  p.far.push_back(Stroke({{-1.9f, 0.5f}, {-1.8f, 0.9f}, {-1.85f, 1.2f}}, 0.06f, K::Pirate::PalmTrunk, Ink::None()));
  // The leaves fan out around the trunk's top, and the -0.6 lowers the crown so the outer ones
  // hang below it. A pill looks the same after half a turn, so a - 200 lies along the same line as
  // a - 20: both branches tilt the leaf 20 degrees short of its own direction.
  for (float a : {20.0f, 70.0f, 110.0f, 160.0f})
    p.far.push_back(Pill(Vec2{-1.85f, 1.2f} + Vec2{std::cos(a * lb::kDeg2Rad), std::sin(a * lb::kDeg2Rad) - 0.6f} * 0.22f,
                         {0.5f, 0.1f}, K::Pirate::PalmLeaf, Ink::None(), a > 90 ? a - 200 : a - 20));
  // Every part of the ship is placed from this point, so changing it moves the ship as a whole.
  // The hull's bottom is at 0.48 - 0.1 = 0.38, inside the sea, which reaches up to 0.5.
  Vec2 ship{1.4f, 0.48f};
  p.far.push_back(Poly(ship, {{-0.6f, 0.12f}, {0.6f, 0.12f}, {0.45f, -0.1f}, {-0.45f, -0.1f}}, K::Pirate::ShipHull, Ink::None()));
  p.far.push_back(Box(ship + Vec2{0, 0.55f}, {0.04f, 0.9f}, K::Pirate::ShipMast, 0, Ink::None()));
  p.far.push_back(Poly(ship, {{0.04f, 0.25f}, {0.42f, 0.28f}, {0.04f, 0.85f}}, K::Pirate::SailFront, Ink::None()));
  p.far.push_back(Poly(ship, {{-0.04f, 0.3f}, {-0.4f, 0.32f}, {-0.04f, 0.78f}}, K::Pirate::SailBack, Ink::None()));
  p.far.push_back(Poly(ship, {{0.02f, 0.98f}, {0.22f, 0.93f}, {0.02f, 0.88f}}, K::Pirate::ShipFlag, Ink::None()));
  p.ground.push_back(GroundBand(K::Pirate::GroundTop, K::Pirate::GroundBottom));
  std::vector<Vec2> foam;
  // 33 points, 0.2 apart, span the width from edge to edge; the sine moves them between -0.07 and
  // -0.01.
  for (int i = 0; i <= 32; ++i) foam.push_back({-3.2f + i * 0.2f, -0.04f + 0.03f * std::sin(i * 1.7f)});
  p.ground.push_back(Stroke(foam, 0.08f, K::Pirate::Foam, Ink::None()));
  p.ground.push_back(Box({0, -0.14f}, {kWidth, 0.06f}, K::Pirate::WetSand, 0, Ink::None()));
  for (int i = 0; i < 9; ++i) {
    Vec2 at{-3.0f + 6.0f * Hash(i, 31), -0.35f - 1.5f * Hash(i, 32)};
    p.ground.push_back(i % 2 ? StarShape(at, 0.12f, 5, 0.45f, K::Pirate::Starfish, Ink::None())
                             : Oval(at, {0.1f, 0.07f}, K::Pirate::Seashell, Ink::None()));
  }
  return p;
}

Parts Chess() {
  Parts p;
  p.sky.push_back(SkyBand(K::Chess::SkyTop, K::Chess::SkyBottom));
  p.sky.push_back(Oval({-2.1f, 3.9f}, {0.7f, 0.7f}, K::Chess::Moon, Ink::None()));
  Stars(p.sky, 14, 2.6f, K::Chess::Stars);
  Color s1 = K::Chess::GiantPiece, s2 = K::Chess::GiantPieceLit;
  // Giant pieces on the horizon: a castle tower, a bishop, a knight.
  auto rook = [&](float x, float w, float h, Color c) {
    p.far.push_back(Box({x, h / 2}, {w, h}, c, 0, Ink::None()));
    // Each battlement is centred on one third of the tower and is w / 5 wide, so gaps stay between
    // them: for w = 0.8 they are 0.16 wide with gaps of about 0.11. Centred 0.08 above the tower
    // and 0.16 high, they stand right on its top.
    for (int i = 0; i < 3; ++i) p.far.push_back(Box({x - w / 2 + w / 6 + i * w / 3, h + 0.08f}, {w / 5, 0.16f}, c, 0, Ink::None()));
    p.far.push_back(Box({x, 0.06f}, {w * 1.3f, 0.12f}, c, 0.03f, Ink::None()));
  };
  rook(-2.3f, 0.8f, 1.5f, s1);
  rook(2.5f, 0.6f, 1.1f, s2);
  p.far.push_back(Poly({-0.6f, 0}, {{-0.35f, 0}, {0.35f, 0}, {0.15f, 0.8f}, {0.2f, 1.05f}, {0, 1.35f}, {-0.2f, 1.05f}, {-0.15f, 0.8f}}, s2, Ink::None()));
  p.far.push_back(Oval({-0.6f, 1.42f}, {0.12f, 0.12f}, s2, Ink::None()));
  p.far.push_back(Poly({1.2f, 0}, {{-0.4f, 0}, {0.4f, 0}, {0.25f, 0.5f}, {0.4f, 0.7f}, {0.35f, 0.85f}, {0.05f, 1.2f}, {-0.2f, 1.1f}, {-0.3f, 0.6f}}, s1, Ink::None()));
  // The board: rows of squares, wider towards the viewer.
  float h = GroundHeight();
  p.ground.push_back(GroundBand(K::Chess::GroundTop, K::Chess::GroundBottom));
  int rows = 5;
  float y = 0;
  for (int r = 0; r < rows; ++r) {
    // The factors 0.7, 0.85, 1.0 and 1.15 make rows deeper towards the viewer and use up 3.7 / 5 =
    // 0.74 of the height.
    float rowH = h / rows * (0.7f + 0.15f * r);
    // y is negative by now, so h + y is the remaining 0.26 of the height; taking the remainder
    // makes the board end on the ground's edge without a rounding gap.
    if (r == rows - 1) rowH = h + y;  // the last row takes what is left
    // Fewer columns over the same width give wider squares: ten of 0.64 at the horizon, six of
    // about 1.07 in front.
    int cols = 10 - r;
    float sq = kWidth / static_cast<float>(cols);
    for (int c = 0; c < cols; ++c) {
      // Colours alternate along a row and the first square alternates from row to row; since
      // column counts differ, squares of neighbouring rows do not line up.
      bool light = (r + c) % 2 == 0;
      float x0 = -kWidth / 2 + c * sq, y0 = y;
      p.ground.push_back(Box({x0 + sq / 2, y0 - rowH / 2}, {sq, rowH}, light ? K::Chess::SquareLight : K::Chess::SquareDark, 0, Ink::None()));
    }
    y -= rowH;
  }
  p.ground.push_back(Box({0, -0.03f}, {kWidth, 0.06f}, K::Chess::BoardEdge, 0, Ink::None()));
  return p;
}

Parts Marval() {
  Parts p;
  p.sky.push_back(SkyBand(K::Marval::SkyTop, K::Marval::SkyBottom));
  Stars(p.sky, 30, 1.6f, K::Marval::Stars);
  p.sky.push_back(Oval({2.0f, 3.8f}, {0.8f, 0.8f}, K::Marval::MoonGlow, Ink::None()));
  p.sky.push_back(Oval({2.0f, 3.8f}, {0.56f, 0.56f}, K::Marval::Moon, Ink::None()));
  // The shadow disc is shifted right and up over the moon, which leaves a lit crescent at the
  // lower left.
  p.sky.push_back(Oval({2.1f, 3.87f}, {0.46f, 0.46f}, K::Marval::MoonShadow, Ink::None()));
  // The skyline, two depths, with lit windows.
  for (int layer = 0; layer < 2; ++layer) {
    Color c = layer == 0 ? K::Marval::SkylineBack : K::Marval::SkylineFront;
    for (int i = 0; i < 9; ++i) {
      // Adding the layer to the salt gives the two depths different buildings. Back towers are 1.2
      // to 2.2 high and front ones 0.6 to 1.6, so the back row can show over the front.
      float w = 0.45f + 0.35f * Hash(i, 40 + layer), hgt = (layer == 0 ? 1.2f : 0.6f) + 1.0f * Hash(i, 50 + layer);
      float x = -3.2f + i * 0.78f + layer * 0.35f;
      p.far.push_back(Box({x, hgt / 2}, {w, hgt}, c, 0, Ink::None()));
      if (layer == 1 && i % 3 == 1) p.far.push_back(Box({x, hgt + 0.15f}, {0.03f, 0.3f}, c, 0, Ink::None()));
      // Window rows are 0.2 apart, and the one subtracted keeps the roof edge clear: a height of
      // 1.3 gives 6 - 1 = 5 rows, the top one at 0.95. Within a building wy * 7 + wx never
      // repeats, because wx stays below 7, so each window is lit or dark on its own.
      for (int wy = 0; wy < static_cast<int>(hgt / 0.2f) - 1; ++wy)
        for (int wx = 0; wx < 3; ++wx)
          if (Hash(i * 31 + wy * 7 + wx, 60 + layer) > 0.55f)
            p.far.push_back(Box({x - w / 3 + wx * w / 3, 0.15f + wy * 0.2f}, {0.06f, 0.08f},
                                layer == 0 ? K::Marval::WindowBack : K::Marval::WindowFront, 0, Ink::None()));
    }
  }
  // The rooftop: a ledge along the horizon, vents and a water tank.
  p.ground.push_back(GroundBand(K::Marval::GroundTop, K::Marval::GroundBottom));
  p.ground.push_back(Box({0, -0.05f}, {kWidth, 0.1f}, K::Marval::Kerb, 0, Ink::None()));
  p.ground.push_back(Box({0, -0.12f}, {kWidth, 0.04f}, K::Marval::Gutter, 0, Ink::None()));
  // The joints are 1.0 apart at the ledge but 1.1 at the bottom, so they fan out towards the
  // viewer; the one for i = 4 is vertical at x = 0.8.
  for (int i = 0; i < 7; ++i) p.ground.push_back(Stroke({{-3.2f + i * 1.0f, -0.14f}, {-3.6f + i * 1.1f, -GroundHeight()}}, 0.02f, K::Marval::PavingJoint, Ink::None()));
  p.ground.push_back(Box({2.6f, -0.28f}, {0.36f, 0.22f}, K::Marval::DrainFrame, 0.03f, Ink::None()));
  p.ground.push_back(Oval({2.6f, -0.24f}, {0.16f, 0.16f}, K::Marval::DrainHole, Ink::None()));
  return p;
}

Parts Prehistoric() {
  Parts p;
  p.sky.push_back(SkyBand(K::Prehistoric::SkyTop, K::Prehistoric::SkyBottom));
  p.sky.push_back(Oval({-2.2f, 3.2f}, {0.7f, 0.7f}, K::Prehistoric::Sun, Ink::None()));
  Append(p.sky, Cloud({1.0f, 3.9f}, 1.3f, K::Prehistoric::AshCloudNear));
  Append(p.sky, Cloud({1.7f, 3.2f}, 0.9f, K::Prehistoric::AshCloudFar));
  // A volcano with a glowing crater and lava runs, jungle in front.
  p.far.push_back(Poly({1.2f, 0}, {{-1.8f, 0}, {1.8f, 0}, {0.4f, 1.9f}, {-0.35f, 1.9f}}, K::Prehistoric::Volcano, Ink::None()));
  // The volcano's flat top runs from x 0.85 to 1.6; this oval spans 0.83 to 1.61 and hides the cut
  // edge.
  p.far.push_back(Oval({1.22f, 1.9f}, {0.78f, 0.16f}, K::Prehistoric::Crater, Ink::None()));
  p.far.push_back(Stroke({{1.4f, 1.88f}, {1.55f, 1.3f}, {1.5f, 0.9f}, {1.7f, 0.4f}}, 0.07f, K::Prehistoric::LavaFlow, Ink::None()));
  p.far.push_back(Stroke({{1.0f, 1.88f}, {0.9f, 1.4f}, {0.7f, 0.8f}}, 0.05f, K::Prehistoric::LavaFlowThin, Ink::None()));
  // Added after the volcano and its lava, so the hill stands in front of the left slope.
  p.far.push_back(Oval({-1.6f, 0.1f}, {3.6f, 1.0f}, K::Prehistoric::JungleHill, Ink::None()));
  for (int i = 0; i < 6; ++i) {
    float x = -3.0f + i * 1.15f, hgt = 0.7f + 0.5f * Hash(i, 70);
    p.far.push_back(Stroke({{x, 0}, {x + 0.1f, hgt * 0.6f}, {x + 0.05f, hgt}}, 0.06f, K::Prehistoric::PalmTrunk, Ink::None()));
    for (float a : {10.0f, 60.0f, 120.0f, 170.0f})
      p.far.push_back(Pill(Vec2{x + 0.05f, hgt} + Vec2{std::cos(a * lb::kDeg2Rad), std::sin(a * lb::kDeg2Rad) - 0.5f} * 0.2f,
                           {0.5f, 0.11f}, K::Prehistoric::PalmLeaf, Ink::None(), a > 90 ? a - 200 : a - 20));
  }
  p.ground.push_back(GroundBand(K::Prehistoric::GroundTop, K::Prehistoric::GroundBottom));
  for (int i = 0; i < 14; ++i) {
    Vec2 at{-3.0f + 6.0f * Hash(i, 81), -0.2f - 1.6f * Hash(i, 82)};
    p.ground.push_back(Poly(at, {{-0.14f, 0}, {-0.08f, 0.1f}, {0, 0.02f}, {0.06f, 0.12f}, {0.14f, 0}}, K::Prehistoric::GrassTuft, Ink::None()));
  }
  // The two knobs that follow are placed by hand at the ends of this pill tilted by 10 degrees; a
  // change to its position, length or tilt means moving them too.
  p.ground.push_back(Pill({-2.0f, -1.0f}, {0.3f, 0.06f}, K::Prehistoric::Bone, Ink::None(), 10));
  p.ground.push_back(Oval({-2.16f, -1.03f}, {0.08f, 0.08f}, K::Prehistoric::Bone, Ink::None()));
  p.ground.push_back(Oval({-1.84f, -0.97f}, {0.08f, 0.08f}, K::Prehistoric::Bone, Ink::None()));
  return p;
}

Parts Alien() {
  Parts p;
  p.sky.push_back(SkyBand(K::Alien::SkyTop, K::Alien::SkyBottom));
  Stars(p.sky, 34, 1.5f, K::Alien::Stars);
  p.sky.push_back(Oval({-1.7f, 3.5f}, {1.1f, 1.1f}, K::Alien::Planet, Ink::None()));
  p.sky.push_back(Oval({-1.85f, 3.62f}, {0.5f, 0.3f}, K::Alien::PlanetShine, Ink::None()));
  // The ring follows the planet in the list, so its band crosses in front of the disc.
  p.sky.push_back(Rotated(RingShape({-1.7f, 3.5f}, {1.9f, 0.42f}, 0.07f, K::Alien::PlanetRing, Ink::None()), -15));
  p.sky.push_back(Oval({2.2f, 2.7f}, {0.34f, 0.34f}, K::Alien::Moon, Ink::None()));
  // Rock spires and crystals.
  for (int i = 0; i < 7; ++i) {
    // Separate salts for position, height and width keep the three unrelated, so a tall spire need
    // not be a wide one.
    float x = -3.0f + i * 1.0f + 0.3f * Hash(i, 90), hgt = 0.5f + 1.0f * Hash(i, 91), w = 0.4f + 0.3f * Hash(i, 92);
    p.far.push_back(Poly({x, 0}, {{-w / 2, 0}, {w / 2, 0}, {w * 0.15f, hgt}, {-w * 0.1f, hgt * 0.9f}}, K::Alien::Spire, Ink::None()));
  }
  p.far.push_back(Oval({0.5f, 0.0f}, {5.0f, 0.6f}, K::Alien::Ridge, Ink::None()));
  p.ground.push_back(GroundBand(K::Alien::GroundTop, K::Alien::GroundBottom));
  for (int i = 0; i < 7; ++i) {
    Vec2 at{-2.9f + 5.8f * Hash(i, 101), -0.3f - 1.4f * Hash(i, 102)};
    float s = 0.25f + 0.25f * Hash(i, 103);
    p.ground.push_back(Oval(at, {s, s * 0.35f}, K::Alien::Crater, Ink::None()));
    // The inner oval is smaller and raised by 0.015, so the rim is thicker below than above. At
    // the smallest size, 0.25, its top is at 0.0425 and still inside the outer 0.0438.
    p.ground.push_back(Oval(at + Vec2{0, 0.015f}, {s * 0.75f, s * 0.22f}, K::Alien::CraterInside, Ink::None()));
  }
  for (int i = 0; i < 5; ++i) {
    Vec2 at{-2.8f + 5.6f * Hash(i, 111), -0.25f - 1.5f * Hash(i, 112)};
    p.ground.push_back(Poly(at, {{-0.05f, 0}, {0.05f, 0}, {0.03f, 0.16f}, {0, 0.22f}, {-0.03f, 0.16f}}, K::Alien::Crystal, Ink::None()));
    p.ground.push_back(Poly(at + Vec2{0.08f, 0}, {{-0.03f, 0}, {0.03f, 0}, {0.02f, 0.1f}, {0, 0.14f}, {-0.02f, 0.1f}}, K::Alien::CrystalSmall, Ink::None()));
  }
  return p;
}

Parts PoolParty() {
  Parts p;
  p.sky.push_back(SkyBand(K::PoolParty::SkyTop, K::PoolParty::SkyBottom));
  p.sky.push_back(Oval({2.2f, 3.8f}, {1.0f, 1.0f}, K::PoolParty::SunGlow, Ink::None()));
  p.sky.push_back(Oval({2.2f, 3.8f}, {0.66f, 0.66f}, K::PoolParty::Sun, Ink::None()));
  Append(p.sky, Cloud({-1.6f, 3.6f}, 1.0f, K::PoolParty::Cloud));
  // A hedge with palms and a striped umbrella behind the pool.
  p.far.push_back(Box({0, 0.2f}, {kWidth, 0.4f}, K::PoolParty::Hedge, 0.0f, Ink::None()));
  // Ovals 0.9 wide at steps of 0.8 overlap by 0.1 and give the hedge a bumpy top without gaps.
  for (int i = 0; i < 9; ++i) p.far.push_back(Oval({-3.2f + i * 0.8f, 0.4f}, {0.9f, 0.35f}, K::PoolParty::Hedge, Ink::None()));
  for (float x : {-2.4f, 0.3f, 2.6f}) {
    p.far.push_back(Stroke({{x, 0.3f}, {x + 0.15f, 1.0f}, {x + 0.1f, 1.5f}}, 0.07f, K::PoolParty::PalmTrunk, Ink::None()));
    for (float a : {15.0f, 60.0f, 120.0f, 165.0f})
      p.far.push_back(Pill(Vec2{x + 0.1f, 1.5f} + Vec2{std::cos(a * lb::kDeg2Rad), std::sin(a * lb::kDeg2Rad) - 0.6f} * 0.25f,
                           {0.6f, 0.12f}, K::PoolParty::PalmLeaf, Ink::None(), a > 90 ? a - 200 : a - 20));
  }
  Vec2 u{-1.1f, 0.3f};
  p.far.push_back(Box(u + Vec2{0, 0.35f}, {0.04f, 0.7f}, P::White, 0, Ink::None()));
  p.far.push_back(Poly(u + Vec2{0, 0.7f}, Arc({0, 0}, {0.55f, 0.3f}, 0, 180, 12), K::PoolParty::Umbrella, Ink::None()));
  // The stripe ends at 0.29 because the canopy's arc is 0.3 high at its middle; a taller one would
  // stick out over the top.
  p.far.push_back(Poly(u + Vec2{0, 0.7f}, {{-0.18f, 0}, {0.18f, 0}, {0.08f, 0.29f}, {-0.08f, 0.29f}}, P::White, Ink::None()));
  // The water strip at the back, the tiled deck in front.
  float h = GroundHeight();
  p.ground.push_back(GroundBand(K::PoolParty::GroundTop, K::PoolParty::GroundBottom));
  p.ground.push_back(Graded(Box({0, -0.22f}, {kWidth, 0.44f}, K::PoolParty::Water, 0, Ink::None()), K::PoolParty::WaterLit));
  for (int i = 0; i < 6; ++i) p.ground.push_back(Stroke({{-2.8f + i * 1.1f, -0.15f}, {-2.5f + i * 1.1f, -0.15f}}, 0.03f, K::PoolParty::Ripple, Ink::None()));
  // Covers -0.43 to -0.49 and so hides the water's lower edge at -0.44.
  p.ground.push_back(Box({0, -0.46f}, {kWidth, 0.06f}, K::PoolParty::PoolEdge, 0, Ink::None()));
  for (int r = 0; r < 6; ++r) p.ground.push_back(Box({0, -0.5f - r * (h - 0.5f) / 6}, {kWidth, 0.015f}, K::PoolParty::TileJoint, 0, Ink::None()));
  // Height h - 0.5 around this centre runs exactly from -0.5 to the ground's bottom, so the
  // vertical joints stay off the water.
  for (int c = 0; c < 12; ++c) p.ground.push_back(Box({-3.2f + c * 0.55f, -0.5f - (h - 0.5f) / 2}, {0.015f, h - 0.5f}, K::PoolParty::TileJoint, 0, Ink::None()));
  return p;
}

Parts PartsOf(PackTheme theme) {
  // There is no default case, so a compiler can warn when a theme is added without its backdrop; a
  // value outside the enum falls through to the throw.
  switch (theme) {
    case PackTheme::NORMAL: return Normal();
    case PackTheme::EGYPT: return Egypt();
    case PackTheme::PIRATE: return Pirate();
    case PackTheme::CHESS: return Chess();
    case PackTheme::MARVAL: return Marval();
    case PackTheme::PREHISTORIC: return Prehistoric();
    case PackTheme::ALIEN: return Alien();
    case PackTheme::POOL_PARTY: return PoolParty();
  }
  throw std::invalid_argument("no pack theme " + std::to_string(static_cast<int>(theme)));
}

}  // namespace

lb::Rect FieldRect() {
  // Reference pixels 170 (top) and 1180 (bottom) under the battle camera.
  float ppu = lb::Renderer::kReferenceHeight / (2 * lb::Camera::kDefaultOrthographicSize);
  // The same pixel-to-world conversion as in GroundBottom. Row 1180 is the field's lower edge, so
  // the ground layer, which goes on to row 1680, reaches 500 reference pixels below this rect.
  float top = (lb::Renderer::kReferenceHeight / 2 - 170) / ppu;
  float bottom = (lb::Renderer::kReferenceHeight / 2 - 1180) / ppu;
  return {-kWidth / 2, bottom, kWidth, top - bottom};
}

std::vector<Layer> Build(PackTheme theme) {
  Parts parts = PartsOf(theme);
  // The theme's key goes into the sprite names, so keys must differ between themes: RegisterAll
  // skips a name that is already taken.
  std::string stem = std::string("backdrop_") + BattleArt::ThemeKey(theme);
  lb::Rect f = FieldRect();
  Vec2 centre = f.Center();
  // The sky's shapes are laid out in world y; move them onto its pivot.
  SpriteDef sky = Sprite(stem + "_sky", {f.w, f.h}, Moved(std::move(parts.sky), {0, -centre.y}));
  // The pivots match the origins of the lists: bottom centre for far, whose shapes grow up from y
  // 0, and top centre for ground, whose shapes go down from it.
  SpriteDef far = Sprite(stem + "_far", {kWidth, kFarHeight}, std::move(parts.far), {0.5f, 0});
  SpriteDef ground = Sprite(stem + "_ground", {kWidth, GroundHeight()}, std::move(parts.ground), {0.5f, 1});
  // The far layer sits 0.02 below the horizon, so its lower edge tucks under the ground and no
  // seam shows between them.
  return {{std::move(sky), centre, 0}, {std::move(far), {0, kHorizon - 0.02f}, 1}, {std::move(ground), {0, kHorizon}, 2}};
}

void RegisterAll() {
  // A repeated call registers nothing twice, but it still builds all the shapes again before the
  // names are checked.
  for (PackTheme theme : BattleArt::kThemes)
    for (Layer& layer : Build(theme))
      if (!lb::Sprites::Has(layer.sprite.name)) lb::Sprites::Register(std::move(layer.sprite));
}

}  // namespace BackdropArt
