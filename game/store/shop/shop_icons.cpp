/*
 * Builds the shop's sprites from vector shapes and registers them by name. Small builders return
 * the shape list of a bolt, coin, gem or chest, Pile repeats one of them at fixed spots, and
 * Register puts a rounded face behind the result. RegisterAll runs them once, after which a
 * picture is referred to by its name alone. Coordinates count from the centre of a 1 by 1 picture,
 * so its edge lies at 0.5.
 */
#include "game/store/shop/shop_icons.h"

#include "engine/render/renderer.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace ShopIcons {
namespace {
using namespace ShapeKit;
namespace P = Palette;
namespace S = Palette::Shop;

const Ink kInk{P::TextOutline, 0.05f};

std::vector<Shape> Bolt(Vec2 at, float scale) {
  // The offset is divided by the scale because the scaling that follows multiplies it back: an x
  // of 0.2 at scale 0.85 becomes about 0.235 and ends at 0.2 again. The scale may not be 0.
  return Scaled(Moved({Poly({0, 0}, {{0.08f, 0.42f}, {-0.22f, -0.04f}, {-0.02f, -0.04f}, {-0.1f, -0.42f},
                                     {0.22f, 0.06f}, {0.02f, 0.06f}},
                            P::Energy, kInk),
                       Poly({0, 0}, {{0.04f, 0.3f}, {-0.12f, 0.02f}, {0.0f, 0.02f}}, S::EnergyCore, Ink::None())},
                      {at.x / scale, at.y / scale}),
                scale);
}

std::vector<Shape> Coin(Vec2 at, float d) {
  // Later shapes cover earlier ones, so the gold disc at 0.78 of the width leaves a rim of 0.11 d
  // on each side: 0.055 for d = 0.5.
  return {Disc(at, {d, d}, P::CoinRim), Disc(at, {d * 0.78f, d * 0.78f}, P::Gold),
          Letter(at, d * 0.45f, "$", P::CoinRim, Ink::None())};
}

std::vector<Shape> Gem(Vec2 at, float w) {
  float h = w * 0.8f;
  return {Poly(at, {{-w / 2, h * 0.15f}, {-w * 0.25f, h / 2}, {w * 0.25f, h / 2}, {w / 2, h * 0.15f}, {0, -h / 2}},
               P::Gem, kInk),
          Poly(at, {{-w * 0.25f, h * 0.15f}, {0, h * 0.45f}, {w * 0.25f, h * 0.15f}, {0, -h * 0.35f}}, S::GemFacet,
               Ink::None()),
          Poly(at, {{w * 0.25f, h * 0.15f}, {w / 2, h * 0.15f}, {0, -h / 2}}, S::GemShade, Ink::None())};
}

void Add(std::vector<Shape>& to, std::vector<Shape> more) { to.insert(to.end(), more.begin(), more.end()); }

// One to four of a picture, piled up from the bottom.
std::vector<Shape> Pile(int n, std::vector<Shape> (*one)(Vec2, float), float size) {
  // Row n - 1 holds the centres for n pictures and its unused places stay zero, so n may not
  // exceed 4.
  static constexpr Vec2 kAt[4][4] = {{{0, 0}},
                                     {{-0.16f, -0.1f}, {0.16f, 0.1f}},
                                     {{-0.2f, -0.16f}, {0.2f, -0.16f}, {0, 0.16f}},
                                     {{-0.22f, -0.2f}, {0.22f, -0.2f}, {-0.12f, 0.14f}, {0.16f, 0.2f}}};
  std::vector<Shape> out;
  for (int i = 0; i < n; ++i) Add(out, one(kAt[n - 1][i], size));
  return out;
}
std::vector<Shape> CoinOf(Vec2 at, float size) { return Coin(at, size); }
std::vector<Shape> GemOf(Vec2 at, float size) { return Gem(at, size); }
std::vector<Shape> BoltOf(Vec2 at, float size) { return Bolt(at, size); }

std::vector<Shape> ChestShapes(Color body, Color band) {
  // The body reaches from -0.39 to 0.11 and the lid from 0.07 to 0.33, so they overlap by 0.04 and
  // show no gap; the lock, from -0.08 to 0.12, sits across that seam.
  return {Box({0, -0.14f}, {0.82f, 0.5f}, body, 0.06f, kInk), Box({0, 0.2f}, {0.82f, 0.26f}, Lighter(body, 0.15f), 0.12f, kInk),
          Box({-0.26f, -0.02f}, {0.1f, 0.74f}, band, 0.02f, Ink::None()),
          Box({0.26f, -0.02f}, {0.1f, 0.74f}, band, 0.02f, Ink::None()),
          Box({0, 0.02f}, {0.16f, 0.2f}, S::Lock, 0.04f, {P::TextOutline, 0.03f})};
}

void Register(const std::string& name, std::vector<Shape> shapes) {
  // The face goes to the front of the list, so it is drawn first and the picture lands on top.
  shapes.insert(shapes.begin(), RoundRect({}, {1, 1}, S::IconFace, 0.18f));
  lb::Sprites::Register(Sprite(name, {1, 1}, std::move(shapes)));
}
}  // namespace

std::string Chest(ChestId id) {
  // These names have to match the ones RegisterAll uses; an id other than rare or epic gets the
  // common chest.
  switch (id) {
    case ChestId::CHEST_RARE: return "chest_rare";
    case ChestId::CHEST_EPIC: return "chest_epic";
    default: return "chest_common";
  }
}

void RegisterAll() {
  // One name stands for the whole set, so a second call does nothing.
  if (lb::Sprites::Has("chest_common")) return;
  Register("energy_small", Pile(1, &BoltOf, 1.3f));
  Register("energy_normal", Pile(2, &BoltOf, 1.0f));
  Register("energy_big", Pile(3, &BoltOf, 0.85f));
  // Pictures shrink as their count grows to stay on the face: four coins of 0.34, centred up to
  // 0.22 out, reach 0.39.
  Register("gold_small", Pile(1, &CoinOf, 0.5f));
  Register("gold_normal", Pile(2, &CoinOf, 0.4f));
  Register("gold_big", Pile(3, &CoinOf, 0.36f));
  Register("gold_huge", Pile(4, &CoinOf, 0.34f));
  // Lifting the gem by 0.06 puts its tip at -0.14, clear of the label's top edge at -0.21.
  std::vector<Shape> free = Gem({0, 0.06f}, 0.5f);
  Add(free, {Box({0, -0.3f}, {0.6f, 0.18f}, P::Primary, 0.06f, kInk),
             Letter({0, -0.3f}, 0.13f, "FREE", P::White, Ink::None())});
  Register("gem_free", std::move(free));
  Register("gem_tiny", Pile(1, &GemOf, 0.5f));
  Register("gem_small", Pile(2, &GemOf, 0.4f));
  Register("gem_medium", Pile(3, &GemOf, 0.36f));
  Register("gem_big", Pile(4, &GemOf, 0.34f));
  Register("chest_common", ChestShapes(P::Wood, P::WoodDark));
  Register("chest_rare", ChestShapes(S::IronBody, S::IronBand));
  Register("chest_epic", ChestShapes(S::GoldBody, S::GoldBand));
  Register(kHeroCard, {Rotated(Box({-0.1f, 0}, {0.46f, 0.66f}, S::IronBody, 0.06f, kInk), -12),
                       Box({0.08f, 0}, {0.46f, 0.66f}, P::Secondary, 0.06f, kInk),
                       StarShape({0.08f, 0.02f}, 0.3f, 5, 0.45f, P::Gold, {P::TextOutline, 0.03f})});
}
}  // namespace ShopIcons
