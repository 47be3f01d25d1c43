#pragma once
// The first-aid box's offer: the kit for a rewarded video or for gems.
// Closing it lets the box fall on.
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/ui/popups/popup_ui_component.h"

class BoxControl;

class FirstAidKitPopup : public PopupUIComponent {
 public:
  static constexpr int kGemPrice = 100;
  static constexpr const char* kOfferId = "mystery_offer_50hp";

  lb::Ref<BoxControl> boxControl;
  lb::Ref<lb::SceneObject> buyBtn;
  // The gem button's face: dimmed while the gems do not reach the price.
  lb::Ref<lb::Image> buyFace;
  // Shown under the buttons when the gems do not reach the price.
  lb::Ref<lb::Text> noteText;

  void WatchVideo();
  // Only with the gems in hand: they are taken first, then the kit is given.
  void Buy();
  void ShowPopup() override;
  void TurnoffPopup() override;
  void SetupBox(BoxControl* box);
};
