#pragma once
// UI tweens on top of Tween::To. Rect tweens are bound to the rect's object
// (killing the object's tweens kills them, as with its move tweens);
// graphic and canvas-group tweens to the component.
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace lb {

class UiTween {
 public:
  static Tween AnchorPos(RectTransform* rect, Vec2 to, float duration);
  static Tween AnchorPosX(RectTransform* rect, float x, float duration);
  static Tween AnchorPosY(RectTransform* rect, float y, float duration);
  static Tween SizeDelta(RectTransform* rect, Vec2 to, float duration);
  // Image and text colours (any graphic).
  static Tween Color(Graphic* graphic, lb::Color to, float duration);
  static Tween Fade(Graphic* graphic, float alpha, float duration);
  static Tween FillAmount(Image* image, float to, float duration);
  static Tween Fade(CanvasGroup* group, float alpha, float duration);
};

}  // namespace lb
