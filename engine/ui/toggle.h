#pragma once
// An on/off control, optionally in a group where at most one is on. Setting
// it from code raises onValueChanged whenever the value changes, as a click
// does; SetIsOnWithoutNotify does not.
#include <vector>

#include "engine/ui/selectable.h"

namespace lb {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  // Shown while on (its alpha follows the value).
  Ref<Graphic> graphic;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_.TryGet(); }

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  // When false, the group keeps one toggle on: clicking the one that is on
  // leaves it on.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool notify);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace lb
