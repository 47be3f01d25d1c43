/*
 * Switches a price button between its looks by setting click state, face, visible labels and text
 * colours together. Each Set...Btn method writes the click state and face afresh, so states can
 * follow one another in any order. The button and image references are used unchecked and must be
 * assigned first.
 */
#include "game/core/ui/widgets/button_control.h"

#include "game/core/balance/default_value.h"

namespace {
void Show(const lb::Ref<lb::Text>& text, bool shown) {
  if (lb::Text* t = text.TryGet()) t->Owner().SetActive(shown);
}
void Paint(const lb::Ref<lb::Text>& text, lb::Color color) {
  if (lb::Text* t = text.TryGet()) t->color = color;
}
}  // namespace

void ButtonControl::ShowPriceAndLabel(bool shown) {
  Show(coinText, shown);
  Show(upgradeText, shown);
  Show(maxText, !shown);
}

void ButtonControl::SetEnoughBtn(bool isEvolveStep) {
  button->interactable = true;
  image->sprite = imageBtns[0];
  // Must follow the plain face above, which it replaces on an evolve step.
  EvolveSetup(isEvolveStep);
  ShowPriceAndLabel(true);
  Paint(coinText, colors[0]);
  Paint(upgradeText, colors[0]);
}

void ButtonControl::SetNotEnoughCoinBtn(bool isEvolveStep) {
  button->interactable = true;
  EvolveSetup(isEvolveStep);
  // The not-affordable face wins over the evolve face: only the label tells
  // an evolve step apart here.
  image->sprite = imageBtns[1];
  ShowPriceAndLabel(true);
  Paint(coinText, colors[1]);
  Paint(upgradeText, colors[0]);
}

void ButtonControl::SetNotEnoughReqBtn() {
  button->interactable = true;
  image->sprite = imageBtns[1];
  // The label keeps its last wording, since EvolveSetup is not called; here the label, not the
  // price, takes the warning colour.
  ShowPriceAndLabel(true);
  Paint(coinText, colors[0]);
  Paint(upgradeText, colors[1]);
}

void ButtonControl::SetMaxBtn() {
  button->interactable = false;
  image->sprite = imageBtns[2];
  ShowPriceAndLabel(false);
}

void ButtonControl::SetCoinText(const std::string& text) { coinText->SetText(text); }

void ButtonControl::SetMaxText(const std::string& text) { maxText->SetText(text); }

void ButtonControl::EvolveSetup(bool isEvolveStep) {
  if (HaveEvolve && isEvolveStep) {
    upgradeText->SetText(DefaultValue::EVOLVE_TEXT);
    image->sprite = evolveBtnImg;
  } else {
    upgradeText->SetText(DefaultValue::UPGRADE_TEXT);
  }
}

void ButtonControl::SetState(int stateIndex) {
  switch (stateIndex) {
    // States chosen by number never show the evolve look; an unknown number changes nothing.
    case 1: SetEnoughBtn(false); break;
    case 2: SetNotEnoughCoinBtn(false); break;
    case 3: SetNotEnoughReqBtn(); break;
    case 4: SetMaxBtn(); break;
    default: break;
  }
}
