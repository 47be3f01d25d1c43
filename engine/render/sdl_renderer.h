#pragma once
// The SDL backend: draws a RenderFrame with an SDL_Renderer. The reference
// frame (1080 x 1920) is scaled to fit the output and centred. Sprites are
// rasterised in software (engine/render/raster.h) into textures cached by
// sprite, pixel size and effect; text is drawn with SDL_ttf from run
// textures cached by text, face, pixel size and outline, placed by the same
// metrics MeasureText uses. No SDL type leaks out of this header.
#include <memory>
#include <string>

#include "engine/render/renderer.h"

struct SDL_Renderer;

namespace lb {

class SdlRenderBackend : public RenderBackend {
 public:
  // The renderer must outlive the backend. Initialises SDL_ttf.
  explicit SdlRenderBackend(SDL_Renderer* renderer);
  ~SdlRenderBackend() override;

  void DrawFrame(const RenderFrame& frame) override;
  // Writes what the last frame drew (before it is presented) as a PNG.
  // Throws std::runtime_error when reading or writing fails.
  void SaveScreenshot(const std::string& path);

  // Cached textures (for the cache's own tests and the log).
  size_t CachedTextureCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace lb
