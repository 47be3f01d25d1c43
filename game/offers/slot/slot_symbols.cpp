/*
 * Draws the slot machine's sprites from layered shapes and registers them under fixed names. The
 * builder functions each return a list of shapes ordered back to front, and Add wraps such a list
 * into a one-by-one sprite for a reel symbol. RegisterAll is the single entry point: it builds the
 * symbols first, then the box, cabinet, button and lever parts, and does nothing on a repeated
 * call.
 */
#include "game/offers/slot/slot_symbols.h"

#include "engine/render/renderer.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/ui_sprites.h"

namespace SlotSymbols {
namespace {
using namespace ShapeKit;
namespace P = Palette;
namespace S = Palette::Slot;

const Ink kInk{P::TextOutline, 0.05f};

Shape Coin(lb::Vec2 at, float size) { return Outlined(Disc(at, {size, size * 0.8f}, P::Gold), kInk); }

// Gold grows from one coin to a pile to a heap; the amount reads at a glance.
std::vector<Shape> Gold(int coins) {
  // There are six spots, so coins must stay within 0 to 6. Spots are used in order: three coins
  // fill the centre, lower left and lower right, and six add the upper three.
  std::vector<Shape> s;
  const lb::Vec2 spots[] = {{0, -0.05f}, {-0.2f, -0.18f}, {0.2f, -0.18f}, {0, 0.14f}, {-0.22f, 0.06f}, {0.22f, 0.06f}};
  for (int i = 0; i < coins; ++i) s.push_back(Coin(spots[i], coins == 1 ? 0.62f : 0.4f));
  // Added last so that the sign lies over the coins. It sits on the first spot, the one a single
  // coin uses too.
  s.push_back(Letter({0, -0.05f}, 0.22f, "$", P::CoinRim, Ink::None()));
  return s;
}

std::vector<Shape> Energy(bool big) {
  // One factor scales the bolt's points: the small tip lies at 0.46 x 0.78, about 0.36, instead of
  // 0.46. The edge width is not scaled.
  float k = big ? 1.0f : 0.78f;
  std::vector<lb::Vec2> bolt = {{0.08f * k, 0.46f * k}, {-0.26f * k, -0.04f * k}, {-0.02f * k, -0.04f * k},
                                {-0.1f * k, -0.46f * k}, {0.26f * k, 0.06f * k}, {0.02f * k, 0.06f * k}};
  std::vector<Shape> s = {Poly({}, bolt, P::Energy, {P::EnergyEdge, 0.05f})};
  // Inserted at the front of the list so the ring stays behind the bolt.
  if (big) s.insert(s.begin(), RingShape({}, {0.94f, 0.94f}, 0.06f, P::Energy, Ink::None()));
  return s;
}

std::vector<Shape> Crystal(bool big) {
  lb::Color c = big ? S::CrystalBig : S::CrystalSmall;
  // h is half the height: 0.44 gives a shard 0.88 tall with its shoulders at 0.132. The width does
  // not depend on h.
  auto shard = [&](lb::Vec2 at, float h) {
    return Poly(at, {{0, h}, {0.14f, h * 0.3f}, {0.1f, -h}, {-0.1f, -h}, {-0.14f, h * 0.3f}}, c, kInk);
  };
  if (!big) return {shard({0, 0}, 0.4f)};
  // The middle shard comes last because it overlaps the inner edges of both side shards.
  return {shard({-0.2f, -0.06f}, 0.3f), shard({0.2f, -0.06f}, 0.3f), shard({0, 0.04f}, 0.44f)};
}

std::vector<Shape> Gem() {
  return {Poly({}, {{-0.36f, 0.14f}, {-0.18f, 0.34f}, {0.18f, 0.34f}, {0.36f, 0.14f}, {0, -0.38f}}, P::Gem, kInk),
          Poly({}, {{-0.18f, 0.14f}, {0.18f, 0.14f}, {0, -0.3f}}, Lighter(P::Gem, 0.35f), Ink::None())};
}

std::vector<Shape> Chest(bool item) {
  std::vector<Shape> s = {Box({0, -0.1f}, {0.78f, 0.5f}, S::BoxWood, 0.06f, kInk),
                          Box({0, 0.2f}, {0.84f, 0.22f}, S::BoxWoodDark, 0.06f, kInk),
                          Box({0, -0.02f}, {0.14f, 0.18f}, P::Gold, 0.03f, kInk)};
  if (item) {
    // A sword over the chest: equipment.
    s.push_back(Rotated(Box({0.06f, 0.06f}, {0.1f, 0.74f}, S::ItemBlade, 0.04f, kInk), -35));
    s.push_back(Rotated(Box({-0.16f, -0.22f}, {0.3f, 0.08f}, S::ItemHilt, 0.03f, kInk), -35));
  } else {
    s.push_back(StarShape({0, 0.36f}, 0.34f, 5, 0.45f, P::Gold, kInk));
  }
  return s;
}

void Add(const char* name, std::vector<Shape> shapes) { lb::Sprites::Register(Sprite(name, {1, 1}, std::move(shapes))); }
}  // namespace

void RegisterAll() {
  // The box body stands for the whole set: once that name exists, none of the sprites is
  // registered, so no other code may claim it first.
  if (lb::Sprites::Has(kBoxBody)) return;
  Add("slot/small_gold", Gold(1));
  Add("slot/normal_gold", Gold(3));
  Add("slot/big_gold", Gold(6));
  Add("slot/small_energy", Energy(false));
  Add("slot/normal_energy", Energy(true));
  Add("slot/small_crystal", Crystal(false));
  Add("slot/normal_crystal", Crystal(true));
  Add("slot/booster", Chest(false));
  Add("slot/item", Chest(true));
  Add("slot/gem", Gem());
  lb::Sprites::Register(Sprite(kBoxBody, {1.36f, 1},
                               {Box({0, -0.08f}, {1.3f, 0.84f}, S::BoxWood, 0.08f, kInk),
                                Box({0, 0.1f}, {0.2f, 0.26f}, P::Gold, 0.04f, kInk)}));
  lb::Sprites::Register(Sprite(kBoxLid, {1.36f, 0.38f},
                               {Box({0, 0}, {1.34f, 0.34f}, S::BoxWoodDark, 0.08f, kInk),
                                StarShape({0, 0}, 0.3f, 5, 0.45f, P::Gold, kInk)}));
  // The inner panel is smaller and raised by 0.02, which leaves an edge of 0.04 at the sides, 0.02
  // on top and 0.06 below.
  lb::Sprites::Register(Sliced(kCabinet, {1, 1}, 0.3f,
                               {RoundRect({}, {1, 1}, S::CabinetEdge, 0.2f),
                                RoundRect({0, 0.02f}, {0.92f, 0.92f}, S::Cabinet, 0.17f)}));
  lb::Sprites::Register(Sliced(kReelWindow, {1, 1}, 0.2f,
                               {RoundRect({}, {1, 1}, S::CabinetTrim, 0.12f),
                                Graded(RoundRect({}, {0.9f, 0.9f}, S::ReelFace, 0.09f), S::ReelShade)}));
  lb::Sprites::Register(UiSprites::ButtonFace(kButtonSpin, P::Primary, P::PrimaryEdge));
  lb::Sprites::Register(UiSprites::ButtonFace(kButtonStop, P::Warning, Darker(P::Warning, 0.3f)));
  // The rod ends at 0.35 and the knob begins at 0.33, so the two overlap and no gap shows.
  lb::Sprites::Register(Sprite(kLever, {0.4f, 1.6f},
                               {Box({0, -0.2f}, {0.1f, 1.1f}, S::LeverRod, 0.05f, kInk),
                                Box({0, -0.72f}, {0.3f, 0.16f}, S::CabinetEdge, 0.05f, kInk),
                                Outlined(Disc({0, 0.5f}, {0.34f, 0.34f}, S::LeverKnob), kInk)},
                               {0.5f, 0.05f}));
}
}  // namespace SlotSymbols
