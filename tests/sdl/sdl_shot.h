#pragma once
// Reading back the PNGs the SDL tests save, at reference pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "engine/core/sanitizers.h"

namespace lb {

// True when the sanitizers are on: the GL drivers' own allocations read as
// leaks there, so those builds draw with the software renderer on the dummy
// video driver (same backend code, no GL).
inline constexpr bool kSanitizedBuild = LB_ADDRESS_SANITIZER;

struct Shot {
  SDL_Surface* s = nullptr;
  explicit Shot(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (raw) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Shot() {
    if (s) SDL_FreeSurface(s);
  }
  // At reference pixels (the window is half the reference size).
  SDL_Color At(float rx, float ry) const {
    int x = std::clamp(static_cast<int>(rx / 2), 0, s->w - 1), y = std::clamp(static_cast<int>(ry / 2), 0, s->h - 1);
    Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
  }
  static int Distance(SDL_Color a, Color b) {
    auto c = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return std::abs(a.r - c(b.r)) + std::abs(a.g - c(b.g)) + std::abs(a.b - c(b.b));
  }
};

// The rectangle reaching `halfW` and `halfH` from a point on each side.
inline Rect Around(Vec2 centre, float halfW, float halfH) {
  return {centre.x - halfW, centre.y - halfH, 2 * halfW, 2 * halfH};
}

inline int RegionDifference(const Shot& a, const Shot& b, Rect r) {
  int diff = 0;
  for (float y = r.y; y < r.y + r.h; y += 2)
    for (float x = r.x; x < r.x + r.w; x += 2) {
      SDL_Color p = a.At(x, y), q = b.At(x, y);
      diff += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
    }
  return diff;
}

// Samples (every 2nd pixel) within `tolerance` of a colour in a rectangle.
inline int CountNear(const Shot& shot, Rect r, Color colour, int tolerance = 60) {
  int n = 0;
  for (float y = r.y; y < r.y + r.h; y += 2)
    for (float x = r.x; x < r.x + r.w; x += 2) n += Shot::Distance(shot.At(x, y), colour) < tolerance;
  return n;
}
// How many samples CountNear takes in a rectangle.
inline int Samples(Rect r) { return static_cast<int>((r.w / 2) * (r.h / 2)); }

// Distinct colours (to 5 bits a channel) in a rectangle, every 8th pixel.
inline int ColourCount(const Shot& shot, Rect r) {
  std::set<int> seen;
  for (float y = r.y; y < r.y + r.h; y += 8)
    for (float x = r.x; x < r.x + r.w; x += 8) {
      SDL_Color c = shot.At(x, y);
      seen.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
    }
  return static_cast<int>(seen.size());
}

}  // namespace lb
