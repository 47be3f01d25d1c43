#pragma once
// Builds the slot machine's popup host with its popups under the
// slot-machine canvas, as an editor would have placed them.
#include "engine/core/scene_object.h"
#include "game/offers/slot/slot_energy_shop.h"
#include "game/offers/slot/slot_popups.h"

struct SlotPopupRefs {
  PopupSpin* host = nullptr;
  SlotMachinePopupShop* shop = nullptr;
  PopupWinrateSpin* winrate = nullptr;
  BagsPopupUI* bags = nullptr;
  PopupOpenBox* box = nullptr;
  RewardShopSpinPopup* reward = nullptr;
};

namespace SlotPopupsBuilder {
SlotPopupRefs Build(lb::SceneObject& canvas);
}  // namespace SlotPopupsBuilder
