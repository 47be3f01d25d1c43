#pragma once
// Pressable controls: the Selectable base (interactable, colour tint
// transition, press scale) and Button.
#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace lb {

struct ColorBlock {
  Color normal = Color::White();
  Color pressed = Color(0.78f, 0.78f, 0.78f, 1);
  Color disabled = Color(0.78f, 0.78f, 0.78f, 0.5f);
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // seconds of real time
};

enum class Transition { None, ColorTint };

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic tinted by the transition (default: one on this object).
  Ref<Graphic> targetGraphic;
  // The object's scale is multiplied by this while pressed (1: no change).
  float pressScale = 1;

  // interactable, and no canvas group above forbids it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

 private:
  Color TargetTint() const;
  void Release();
  bool pressed_ = false;
  Vec2 restScale_{1, 1};
  Color tintFrom_ = Color::White();
  Color tintTo_ = Color::White();
  float fadeElapsed_ = 0;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace lb
