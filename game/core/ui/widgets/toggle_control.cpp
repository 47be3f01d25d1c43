/*
 * Keeps a switch's look in step with its stored preference: OnStart loads the value, SwitchMode
 * flips and saves it, and both draw through ShowLook.
 */
#include "game/core/ui/widgets/toggle_control.h"

#include "engine/ui/ui_tween.h"
#include "game/core/prefs/static_variable.h"

void ToggleControl::OnStart() {
  IsTurnOn = StaticVariable::GetPlayerPref(AUTO_UPGRADE_SKILL) == 1;
  ShowLook();
}

void ToggleControl::SwitchMode() {
  IsTurnOn = !IsTurnOn;
  ShowLook();
  StaticVariable::SavePlayerPref(AUTO_UPGRADE_SKILL, IsTurnOn ? 1 : 0);
}

void ToggleControl::ShowLook() {
  _textToggle->Owner().SetActive(false);
  // Stops a slide still running, so a quick second tap reverses the knob. Knob and label take
  // opposite sides.
  lb::Tween::KillTarget(&_iconToggleTransform->Owner());
  lb::UiTween::AnchorPosX(&_iconToggleTransform.Get(), IsTurnOn ? _iconXPos : -_iconXPos, KNOB_SLIDE_TIME);
  _iconToggle->color = IsTurnOn ? _onColor : lb::Color::White();
  _textToggle->SetText(IsTurnOn ? "on" : "off");
  lb::RectTransform& text = *_textToggleTransform;
  text.SetAnchoredPosition({IsTurnOn ? -_textXPos : _textXPos, text.AnchoredPosition().y});
  _textToggle->Owner().SetActive(true);
}
