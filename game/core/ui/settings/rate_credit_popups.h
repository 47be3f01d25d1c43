#pragma once
// The rate popup (RATE_POPUP), which starts the platform's in-app review
// flow, and the credits popup (CREDIT_POPUP), which reveals a logo, the
// credits text and the makers' entries one after another.
#include <vector>

#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/ui/popups/popup_ui_component.h"

class PopupRate : public PopupUIComponent {
 public:
  // Starts the review flow on the static routine runner, then closes.
  void RateEvent();
  void CloseEvent();
};

class CreditPopup : public PopupUIComponent {
 public:
  static constexpr float kLogoY = 372;

  lb::Ref<lb::RawImage> rImageLogo;
  lb::Ref<lb::Text> tmeshCredits;
  std::vector<lb::Ref<lb::CanvasGroup>> canvasMaker;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  lb::Routine Reveal();
  // Logo white and clear at (0, 0), text and entries clear.
  void ResetLook();
};
