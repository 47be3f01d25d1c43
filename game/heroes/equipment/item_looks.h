#pragma once
// How item pictures are drawn: a silhouette per kind (named in the item
// data), coloured by the family of its effect, in the border of its level.
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/shape.h"
#include "game/battle/heroes/hero_enums.h"

namespace ItemLooks {

enum class Shape : int { SWORD, BOW, STAFF, AXE, SHIELD, ARMOR, HELMET, BOOTS, RING, AMULET, GLOVES, CLOAK };
inline constexpr auto kShapeNames = lb::MakeEnumNames<Shape>({
    {"SWORD", Shape::SWORD},
    {"BOW", Shape::BOW},
    {"STAFF", Shape::STAFF},
    {"AXE", Shape::AXE},
    {"SHIELD", Shape::SHIELD},
    {"ARMOR", Shape::ARMOR},
    {"HELMET", Shape::HELMET},
    {"BOOTS", Shape::BOOTS},
    {"RING", Shape::RING},
    {"AMULET", Shape::AMULET},
    {"GLOVES", Shape::GLOVES},
    {"CLOAK", Shape::CLOAK},
});

// The silhouette's shapes in a unit square, `c` on its eye-catching part.
std::vector<lb::Shape> Silhouette(Shape shape, lb::Color c);
// "item_icon_<dataIndex>".
std::string IconSprite(int dataIndex);
// The colour of an effect's family (crit, life, speed, poison, lightning,
// fire, damage, gold, cooldown, guard).
lb::Color EffectColour(ItemAffect affect);
// Registers the icon of one kind (again is a no-op).
void RegisterIcon(int dataIndex, Shape shape, ItemAffect affect);

}  // namespace ItemLooks
