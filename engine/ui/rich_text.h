#pragma once
// Rich text tags: <sprite=N>, <color=#RRGGBB[AA]> or <color=#RGB[A]> or a
// colour name (black, blue, green, orange, purple, red, white, yellow) with
// </color>, <size=N> with </size>, <b> with </b>, <br> and "\n". Quotes
// around a value are allowed. A tag that is not one of these stays as text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace lb {

enum class TextRunKind { Text, Sprite, LineBreak };

struct TextRun {
  TextRunKind kind = TextRunKind::Text;
  std::string text;
  int sprite = -1;        // Sprite: index into the text sprites
  bool hasColor = false;  // else the text's own colour
  Color color = Color::White();
  float size = 0;         // 0: the text's own size
  bool bold = false;      // inside <b>
  bool operator==(const TextRun&) const = default;
};

// Adjacent text in the same style is one run. Without `rich`, only "\n"
// is special.
std::vector<TextRun> ParseRichText(std::string_view source, bool rich = true);
// "#hex" or a colour name; false when it is neither.
bool ParseColorValue(std::string_view value, Color& out);

}  // namespace lb
