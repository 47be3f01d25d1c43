/*
 * Reads glyph widths, kerning and the character map straight from TrueType files and measures text
 * with them. The FontFace constructor parses the whole file once into lookup tables, and Get keeps
 * one face per weight for the rest of the run. Measuring decodes UTF-8 to code points, maps these
 * to glyphs, adds up advances and kerning in ems, and multiplies by the font size at the end.
 * MeasureRun combines text and inline sprites on one baseline.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace lb {
namespace {

// TrueType numbers are big-endian. The range check makes a truncated table or a wrong offset throw
// instead of reading past the buffer; S16 and U32 get the same check through this function.
uint16_t U16(const std::vector<uint8_t>& b, size_t o) {
  if (o + 2 > b.size()) throw std::runtime_error("font table out of range");
  return static_cast<uint16_t>(b[o] << 8 | b[o + 1]);
}
int16_t S16(const std::vector<uint8_t>& b, size_t o) { return static_cast<int16_t>(U16(b, o)); }
uint32_t U32(const std::vector<uint8_t>& b, size_t o) {
  return static_cast<uint32_t>(U16(b, o)) << 16 | U16(b, o + 2);
}

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

FontFace::FontFace(const std::string& path) : path_(path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("font file not found: " + path);
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const auto& b = bytes_;
  if (b.size() < 12) throw std::runtime_error("not a TrueType font: " + path);
  size_t head = 0, hhea = 0, hmtx = 0, cmap = 0, kern = 0, maxp = 0;
  uint16_t tables = U16(b, 4);
  for (uint16_t i = 0; i < tables; ++i) {
    size_t rec = 12 + 16 * static_cast<size_t>(i);
    std::string tag(reinterpret_cast<const char*>(&b.at(rec)), 4);
    size_t off = U32(b, rec + 8);
    if (tag == "head") head = off;
    else if (tag == "hhea") hhea = off;
    else if (tag == "hmtx") hmtx = off;
    else if (tag == "cmap") cmap = off;
    else if (tag == "kern") kern = off;
    else if (tag == "maxp") maxp = off;
  }
  // Offset 0 marks a table that was not found, since the file header lies there. Kerning is
  // optional and so is not required here.
  if (!head || !hhea || !hmtx || !cmap || !maxp) throw std::runtime_error("font lacks metric tables: " + path);
  unitsPerEm_ = U16(b, head + 18);
  if (unitsPerEm_ <= 0) throw std::runtime_error("font has no units per em: " + path);
  ascent_ = S16(b, hhea + 4) / unitsPerEm_;
  // The file stores the descent as a negative distance below the baseline; the sign is turned so
  // that ascent + descent gives the height.
  descent_ = -S16(b, hhea + 6) / unitsPerEm_;
  uint16_t metrics = U16(b, hhea + 34);
  uint16_t glyphs = U16(b, maxp + 4);
  advances_.resize(glyphs);
  uint16_t last = 0;
  for (uint16_t g = 0; g < glyphs; ++g) {
    // Only the first `metrics` glyphs have their own advance, in records of 4 bytes. Later glyphs
    // repeat the last one, as in the tail of a monospaced font.
    if (g < metrics) last = U16(b, hmtx + 4 * static_cast<size_t>(g));
    advances_[g] = last;
  }

  // Character map: the full-repertoire table (3, 10, format 12) when there
  // is one, else the BMP table (3, 1, format 4).
  uint16_t subtables = U16(b, cmap + 2);
  size_t fmt4 = 0, fmt12 = 0;
  for (uint16_t i = 0; i < subtables; ++i) {
    size_t rec = cmap + 4 + 8 * static_cast<size_t>(i);
    uint16_t platform = U16(b, rec), encoding = U16(b, rec + 2);
    size_t off = cmap + U32(b, rec + 4);
    uint16_t format = U16(b, off);
    if (platform == 3 && encoding == 10 && format == 12) fmt12 = off;
    // Unicode-platform tables (platform 0) are accepted too; the first format 4 table found is
    // kept.
    if ((platform == 3 && encoding == 1) || platform == 0) {
      if (format == 4 && !fmt4) fmt4 = off;
    }
  }
  if (fmt12) {
    uint32_t groups = U32(b, fmt12 + 12);
    for (uint32_t i = 0; i < groups; ++i) {
      size_t g = fmt12 + 16 + 12 * static_cast<size_t>(i);
      uint32_t start = U32(b, g), end = U32(b, g + 4), glyph = U32(b, g + 8);
      // The second test limits a group to 65536 code points, so a corrupt end value cannot keep
      // the loop running or fill the map.
      for (uint32_t cp = start; cp <= end && cp - start < 0x10000; ++cp)
        cmap_[cp] = static_cast<uint16_t>(glyph + (cp - start));
    }
  } else if (fmt4) {
    uint16_t segs = U16(b, fmt4 + 6) / 2;
    // The four arrays follow each other with one entry per segment; the extra 2 bytes after the
    // end codes are a reserved field.
    size_t ends = fmt4 + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, ranges = deltas + 2 * segs;
    for (uint16_t s = 0; s < segs; ++s) {
      uint16_t end = U16(b, ends + 2 * s), start = U16(b, starts + 2 * s);
      int16_t delta = S16(b, deltas + 2 * s);
      uint16_t range = U16(b, ranges + 2 * s);
      // 0xFFFF is left out because the closing segment uses it as an end marker. The 32-bit
      // counter lets the loop pass an end of 0xFFFF without wrapping.
      for (uint32_t cp = start; cp <= end && cp != 0xFFFF; ++cp) {
        uint16_t glyph;
        if (range == 0) {
          // The sum is taken modulo 65536: code point 65 with delta -29 gives glyph 36.
          glyph = static_cast<uint16_t>(cp + delta);
        } else {
          // The range value is a byte offset counted from its own place in the array, not from the
          // start of the table.
          size_t at = ranges + 2 * s + range + 2 * (cp - start);
          glyph = U16(b, at);
          if (glyph) glyph = static_cast<uint16_t>(glyph + delta);
        }
        // Glyph 0 means missing, so it is not stored; GlyphIndex returns 0 for absent code points
        // anyway.
        if (glyph) cmap_[cp] = glyph;
      }
    }
  } else {
    throw std::runtime_error("font has no Unicode character map: " + path);
  }

  // Pair kerning (the classic table, format 0 subtables).
  if (kern && U16(b, kern) == 0) {
    uint16_t n = U16(b, kern + 2);
    size_t off = kern + 4;
    for (uint16_t i = 0; i < n; ++i) {
      uint16_t length = U16(b, off + 2), coverage = U16(b, off + 4);
      // Takes only format 0 subtables with horizontal kerning. Others are skipped by their length
      // below.
      if ((coverage >> 8) == 0 && (coverage & 1)) {
        uint16_t pairs = U16(b, off + 6);
        for (uint16_t p = 0; p < pairs; ++p) {
          size_t e = off + 14 + 6 * static_cast<size_t>(p);
          kerning_[static_cast<uint32_t>(U16(b, e)) << 16 | U16(b, e + 2)] = S16(b, e + 4);
        }
      }
      off += length;
    }
  }
}

std::string FontFace::Path(bool bold) {
  const char* dir = std::getenv("LANTERNBRAWL_FONT_DIR");
  // An empty variable counts as unset.
  std::string base = dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu";
  return base + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

const FontFace& FontFace::Get(bool bold) {
  static std::once_flag once[2];
  static std::unique_ptr<FontFace> faces[2];
  int i = bold ? 1 : 0;
  // Each weight is loaded once even when threads race. If the constructor throws, the flag stays
  // unset and the next call tries again.
  std::call_once(once[i], [i] { faces[i] = std::make_unique<FontFace>(Path(i == 1)); });
  return *faces[i];
}

uint16_t FontFace::GlyphIndex(char32_t cp) const {
  auto it = cmap_.find(static_cast<uint32_t>(cp));
  return it == cmap_.end() ? 0 : it->second;
}

float FontFace::Advance(char32_t cp) const {
  uint16_t g = GlyphIndex(cp);
  // A character the face lacks is measured as the replacement character, or as glyph 0 if that is
  // missing too.
  if (g == 0 && cp != kReplacement) g = GlyphIndex(kReplacement);
  return g < advances_.size() ? advances_[g] / unitsPerEm_ : 0.0f;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
  if (kerning_.empty()) return 0;
  auto it = kerning_.find(static_cast<uint32_t>(GlyphIndex(left)) << 16 | GlyphIndex(right));
  return it == kerning_.end() ? 0.0f : it->second / unitsPerEm_;
}

// Never fails: a bad byte becomes U+FFFD and decoding resumes at the next byte, so E2 41 gives
// U+FFFD and then 'A'. A valid E2 82 AC builds up 0x2, 0x82, 0x20AC.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) ok = false;
      else cp = cp << 6 | (cc & 0x3f);
    }
    // Rejects overlong forms (C0 80 for zero), surrogates and values above 0x10FFFF, which have
    // well-formed bytes but are not valid UTF-8.
    if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
               (cp >= 0xD800 && cp <= 0xDFFF)))
      ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
    } else {
      out.push_back(cp);
      i += len;
    }
  }
  return out;
}

float GlyphAdvance(char32_t cp, float size, bool bold) { return FontFace::Get(bold).Advance(cp) * size; }

// Measures a single line; the height depends on face and size alone, so empty text has zero width
// but full height.
TextMetrics MeasureText(std::string_view text, float size, bool bold) {
  const FontFace& f = FontFace::Get(bold);
  TextMetrics m;
  m.ascent = f.Ascent() * size;
  m.descent = f.Descent() * size;
  m.height = m.ascent + m.descent;
  std::u32string cps = DecodeUtf8(text);
  float em = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    em += f.Advance(cps[i]);
    if (i + 1 < cps.size()) em += f.Kerning(cps[i], cps[i + 1]);
  }
  m.width = em * size;
  return m;
}

float InlineSpriteWidth(const SpriteDef& sprite, float size) {
  // The sprite is scaled to be `size` high and keeps its aspect: 64 x 32 at size 20 is 40 wide.
  // Without a positive height it counts as square.
  return sprite.size.y > 0 ? size * sprite.size.x / sprite.size.y : size;
}

TextMetrics MeasureRun(const std::vector<TextPiece>& pieces) {
  TextMetrics run;
  for (const auto& p : pieces) {
    TextMetrics m;
    if (p.sprite) {
      const FontFace& f = FontFace::Get(p.bold);
      m.ascent = f.Ascent() * p.size;
      m.descent = f.Descent() * p.size;
      m.width = InlineSpriteWidth(*p.sprite, p.size);
    } else {
      m = MeasureText(p.text, p.size, p.bold);
    }
    run.width += m.width;
    run.ascent = std::max(run.ascent, m.ascent);
    run.descent = std::max(run.descent, m.descent);
  }
  // The tallest ascent and deepest descent may come from different pieces: 10 + 4 beside 8 + 5
  // gives 15, more than either piece alone.
  run.height = run.ascent + run.descent;
  return run;
}

}  // namespace lb
