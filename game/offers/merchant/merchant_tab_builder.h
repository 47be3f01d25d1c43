#pragma once
// The merchant's page in its bottom panel, the row template, and its two
// popups on the popup canvas.
#include "engine/core/scene_object.h"

class MerchantUITabControl;
class MerchantPopupController;
class MerchantPopupConfirm;

struct MerchantScreenRefs {
  MerchantUITabControl* tab = nullptr;
  MerchantPopupController* buyPopup = nullptr;
  MerchantPopupConfirm* confirmPopup = nullptr;
};

namespace MerchantTabBuilder {
MerchantScreenRefs Build(lb::SceneObject& panelContent, lb::SceneObject& popupCanvas);
}  // namespace MerchantTabBuilder
