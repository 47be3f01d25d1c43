/*
 * Draws the item frames and empty-slot pictures as vector sprites, and builds the icon view that
 * shows them. The sprites are registered under names made from a level or slot number, and the
 * view picks its frame by the same name functions, so both sides must keep using them.
 * BuildItemIcon registers the sprites, wires up the two pictures and starts the view empty; Show
 * and ShowEmpty then switch it.
 */
#include "game/heroes/equipment/item_icons.h"

#include <algorithm>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "game/heroes/equipment/item_looks.h"

namespace ItemIcons {
namespace {
using namespace ShapeKit;
namespace P = Palette;

// The faint picture an empty slot shows: what that slot usually holds.
constexpr ItemLooks::Shape kSlotShapes[] = {ItemLooks::Shape::SWORD, ItemLooks::Shape::ARMOR, ItemLooks::Shape::HELMET,
                                             ItemLooks::Shape::RING};

// The level indexes the palette unclamped, so it must be from 0 to kBorderLevels - 1, as the
// registering loop ensures. Level 2 gives three pips, at x -0.16, -0.08 and 0.
lb::SpriteDef Border(int level) {
  const Color rim = P::ItemLevelBorder[static_cast<size_t>(level)];
  std::vector<Shape> shapes = {RoundRect({}, {1, 1}, rim, 0.16f),
                               Graded(RoundRect({}, {0.88f, 0.88f}, P::RowSelected, 0.11f), P::PanelBackground)};
  // One pip per level along the bottom edge, so the level reads without
  // telling the colours apart.
  for (int i = 0; i <= level; ++i)
    shapes.push_back(Disc({-0.16f + 0.08f * static_cast<float>(i), -0.44f}, {0.06f, 0.06f}, P::TextOutline));
  // A second pass puts a smaller white disc on each dark one, which leaves a dark ring around the
  // pip.
  for (int i = 0; i <= level; ++i)
    shapes.push_back(Disc({-0.16f + 0.08f * static_cast<float>(i), -0.44f}, {0.036f, 0.036f}, P::White));
  return Sprite(BorderSprite(level), {1, 1}, std::move(shapes));
}

lb::SpriteDef Empty(int slot) {
  std::vector<Shape> shapes = {RoundRect({}, {1, 1}, P::ItemSlotMark, 0.16f),
                               RoundRect({}, {0.9f, 0.9f}, P::ItemSlotEmpty, 0.12f)};
  // The slot's usual item as a dim mark in one colour.
  for (Shape& mark : Scaled(ItemLooks::Silhouette(kSlotShapes[slot], P::ItemSlotMark), 0.8f)) {
    // Both fill colours are set because a shape may carry a gradient; equal values make it flat.
    mark.fill = P::ItemSlotMark;
    mark.fillBottom = P::ItemSlotMark;
    mark.outlineWidth = 0;
    shapes.push_back(std::move(mark));
  }
  return Sprite(EmptySlotSprite(slot), {1, 1}, std::move(shapes));
}
}  // namespace

// Clamping means an out-of-range level still names a registered sprite: -1 gives the frame of
// level 0.
std::string BorderSprite(int level) { return "item_border_" + std::to_string(std::clamp(level, 0, kBorderLevels - 1)); }

std::string EmptySlotSprite(int slot) { return "item_slot_empty_" + std::to_string(std::clamp(slot, 0, 3)); }

// Safe to repeat, since names already registered are skipped; both the catalogue install and each
// icon built call it.
void RegisterItemSprites() {
  for (int level = 0; level < kBorderLevels; ++level)
    if (!lb::Sprites::Has(BorderSprite(level))) lb::Sprites::Register(Border(level));
  for (int slot = 0; slot < 4; ++slot)
    if (!lb::Sprites::Has(EmptySlotSprite(slot))) lb::Sprites::Register(Empty(slot));
}

}  // namespace ItemIcons

void ItemIcon::Show(int dataIndex, int level) {
  const ItemSO* so = EquipmentManager::Find(dataIndex);
  if (!so) {
    // A key without a kind shows the empty picture of slot 0, whichever slot the icon stands for.
    ShowEmpty(0);
    return;
  }
  ItemLooks::RegisterIcon(so->dataIndex, so->iconShape, so->itemAffectType);
  if (lb::RawImage* b = border.TryGet()) b->texture = ItemIcons::BorderSprite(level);
  if (lb::RawImage* i = icon.TryGet()) {
    i->texture = so->icon;
    // Undoes the hiding done by ShowEmpty; without it a reused view would keep its picture hidden.
    i->Owner().SetActive(true);
  }
}

void ItemIcon::ShowEmpty(int slot) {
  if (lb::RawImage* b = border.TryGet()) b->texture = ItemIcons::EmptySlotSprite(slot);
  if (lb::RawImage* i = icon.TryGet()) i->Owner().SetActive(false);
}

ItemIcon* BuildItemIcon(lb::SceneObject& parent, const std::string& name, lb::Vec2 anchor, lb::Vec2 position,
                        float size) {
  ItemIcons::RegisterItemSprites();
  lb::SceneObject* root = UiKit::Place(name, &parent, anchor, position, {size, size});
  auto* view = root->AddComponent<ItemIcon>();
  lb::RawImage* border = UiKit::Picture(UiKit::Place("Border", root, {0.5f, 0.5f}, {0, 0}, {size, size}), "");
  // The picture sits a little above the centre, clear of the level pips.
  lb::RawImage* icon =
      UiKit::Picture(UiKit::Place("Icon", root, {0.5f, 0.5f}, {0, size * 0.03f}, {size * 0.74f, size * 0.74f}), "");
  view->border = lb::Ref<lb::RawImage>(border);
  view->icon = lb::Ref<lb::RawImage>(icon);
  // Must follow the two assignments above, because ShowEmpty skips a picture whose reference is
  // not set.
  view->ShowEmpty(0);
  return view;
}
