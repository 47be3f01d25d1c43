#pragma once
// The look of every upgrade or evolve button that carries a price: which
// face it wears, whether it takes clicks, and the colours of its price and
// label. Callers write the price with its currency icon tag, e.g.
// SetCoinText(cost.ToString() + DefaultValue::GOLD_ICON).
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/ui/kit/palette.h"

class ButtonControl : public lb::Component {
 public:
  lb::Ref<lb::Button> button;
  lb::Ref<lb::Image> image;
  // Faces: [0] affordable, [1] not affordable or requirement missing,
  // [2] maximum reached (names in the Sprites registry).
  std::array<std::string, 3> imageBtns;
  std::string evolveBtnImg;
  bool HaveEvolve = false;
  // Text colours: [0] normal, [1] warning.
  std::array<lb::Color, 2> colors{Palette::Text, Palette::Warning};
  lb::Ref<lb::Text> upgradeText;
  lb::Ref<lb::Text> coinText;
  lb::Ref<lb::Text> maxText;

  void SetEnoughBtn(bool isEvolveStep);
  void SetNotEnoughCoinBtn(bool isEvolveStep);
  void SetNotEnoughReqBtn();
  void SetMaxBtn();
  void SetCoinText(const std::string& text);
  void SetMaxText(const std::string& text);
  // Label "EVOLVE" and the evolve face when the button has an evolve step
  // and this is one; otherwise label "UPGRADE".
  void EvolveSetup(bool isEvolveStep);
  // 1 affordable, 2 not affordable, 3 requirement missing, 4 maximum.
  void SetState(int stateIndex);

 private:
  void ShowPriceAndLabel(bool shown);
};
