#pragma once
// Small components that set themselves up: a click guard, and layout
// adjusted to the device's screen or to the length of a text.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Loses a second click on its own button within 0.05 s of the first.
class AntiSpamClick : public lb::Component {
 public:
  static constexpr float BLOCK_TIME = 0.05f;

 protected:
  void OnStart() override;
};

// What the bar asks of the platform; no scene places the bar yet.
struct AreaSafeTopUILinks {
  // The safe area's height in screen pixels; empty (as on the desktop): the
  // whole screen.
  std::function<float()> safeAreaHeightPixels;
};

// Moves a top bar below a notch: anchored position (0, -half the part of the
// screen outside the safe area, in canvas units).
class AreaSafeTopUI : public lb::Component {
 public:
  AreaSafeTopUILinks links;

 protected:
  void OnStart() override;
};

// Picks a scale for tall screens when created: height/width >= 2 takes
// toScale2, >= 16/9 toScale1, anything wider keeps the editor's scale.
class ScaleByAspectRatio : public lb::Component {
 public:
  static constexpr float SCALE_1 = 16.0f / 9.0f;
  static constexpr float SCALE_2 = 2.0f;
  lb::Vec2 toScale1{1, 1};
  lb::Vec2 toScale2{1, 1};

 protected:
  void OnCreate() override;
};

// Keeps an icon at the end of a number: 0.1 s after each showing, x =
// originPos.x + distance x the text's character count.
class SetPosImgByTextNumber : public lb::Component {
 public:
  lb::Ref<lb::Text> text;
  lb::Vec2 originPos{};
  float distance = 0;
  lb::Ref<lb::RectTransform> rect;

 protected:
  void OnShow() override;

 private:
  lb::Routine PlaceAfterText();
};
