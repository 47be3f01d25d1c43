/*
 * Builds the reward sprites from vector shapes and gives the sprite name for each reward kind.
 * TransparentOf picks the plain icon, either one drawn here or one that other code provides, and
 * BorderedOf names the framed tile. RegisterAll first registers the chests and cards, then looks
 * up each kind's plain icon and frames a scaled version of it. The hero portraits, currency icons
 * and booster sprites must therefore be registered before it runs.
 */
#include "game/store/rewards/reward_icons.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/ui_sprites.h"
#include "game/store/rewards/item_reward_static.h"

namespace RewardIcons {
namespace {
using namespace ShapeKit;
namespace P = Palette;

const Ink kInk{P::Ink, 0.04f};

struct Card {
  ItemType type;
  const char* hero;  // the portrait's kind key
};
// The hero key cannot be derived from the kind's name: CARD_SUMMON goes with "summoner". The key
// forms both the card's sprite name and the name of the portrait drawn on it.
constexpr Card kCards[] = {
    {ItemType::CARD_ARCHER, "archer"}, {ItemType::CARD_ASSASSIN, "assassin"}, {ItemType::CARD_CYBORG, "cyborg"},
    {ItemType::CARD_GUNNER, "gunner"}, {ItemType::CARD_ZEUS, "zeus"},         {ItemType::CARD_VAMPIRE, "vampire"},
    {ItemType::CARD_MAGE, "mage"},     {ItemType::CARD_SUMMON, "summoner"},   {ItemType::CARD_MONK, "monk"},
    {ItemType::CARD_THOR, "thor"},     {ItemType::CARD_SANTA, "santa"},
};

std::string CardSprite(const char* hero) { return std::string("reward_card_") + hero; }
constexpr const char* kAllCards = "reward_card_all";
constexpr const char* kChestWood = "reward_chest_wood";
constexpr const char* kChestIron = "reward_chest_iron";
constexpr const char* kChestGold = "reward_chest_gold";

// A chest: body and lid in the chest's colours, a band and a lock.
lb::SpriteDef Chest(const char* name, Color body, Color dark, Color band) {
  // Shapes are listed from back to front. The body reaches up to 0.14 and the lid starts at 0.05,
  // so they overlap; the band, from 0 to 0.08, comes after them and covers the lid's lower edge.
  return Sprite(name, {1, 0.9f},
                {Graded(Box({0, -0.14f}, {0.92f, 0.56f}, body, 0.06f, kInk), dark),
                 Graded(Box({0, 0.22f}, {0.96f, 0.34f}, Lighter(body, 0.15f), 0.14f, kInk), body),
                 Box({0, 0.04f}, {0.96f, 0.08f}, band, 0.02f, kInk),
                 Box({-0.3f, -0.14f}, {0.08f, 0.56f}, band, 0.02f, Ink::None()),
                 Box({0.3f, -0.14f}, {0.08f, 0.56f}, band, 0.02f, Ink::None()),
                 Box({0, -0.02f}, {0.18f, 0.22f}, P::Gold, 0.04f, kInk),
                 Disc({0, -0.01f}, {0.06f, 0.06f}, P::Ink)});
}

// The portrait's shapes, made `size` wide and moved to `at`.
std::vector<Shape> PortraitShapes(const std::string& portrait, float size, Vec2 at) {
  const lb::SpriteDef* def = lb::Sprites::Find(portrait);
  // A portrait that is not registered yields no shapes, and the hero card is then drawn without a
  // face.
  if (!def) return {};
  // Scaling by the longer side keeps the proportions and fits the portrait in a square of the
  // given size: one of 2 x 1 at size 0.6 is scaled by 0.3 and becomes 0.6 x 0.3.
  float extent = std::max(def->size.x, def->size.y);
  return Moved(Scaled(def->shapes, size / extent), at);
}

// A hero card: a pale card with the hero's portrait and a gold band below.
lb::SpriteDef HeroCard(const Card& c) {
  std::vector<Shape> shapes = {Graded(Box({}, {0.74f, 0.96f}, P::Paper, 0.08f, kInk), P::PaperRoll),
                               Box({0, -0.34f}, {0.6f, 0.12f}, P::Gold, 0.04f, {P::GoldEdge, 0.02f})};
  std::vector<Shape> face = PortraitShapes(std::string("hero_icon_") + c.hero + "_1", 0.6f, {0, 0.08f});
  shapes.insert(shapes.end(), face.begin(), face.end());
  return Sprite(CardSprite(c.hero), {0.74f, 0.96f}, std::move(shapes));
}

// Ten cards of every hero: a fanned stack with the count on top.
lb::SpriteDef AllCards() {
  std::vector<Shape> shapes;
  for (int i = 0; i < 3; ++i) {
    // The three cards are turned by -12, 0 and 12 degrees.
    float turn = -12.0f + 12.0f * static_cast<float>(i);
    shapes.push_back(Rotated(Graded(Box({}, {0.6f, 0.8f}, P::Paper, 0.07f, kInk), P::PaperRoll), turn));
  }
  shapes.push_back(StarShape({0, 0.08f}, 0.34f, 5, 0.45f, P::Gold, {P::GoldEdge, 0.02f}));
  shapes.push_back(Letter({0, -0.26f}, 0.2f, "x10", P::Ink, Ink::None()));
  return Sprite(kAllCards, {1, 1}, std::move(shapes));
}

// What frames a kind in lists: its family's colour.
Color RimOf(ItemType type) {
  const std::string name = RewardKinds::LowerName(type);
  auto has = [&name](const char* w) { return name.find(w) != std::string::npos; };
  // The order of these tests matters, since a name can hold several of the words.
  // "booster_gold_bag" has to meet "booster" before "gold", and "chestgold" has to meet "chest"
  // first, or both would get the gold rim.
  if (has("booster") || has("skip_ads")) return P::Secondary;
  if (has("chest")) return P::WoodLit;
  if (has("card") || has("star")) return P::StarOutline;
  if (has("gem")) return P::Gem;
  if (has("gold")) return P::Gold;
  if (has("crystal")) return P::Crystal;
  if (has("energy")) return P::Energy;
  return P::PanelBorder;
}

// The row icon: a rounded tile in the kind's colour with its icon inside.
lb::SpriteDef Bordered(ItemType type, const lb::SpriteDef& inner) {
  Color rim = RimOf(type);
  std::vector<Shape> shapes = {RoundRect({}, {1, 1}, rim, 0.18f),
                               Graded(RoundRect({}, {0.88f, 0.88f}, P::RowSelected, 0.13f), P::PanelBackground)};
  // The icon's longer side becomes 0.7, which leaves a margin inside the 0.88 inner tile. A chest
  // of 1 x 0.9 is drawn at 0.7 x 0.63.
  float extent = std::max(inner.size.x, inner.size.y);
  std::vector<Shape> icon = Scaled(inner.shapes, 0.7f / extent);
  shapes.insert(shapes.end(), icon.begin(), icon.end());
  return Sprite(BorderedOf(type), {1, 1}, std::move(shapes));
}

std::string BoosterSprite(const char* merchantItem) { return std::string("booster_") + merchantItem; }
}  // namespace

// Amount does not change the picture: the small, normal and big kinds of a currency share one
// icon. An empty result means the kind has no icon, and RegisterAll reports that as an error.
std::string TransparentOf(ItemType type) {
  switch (type) {
    case ItemType::GOLDSMALL:
    case ItemType::GOLDNORMAL:
    case ItemType::GOLDBIG:
    case ItemType::GOLDSMALL_MYSTERY: return UiSprites::IconGold;
    case ItemType::GEMSMALL:
    case ItemType::GEMNORMAL:
    case ItemType::GEMBIG: return UiSprites::IconGem;
    case ItemType::CRYSTALSMALL:
    case ItemType::CRYSTALNORMAL:
    case ItemType::CRYSTALBIG: return UiSprites::IconCrystal;
    case ItemType::ENERGYSMALL:
    case ItemType::ENERGYNORMAL:
    case ItemType::ENERGYBIG: return UiSprites::IconEnergy;
    case ItemType::CHESTWOOD: return kChestWood;
    case ItemType::CHESTIRON: return kChestIron;
    case ItemType::CHESTGOLD: return kChestGold;
    case ItemType::BOOSTER_GOLD_BAG: return BoosterSprite("GOLD_BAG");
    case ItemType::BOOSTER_AUTO_TAP: return BoosterSprite("AUTO_TAP");
    case ItemType::BOOSTER_SPEED_UP: return BoosterSprite("SPEED_UP");
    case ItemType::BOOSTER_SPEED_FAK: return BoosterSprite("FAK");
    case ItemType::BOOSTER_FRENZY:
    case ItemType::BOOSTER_FRENZY_5M: return BoosterSprite("FRENZY");
    case ItemType::BOOSTER_AUTO_SKILL: return BoosterSprite("AUTO_SKILL");
    case ItemType::SKIP_ADS_MYSTERYBOX: return BoosterSprite("SKIP_ADS_MYSTERYBOX");
    case ItemType::VAMPIRE_2_STAR: return "hero_icon_vampire_2";
    case ItemType::ALL_HERO_CARD_10: return kAllCards;
    default: break;
  }
  // Single hero cards are found through the table, so a new one needs a row there and no case in
  // the switch.
  for (const Card& c : kCards)
    if (c.type == type) return CardSprite(c.hero);
  return "";
}

// GEMBIG gives "reward_gembig". Bordered registers its tile under this same name, so the icon rows
// in the data have to follow this pattern.
std::string BorderedOf(ItemType type) { return "reward_" + RewardKinds::LowerName(type); }

void RegisterAll() {
  // The wooden chest stands for the whole set: once it is registered, a further call does nothing.
  if (lb::Sprites::Has(kChestWood)) return;
  lb::Sprites::Register(Chest(kChestWood, P::Wood, P::WoodDark, P::ChestRim));
  lb::Sprites::Register(Chest(kChestIron, P::SteelDark, P::CyborgDark, P::Steel));
  lb::Sprites::Register(Chest(kChestGold, P::Gold, P::GoldDark, P::GoldLight));
  for (const Card& c : kCards) lb::Sprites::Register(HeroCard(c));
  lb::Sprites::Register(AllCards());
  // Walks the kinds by their enumeration numbers, so a kind placed before GOLDSMALL or after
  // CARD_SANTA gets no framed tile unless these bounds are moved. The sprites registered above
  // must exist by now, because the loop looks them up.
  for (int i = static_cast<int>(ItemType::GOLDSMALL); i <= static_cast<int>(ItemType::CARD_SANTA); ++i) {
    auto type = static_cast<ItemType>(i);
    const std::string inner = TransparentOf(type);
    const lb::SpriteDef* def = inner.empty() ? nullptr : lb::Sprites::Find(inner);
    // A missing plain icon costs only its own tile: the error is logged and the remaining kinds
    // are still framed.
    if (!def) {
      lb::Log::Error("reward icon of " + RewardKinds::LowerName(type) + " has no sprite '" + inner + "' to frame");
      continue;
    }
    lb::Sprites::Register(Bordered(type, *def));
  }
}

}  // namespace RewardIcons
