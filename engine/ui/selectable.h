#pragma once
// Pressable controls: the Selectable base (interactable, colour tint
// transition, press scale) and Button.
#include <cstdint>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace lb {

class CanvasGroup;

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
  // The canvas groups on this object and above, found again only when the
  // hierarchy has changed: the tint asks every frame, and the climb over
  // every component of every ancestor was a good part of a frame.
  mutable std::vector<Ref<CanvasGroup>> groups_;
  mutable uint64_t groupsVersion_ = ~uint64_t{0};
};

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace lb
