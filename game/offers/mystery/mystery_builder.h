#pragma once
// The mystery offers' objects of the main scene: the manager that sends the
// planes and the offer popup.
#include "engine/core/scene_object.h"

class MysteryManager;
class MysteryPopup;

struct MysteryRefs {
  MysteryManager* manager = nullptr;
  MysteryPopup* popup = nullptr;
};

namespace MysteryBuilder {
// The manager on `managers` with the loaded offers; the popup under the
// popup canvas.
MysteryRefs Build(lb::SceneObject& managers, lb::SceneObject& popupCanvas);
MysteryPopup* BuildPopup(lb::SceneObject& popupCanvas);
}  // namespace MysteryBuilder
