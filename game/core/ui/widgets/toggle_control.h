#pragma once
// The on/off switch of the automatic skill upgrade. Its state lives in the
// preference "autoUpgradeSkill" (1 on, 0 off, default off).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ui/kit/palette.h"

class ToggleControl : public lb::Component {
 public:
  static constexpr const char* AUTO_UPGRADE_SKILL = "autoUpgradeSkill";
  static constexpr float KNOB_SLIDE_TIME = 0.25f;

  lb::Ref<lb::RawImage> _iconToggle;
  lb::Ref<lb::RectTransform> _iconToggleTransform;
  lb::Ref<lb::Text> _textToggle;
  lb::Ref<lb::RectTransform> _textToggleTransform;
  float _iconXPos = 0;
  float _textXPos = 0;
  lb::Color _onColor = Palette::Primary;
  bool IsTurnOn = false;

  // Bound to the switch: flips the state, shows it and stores it (flushed).
  void SwitchMode();

 protected:
  void OnStart() override;

 private:
  void ShowLook();
};
