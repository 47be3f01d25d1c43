#pragma once
// The shop's panel page with its three sub-tabs and their rows, and its three
// confirm popups on the popup canvas.
#include "engine/core/scene_object.h"

class ShopUITabControll;
class PopupConfirmBuyShop;
class PopupConfirmBuyShopGold;
class PopupConfirmBuyShopChest;

struct ShopScreenRefs {
  ShopUITabControll* tab = nullptr;
  PopupConfirmBuyShop* confirm = nullptr;
  PopupConfirmBuyShopGold* confirmGold = nullptr;
  PopupConfirmBuyShopChest* confirmChest = nullptr;
};

namespace ShopTabBuilder {
ShopScreenRefs Build(lb::SceneObject& panelContent, lb::SceneObject& popupCanvas);
}  // namespace ShopTabBuilder
