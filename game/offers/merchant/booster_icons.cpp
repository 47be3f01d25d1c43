/*
 * Draws the booster icons from simple shapes in a unit square and registers them as sprites. Each
 * drawing function returns only its own symbol; Icon adds the common badge face and the name, and
 * RegisterAll pairs every symbol with its item. Other code reaches an icon through SpriteOf, the
 * same function that names it at registration.
 */
#include "game/offers/merchant/booster_icons.h"

#include "engine/render/renderer.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace BoosterIcons {
namespace {
using namespace ShapeKit;
namespace P = Palette;
namespace B = Palette::Booster;

// The common outline of the main parts. Inner details use a thinner one or none, so they stay
// legible at badge size.
const Ink kInk{P::TextOutline, 0.05f};

std::vector<Shape> GoldBag() {
  return {Oval({0, -0.12f}, {0.78f, 0.7f}, B::Sack, kInk), Box({0, 0.28f}, {0.3f, 0.18f}, B::SackShade, 0.05f, kInk),
          Disc({0.22f, -0.22f}, {0.34f, 0.34f}, P::CoinRim), Disc({0.22f, -0.22f}, {0.26f, 0.26f}, P::Gold),
          Letter({-0.1f, -0.1f}, 0.3f, "x2", P::Gold, {P::TextOutline, 0.03f})};
}

std::vector<Shape> AutoTap() {
  return {RingShape({0, -0.12f}, {0.62f, 0.62f}, 0.06f, P::Gold, Ink::None()),
          Box({0, 0.14f}, {0.18f, 0.5f}, B::Tap, 0.09f, {B::TapEdge, 0.04f}),
          Box({0, -0.2f}, {0.42f, 0.32f}, B::Tap, 0.12f, {B::TapEdge, 0.04f})};
}

std::vector<Shape> SpeedUp() {
  // An arrow with a notched back, drawn twice. The left tip ends at -0.16 + 0.24 = 0.08, short of
  // the right arrow's notch at 0.18, so the two stay apart along the middle.
  auto chevron = [](float x) {
    return Poly({x, 0}, {{-0.2f, 0.36f}, {0.02f, 0.36f}, {0.24f, 0}, {0.02f, -0.36f}, {-0.2f, -0.36f}, {0.02f, 0}},
                B::Speed, kInk);
  };
  return {chevron(-0.16f), chevron(0.16f)};
}

// The cross is two boxes with the same centre and swapped sides, 0.14 by 0.42 and 0.42 by 0.14.
std::vector<Shape> FirstAid() {
  return {Box({0, -0.04f}, {0.8f, 0.62f}, B::Kit, 0.1f, kInk), Box({0, 0.3f}, {0.3f, 0.12f}, B::Kit, 0.04f, kInk),
          Box({0, -0.04f}, {0.14f, 0.42f}, B::KitCross, 0.02f, Ink::None()),
          Box({0, -0.04f}, {0.42f, 0.14f}, B::KitCross, 0.02f, Ink::None())};
}

std::vector<Shape> Frenzy() {
  return {Poly({0, 0},
               {{0, 0.46f}, {0.18f, 0.14f}, {0.34f, 0.2f}, {0.3f, -0.2f}, {0, -0.42f}, {-0.3f, -0.2f}, {-0.34f, 0.2f},
                {-0.18f, 0.14f}},
               B::Flame, kInk),
          Oval({0, -0.16f}, {0.28f, 0.4f}, B::FlameCore, Ink::None())};
}

// The small triangle points down at the ring's right side, which makes the plain ring read as a
// turning arrow.
std::vector<Shape> AutoSkill() {
  return {RingShape({}, {0.84f, 0.84f}, 0.09f, B::AutoRing, kInk),
          Poly({0.36f, 0.12f}, {{-0.12f, 0}, {0.12f, 0}, {0, -0.16f}}, B::AutoRing, Ink::None()),
          StarShape({}, 0.44f, 5, 0.45f, P::Gold, kInk)};
}

std::vector<Shape> SkipAds() {
  return {Box({0, 0}, {0.8f, 0.56f}, B::Screen, 0.08f, kInk),
          Poly({0.04f, 0}, {{-0.12f, 0.16f}, {0.16f, 0}, {-0.12f, -0.16f}}, P::White, Ink::None()),
          Rotated(Box({0, 0}, {0.96f, 0.09f}, P::Warning, 0.04f, Ink::None()), 35)};
}

// Every icon sits on the same rounded badge face.
lb::SpriteDef Icon(MerchantItem item, std::vector<Shape> shapes) {
  // The face goes to the front of the list so that the symbol's shapes come after it and lie on
  // top; appended, it would cover them.
  shapes.insert(shapes.begin(), RoundRect({}, {1, 1}, B::BadgeFace, 0.18f));
  return Sprite(SpriteOf(item), {1, 1}, std::move(shapes));
}
}  // namespace

std::string SpriteOf(MerchantItem item) {
  // NONE leaves before the name lookup and gets no sprite.
  if (item == MerchantItem::NONE) return "";
  return "booster_" + std::string(kMerchantItemNames.Name(item));
}

void RegisterAll() {
  // The gold bag stands for the whole set, as all icons are registered in one go. A new kind needs
  // its own line below, or SpriteOf will name a sprite that was never registered.
  if (lb::Sprites::Has(SpriteOf(MerchantItem::GOLD_BAG))) return;
  lb::Sprites::Register(Icon(MerchantItem::GOLD_BAG, GoldBag()));
  lb::Sprites::Register(Icon(MerchantItem::AUTO_TAP, AutoTap()));
  lb::Sprites::Register(Icon(MerchantItem::SPEED_UP, SpeedUp()));
  lb::Sprites::Register(Icon(MerchantItem::FAK, FirstAid()));
  lb::Sprites::Register(Icon(MerchantItem::FRENZY, Frenzy()));
  lb::Sprites::Register(Icon(MerchantItem::AUTO_SKILL, AutoSkill()));
  lb::Sprites::Register(Icon(MerchantItem::SKIP_ADS_MYSTERYBOX, SkipAds()));
}
}  // namespace BoosterIcons
