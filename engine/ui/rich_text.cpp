/*
 * Turns a string into a flat list of runs in a single pass from left to right. Open colours and
 * sizes sit on two stacks and bold is a depth, and each text or sprite run copies the style in
 * force when it is added. The scan gathers plain text until a break or a tag ends it, adds that
 * text, and then lets the tag change the style for what follows.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace lb {
namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Strips one pair of quotes, and just when both ends carry the same quote character; a lone or
// mismatched quote stays in the value.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

bool ParseNumber(std::string_view v, float& out) {
  std::string s(v);
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == '\0';
}

struct Style {
  bool hasColor = false;
  Color color;
  float size = 0;
  bool bold = false;
};

}  // namespace

// On failure out is left untouched.
bool ParseColorValue(std::string_view value, Color& out) {
  value = Unquote(value);
  if (!value.empty() && value[0] == '#') {
    std::string hex(value.substr(1));
    for (char c : hex)
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    // Short forms double each digit: #f80 becomes ff8800, and #f808 becomes ff880088 with its
    // alpha.
    if (hex.size() == 3 || hex.size() == 4) {
      std::string wide;
      for (char c : hex) wide += std::string(2, c);
      hex = wide;
    }
    if (hex.size() != 6 && hex.size() != 8) return false;
    out = Color::Hex(hex);
    return true;
  }
  static const std::pair<const char*, uint32_t> kNames[] = {
      {"black", 0x000000}, {"blue", 0x0000FF},   {"green", 0x00FF00}, {"orange", 0xFF8000},
      {"purple", 0xA020F0}, {"red", 0xFF0000},   {"white", 0xFFFFFF}, {"yellow", 0xFFFF00}};
  std::string name = Lower(value);
  for (auto& [n, rgb] : kNames)
    if (name == n) {
      out = Color::Rgb(rgb);
      return true;
    }
  return false;
}

std::vector<TextRun> ParseRichText(std::string_view src, bool rich) {
  std::vector<TextRun> runs;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int boldDepth = 0;
  // The innermost open tag wins: with size 20 and then size 30 open the style has 30, and one
  // closing tag brings back 20. With no size open it stays 0.
  auto style = [&] {
    Style s;
    if (!colors.empty()) {
      s.hasColor = true;
      s.color = colors.back();
    }
    if (!sizes.empty()) s.size = sizes.back();
    s.bold = boldDepth > 0;
    return s;
  };
  // Extends the last run when the style is the same, so a bold tag closed with nothing inside does
  // not split the text around it. Colours are compared just when both sides have one. A sprite or
  // a break in between starts a new run.
  auto addText = [&](std::string_view t) {
    if (t.empty()) return;
    Style s = style();
    if (!runs.empty()) {
      TextRun& last = runs.back();
      if (last.kind == TextRunKind::Text && last.hasColor == s.hasColor && (!s.hasColor || last.color == s.color) &&
          last.size == s.size && last.bold == s.bold) {
        last.text += t;
        return;
      }
    }
    TextRun r;
    r.text = std::string(t);
    r.hasColor = s.hasColor;
    r.color = s.color;
    r.size = s.size;
    r.bold = s.bold;
    runs.push_back(std::move(r));
  };
  auto addBreak = [&] {
    TextRun r;
    r.kind = TextRunKind::LineBreak;
    runs.push_back(r);
  };
  // Applies a tag; false when it is not one we know (it then stays as text).
  auto applyTag = [&](std::string_view body) {
    std::string lower = Lower(body);
    // This is a view into lower, so lower must stay alive and unchanged while the names are
    // compared.
    std::string_view tag = lower;
    while (!tag.empty() && tag.back() == ' ') tag.remove_suffix(1);
    if (tag == "br" || tag == "br/" || tag == "br /") {
      addBreak();
      return true;
    }
    if (tag == "b") return ++boldDepth, true;
    if (tag == "/b") {
      // A closing tag with nothing open still counts as a tag: it vanishes from the text and the
      // depth stays at 0.
      if (boldDepth > 0) --boldDepth;
      return true;
    }
    if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
      return true;
    }
    size_t eq = body.find('=');
    if (eq == std::string_view::npos) return false;
    std::string name = Lower(body.substr(0, eq));
    std::string_view value = body.substr(eq + 1);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    value = Unquote(value);
    if (name == "color") {
      Color c;
      if (!ParseColorValue(value, c)) return false;
      colors.push_back(c);
      return true;
    }
    if (name == "size") {
      float n;
      // Zero is refused because a run's size of 0 stands for the text's own size.
      if (!ParseNumber(value, n) || n <= 0) return false;
      sizes.push_back(n);
      return true;
    }
    if (name == "sprite") {
      int index = -1;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
      // The whole value must be a number that fits an int: 3x, -1 and an overflowing index are
      // refused, and the tag then shows as text.
      if (ec != std::errc() || p != value.data() + value.size() || index < 0) return false;
      Style s = style();
      TextRun r;
      r.kind = TextRunKind::Sprite;
      r.sprite = index;
      r.hasColor = s.hasColor;
      r.color = s.color;
      r.size = s.size;
      r.bold = s.bold;
      runs.push_back(r);
      return true;
    }
    return false;
  };

  // Marks where the text not yet added begins; what lies before it has been added or dropped.
  size_t start = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    char c = src[i];
    if (c == '\n') {
      addText(src.substr(start, i - start));
      addBreak();
      start = i + 1;
    } else if (c == '\r') {
      // A carriage return is dropped, so "\r\n" gives one break.
      addText(src.substr(start, i - start));
      start = i + 1;
    } else if (rich && c == '<') {
      size_t close = src.find('>', i + 1);
      if (close == std::string_view::npos) break;
      size_t nextOpen = src.find('<', i + 1);
      // Another opening bracket comes before the closing one, so this one is plain text. Since
      // start does not move, it goes out with the text gathered before the next tag.
      if (nextOpen != std::string_view::npos && nextOpen < close) continue;
      std::string_view before = src.substr(start, i - start);
      std::string_view body = src.substr(i + 1, close - i - 1);
      // Must come before applyTag, as addText reads the style at the time of the call; otherwise
      // the text before a tag would take that tag's style.
      addText(before);
      if (applyTag(body)) {
        start = close + 1;
      } else {
        start = i;  // not a tag of ours: keep it as text
        addText(src.substr(i, close + 1 - i));
        start = close + 1;
      }
      // Resumes after the closing bracket, once the loop has stepped i.
      i = close;
    }
  }
  addText(src.substr(start));
  return runs;
}

}  // namespace lb
