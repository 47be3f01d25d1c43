#pragma once
// An item's picture as every screen shows it: the kind's procedural icon
// inside the border of its level (level 0 to 4, from plain steel to gold),
// or the dim empty look of a slot that wears nothing.
//
//   ItemIcon* icon = BuildItemIcon(slotObject, "ItemIcon", {0.5f, 0.5f}, {0, 0}, 180);
//   icon->Show(item.dataIndex, item.level);   // or icon->ShowEmpty(slot)
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

// The sprite names (registered by RegisterItemSprites).
namespace ItemIcons {
inline constexpr int kBorderLevels = 5;
// The border of an item level (clamped to 0..4).
std::string BorderSprite(int level);
// The empty look of an equipment slot 0-3 (the slot's outline).
std::string EmptySlotSprite(int slot);
// Registers every kind's icon of the installed catalogue, the five borders
// and the empty looks; safe to call again.
void RegisterItemSprites();
}  // namespace ItemIcons

class ItemIcon : public lb::Component {
 public:
  lb::Ref<lb::RawImage> border;  // child "Border"
  lb::Ref<lb::RawImage> icon;    // child "Icon"

  // The kind's icon in the border of that level; a key the catalogue does
  // not know shows the empty look of no slot.
  void Show(int dataIndex, int level);
  // The look of an equipment slot that wears nothing.
  void ShowEmpty(int slot);
};

// A square item picture of `size` under `parent` (named `name`, placed at
// `anchor` + `position`), showing the empty look until Show is called. It
// takes no presses: put it on a button.
ItemIcon* BuildItemIcon(lb::SceneObject& parent, const std::string& name, lb::Vec2 anchor, lb::Vec2 position,
                        float size);
