#pragma once
// A text graphic with rich tags (rich_text.h), alignment, wrapping, auto
// size and an outline. Sizes are pixels per em at the reference resolution.
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_text.h"

namespace lb {

class Text : public Graphic {
 public:
  Text() { uiRole_ = kUiText; }
  std::string text;
  float fontSize = 34;
  bool bold = false;  // DejaVu Sans Bold, else Book
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  // Auto size: the largest size from maxFontSize down to minFontSize that
  // fits the rect.
  bool autoSize = false;
  float minFontSize = 10, maxFontSize = 72;
  bool richText = true;
  float lineSpacing = 0;  // extra pixels between lines
  Color outlineColor = Color::Clear();
  float outlineWidth = 0;

  void SetText(std::string value) { text = std::move(value); }

  struct Line {
    std::vector<TextPiece> pieces;  // colours: the run's own, or none
    std::vector<bool> ownColor;     // per piece: a <color> tag set it
    float width = 0, height = 0, ascent = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    float width = 0, height = 0;
    float size = 0;
  };
  static constexpr float kNoWrap = std::numeric_limits<float>::infinity();
  Layout BuildLayout(float maxWidth, float size) const;
  // The layout drawn in the current rect (after auto size).
  const Layout& CurrentLayout() const;
  float ResolvedFontSize() const { return CurrentLayout().size; }

  float PreferredWidth() const;
  // Height with the lines wrapped to the current rect width.
  float PreferredHeight() const;

  void Draw(const UiDrawContext& ctx) const override;

 private:
  struct Cache {
    std::string text;
    float fontSize = -1, minSize = 0, maxSize = 0, width = -1, height = -1, lineSpacing = 0;
    bool bold = false, wrap = false, autoSize = false, rich = false;
    size_t spriteCount = 0;
    Layout layout;
  };
  mutable Cache cache_;
};

}  // namespace lb
