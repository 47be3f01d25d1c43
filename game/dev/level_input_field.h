#pragma once
// The developer panel's level field: a number typed on its own keypad (the
// phone has no keyboard to type into), handed on when the edit ends. Only
// digits go in, and no more than fit a stage number, so what ends an edit
// is always a number or nothing.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

class LevelInputField : public lb::Component {
 public:
  static constexpr size_t kMaxDigits = 5;

  // Editor set-up: the text that shows what is typed.
  lb::Ref<lb::Text> textComponent;
  // Runs when the edit ends (the keypad's GO).
  std::function<void()> onEndEdit;

  const std::string& Value() const { return value_; }
  // The typed stage, none while the field is empty or holds 0.
  std::optional<int> Number() const;

  // A digit key; anything else and digits past kMaxDigits are dropped, as is
  // a leading zero.
  void Type(char key);
  void Erase();
  void Clear();
  void EndEdit();

 private:
  void Refresh();
  std::string value_;
};
