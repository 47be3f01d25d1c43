#pragma once
// The starter pack's offer: the five amounts it holds, its store price and,
// struck through, twice that price. However it closes (its close button,
// the backdrop, the back key, or the purchase closing it), the offer's flag
// drops so that a tutorial step waiting for it goes on.
#include <array>
#include <memory>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/store/starter/starter_pack_data.h"

class StarterPackPopup : public PopupUIComponent {
 public:
  std::shared_ptr<const StarterPackDataStatic> starterPack;
  lb::Ref<lb::Text> tmeshAutoTap, tmeshGoldBags, tmeshGems, tmeshEnergy, tmeshSpeed;
  lb::Ref<lb::Text> tmeshCostVitual, tmeshCostReal;
  lb::Ref<lb::Button> btnBuy, btnClose;

  void ShowPopup() override;
  void TurnoffPopup() override;
  void HidePopup() override;
  // The store purchase of the pack; the grant closes this popup.
  void Buy();
  // Queues this offer on the popup stack (the side panel's shortcut).
  void CallShowPopup();

  // The five amounts of `pack` (the loaded asset when empty) into the labels
  // of auto tap, gold bags, gems, energy and speed up, each after `times`.
  static void FillAmounts(std::shared_ptr<const StarterPackDataStatic>& pack,
                          const std::array<const lb::Ref<lb::Text>*, 5>& labels, const char* times);

 private:
  void FillLabels();
};
