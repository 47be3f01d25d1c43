/*
 * Builds each item kind's picture in three steps: a silhouette is assembled as a list of vector
 * shapes, tinted with the colour of the item's effect family, and registered as a sprite under a
 * name made from the data index. RegisterIcon ties the steps together, while the catalogue loader
 * calls IconSprite on its own, so both reach the same sprite through the same name. Nothing is
 * stored here; the sprite registry is the only state that is touched.
 */
#include "game/heroes/equipment/item_looks.h"

#include <vector>

#include "engine/render/renderer.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace ItemLooks {
namespace {
using namespace ShapeKit;
namespace P = Palette;

// Every picture is drawn in a unit square, y up; metal in steel, the
// effect's colour on the part that catches the eye (blade edge, gem, trim).
}  // namespace

// Each case returns its parts with whatever lies on another part listed after it, for instance orb
// before highlight, so keep that order when adding a detail. Coordinates run from about -0.5 to
// 0.5 around the centre. Only the parts given c change with the effect; the palette colours stay
// the same for every item of that shape.
std::vector<lb::Shape> Silhouette(Shape shape, lb::Color c) {
  // Two outline weights: 0.03 for main bodies and 0.018 for small parts, which a heavy line would
  // swallow. Strokes laid on a body mostly take no outline.
  const Ink ink{P::Ink, 0.03f};
  const Ink fine{P::Ink, 0.018f};
  const Color metal = P::Steel, metalDark = P::SteelDark;
  switch (shape) {
    case Shape::SWORD:
      return {Poly({}, {{-0.06f, -0.12f}, {0.3f, 0.3f}, {0.36f, 0.36f}, {0.3f, 0.24f}, {-0.1f, -0.16f}}, metal, ink),
              Stroke({{-0.04f, -0.1f}, {0.3f, 0.3f}}, 0.03f, c, Ink::None()),
              Stroke({{-0.22f, -0.02f}, {0.02f, -0.26f}}, 0.07f, c, fine),
              Stroke({{-0.12f, -0.16f}, {-0.28f, -0.32f}}, 0.07f, P::Wood, fine),
              Disc({-0.31f, -0.35f}, {0.1f, 0.1f}, c)};
    case Shape::BOW:
      // The string's ends are worked out from the arc: at 100 degrees it reaches x = 0.08 + 0.3 *
      // cos 100 = 0.03 and y = 0.4 * sin 100 = 0.39. Changing the arc's centre, radii or angles
      // means moving the string too.
      return {Stroke(Arc({0.08f, 0}, {0.3f, 0.4f}, 100, 260, 12), 0.08f, P::Wood, ink),
              Stroke({{0.03f, 0.39f}, {0.03f, -0.39f}}, 0.02f, P::PaleGold, Ink::None()),
              Stroke({{-0.34f, 0}, {0.3f, 0}}, 0.035f, metalDark, Ink::None()),
              Poly({0.34f, 0}, {{0, 0.07f}, {0.1f, 0}, {0, -0.07f}}, c, fine),
              Poly({-0.34f, 0}, {{0, 0.06f}, {0.06f, 0}, {0, -0.06f}, {-0.06f, 0.05f}}, c, Ink::None())};
    case Shape::STAFF:
      // The gold ring and the orb share the centre (0.18, 0.26), so move them together, along with
      // the highlight that sits slightly up and left of it.
      return {Stroke({{-0.24f, -0.38f}, {0.14f, 0.2f}}, 0.07f, P::Wood, ink),
              RingShape({0.18f, 0.26f}, {0.3f, 0.3f}, 0.05f, P::GoldDark, fine),
              Outlined(Disc({0.18f, 0.26f}, {0.2f, 0.2f}, c), fine),
              Disc({0.14f, 0.31f}, {0.06f, 0.06f}, P::White)};
    case Shape::AXE:
      // The coloured stroke repeats the blade's two outer corners, (0.3, 0.34) and (0.38, 0.06),
      // so the cutting edge follows the blade only while both lists agree.
      return {Stroke({{-0.26f, -0.38f}, {0.16f, 0.34f}}, 0.07f, P::Wood, ink),
              Poly({}, {{0.02f, 0.18f}, {0.3f, 0.34f}, {0.38f, 0.06f}, {0.12f, 0.02f}}, metal, ink),
              Stroke({{0.3f, 0.34f}, {0.38f, 0.06f}}, 0.04f, c, Ink::None())};
    case Shape::SHIELD:
      // The coloured panel is a smaller copy of the steel outline, which leaves a steel rim around
      // it.
      return {Poly({}, {{-0.32f, 0.34f}, {0.32f, 0.34f}, {0.3f, -0.04f}, {0, -0.4f}, {-0.3f, -0.04f}}, metal, ink),
              Poly({}, {{-0.22f, 0.25f}, {0.22f, 0.25f}, {0.21f, -0.02f}, {0, -0.28f}, {-0.21f, -0.02f}}, c, fine),
              StarShape({0, 0.02f}, 0.22f, 5, 0.5f, P::White, Ink::None())};
    case Shape::ARMOR:
      return {Poly({}, {{-0.2f, 0.34f}, {-0.06f, 0.26f}, {0.06f, 0.26f}, {0.2f, 0.34f}, {0.36f, 0.18f},
                        {0.24f, 0.04f}, {0.22f, -0.36f}, {-0.22f, -0.36f}, {-0.24f, 0.04f}, {-0.36f, 0.18f}},
                   metal, ink),
              Box({0, -0.06f}, {0.2f, 0.36f}, c, 0.04f, fine),
              Stroke({{-0.22f, -0.26f}, {0.22f, -0.26f}}, 0.04f, metalDark, Ink::None())};
    case Shape::HELMET:
      // The last four points form a notch 0.28 wide that rises from the lower rim to y = -0.06:
      // the face opening. The outline is therefore concave, and its point order matters.
      return {Poly({}, {{-0.32f, -0.2f}, {-0.3f, 0.1f}, {-0.16f, 0.3f}, {0.16f, 0.3f}, {0.3f, 0.1f}, {0.32f, -0.2f},
                        {0.14f, -0.32f}, {0.14f, -0.06f}, {-0.14f, -0.06f}, {-0.14f, -0.32f}},
                   metal, ink),
              Stroke({{0, 0.3f}, {0, 0.44f}}, 0.08f, c, fine),
              Stroke({{-0.3f, 0.06f}, {0.3f, 0.06f}}, 0.05f, c, Ink::None())};
    case Shape::BOOTS:
      // The trim spans the shaft (x -0.2 to 0.06) and the sole line spans the whole foot (x -0.2
      // to 0.34), matching the outline's own corners.
      return {Poly({}, {{-0.2f, 0.36f}, {0.06f, 0.36f}, {0.06f, -0.12f}, {0.34f, -0.2f}, {0.34f, -0.36f},
                        {-0.2f, -0.36f}},
                   P::Boot, ink),
              Stroke({{-0.2f, 0.26f}, {0.06f, 0.26f}}, 0.07f, c, Ink::None()),
              Stroke({{-0.2f, -0.3f}, {0.34f, -0.3f}}, 0.05f, metalDark, Ink::None())};
    case Shape::RING:
      // The band's top is at -0.08 + 0.28 = 0.2 and the gem's lowest point at 0.26 - 0.1 = 0.16,
      // so the gem overlaps the band instead of floating above it.
      return {RingShape({0, -0.08f}, {0.56f, 0.56f}, 0.09f, P::Gold, ink),
              Poly({0, 0.26f}, {{-0.14f, 0}, {0, 0.14f}, {0.14f, 0}, {0, -0.1f}}, c, fine),
              Disc({-0.03f, 0.3f}, {0.05f, 0.05f}, P::White)};
    case Shape::AMULET:
      // The chain is two arcs of one ellipse with a gap of 40 degrees at each side. Its lowest
      // point, 0.16 - 0.26 = -0.1, falls inside the gem, whose top is at 0.06, so the gem hangs on
      // the chain.
      return {Stroke(Arc({0, 0.16f}, {0.28f, 0.26f}, 200, 340, 10), 0.03f, P::Gold, Ink::None()),
              Stroke(Arc({0, 0.16f}, {0.28f, 0.26f}, 20, 160, 10), 0.03f, P::Gold, Ink::None()),
              Poly({0, -0.14f}, {{0, 0.2f}, {0.18f, 0}, {0, -0.22f}, {-0.18f, 0}}, c, ink),
              Disc({-0.04f, -0.08f}, {0.06f, 0.06f}, P::White)};
    case Shape::GLOVES:
      return {Poly({}, {{-0.24f, -0.36f}, {-0.26f, 0.06f}, {-0.34f, 0.16f}, {-0.26f, 0.22f}, {-0.16f, 0.12f},
                        {-0.16f, 0.34f}, {0.22f, 0.34f}, {0.24f, -0.36f}},
                   metal, ink),
              Box({0, -0.28f}, {0.48f, 0.14f}, c, 0.03f, fine),
              Stroke({{-0.04f, 0.34f}, {-0.04f, 0.12f}}, 0.02f, metalDark, Ink::None()),
              Stroke({{0.08f, 0.34f}, {0.08f, 0.12f}}, 0.02f, metalDark, Ink::None())};
    case Shape::CLOAK:
      // Here the effect's colour fills the whole body, and the fold is derived from it with Darker
      // so that it suits any family.
      return {Poly({}, {{-0.12f, 0.34f}, {0.12f, 0.34f}, {0.34f, -0.36f}, {-0.34f, -0.36f}}, c, ink),
              Poly({}, {{-0.04f, 0.3f}, {0.04f, 0.3f}, {0.12f, -0.34f}, {-0.12f, -0.34f}}, Darker(c, 0.3f),
                   Ink::None()),
              Disc({0, 0.3f}, {0.12f, 0.12f}, P::Gold)};
  }
  // Reached only by a value outside the enumerators; the result is a picture with no shapes.
  return {};
}

std::string IconSprite(int dataIndex) { return "item_icon_" + std::to_string(dataIndex); }

// Several effects share a family: extra shots count as crit, and a shorter hero revive counts as
// life. A new enumerator without a case of its own falls to the damage colour.
lb::Color EffectColour(ItemAffect affect) {
  switch (affect) {
    case ItemAffect::CRIT_CHANGE:
    case ItemAffect::CRIT_DAMAGE_WITH_BOSS:
    case ItemAffect::CRIT_DAMAGE:
    case ItemAffect::MORE_SHOT: return P::ItemCrit;
    case ItemAffect::MAX_HP:
    case ItemAffect::BASE_HP:
    case ItemAffect::DECREASE_REVIVE_HERO_TIME: return P::ItemLife;
    case ItemAffect::ATTACK_SPEED:
    case ItemAffect::ATTACK_SPEED_WHEN_HP_SMALLER:
    case ItemAffect::ATTACK_SPEED_WHEN_HP_BIGGER: return P::ItemSpeed;
    case ItemAffect::POISON_EFF: return P::ItemPoison;
    case ItemAffect::LIGHTNING_EFF: return P::ItemLightning;
    case ItemAffect::BURN_EFF: return P::ItemFire;
    case ItemAffect::ADD_GOLD_FROM_NORMAL_ENEMY:
    case ItemAffect::ADD_GOLD_FROM_BOSS:
    case ItemAffect::ADD_GOLD_FROM_MYSTERY_BOX:
    case ItemAffect::ADD_GOLD_WHEN_AFK:
    case ItemAffect::ADD_GOLD_FROM_ALL: return P::Gold;
    case ItemAffect::DECREASE_TIME_COOLDOWN_ACTIVE_SKILL:
    case ItemAffect::DECREASE_TIME_COOLDOWN_PASSIVE_SKILL: return P::ItemCooldown;
    case ItemAffect::ITEM_DECREASE_ENEMY_NORMAL_DMG:
    case ItemAffect::ITEM_DECREASE_BOSS_DMG:
    case ItemAffect::SKILL_DECREASE_ENEMY_NORMA_DMG: return P::ItemGuard;
    default: return P::ItemDamage;  // the damage kinds
  }
}

void RegisterIcon(int dataIndex, Shape shape, ItemAffect affect) {
  const std::string name = IconSprite(dataIndex);
  // The first registration wins: a later call with the same index but another shape or effect
  // leaves the existing picture as it is.
  if (lb::Sprites::Has(name)) return;
  lb::Sprites::Register(Sprite(name, {1, 1}, Silhouette(shape, EffectColour(affect))));
}

}  // namespace ItemLooks
