#pragma once
// Software rasteriser of procedural sprites: shapes are tested against
// their signed distance at 4 x 4 samples per pixel near the edges, so
// curves and slopes come out anti-aliased. Outlines are the shape grown by
// their width, painted under its fill. The SDL backend turns the images
// into cached textures; the effect variants (grey, white, crack) are
// post-processes of the same image.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/shape.h"

namespace lb {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct RasterImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

// An 8-bit coverage mask of a text at a pixel size (for Glyph shapes).
struct GlyphMask {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
};
using GlyphMaskFn = std::function<GlyphMask(const std::string& text, bool bold, int pixelSize)>;

// The sprite's bounds (size around the pivot) mapped onto width x height
// pixels; Glyph shapes are skipped without `glyphs`.
RasterImage RasterizeSprite(const SpriteDef& sprite, int width, int height, const GlyphMaskFn& glyphs = {});
// Any area of the sprite's space (units, y up, lower-left corner).
RasterImage RasterizeArea(const SpriteDef& sprite, Rect area, int width, int height, const GlyphMaskFn& glyphs = {});

// The sprite's bounds: size around the pivot (units, y up, lower-left).
Rect SpriteBounds(const SpriteDef& sprite);
// The bounds grown to hold every shape with its outline (skeleton parts are
// often made without a size).
Rect SpriteContentBounds(const SpriteDef& sprite);

// Signed distance (negative inside) from a point in the shape's own frame
// (offset and rotation already taken out) to the shape's edge, in units.
// Glyph shapes have no distance (returns a large positive value).
float ShapeDistance(const Shape& shape, Vec2 local);

// Effect variants of an image.
//   amount 0..1 towards grey (luminance).
void ApplyGreyScale(RasterImage& image, float amount);
//   amount 0..1 towards white, keeping the alpha.
void ApplyWhite(RasterImage& image, float amount);
//   cracks from the centre (crack 0..1 their reach, beyond 1 they widen),
//   fill 0..1 towards white, slash a diagonal shine band.
void ApplyCrack(RasterImage& image, float crack, float fill, bool slash);

// Content hash of a sprite definition (texture caches key on it, so a
// definition changed in place is drawn anew).
uint64_t SpriteHash(const SpriteDef& sprite);

}  // namespace lb
