/*
 * Draws a finished frame with SDL, pass by pass and command by command. Each command sets its clip
 * rectangle, becomes triangles in a shared vertex and index buffer, and is flushed to SDL before
 * the next one begins. Sprites and text are first rasterised on the CPU into textures, cached by
 * content and pixel size and dropped at the end of a frame once the cache is large and they have
 * gone unused. Vertices are in output pixels: a command's local transform, its pass and the window
 * fit are multiplied into one matrix. Presenting the result is left to the caller.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/raster.h"

namespace lb {

namespace {

// Largest side of a sprite texture. A sprite that covers more pixels is stretched from a texture
// of this size.
constexpr int kMaxTexture = 2048;
constexpr size_t kCacheBudgetBytes = 192u << 20;
constexpr int64_t kKeepUnusedFrames = 90;

// Rounds to the nearest step after clamping, so 0.5 becomes 128 and values outside 0..1 cannot
// wrap around in a byte.
SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Raster sizes move in steps of about 9 %, so a scale tween reuses a few
// textures instead of making one per frame.
int QuantisePixels(float px) {
  // Written as a negation so that NaN ends here too, as well as zero and negative sizes.
  if (!(px > 0)) return 1;
  if (px <= 24) return std::clamp(static_cast<int>(std::ceil(px)), 1, kMaxTexture);
  // Rounds to the nearest eighth of an octave. For 100 px, log2 is about 6.64, which goes to 6.625
  // and gives 99; all whole sizes from 96 to 103 share that texture.
  float step = std::exp2(std::round(std::log2(px) * 8) / 8);
  return std::clamp(static_cast<int>(std::lround(step)), 1, kMaxTexture);
}

// Turns an effect amount into a small whole level for the cache key: 0.5 in a range of 1 with 16
// steps is level 8. Amounts outside the range go to the nearest end.
int Quantise(float v, float range, int steps) {
  return std::clamp(static_cast<int>(std::lround(v / range * steps)), 0, steps);
}

// Folds one value into a running hash. The result depends on the order of the calls, so a key must
// mix its parts in a fixed order.
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

// The signed factor by which the matrix scales areas. The square root of its absolute value serves
// as a single length scale for line widths and text.
float Det(const Affine2& m) { return m.a * m.d - m.b * m.c; }

}  // namespace

// All state behind the backend. The SDL renderer is borrowed, but the textures made with it are
// destroyed here, so the backend has to go before its SDL renderer does.
struct SdlRenderBackend::Impl {
  SDL_Renderer* r = nullptr;
  struct Tex {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int64_t lastUsed = 0;
    size_t bytes = 0;
  };
  // The draw code holds pointers into these two maps. Inserting into an unordered_map leaves
  // pointers to its elements valid; erasing does not, which is why entries are erased only after
  // the last pass.
  std::unordered_map<uint64_t, Tex> sprites;
  std::unordered_map<std::string, Tex> runs;
  std::map<std::tuple<bool, int, int>, TTF_Font*> fonts;
  // Sum of the bytes of both texture maps. It has to change together with every insert and erase,
  // as Evict decides by it.
  size_t bytes = 0;
  int64_t frame = 0;
  Affine2 window;  // reference pixels to output pixels
  float windowScale = 1;
  SDL_Rect passClip{};
  // True only if this backend initialised SDL_ttf. Otherwise someone else did, and shutting it
  // down here would pull it from under them.
  bool ttfOwned = false;

  ~Impl() {
    for (auto& [k, t] : sprites) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : runs) SDL_DestroyTexture(t.texture);
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [k, f] : fonts) TTF_CloseFont(f);
    if (ttfOwned) TTF_Quit();
  }

  TTF_Font* Font(bool bold, int px, int outline) {
    auto key = std::make_tuple(bold, px, outline);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    const FontFace& face = FontFace::Get(bold);
    // SDL reads the font from this memory without copying it, so the face's bytes must outlive
    // each font opened on them. The 1 passed to TTF_OpenFontRW hands the stream over to SDL_ttf,
    // which closes it.
    SDL_RWops* rw = SDL_RWFromConstMem(face.Bytes().data(), static_cast<int>(face.Bytes().size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (!f) throw std::runtime_error(std::string("cannot open font: ") + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT_SUBPIXEL);
    TTF_SetFontKerning(f, 1);
    // The outline is a setting of the font object itself. It is therefore part of the key, and an
    // outlined font is a separate entry from the plain one of the same size.
    if (outline > 0) TTF_SetFontOutline(f, outline);
    fonts.emplace(key, f);
    return f;
  }

  Tex MakeTexture(const RasterImage& img) {
    Tex t;
    t.w = img.width;
    t.h = img.height;
    // On little-endian machines this format lies in memory as red, green, blue, alpha bytes, the
    // order of the raster image.
    t.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, t.w, t.h);
    if (!t.texture) throw std::runtime_error(std::string("cannot create texture: ") + SDL_GetError());
    SDL_UpdateTexture(t.texture, nullptr, img.rgba.data(), t.w * 4);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    t.bytes = static_cast<size_t>(t.w) * t.h * 4;
    return t;
  }

  // Renders text to a coverage mask for the sprite rasteriser. Failure gives an empty mask rather
  // than an exception, and the size is held within 4 to 1024 px.
  GlyphMask Glyphs(const std::string& text, bool bold, int px) {
    GlyphMask m;
    SDL_Surface* s = TTF_RenderUTF8_Blended(Font(bold, std::clamp(px, 4, 1024), 0), text.c_str(), {255, 255, 255, 255});
    if (!s) return m;
    // Converting to one known format puts alpha in the top byte of each pixel, where the shift by
    // 24 below finds it.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return m;
    m.width = c->w;
    m.height = c->h;
    m.alpha.resize(static_cast<size_t>(m.width) * m.height);
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y) {
      // Rows are found by pitch, since a surface may pad them beyond width times four.
      auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
      for (int x = 0; x < c->w; ++x) m.alpha[static_cast<size_t>(y) * m.width + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return m;
  }

  // The sprite rasterised at w x h with an effect variant (0 none).
  Tex* SpriteTexture(const SpriteDef& def, int w, int h, int variant, int q1, int q2, int q3) {
    return ContentTexture(def, SpriteBounds(def), w, h, variant, q1, q2, q3);
  }
  // Finds or makes the texture of one area of a sprite. The key mixes the sprite's hash, the area,
  // the pixel size and the effect levels; anything new that changes the pixels must be mixed in
  // too, or an older image would be returned for it.
  Tex* ContentTexture(const SpriteDef& def, Rect area, int w, int h, int variant, int q1, int q2, int q3) {
    uint64_t key = SpriteHash(def);
    float a[4] = {area.x, area.y, area.w, area.h};
    for (float v : a) {
      uint32_t bits;
      // The float's bits are hashed, not its value rounded to an integer, so areas that differ by
      // a fraction get separate keys.
      std::memcpy(&bits, &v, sizeof bits);
      key = Mix(key, bits);
    }
    key = Mix(key, static_cast<uint64_t>(w) << 32 | static_cast<uint32_t>(h));
    // The levels run from 0 to 16 and the variant from 0 to 3, so each fits its own 16 bits
    // without overlap.
    key = Mix(key, static_cast<uint64_t>(variant) << 48 | static_cast<uint64_t>(q1) << 32 |
                       static_cast<uint64_t>(q2) << 16 | static_cast<uint64_t>(q3));
    auto it = sprites.find(key);
    if (it == sprites.end()) {
      RasterImage img = RasterizeArea(def, area, w, h, [this](const std::string& t, bool b, int px) { return Glyphs(t, b, px); });
      // The effects work on pixels, so they are baked into the image. They use the quantised
      // levels from the key, not the exact amounts, so that the picture does not depend on which
      // command came first. A crack level of 8 turns back into 8 / 16 * 2 = 1.
      switch (variant) {
        case 1: ApplyGreyScale(img, q1 / 16.0f); break;
        case 2: ApplyWhite(img, q1 / 16.0f); break;
        case 3: ApplyCrack(img, q1 / 16.0f * 2, q2 / 16.0f, q3 != 0); break;
        default: break;
      }
      // This throws on failure before the map or the byte count has changed.
      Tex t = MakeTexture(img);
      bytes += t.bytes;
      it = sprites.emplace(key, t).first;
    }
    it->second.lastUsed = frame;
    return &it->second;
  }

  // Finds or makes the texture of a text in one style. It is rendered in white and coloured by the
  // vertices, so a colour change needs no new texture. Returns null if SDL cannot render it, and
  // the caller then skips the piece.
  Tex* RunTexture(const std::string& text, bool bold, int px, int outline) {
    std::string key = text;
    // A control character parts the text from the style. Bold "Hi" at 34 px with outline 2 has the
    // text, the separator and then "B34:2".
    key += '\x1f';
    key += bold ? 'B' : 'b';
    key += std::to_string(px) + ":" + std::to_string(outline);
    auto it = runs.find(key);
    if (it == runs.end()) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(Font(bold, px, outline), text.c_str(), {255, 255, 255, 255});
      if (!s) return nullptr;
      Tex t;
      t.texture = SDL_CreateTextureFromSurface(r, s);
      t.w = s->w;
      t.h = s->h;
      SDL_FreeSurface(s);
      if (!t.texture) return nullptr;
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
      t.bytes = static_cast<size_t>(t.w) * t.h * 4;
      bytes += t.bytes;
      it = runs.emplace(key, t).first;
    }
    it->second.lastUsed = frame;
    return &it->second;
  }

  void Evict() {
    // Nothing is dropped until either the bytes or the number of textures reaches its limit.
    if (bytes < kCacheBudgetBytes && sprites.size() + runs.size() < 4000) return;
    auto sweep = [this](auto& map) {
      for (auto it = map.begin(); it != map.end();) {
        // Recently used textures stay even when the cache is over its limit. In frame 200 one last
        // used in frame 109 goes and one from frame 110 stays.
        if (it->second.lastUsed < frame - kKeepUnusedFrames) {
          bytes -= it->second.bytes;
          SDL_DestroyTexture(it->second.texture);
          it = map.erase(it);
        } else {
          ++it;
        }
      }
    };
    sweep(sprites);
    sweep(runs);
  }

  // ---- geometry ----

  struct Vert {
    Vec2 p;
    Color c;
    Vec2 uv;
  };
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;

  // Sends the collected triangles in one call and empties the buffers for the next shape. A null
  // texture draws plain vertex colours.
  void Flush(SDL_Texture* tex) {
    if (!idx.empty())
      SDL_RenderGeometry(r, tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
    verts.clear();
    idx.clear();
  }
  int Push(Vec2 p, SDL_Color c, Vec2 uv = {}) {
    // SDL refuses a whole batch over a coordinate a rounding step past 1.
    verts.push_back({{p.x, p.y}, c, {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
    return static_cast<int>(verts.size()) - 1;
  }
  void Tri(int a, int b, int c) { idx.insert(idx.end(), {a, b, c}); }

  // A convex polygon of local points, its uv from `uv`.
  template <class UV>
  void Convex(const std::vector<Vec2>& local, const Affine2& m, SDL_Color col, UV&& uv) {
    if (local.size() < 3) return;
    int base = static_cast<int>(verts.size());
    for (Vec2 p : local) Push(m.Apply(p), col, uv(p));
    // A fan around the first point: four points give the triangles 0, 1, 2 and 0, 2, 3. This
    // covers the shape only if it is convex.
    for (size_t i = 1; i + 1 < local.size(); ++i) Tri(base, base + static_cast<int>(i), base + static_cast<int>(i) + 1);
  }

  // ---- commands ----

  void Clip(const DrawCommand& c, const RenderPass& pass) {
    SDL_Rect rect = passClip;
    if (c.clipped) {
      // The clip rect is in the command's own space, so only a World clip also goes through the
      // pass's camera.
      Affine2 m = c.space == DrawSpace::World ? window * pass.worldToScreen : window;
      Vec2 a = m.Apply({c.clip.x, c.clip.y}), b = m.Apply({c.clip.x + c.clip.w, c.clip.y + c.clip.h});
      // World y runs up and output y down, so the two corners can swap places; min and max put
      // them in order. Rounding outwards keeps pixels that the edge only partly covers.
      int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
      int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
      SDL_Rect cr{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
      SDL_Rect out;
      if (!SDL_IntersectRect(&rect, &cr, &out)) out = {0, 0, 0, 0};
      rect = out;
    }
    if (rect.w <= 0 || rect.h <= 0) rect = {-10, -10, 1, 1};  // nothing visible
    SDL_RenderSetClipRect(r, &rect);
  }

  // Draws a sprite in one of several ways: nine-sliced, whole, as a tiling wipe, or partly filled
  // along an axis or around the centre. The order of the tests matters, as each later branch
  // relies on the earlier ones having returned.
  void DrawSprite(const DrawCommand& c, const RenderPass& pass) {
    if (!c.sprite || c.rect.w == 0 || c.rect.h == 0 || c.tint.a <= 0) return;
    const SpriteDef& def = *c.sprite;
    Affine2 m = window * LocalToScreen(c, pass);
    Rect rc = c.rect;
    // Output pixels per local unit along each local axis. Measured as vector lengths, they hold
    // for rotated sprites as well.
    float pxX = m.ApplyVector({1, 0}).Length(), pxY = m.ApplyVector({0, 1}).Length();
    float wpx = std::fabs(rc.w) * pxX, hpx = std::fabs(rc.h) * pxY;
    if (wpx < 0.25f || hpx < 0.25f) return;
    bool world = c.space == DrawSpace::World;

    int variant = 0, q1 = 0, q2 = 0, q3 = 0;
    switch (c.effect.mode) {
      // An amount that rounds to level 0 selects variant 0, so it shares the texture of the
      // undecorated sprite.
      case DrawMode::GreyScale: q1 = Quantise(c.effect.amount, 1, 16), variant = q1 ? 1 : 0; break;
      case DrawMode::AdditiveWhite: q1 = Quantise(c.effect.amount, 1, 16), variant = q1 ? 2 : 0; break;
      case DrawMode::Crack:
        q1 = Quantise(c.effect.amount, 2, 16), q2 = Quantise(c.effect.fill, 1, 16), q3 = c.effect.slash > 0.5f;
        variant = q1 || q2 || q3 ? 3 : 0;
        break;
      default: break;
    }
    SDL_Color col = ToSdl(c.tint);
    // uv of a local point: the texture's top row is the rect's visual top.
    auto uv = [&](Vec2 p) {
      float u = (p.x - rc.x) / rc.w, v = (p.y - rc.y) / rc.h;
      if (world) v = 1 - v;
      if (c.flipX) u = 1 - u;
      if (c.flipY) v = 1 - v;
      return Vec2{u, v};
    };

    bool sliced = c.sliceScale > 0 && def.border > 0 && c.fillAmount >= 1 && c.effect.mode != DrawMode::TilingWipe;
    if (sliced) {
      // The texture is sized by the sprite's own size at the slice scale, not by the target rect,
      // so resizing a panel needs no new texture.
      float k = c.sliceScale * (pxX + pxY) / 2;  // texture pixels per sprite unit
      int tw = std::clamp(static_cast<int>(std::ceil(def.size.x * k)), 1, kMaxTexture);
      int th = std::clamp(static_cast<int>(std::ceil(def.size.y * k)), 1, kMaxTexture);
      Tex* t = SpriteTexture(def, tw, th, variant, q1, q2, q3);
      float b = def.border * c.sliceScale;
      // Borders take at most half the rect, so opposite corners meet but never overlap. A border
      // of 20 in a rect 30 wide is drawn 15 wide.
      float bx = std::min(b, std::fabs(rc.w) / 2), by = std::min(b, std::fabs(rc.h) / 2);
      float ub = def.border / def.size.x, vb = def.border / def.size.y;
      // Cut positions in the rect and, below, in the texture. A sprite 100 wide with border 20,
      // drawn at slice scale 1 into a rect 300 wide from x 0, has cuts at 0, 20, 280, 300 and u at
      // 0, 0.2, 0.8, 1. Only the middle column stretches.
      float xs[4] = {rc.x, rc.x + bx, rc.x + rc.w - bx, rc.x + rc.w};
      float ys[4] = {rc.y, rc.y + by, rc.y + rc.h - by, rc.y + rc.h};
      float us[4] = {0, ub, 1 - ub, 1};
      float vs[4] = {0, vb, 1 - vb, 1};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
          int base = static_cast<int>(verts.size());
          for (int q = 0; q < 4; ++q) {
            // Corners go round the cell: q 0 to 3 are (i, j), (i + 1, j), (i + 1, j + 1) and (i, j
            // + 1).
            int xi = i + (q == 1 || q == 2), yi = j + (q >= 2);
            float v = world ? 1 - vs[yi] : vs[yi];
            float u = us[xi];
            if (c.flipX) u = 1 - u;
            if (c.flipY) v = 1 - v;
            Push(m.Apply({xs[xi], ys[yi]}), col, {u, v});
          }
          Tri(base, base + 1, base + 2);
          Tri(base, base + 2, base + 3);
        }
      Flush(t->texture);
      return;
    }

    float f = std::clamp(c.fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    // Visual up in local units: +y in the world, -y on screen.
    float upSign = world ? 1.0f : -1.0f;
    // A partial fill or a wipe is measured over the sprite's bounds, so neither may use the larger
    // content area.
    bool whole = f >= 1 && c.effect.mode != DrawMode::TilingWipe;
    if (whole) {
      // Shapes may reach past the sprite's bounds (skeleton parts): draw the
      // area that holds them all, placed where the bounds map it.
      Rect sb = SpriteBounds(def), area = SpriteContentBounds(def);
      // Local units per sprite unit. If bounds of 0..100 fill a rect of 0..200, the scale is 2,
      // and content reaching from -10 to 120 is drawn from -20 to 240.
      float sx = rc.w / sb.w, sy = rc.h / sb.h;
      Rect q{rc.x + (area.x - sb.x) * sx, 0, area.w * sx, area.h * sy};
      // On screen y runs down, so the offset is taken from the top of the bounds to the top of the
      // area.
      q.y = world ? rc.y + (area.y - sb.y) * sy : rc.y + (sb.y + sb.h - (area.y + area.h)) * sy;
      // Mirrors about the rect's centre, not the area's own, so overhanging parts change sides:
      // -20..240 in a rect of 0..200 becomes -40..220.
      if (c.flipX) q.x = 2 * rc.x + rc.w - q.x - q.w;
      if (c.flipY) q.y = 2 * rc.y + rc.h - q.y - q.h;
      auto quv = [&](Vec2 p) {
        float u = (p.x - q.x) / q.w, v = (p.y - q.y) / q.h;
        if (world) v = 1 - v;
        if (c.flipX) u = 1 - u;
        if (c.flipY) v = 1 - v;
        return Vec2{u, v};
      };
      int tw = QuantisePixels(std::fabs(q.w) * pxX), th = QuantisePixels(std::fabs(q.h) * pxY);
      Tex* t = ContentTexture(def, area, tw, th, variant, q1, q2, q3);
      Convex({{q.x, q.y}, {q.x + q.w, q.y}, {q.x + q.w, q.y + q.h}, {q.x, q.y + q.h}}, m, col, quv);
      Flush(t->texture);
      return;
    }
    Tex* t = SpriteTexture(def, QuantisePixels(wpx), QuantisePixels(hpx), variant, q1, q2, q3);
    if (c.effect.mode == DrawMode::TilingWipe) {
      DrawWipe(c, m, col, uv, t);
      return;
    }
    // The quad shrinks but its uv still refers to the full rect, so a partial fill uncovers the
    // image instead of squeezing it.
    if (c.fillMethod != FillMethod::Radial360) {
      Rect q = rc;
      if (c.fillMethod == FillMethod::Horizontal) {
        q.w = rc.w * f;
        if (c.fillOrigin == 1) q.x = rc.x + rc.w - q.w;
      } else {
        q.h = rc.h * f;
        // On screen the bottom is the high y. A screen rect at y 100, 40 high and a quarter full
        // from the bottom, is drawn from y 130 to 140.
        bool fromLow = (c.fillOrigin == 0) == world;  // bottom is low y in the world
        if (!fromLow) q.y = rc.y + rc.h - q.h;
      }
      Convex({{q.x, q.y}, {q.x + q.w, q.y}, {q.x + q.w, q.y + q.h}, {q.x, q.y + q.h}}, m, col, uv);
      Flush(t->texture);
      return;
    }
    // Radial: a fan from the centre over the swept part of the rect.
    Vec2 ctr = rc.Center();
    float hw = std::fabs(rc.w) / 2, hh = std::fabs(rc.h) / 2;
    // Start angles for bottom, right, top and left, in degrees counter-clockwise as seen, with 0
    // to the right.
    static const float kStart[4] = {-90, 0, 90, 180};
    float start = kStart[std::clamp(c.fillOrigin, 0, 3)];
    // Negative is clockwise. It cannot be zero, since an empty fill has already returned, so
    // dividing by it below is fine.
    float sweep = 360 * f * (c.fillClockwise ? -1.0f : 1.0f);
    // The point where a ray from the centre leaves the rect. The nearer of the vertical and
    // horizontal sides wins, and a ray parallel to a side gets a huge distance so that the other
    // one is chosen.
    auto edge = [&](float deg) {
      float a = deg * kDeg2Rad;
      Vec2 d{std::cos(a), std::sin(a)};
      float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f;
      float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f;
      float k = std::min(tx, ty);
      return Vec2{ctr.x + d.x * k, ctr.y + d.y * k * upSign};
    };
    std::vector<float> angles{start};
    float corner = std::atan2(hh, hw) * kRad2Deg;
    float cornersDeg[4] = {corner, 180 - corner, 180 + corner, 360 - corner};
    std::vector<float> inside;
    for (int turn = -1; turn <= 1; ++turn)
      for (float cd : cornersDeg) {
        float a = cd + 360.0f * static_cast<float>(turn);
        // Dividing by the signed sweep gives progress from 0 to 1 in either direction. From 90
        // with a sweep of -180, the angle 45 lies at 0.25.
        float rel = (a - start) / sweep;
        if (rel > 0 && rel < 1) inside.push_back(a);
      }
    std::sort(inside.begin(), inside.end(), [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(start + sweep);
    int centre = Push(m.Apply(ctr), col, uv(ctr));
    int prev = -1;
    for (float a : angles) {
      Vec2 p = edge(a);
      int v = Push(m.Apply(p), col, uv(p));
      if (prev >= 0) Tri(centre, prev, v);
      prev = v;
    }
    Flush(t->texture);
  }

  template <class UV>
  void DrawWipe(const DrawCommand& c, const Affine2& m, SDL_Color col, UV&& uv, Tex* t) {
    float ratio = std::max(0.0f, c.effect.amount);
    if (ratio <= 0) return;
    Rect rc = c.rect;
    // At ratio 2 a diamond's half axes equal the full tile size, so its edge passes exactly
    // through the tile's corners and the whole rect is covered.
    if (ratio >= 2) {
      Convex({{rc.x, rc.y}, {rc.x + rc.w, rc.y}, {rc.x + rc.w, rc.y + rc.h}, {rc.x, rc.y + rc.h}}, m, col, uv);
      Flush(t->texture);
      return;
    }
    int nx = std::max(1, static_cast<int>(std::lround(c.effect.fill > 0 ? c.effect.fill : 8)));
    float tw = rc.w / static_cast<float>(nx);
    // The row count is chosen to keep tiles nearly square. A 1080 x 1920 rect with 8 tiles across
    // has tiles 135 wide, 14 rows and a tile height of about 137.
    int ny = std::max(1, static_cast<int>(std::lround(std::fabs(rc.h / tw))));
    float th = rc.h / static_cast<float>(ny);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        Vec2 ctr{rc.x + (static_cast<float>(i) + 0.5f) * tw, rc.y + (static_cast<float>(j) + 0.5f) * th};
        float rx = ratio * tw / 2, ry = ratio * th / 2;
        // The diamond, clipped to its tile.
        std::vector<Vec2> poly{{ctr.x + rx, ctr.y}, {ctr.x, ctr.y + ry}, {ctr.x - rx, ctr.y}, {ctr.x, ctr.y - ry}};
        float lo[2] = {std::min(ctr.x - tw / 2, ctr.x + tw / 2), std::min(ctr.y - th / 2, ctr.y + th / 2)};
        float hi[2] = {std::max(ctr.x - tw / 2, ctr.x + tw / 2), std::max(ctr.y - th / 2, ctr.y + th / 2)};
        // Cuts the polygon by the tile's four sides in turn, each cut working on the result of the
        // last. Below ratio 1 the diamond lies inside its tile and nothing is removed.
        for (int axis = 0; axis < 2; ++axis)
          for (int side = 0; side < 2; ++side) {
            std::vector<Vec2> out;
            auto val = [&](Vec2 p) { return axis == 0 ? p.x : p.y; };
            auto in = [&](Vec2 p) { return side == 0 ? val(p) >= lo[axis] : val(p) <= hi[axis]; };
            float bound = side == 0 ? lo[axis] : hi[axis];
            for (size_t k = 0; k < poly.size(); ++k) {
              Vec2 a = poly[k], b = poly[(k + 1) % poly.size()];
              if (in(a)) out.push_back(a);
              // The edge crosses the side, so a and b differ on this axis and the division cannot
              // be by zero. For a tile reaching 50 from its centre at ratio 1.5, the edge from
              // (75, 0) to (0, 75) is cut at a third, at (50, 25).
              if (in(a) != in(b)) {
                float tt = (bound - val(a)) / (val(b) - val(a));
                out.push_back(Vec2::LerpUnclamped(a, b, tt));
              }
            }
            poly = std::move(out);
          }
        Convex(poly, m, col, uv);
      }
    Flush(t->texture);
  }

  void DrawQuad(const DrawCommand& c, const RenderPass& pass) {
    Affine2 m = window * LocalToScreen(c, pass);
    Rect q = c.rect;
    Vec2 pts[4] = {{q.x, q.y}, {q.x + q.w, q.y}, {q.x + q.w, q.y + q.h}, {q.x, q.y + q.h}};
    int base = static_cast<int>(verts.size());
    for (int i = 0; i < 4; ++i) Push(m.Apply(pts[i]), ToSdl(c.corners[i] * c.tint));
    Tri(base, base + 1, base + 2);
    Tri(base, base + 2, base + 3);
    Flush(nullptr);
  }

  void DrawLine(const DrawCommand& c, const RenderPass& pass) {
    size_t n = c.points.size();
    if (n < 2) return;
    Affine2 m = window * LocalToScreen(c, pass);
    float s = std::sqrt(std::fabs(Det(m)));
    std::vector<Vec2> p(n);
    // Points are transformed before the band is built, so widths, joins and the feather are all
    // worked out in output pixels.
    for (size_t i = 0; i < n; ++i) p[i] = m.Apply(c.points[i]);
    bool loop = c.loop && n > 2;
    // The first point is repeated to close the loop. From here on count may be n + 1, while the
    // command's colours and widths still number at most n for per-point use.
    if (loop) p.push_back(p[0]);
    size_t count = p.size();
    // Fraction along the length, for two-value gradients.
    std::vector<float> along(count, 0);
    for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + (p[i] - p[i - 1]).Length();
    float total = along.back() > 0 ? along.back() : 1;
    auto pick = [&](auto& values, size_t i, auto fallback, auto lerp) {
      // The repeated closing point wraps round to the first point's values.
      size_t k = i % n;
      if (values.empty()) return fallback;
      if (values.size() == 1) return values[0];
      if (values.size() == n) return values[k];
      // Two values over more points are blended by distance, not by index. With points at 0, 100
      // and 400 along the line and widths 4 and 0, the middle one is 3 wide.
      return lerp(values.front(), values.back(), along[i] / total);
    };
    std::vector<Vec2> normal(count);
    std::vector<float> half(count);
    std::vector<SDL_Color> col(count), clear(count);
    for (size_t i = 0; i < count; ++i) {
      Vec2 dPrev = i > 0 ? (p[i] - p[i - 1]).Normalized() : Vec2{};
      Vec2 dNext = i + 1 < count ? (p[i + 1] - p[i]).Normalized() : Vec2{};
      // At the seam of a loop the missing neighbour is taken from the other end, so both copies of
      // the point get the same join.
      if (loop && i == 0) dPrev = (p[0] - p[count - 2]).Normalized();
      if (loop && i + 1 == count) dNext = (p[1] - p[0]).Normalized();
      Vec2 d = (dPrev + dNext).Normalized();
      // A line that turns straight back has directions that cancel out; one of the two is used
      // then, to avoid a zero normal.
      if (d.SqrLength() == 0) d = dNext.SqrLength() > 0 ? dNext : dPrev;
      Vec2 nrm{-d.y, d.x};
      Vec2 segN = dNext.SqrLength() > 0 ? Vec2{-dNext.y, dNext.x} : Vec2{-dPrev.y, dPrev.x};
      float miter = Vec2::Dot(nrm, segN);
      // Lengthens the normal at a bend so the band keeps its width. A right angle gives a dot
      // product of about 0.71 and a factor of 1.41; the factor stops at 2 so that sharp bends do
      // not grow long spikes.
      miter = std::fabs(miter) > 0.5f ? 1 / std::fabs(miter) : 2.0f;
      normal[i] = nrm * miter;
      float w = pick(c.widths, i, 0.1f, [](float a, float b, float t) { return a + (b - a) * t; }) * s;
      Color cc = pick(c.colors, i, Color::White(), [](Color a, Color b, float t) { return Color::Lerp(a, b, t); }) * c.tint;
      if (w < 1) {  // thinner than a pixel: a pixel, fainter
        cc.a *= std::max(0.0f, w);
        w = 1;
      }
      half[i] = w / 2;
      col[i] = ToSdl(cc);
      clear[i] = col[i];
      // Same colour with alpha 0, so the feather fades out without shifting towards black.
      clear[i].a = 0;
    }
    // Core band plus a one-pixel feather on each side for smooth edges.
    for (size_t i = 0; i < count; ++i) {
      Vec2 o = normal[i] * half[i], f = normal[i] * (half[i] + 1);
      Push(p[i] + f, clear[i]);
      Push(p[i] + o, col[i]);
      Push(p[i] - o, col[i]);
      Push(p[i] - f, clear[i]);
    }
    for (size_t i = 0; i + 1 < count; ++i) {
      // Four vertices belong to each point, and the three strips between them join it to the next.
      // The indices count from 0, so the buffers must be empty when this method starts.
      int a = static_cast<int>(i * 4), b = a + 4;
      for (int k = 0; k < 3; ++k) {
        Tri(a + k, b + k, b + k + 1);
        Tri(a + k, b + k + 1, a + k + 1);
      }
    }
    Flush(nullptr);
  }

  void DrawTexture(Tex* t, const Affine2& m, Rect local, SDL_Color col) {
    if (!t) return;
    std::vector<Vec2> q{{local.x, local.y}, {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h},
                        {local.x, local.y + local.h}};
    Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    int base = static_cast<int>(verts.size());
    for (int i = 0; i < 4; ++i) Push(m.Apply(q[static_cast<size_t>(i)]), col, uvs[i]);
    Tri(base, base + 1, base + 2);
    Tri(base, base + 2, base + 3);
    Flush(t->texture);
  }

  void DrawText(const DrawCommand& c, const RenderPass& pass) {
    Affine2 m = window * LocalToScreen(c, pass);
    float s = std::sqrt(std::fabs(Det(m)));  // output pixels per text pixel
    if (s <= 0) return;
    TextMetrics run = MeasureRun(c.pieces);
    // Moves the run so that its align point lies on the origin: a centred run 200 wide starts at x
    // -100.
    float x = -c.align.x * run.width;
    float top = -c.align.y * run.height;
    float baseline = top + run.ascent;
    for (const TextPiece& piece : c.pieces) {
      if (piece.sprite) {
        float w = InlineSpriteWidth(*piece.sprite, piece.size);
        const FontFace& f = FontFace::Get(piece.bold);
        Rect box{x, baseline + f.Descent() * piece.size - piece.size, w, piece.size};
        DrawCommand sc;
        sc.kind = DrawKind::Sprite;
        sc.space = DrawSpace::Screen;
        sc.sprite = piece.sprite;
        sc.rect = box;
        sc.tint = piece.color * c.tint;
        DrawSpriteWith(sc, m);
        x += w;
        continue;
      }
      TextMetrics pm = MeasureText(piece.text, piece.size, piece.bold);
      int px = static_cast<int>(std::lround(piece.size * s));
      // Text below 3 px is not drawn, but x still moves on so that later pieces keep their places.
      if (px >= 3 && !piece.text.empty()) {
        float k = piece.size * s / static_cast<float>(px);  // residual scale
        float toLocal = 1 / (s * k);                         // texture pixels to text pixels
        TTF_Font* font = Font(piece.bold, px, 0);
        float asc = static_cast<float>(TTF_FontAscent(font));
        float ty = baseline - asc * toLocal;
        int ol = static_cast<int>(std::lround(piece.outlineWidth * s));
        // The outline goes first, so that the fill lies on top of it.
        if (ol > 0 && piece.outline.a > 0) {
          Tex* o = RunTexture(piece.text, piece.bold, px, ol);
          if (o)
            DrawTexture(o, m, {x - ol * toLocal, ty - ol * toLocal, o->w * toLocal, o->h * toLocal},
                        ToSdl(piece.outline * c.tint));
        }
        Tex* t = RunTexture(piece.text, piece.bold, px, 0);
        if (t) DrawTexture(t, m, {x, ty, t->w * toLocal, t->h * toLocal}, ToSdl(piece.color * c.tint));
      }
      // The step comes from the font metrics, not from the texture's width, so the pieces add up
      // to the width MeasureRun gave.
      x += pm.width;
    }
  }

  // A sprite in a text run: local text pixels through `m`.
  void DrawSpriteWith(const DrawCommand& sc, const Affine2& m) {
    RenderPass fake;
    Affine2 saved = window;
    // LocalToScreen of a Screen command is its transform (identity), so the
    // whole mapping is `m`.
    window = m;
    DrawSprite(sc, fake);
    window = saved;
  }

  void Draw(const RenderFrame& f) {
    // Advanced before any drawing, because textures are stamped with this number when used and
    // Evict compares against it.
    ++frame;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    // The smaller ratio fits the whole reference frame. An output of 1000 x 960 gives scale 0.5
    // and a frame 540 wide, with 230 pixels left free on each side.
    windowScale = std::min(ow / Renderer::kReferenceWidth, oh / Renderer::kReferenceHeight);
    float ox = (ow - Renderer::kReferenceWidth * windowScale) / 2, oy = (oh - Renderer::kReferenceHeight * windowScale) / 2;
    window = {windowScale, 0, 0, windowScale, ox, oy};
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const RenderPass& pass : f.passes) {
      Vec2 a = window.Apply({pass.viewport.x, pass.viewport.y});
      Vec2 b = window.Apply({pass.viewport.x + pass.viewport.w, pass.viewport.y + pass.viewport.h});
      passClip = {static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                  static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
      if (pass.clear) {
        // The clip of the last command is still set and would cut the fill. A filled rect is used
        // rather than a clear, so that earlier passes outside this viewport stay visible.
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_Color cc = ToSdl(pass.clearColor);
        SDL_SetRenderDrawColor(r, cc.r, cc.g, cc.b, 255);
        SDL_RenderFillRect(r, &passClip);
      }
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      for (const DrawCommand* c : pass.commands) {
        Clip(*c, pass);
        // A command that throws is logged and skipped, and the rest of the frame still draws.
        try {
          switch (c->kind) {
            case DrawKind::Sprite: DrawSprite(*c, pass); break;
            case DrawKind::Quad: DrawQuad(*c, pass); break;
            case DrawKind::Line: DrawLine(*c, pass); break;
            case DrawKind::Text: DrawText(*c, pass); break;
          }
        } catch (const std::exception& e) {
          // Vertices left by the failed command would otherwise be drawn with the next one.
          verts.clear();
          idx.clear();
          Log::Error(std::string("drawing failed: ") + e.what());
        }
      }
    }
    SDL_RenderSetClipRect(r, nullptr);
    Evict();
  }
};

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
  // Borrowed: the caller keeps ownership and has to keep it alive as long as this backend.
  impl_->r = renderer;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
    impl_->ttfOwned = true;
  }
}

// Defined here because destroying the unique_ptr needs the complete Impl.
SdlRenderBackend::~SdlRenderBackend() = default;

void SdlRenderBackend::DrawFrame(const RenderFrame& frame) { impl_->Draw(frame); }

size_t SdlRenderBackend::CachedTextureCount() const { return impl_->sprites.size() + impl_->runs.size(); }

// Saves what is in the render target now, so call it after DrawFrame and before presenting, as SDL
// does not promise the contents afterwards. Each failure throws.
void SdlRenderBackend::SaveScreenshot(const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->r, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw std::runtime_error(std::string("screenshot surface: ") + SDL_GetError());
  SDL_RenderSetClipRect(impl_->r, nullptr);
  if (SDL_RenderReadPixels(impl_->r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    // The message is copied first, since a later SDL call may replace it.
    std::string err = SDL_GetError();
    SDL_FreeSurface(s);
    throw std::runtime_error("reading the frame failed: " + err);
  }
  int rc = IMG_SavePNG(s, path.c_str());
  // Freed before the result is checked, so the throw below does not leak the surface.
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("writing " + path + " failed: " + IMG_GetError());
}

}  // namespace lb
