/*
 * Turns sprite definitions into RGBA images on the CPU. RasterizeArea walks the shapes in list
 * order and paints each over a buffer of premultiplied float pixels, so later shapes cover earlier
 * ones. Plain shapes get their coverage from ShapeDistance and its helpers, while glyphs get
 * theirs from the caller's mask function. Once all shapes are down, the buffer is divided by its
 * alpha and rounded to bytes. The Apply functions rework such an image in place, and SpriteHash
 * digests a definition. No state is kept between calls.
 */
#include "engine/render/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lb {
namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  float len = Vec2::Dot(ba, ba);
  // h is how far along the segment the nearest point lies, held between the two ends. When a and b
  // coincide, len is 0 and h stays 0, which avoids the division and gives the distance to a.
  float h = len > 0 ? std::clamp(Vec2::Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
  return (pa - ba * h).Length();
}

// The size is the distance to the nearest edge and the sign comes from an even-odd crossing count,
// so either winding works and a self-overlapping outline has holes where it overlaps twice. Fewer
// than three points enclose nothing and count as far away.
float PolygonDistance(const std::vector<Vec2>& pts, Vec2 p) {
  if (pts.size() < 3) return 1e9f;
  float d = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    Vec2 a = pts[j], b = pts[i];
    d = std::min(d, SegmentDistance(p, a, b));
    // Counts the edges crossed by a ray from p towards +x. The first test holds just for edges
    // with one end above p and the other not, so a.y and b.y differ and the division cannot be by
    // zero.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -d : d;
}

float EllipseDistance(Vec2 p, Vec2 r) {
  // The floor on the radii keeps the divisions below finite for a shape with no width or height.
  r = {std::max(r.x, 1e-5f), std::max(r.y, 1e-5f)};
  // With equal radii the shape is a circle, whose distance is exact and cheaper.
  if (std::fabs(r.x - r.y) < 1e-6f) return p.Length() - r.x;
  // A close approximation of the true distance (exact on the axes).
  float k0 = Vec2{p.x / r.x, p.y / r.y}.Length();
  float k1 = Vec2{p.x / (r.x * r.x), p.y / (r.y * r.y)}.Length();
  // At the centre k1 vanishes and the quotient is undefined. The nearest edge there is one smaller
  // radius away.
  if (k1 < 1e-9f) return -std::min(r.x, r.y);
  return k0 * (k0 - 1) / k1;
}

// Walks 2n points anticlockwise from straight up, with even ones on the outer ellipse and odd ones
// pulled in by inner. A count of 5 gives 10 points 36 degrees apart, and counts below 3 are raised
// to 3.
std::vector<Vec2> StarPoints(const Shape& s) {
  std::vector<Vec2> pts;
  int n = std::max(3, s.count);
  Vec2 r = s.size / 2;
  for (int i = 0; i < 2 * n; ++i) {
    float a = kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(n);
    float k = i % 2 == 0 ? 1.0f : s.inner;
    pts.push_back({std::cos(a) * r.x * k, std::sin(a) * r.y * k});
  }
  return pts;
}

// Bounds of a shape in its own frame (before rotation), half extents.
Vec2 HalfExtent(const Shape& s) {
  if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) {
    float m = 0;
    // Taking the larger of |x| and |y| over all points makes a box that is symmetric about the
    // offset, so it can be much looser than the points themselves. Points (0, 0) and (3, 1) give
    // half extents of 3 by 3.
    for (Vec2 p : s.points) m = std::max({m, std::fabs(p.x), std::fabs(p.y)});
    float t = s.kind == ShapeKind::Line ? s.thickness / 2 : 0;
    // Points are relative to the offset; the box is a square around it.
    return {m + t, m + t};
  }
  return s.size / 2;
}

// What RasterizeArea works out once per shape, so that it is not redone for every sample. It
// points at the shape without owning it, so it must not outlive the sprite being drawn.
struct Prepared {
  const Shape* shape;
  std::vector<Vec2> poly;  // Star
  float gradLow = 0, gradHigh = 0;  // own-frame y range of the gradient
};

// Stars go through the stored outline here, because ShapeDistance would rebuild their points on
// each call, and an edge pixel can ask for the distance 33 times.
float Distance(const Prepared& p, Vec2 q) {
  if (p.shape->kind == ShapeKind::Star) return PolygonDistance(p.poly, q);
  return ShapeDistance(*p.shape, q);
}

struct Pixel {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// Source-over blending on premultiplied values. Half-transparent red on an empty pixel stores r
// 0.5 and a 0.5, and the final division by alpha gives back the full red of 1.
void Over(Pixel& dst, Color c, float coverage) {
  float a = c.a * coverage;
  if (a <= 0) return;
  dst.r = c.r * a + dst.r * (1 - a);
  dst.g = c.g * a + dst.g * (1 - a);
  dst.b = c.b * a + dst.b * (1 - a);
  dst.a = a + dst.a * (1 - a);
}

// Clamps before converting, since a float outside the byte range has no defined result, and adds
// 0.5 to round to nearest: 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

float ShapeDistance(const Shape& s, Vec2 p) {
  switch (s.kind) {
    case ShapeKind::Rect: {
      Vec2 h = s.size / 2;
      // The corner radius cannot exceed half the shorter side, where the rectangle's ends are
      // already round.
      float r = std::clamp(s.corner, 0.0f, std::min(h.x, h.y));
      // Folds p into one quadrant and measures from the centre of the corner arc. For a 4 by 2 box
      // with no corner, the point (3, 0) gives q (1, -1) and a distance of 1, while the centre
      // gives (-2, -1) and -1.
      Vec2 q{std::fabs(p.x) - h.x + r, std::fabs(p.y) - h.y + r};
      Vec2 qm{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
      return qm.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
    }
    case ShapeKind::Ellipse: return EllipseDistance(p, s.size / 2);
    case ShapeKind::Polygon: return PolygonDistance(s.points, p);
    case ShapeKind::Capsule: {
      Vec2 h = s.size / 2;
      // A capsule is a segment along the longer axis, thickened by half the shorter one. A size of
      // 6 by 2 gives a segment from -2 to 2 with radius 1, so the round ends lie inside the size.
      if (h.x >= h.y) return SegmentDistance(p, {-(h.x - h.y), 0}, {h.x - h.y, 0}) - h.y;
      return SegmentDistance(p, {0, -(h.y - h.x)}, {0, h.y - h.x}) - h.x;
    }
    case ShapeKind::Star: {
      Shape copy = s;
      return PolygonDistance(StarPoints(copy), p);
    }
    case ShapeKind::Ring: {
      float t = std::max(s.thickness, 1e-4f);
      // The centre line is pulled in by half the thickness, so the outer edge stays on the ellipse
      // given by size. A size of 4 with thickness 1 makes a band between radii 1 and 2.
      return std::fabs(EllipseDistance(p, s.size / 2 - Vec2{t / 2, t / 2})) - t / 2;
    }
    case ShapeKind::Line: {
      if (s.points.empty()) return 1e9f;
      float d = 1e9f;
      // A single point has no segment for the loop below, so it is measured directly and comes out
      // as a round dot.
      if (s.points.size() == 1) d = (p - s.points[0]).Length();
      for (size_t i = 1; i < s.points.size(); ++i) d = std::min(d, SegmentDistance(p, s.points[i - 1], s.points[i]));
      return d - s.thickness / 2;
    }
    case ShapeKind::Glyph: return 1e9f;
  }
  return 1e9f;
}

Rect SpriteBounds(const SpriteDef& s) {
  return {-s.size.x * s.pivot.x, -s.size.y * s.pivot.y, s.size.x, s.size.y};
}

Rect SpriteContentBounds(const SpriteDef& s) {
  Rect b = SpriteBounds(s);
  float x0 = b.x, y0 = b.y, x1 = b.x + b.w, y1 = b.y + b.h;
  for (const Shape& sh : s.shapes) {
    Vec2 h = HalfExtent(sh);
    // No font is at hand here, so the text's box is estimated from the letter height and the
    // number of bytes, which makes it wider for text with multi-byte characters.
    if (sh.kind == ShapeKind::Glyph) h = {sh.size.y * 0.45f * static_cast<float>(std::max<size_t>(1, sh.text.size())), sh.size.y * 0.6f};
    float grow = sh.outline.a > 0 ? std::max(0.0f, sh.outlineWidth) : 0.0f;
    // A rotated box's extent.
    float r = sh.rotation * kDeg2Rad, c = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    Vec2 e{h.x * c + h.y * sn + grow, h.x * sn + h.y * c + grow};
    x0 = std::min(x0, sh.offset.x - e.x), x1 = std::max(x1, sh.offset.x + e.x);
    y0 = std::min(y0, sh.offset.y - e.y), y1 = std::max(y1, sh.offset.y + e.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

RasterImage RasterizeSprite(const SpriteDef& sprite, int width, int height, const GlyphMaskFn& glyphs) {
  return RasterizeArea(sprite, SpriteBounds(sprite), width, height, glyphs);
}

// The image is at least 1 by 1. Both axes are scaled on their own, so an area whose proportions
// differ from the image's is stretched to fit.
RasterImage RasterizeArea(const SpriteDef& sprite, Rect area, int width, int height, const GlyphMaskFn& glyphs) {
  RasterImage img;
  img.width = std::max(1, width);
  img.height = std::max(1, height);
  std::vector<Pixel> px(static_cast<size_t>(img.width) * img.height);
  Vec2 size{std::max(area.w, 1e-5f), std::max(area.h, 1e-5f)};
  float upx = size.x / img.width, upy = size.y / img.height;  // units per pixel
  // Image rows run downwards while sprite units run upwards, so rows are measured from the top
  // edge. With the top at 1 and 0.5 units per pixel, the centre of row 0 lies at y 0.75.
  float left = area.x, top = area.y + size.y;
  // Pixel (x, y) centre in sprite units.
  auto toLocal = [&](float x, float y) { return Vec2{left + x * upx, top - y * upy}; };
  // Three quarters of a pixel is a little more than half its diagonal (about 0.71), so a pixel
  // whose centre is farther than this from an edge is taken as wholly inside or outside.
  float foot = std::max(upx, upy) * 0.75f;
  static const float kSub[4] = {-0.375f, -0.125f, 0.125f, 0.375f};

  for (const Shape& shape : sprite.shapes) {
    if (shape.kind == ShapeKind::Glyph) {
      if (!glyphs || shape.text.empty()) continue;
      int pxSize = std::max(4, static_cast<int>(std::lround(shape.size.y / upy)));
      GlyphMask m = glyphs(shape.text, shape.bold, pxSize);
      if (m.width <= 0 || m.height <= 0) continue;
      // Centre the ink on the shape's offset.
      int x0 = m.width, x1 = -1, y0 = m.height, y1 = -1;
      for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
          if (m.alpha[static_cast<size_t>(y) * m.width + x] > 8) {
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
          }
      if (x1 < 0) continue;
      float cx = (shape.offset.x - left) / upx, cy = (top - shape.offset.y) / upy;
      // The + 1 makes the far edge of the last inked pixel count. Ink in columns 2 to 5 has its
      // centre at 4, so a target of 10 gives dx 6 and ink on columns 8 to 11.
      int dx = static_cast<int>(std::lround(cx - (x0 + x1 + 1) / 2.0f));
      int dy = static_cast<int>(std::lround(cy - (y0 + y1 + 1) / 2.0f));
      int ow = static_cast<int>(std::lround(shape.outlineWidth / upx));
      auto maskAt = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= m.width || y >= m.height) return 0;
        return m.alpha[static_cast<size_t>(y) * m.width + x] / 255.0f;
      };
      for (int y = std::max(0, dy - ow); y < std::min(img.height, dy + m.height + ow); ++y)
        for (int x = std::max(0, dx - ow); x < std::min(img.width, dx + m.width + ow); ++x) {
          Pixel& p = px[static_cast<size_t>(y) * img.width + x];
          if (ow > 0 && shape.outline.a > 0) {
            float best = 0;
            // The outline is the mask spread by a disc of radius ow: a pixel takes the strongest
            // coverage found within that distance. The cost grows with the square of ow, hence the
            // early stop at full coverage.
            for (int oy = -ow; oy <= ow && best < 1; ++oy)
              for (int ox = -ow; ox <= ow; ++ox)
                if (ox * ox + oy * oy <= ow * ow) best = std::max(best, maskAt(x - dx + ox, y - dy + oy));
            Over(p, shape.outline, best);
          }
          Over(p, shape.fill, maskAt(x - dx, y - dy));
        }
      continue;
    }

    Prepared prep{&shape, {}, 0, 0};
    if (shape.kind == ShapeKind::Star) prep.poly = StarPoints(shape);
    Vec2 half = HalfExtent(shape);
    prep.gradLow = -half.y;
    prep.gradHigh = half.y;
    // HalfExtent gives a polygon a symmetric square, which would use just part of the gradient on
    // an off-centre shape, so the range is taken from the real points.
    if (shape.kind == ShapeKind::Polygon && !shape.points.empty()) {
      prep.gradLow = prep.gradHigh = shape.points[0].y;
      for (Vec2 p : shape.points) prep.gradLow = std::min(prep.gradLow, p.y), prep.gradHigh = std::max(prep.gradHigh, p.y);
    }
    float ow = shape.outline.a > 0 ? std::max(0.0f, shape.outlineWidth) : 0.0f;
    // Pixel box of the shape, grown by the outline, clipped to the image.
    float reach = std::sqrt(half.x * half.x + half.y * half.y) + ow + 2 * foot;
    int xa = std::max(0, static_cast<int>(std::floor((shape.offset.x - reach - left) / upx)));
    int xb = std::min(img.width - 1, static_cast<int>(std::ceil((shape.offset.x + reach - left) / upx)));
    int ya = std::max(0, static_cast<int>(std::floor((top - shape.offset.y - reach) / upy)));
    int yb = std::min(img.height - 1, static_cast<int>(std::ceil((top - shape.offset.y + reach) / upy)));
    // Points are turned by the opposite angle into the shape's own frame, so the distance
    // functions never deal with rotation.
    float rot = -shape.rotation;
    bool rotated = std::fabs(shape.rotation) > 1e-4f;
    auto frame = [&](Vec2 q) {
      Vec2 d = q - shape.offset;
      return rotated ? d.Rotated(rot) : d;
    };
    for (int y = ya; y <= yb; ++y) {
      for (int x = xa; x <= xb; ++x) {
        Vec2 c = frame(toLocal(x + 0.5f, y + 0.5f));
        float d = Distance(prep, c);
        if (d - ow > foot) continue;
        auto coverage = [&](float grow) -> float {
          // Just the pixels near an edge pay for the 16 samples, while the rest are settled by the
          // centre distance already known.
          if (d - grow < -foot) return 1;
          if (d - grow > foot) return 0;
          int hit = 0;
          for (float sy : kSub)
            for (float sx : kSub)
              if (Distance(prep, frame(toLocal(x + 0.5f + sx, y + 0.5f + sy))) - grow <= 0) ++hit;
          return hit / 16.0f;
        };
        Pixel& p = px[static_cast<size_t>(y) * img.width + x];
        // The outline fills the whole grown shape, not merely a rim, so it shows through a
        // translucent fill. It must be painted first.
        if (ow > 0) Over(p, shape.outline, coverage(ow));
        float cov = coverage(0);
        if (cov <= 0) continue;
        Color fill = shape.fill;
        if (shape.gradient) {
          // c.y is in the shape's own frame, so the gradient turns with the shape. A range of no
          // height takes the middle colour.
          float t = prep.gradHigh > prep.gradLow ? (c.y - prep.gradLow) / (prep.gradHigh - prep.gradLow) : 0.5f;
          fill = Color::Lerp(shape.fillBottom, shape.fill, t);
        }
        Over(p, fill, cov);
      }
    }
  }

  img.rgba.resize(px.size() * 4);
  for (size_t i = 0; i < px.size(); ++i) {
    const Pixel& p = px[i];
    float a = p.a;
    // Undoes the premultiplication. Fully empty pixels have no colour to recover and are written
    // as zeros.
    img.rgba[i * 4 + 0] = ToByte(a > 0 ? p.r / a : 0);
    img.rgba[i * 4 + 1] = ToByte(a > 0 ? p.g / a : 0);
    img.rgba[i * 4 + 2] = ToByte(a > 0 ? p.b / a : 0);
    img.rgba[i * 4 + 3] = ToByte(a);
  }
  return img;
}

void ApplyGreyScale(RasterImage& img, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
    float r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
    // The weights add up to 1, so greys stay as they are. For (200, 100, 50) l is 124.2, and an
    // amount of 0.5 takes red to 162.
    float l = 0.299f * r + 0.587f * g + 0.114f * b;
    img.rgba[i] = static_cast<uint8_t>(r + (l - r) * amount + 0.5f);
    img.rgba[i + 1] = static_cast<uint8_t>(g + (l - g) * amount + 0.5f);
    img.rgba[i + 2] = static_cast<uint8_t>(b + (l - b) * amount + 0.5f);
  }
}

void ApplyWhite(RasterImage& img, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
    for (int k = 0; k < 3; ++k) {
      float v = img.rgba[i + k];
      img.rgba[i + k] = static_cast<uint8_t>(v + (255 - v) * amount + 0.5f);
    }
}

void ApplyCrack(RasterImage& img, float crack, float fill, bool slash) {
  if (img.width <= 0 || img.height <= 0) return;
  float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
  float scale = std::min(w, h);
  // Seven jagged cracks from the centre, the same for every image so a
  // tween grows them smoothly.
  struct Crack {
    std::vector<Vec2> pts;
  };
  std::vector<Crack> cracks;
  // The seed is fixed on each call, so the cracks keep their shape from frame to frame. The order
  // of the rnd calls matters too: one more or less changes every crack after it.
  uint32_t seed = 0x9e3779b9u;
  auto rnd = [&seed]() {
    seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
    return (seed & 0xffffff) / static_cast<float>(0x1000000);
  };
  Vec2 centre{w / 2, h / 2};
  for (int k = 0; k < 7; ++k) {
    Crack c;
    float a = (static_cast<float>(k) + rnd() * 0.6f) * 2 * kPi / 7;
    Vec2 p = centre;
    c.pts.push_back(p);
    for (int s = 0; s < 6; ++s) {
      a += (rnd() - 0.5f) * 0.9f;
      p += Vec2{std::cos(a), std::sin(a)} * (scale * 0.6f / 6);
      c.pts.push_back(p);
    }
    cracks.push_back(std::move(c));
  }
  float reach = std::clamp(crack, 0.0f, 1.0f);
  // Up to a crack of 1 the width is constant, and beyond that it grows. At a scale of 100 it is 2
  // pixels at 1 and 4 pixels at 2.
  float thick = scale * (0.012f + 0.02f * std::max(0.0f, crack - 1.0f)) + 0.8f;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
      if (img.rgba[i + 3] == 0) continue;
      Vec2 p{x + 0.5f, y + 0.5f};
      float r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
      float fw = std::clamp(fill, 0.0f, 1.0f);
      r += (255 - r) * fw, g += (255 - g) * fw, b += (255 - b) * fw;
      if (slash) {
        // A band across the diagonal from bottom-left to top-right.
        float t = ((p.x / w) + (1 - p.y / h)) / 2;
        float band = std::max(0.0f, 1 - std::fabs(t - 0.5f) / 0.08f);
        r += (255 - r) * band * 0.6f, g += (255 - g) * band * 0.6f, b += (255 - b) * band * 0.6f;
      }
      if (reach > 0) {
        float best = 1e9f;
        for (auto& c : cracks) {
          // Only the part of each crack within its reach.
          float left = reach * static_cast<float>(c.pts.size() - 1);
          for (size_t s = 1; s < c.pts.size() && left > 0; ++s) {
            Vec2 a = c.pts[s - 1], bpt = c.pts[s];
            if (left < 1) bpt = Vec2::LerpUnclamped(a, bpt, left);
            float d = SegmentDistance(p, a, bpt);
            best = std::min(best, d);
            left -= 1;
          }
        }
        float cov = std::clamp(thick / 2 - best + 0.5f, 0.0f, 1.0f);
        r += (16 - r) * cov, g += (24 - g) * cov, b += (42 - b) * cov;
      }
      img.rgba[i] = ToByte(r / 255), img.rgba[i + 1] = ToByte(g / 255), img.rgba[i + 2] = ToByte(b / 255);
    }
}

uint64_t SpriteHash(const SpriteDef& s) {
  uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
  };
  // Hashes the raw bytes of the float, so 0 and -0 give different hashes although they compare
  // equal.
  auto f = [&](float v) { mix(&v, sizeof v); };
  auto col = [&](const Color& c) { f(c.r), f(c.g), f(c.b), f(c.a); };
  mix(s.name.data(), s.name.size());
  f(s.size.x), f(s.size.y), f(s.pivot.x), f(s.pivot.y), f(s.border);
  for (const Shape& sh : s.shapes) {
    int k = static_cast<int>(sh.kind);
    mix(&k, sizeof k);
    f(sh.offset.x), f(sh.offset.y), f(sh.size.x), f(sh.size.y), f(sh.rotation), f(sh.corner), f(sh.thickness);
    mix(&sh.count, sizeof sh.count);
    f(sh.inner);
    for (Vec2 p : sh.points) f(p.x), f(p.y);
    mix(sh.text.data(), sh.text.size());
    // Packs the two bools into one int, so each has its own bit whatever a bool looks like in
    // memory.
    int flags = (sh.bold ? 1 : 0) | (sh.gradient ? 2 : 0);
    mix(&flags, sizeof flags);
    col(sh.fill), col(sh.fillBottom), col(sh.outline);
    f(sh.outlineWidth);
  }
  return h;
}

}  // namespace lb
