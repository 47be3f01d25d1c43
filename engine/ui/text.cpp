/*
 * Turns rich text into measured lines and draws each line that has pieces as one command.
 * BuildLayout cuts the runs into words, spaces and sprites, then fills lines greedily up to a
 * maximum width. CurrentLayout chooses that width and the font size and caches the result for
 * Draw. The preferred sizes build a layout of their own at fontSize, so they ignore auto size and
 * leave the cache alone.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/ui_system.h"

namespace lb {
namespace {

// The unit of wrapping. Its width is measured once when it is cut, so placing it only adds
// numbers.
struct Atom {
  enum Kind { Word, Space, Sprite } kind;
  std::string text;
  const SpriteDef* sprite = nullptr;
  float size;
  bool bold;
  bool ownColor;
  Color color;
  float width;
};

// Colours are compared only when a tag set them, since untagged pieces get their colour in Draw.
bool SameStyle(const TextPiece& p, const Atom& a, bool ownColor) {
  return !p.sprite && a.kind != Atom::Sprite && p.size == a.size && p.bold == a.bold && ownColor == a.ownColor &&
         (!ownColor || p.color == a.color);
}

// Closes a line. Trailing spaces go first, or they would push centred and right-aligned text off
// its place; trimming stops at a sprite. ownColor must shrink along with pieces because Draw
// indexes both with the same i.
void Finish(Text::Line& line, float baseSize, bool baseBold) {
  while (!line.pieces.empty() && !line.pieces.back().sprite) {
    std::string& t = line.pieces.back().text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (!t.empty()) break;
    line.pieces.pop_back();
    line.ownColor.pop_back();
  }
  // A line without pieces takes its height from an empty string in the base style, and its width
  // is set to 0.
  TextMetrics m = line.pieces.empty() ? MeasureText("", baseSize, baseBold) : MeasureRun(line.pieces);
  line.width = line.pieces.empty() ? 0 : m.width;
  line.height = m.height;
  line.ascent = m.ascent;
}

}  // namespace

Text::Layout Text::BuildLayout(float maxWidth, float size) const {
  // Sizes set by tags shrink with auto size: with fontSize 40 laid out at 20, a run of size 30 is
  // measured at 15.
  float scale = fontSize > 0 ? size / fontSize : 1;
  UiSystem* ui = Engine::Current().TryService<UiSystem>();
  std::vector<Atom> atoms;
  std::vector<size_t> breaks;  // atom indexes before which a line break stands
  for (const TextRun& run : ParseRichText(text, richText)) {
    float s = run.size > 0 ? run.size * scale : size;
    bool b = bold || run.bold;
    if (run.kind == TextRunKind::LineBreak) {
      // Two breaks in a row store the same index twice, which later yields an empty line between
      // them.
      breaks.push_back(atoms.size());
      continue;
    }
    if (run.kind == TextRunKind::Sprite) {
      const SpriteDef* def = ui ? ui->TextSprite(run.sprite) : nullptr;
      // An icon that is not found adds no atom and takes no room.
      if (def) atoms.push_back({Atom::Sprite, {}, def, s, b, run.hasColor, run.color, InlineSpriteWidth(*def, s)});
      continue;
    }
    const std::string& t = run.text;
    size_t i = 0;
    while (i < t.size()) {
      // Text alternates between spaces and the rest: "a  bc" gives "a", two spaces, "bc". Only ' '
      // separates words, so a tab stays inside one.
      bool space = t[i] == ' ';
      size_t j = i;
      while (j < t.size() && (t[j] == ' ') == space) ++j;
      std::string part = t.substr(i, j - i);
      float w = MeasureText(part, s, b).width;
      atoms.push_back({space ? Atom::Space : Atom::Word, std::move(part), nullptr, s, b, run.hasColor, run.color, w});
      i = j;
    }
  }

  Layout out;
  out.size = size;
  Line line;
  float x = 0;
  bool wrappedStart = false;
  auto add = [&](const Atom& a) {
    // Neighbours of one style join into a single piece, so "ab cd" in one style is drawn as one
    // run rather than three.
    if (!line.pieces.empty() && SameStyle(line.pieces.back(), a, line.ownColor.back())) {
      line.pieces.back().text += a.text;
    } else {
      TextPiece p;
      p.text = a.text;
      p.sprite = a.sprite;
      p.size = a.size;
      p.bold = a.bold;
      p.color = a.color;
      line.pieces.push_back(std::move(p));
      line.ownColor.push_back(a.ownColor);
    }
    x += a.width;
    wrappedStart = false;
  };
  auto newLine = [&](bool wrapped) {
    Finish(line, size, bold);
    out.lines.push_back(std::move(line));
    // The moved-from line must be replaced before it is filled again.
    line = Line{};
    x = 0;
    wrappedStart = wrapped;
  };
  size_t nextBreak = 0;
  // Runs one step past the last atom so that a break at the end of the text still opens a last
  // line.
  for (size_t k = 0; k <= atoms.size(); ++k) {
    while (nextBreak < breaks.size() && breaks[nextBreak] == k) {
      newLine(false);
      ++nextBreak;
    }
    if (k == atoms.size()) break;
    const Atom& a = atoms[k];
    if (a.kind == Atom::Space) {
      // Spaces are dropped at the start of a wrapped line but kept after an explicit break, so
      // indentation survives. They never cause a wrap themselves.
      if (!wrappedStart) add(a);
      continue;
    }
    // With maxWidth 100, a word of 40 at x = 70 would reach 110 and wraps. The x > 0 test keeps an
    // atom too wide for any line from leaving an empty line before it. With kNoWrap the comparison
    // never holds.
    if (x > 0 && x + a.width > maxWidth) newLine(true);
    if (a.kind == Atom::Word && a.width > maxWidth) {
      // A word wider than the rect breaks between characters.
      std::u32string cps = DecodeUtf8(a.text);
      std::string chunk;
      float cw = 0;
      size_t byte = 0;
      for (char32_t cp : cps) {
        // The UTF-8 length of the character, which keeps byte in step with cps: U+00E9 takes 2
        // bytes.
        size_t len = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        std::string ch = a.text.substr(byte, len);
        byte += len;
        float adv = GlyphAdvance(cp, a.size, a.bold);
        // A chunk takes at least one character, so a very narrow rect still makes progress. With
        // maxWidth 25 and advances of 10, "abcde" splits into "ab", "cd" and "e".
        if (!chunk.empty() && x + cw + adv > maxWidth) {
          Atom part = a;
          part.text = chunk;
          part.width = cw;
          add(part);
          newLine(true);
          chunk.clear();
          cw = 0;
        }
        chunk += ch;
        cw += adv;
      }
      // The rest stays on the open line, so the next atoms follow it there.
      Atom part = a;
      part.text = chunk;
      part.width = cw;
      add(part);
      continue;
    }
    add(a);
  }
  Finish(line, size, bold);
  out.lines.push_back(std::move(line));
  for (size_t i = 0; i < out.lines.size(); ++i) {
    out.width = std::max(out.width, out.lines[i].width);
    // Spacing counts only between lines: three lines of 40 with a spacing of 5 make 130.
    out.height += out.lines[i].height + (i > 0 ? lineSpacing : 0);
  }
  return out;
}

// The reference points into cache_, so a later call after a change overwrites what it shows.
const Text::Layout& Text::CurrentLayout() const {
  lb::Rect r = Rect().LocalRect();
  size_t sprites = 0;
  if (auto* ui = Engine::Current().TryService<UiSystem>()) sprites = ui->TextSprites().size();
  Cache& c = cache_;
  // Every field BuildLayout or the fitting below reads has to be both compared here and copied
  // below, or stale lines would be drawn. The text's own colour is left out because Draw applies
  // it.
  if (c.text == text && c.fontSize == fontSize && c.minSize == minFontSize && c.maxSize == maxFontSize &&
      c.width == r.w && c.height == r.h && c.lineSpacing == lineSpacing && c.bold == bold && c.wrap == wrap &&
      c.autoSize == autoSize && c.rich == richText && c.spriteCount == sprites)
    return c.layout;
  c.text = text;
  c.fontSize = fontSize;
  c.minSize = minFontSize;
  c.maxSize = maxFontSize;
  c.width = r.w;
  c.height = r.h;
  c.lineSpacing = lineSpacing;
  c.bold = bold;
  c.wrap = wrap;
  c.autoSize = autoSize;
  c.rich = richText;
  c.spriteCount = sprites;
  float maxWidth = wrap ? r.w : kNoWrap;
  if (!autoSize) {
    c.layout = BuildLayout(maxWidth, fontSize);
    return c.layout;
  }
  auto fits = [&](const Layout& l) { return l.width <= r.w + 0.01f && l.height <= r.h + 0.01f; };
  int lo = static_cast<int>(std::ceil(minFontSize)), hi = static_cast<int>(std::floor(maxFontSize));
  // The smallest size is kept even when it does not fit, so the text may then overflow the rect.
  Layout best = BuildLayout(maxWidth, static_cast<float>(lo));
  if (fits(best)) {
    // The largest whole size that fits.
    while (lo < hi) {
      // Rounding up is what ends the search: with lo = 20 and hi = 21, rounding down would try 20
      // again and again.
      int mid = (lo + hi + 1) / 2;
      Layout l = BuildLayout(maxWidth, static_cast<float>(mid));
      if (fits(l)) {
        lo = mid;
        best = std::move(l);
      } else {
        hi = mid - 1;
      }
    }
  }
  c.layout = std::move(best);
  return c.layout;
}

float Text::PreferredWidth() const { return BuildLayout(kNoWrap, fontSize).width; }

float Text::PreferredHeight() const {
  float w = Rect().LocalRect().w;
  return BuildLayout(wrap ? w : kNoWrap, fontSize).height;
}

void Text::Draw(const UiDrawContext& ctx) const {
  const Layout& layout = CurrentLayout();
  lb::Rect r = Rect().LocalRect();
  // Relies on TextAnchor running row by row, three to a row: value 5 gives row 1, column 2.
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  // Local y points up, so lines go down from top. A rect with y = 0 and height 100 and a layout of
  // 40 give 100, 70 or 40.
  float top = row == 0 ? r.y + r.h : row == 1 ? r.y + r.h / 2 + layout.height / 2 : r.y + layout.height;
  Color base = DrawColor(ctx);
  Color mul = tint * ctx.multiply;
  float y = top;
  for (const Line& line : layout.lines) {
    if (!line.pieces.empty()) {
      float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - line.width) / 2 : r.x + r.w - line.width;
      // Copied because the layout is cached, while the colours depend on this draw's tint and
      // context.
      std::vector<TextPiece> pieces = line.pieces;
      for (size_t i = 0; i < pieces.size(); ++i) {
        Color own = pieces[i].color;
        if (pieces[i].sprite) {
          // An icon keeps its own colours and fades with the text.
          pieces[i].color = Color(1, 1, 1, base.a);
        } else {
          pieces[i].color = line.ownColor[i] ? Color(own.r, own.g, own.b, own.a * color.a) * mul : base;
        }
        pieces[i].outline = outlineColor * Color(1, 1, 1, mul.a * color.a);
        pieces[i].outlineWidth = outlineWidth;
      }
      DrawCommand cmd;
      cmd.kind = DrawKind::Text;
      cmd.pieces = std::move(pieces);
      cmd.key = ctx.key;
      cmd.effect = DrawEffect::From(material.get());
      DrawCommand& placed = ctx.Finish(ctx.list->Add(std::move(cmd)));
      // The text's origin is its top-left in the y-down local space.
      placed.transform = ctx.DownToScreen() * Affine2::FromTRS({x, -y}, 0, {1, 1});
    }
    // Empty lines move y as well, which keeps blank lines visible as gaps.
    y -= line.height + lineSpacing;
  }
}

}  // namespace lb
