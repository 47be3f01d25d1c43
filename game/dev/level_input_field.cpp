/*
 * Edits a short digit string from keypad calls and shows each change in the text; Number turns it
 * into a stage.
 */
#include "game/dev/level_input_field.h"

std::optional<int> LevelInputField::Number() const {
  if (value_.empty()) return std::nullopt;
  // Type lets in digits only, five at most, so stoi cannot throw: the top is 99999.
  const int n = std::stoi(value_);
  if (n <= 0) return std::nullopt;
  return n;
}

void LevelInputField::Type(char key) {
  if (key < '0' || key > '9' || value_.size() >= kMaxDigits) return;
  if (key == '0' && value_.empty()) return;
  value_.push_back(key);
  Refresh();
}

void LevelInputField::Erase() {
  if (value_.empty()) return;
  value_.pop_back();
  Refresh();
}

void LevelInputField::Clear() {
  value_.clear();
  Refresh();
}

void LevelInputField::EndEdit() {
  if (onEndEdit) onEndEdit();
}

void LevelInputField::Refresh() {
  if (lb::Text* t = textComponent.TryGet()) t->SetText(value_);
}
