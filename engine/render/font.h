#pragma once
// The two faces the game uses (DejaVu Sans Bold and Book) and their metrics,
// read from the font files so measurement needs no window. The SDL backend
// opens the same files.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace lb {

class FontFace {
 public:
  // Throws std::runtime_error when the file is missing or malformed.
  explicit FontFace(const std::string& path);
  // The loaded face (bold or book), opened on first use.
  static const FontFace& Get(bool bold);
  // Where the faces are: $LANTERNBRAWL_FONT_DIR or the system's DejaVu folder.
  static std::string Path(bool bold);

  const std::string& FilePath() const { return path_; }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  // In ems (1 = the font size).
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }  // positive
  float Advance(char32_t cp) const;
  float Kerning(char32_t left, char32_t right) const;
  bool HasGlyph(char32_t cp) const { return GlyphIndex(cp) != 0; }

 private:
  uint16_t GlyphIndex(char32_t cp) const;
  std::string path_;
  std::vector<uint8_t> bytes_;
  float ascent_ = 0, descent_ = 0, unitsPerEm_ = 1;
  std::vector<uint16_t> advances_;                // by glyph index
  std::unordered_map<uint32_t, uint16_t> cmap_;   // code point → glyph
  std::unordered_map<uint32_t, int16_t> kerning_; // (left << 16 | right) glyphs
};

}  // namespace lb
