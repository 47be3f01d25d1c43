#pragma once
// The starter pack's checker among the managers and its offer on the popup
// canvas ("StarterPackPopup": "ComonPopup/Main" with the Vampire it unlocks,
// "Items/Item0".."Item4" (icon and "Count": auto tap, gold bags, gems,
// energy, speed up), "TextCostVirtual" struck through, "ButtonBuy" with the
// price, and the close button).
#include "engine/core/scene_object.h"

class StarterPackChecker;
class StarterPackPopup;

struct StarterPackRefs {
  StarterPackChecker* checker = nullptr;
  StarterPackPopup* popup = nullptr;
};

namespace StarterPackBuilder {
StarterPackRefs Build(lb::SceneObject& managers, lb::SceneObject& popupCanvas);
}  // namespace StarterPackBuilder
