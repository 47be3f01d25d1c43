// Every colour the game draws comes from the palette: a sprite that writes its
// own hex value drifts from the others by a digit and no one sees it. This
// scans the game's sources for inline colours, so a new file that forgets the
// rule fails here rather than in review.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The files allowed to spell a colour out: the palette itself, and the
// balance data whose colours are values of the game's tables.
const char* const kAllowed[] = {"game/core/ui/kit/palette.h", "game/core/balance/default_value.h"};

// Line numbers (from 1) of the lines that build a colour from a literal
// value; a mention in a comment does not count.
std::vector<int> InlineColourLines(const std::string& text) {
  std::vector<int> found;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    size_t at = std::min(line.find("Color::Rgb("), line.find("Color::Hex(\""));
    if (at == std::string::npos) continue;
    size_t comment = line.find("//");
    if (comment != std::string::npos && comment < at) continue;
    found.push_back(n);
  }
  return found;
}

TEST(PaletteScan, FindsLiteralsInCodeOnly) {
  struct Case {
    const char* text;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"shape.fill = Palette::Gold;\n", {}},
      {"shape.fill = lb::Color::Rgb(0xFFC83D);\n", {1}},
      {"text->color = lb::Color::Hex(\"#FFC83D\");\n", {1}},
      {"return lb::Color::Hex(hex);\n", {}},
      {"a();\nColor c = k.Pick(Color::Rgb(0x1), x, y);\n", {2}},
      {"Box({0, 0}, {1, 1}, Color::Rgb(0x2A2A3A, 0.5f), 0, Ink::None());\n", {1}},
      {"// a colour is never written as Color::Rgb(0x...) here\n", {}},
      {"f(); // Color::Rgb(0x10182A) was the old clear colour\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(InlineColourLines(c.text), c.lines) << c.text;
}

TEST(PaletteScan, GameSourcesTakeTheirColoursFromThePalette) {
  const fs::path root(LB_SOURCE_DIR);
  ASSERT_TRUE(fs::is_directory(root / "game"));
  std::vector<std::string> offenders;
  int scanned = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    const std::string rel = fs::relative(p, root).generic_string();
    bool allowed = false;
    for (const char* a : kAllowed) allowed = allowed || rel == a;
    if (allowed) continue;
    std::ifstream file(p);
    std::stringstream text;
    text << file.rdbuf();
    ++scanned;
    for (int line : InlineColourLines(text.str())) offenders.push_back(rel + ":" + std::to_string(line));
  }
  ASSERT_GT(scanned, 0);
  std::string list;
  for (const std::string& o : offenders) list += "\n  " + o;
  EXPECT_TRUE(offenders.empty()) << "colours written outside the palette (name them in " << kAllowed[0]
                                 << "):" << list;
}

}  // namespace
