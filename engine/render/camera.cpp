/*
 * Maps between world units, reference pixels and viewport fractions for an orthographic view, and
 * registers the camera with the renderer from OnShow to OnHide. The scale comes from the
 * viewport's height, and the visible width follows from it. Both screen conversions use one matrix
 * and both viewport conversions use WorldBounds, so each pair stays inverse.
 */
#include "engine/render/camera.h"

#include "engine/core/scene_object.h"

namespace lb {

void Camera::OnShow() { Renderer::Get().AddCamera(this); }

void Camera::OnHide() {
  if (auto* r = Engine::Current().TryService<Renderer>()) r->RemoveCamera(this);
}

Camera* Camera::Main() {
  Engine* e = Engine::TryCurrent();
  if (!e) return nullptr;
  auto* r = e->TryService<Renderer>();
  if (!r) return nullptr;
  auto cams = r->Cameras();
  for (Camera* c : cams)
    if (c->Owner().tag == "MainCamera") return c;
  return cams.empty() ? nullptr : cams.front();
}

bool Camera::Culls(int objectLayer) const {
  // True means the layer's bit is set and its objects are drawn. The range test also keeps the
  // shift below 32 bits, where it is defined.
  return objectLayer >= 0 && objectLayer < 32 && (cullingMask >> objectLayer & 1u);
}

Rect Camera::ViewportPixels() const {
  return {viewport.x * Renderer::kReferenceWidth, viewport.y * Renderer::kReferenceHeight,
          viewport.w * Renderer::kReferenceWidth, viewport.h * Renderer::kReferenceHeight};
}

float Camera::PixelsPerUnit() const {
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  // Size 5.6 with the full viewport gives 1920 / 11.2, about 171.4, so HalfExtents is 540 / 171.4
  // = 3.15 across.
  return ViewportPixels().h / (2 * size);
}

Vec2 Camera::Center() const { return Owner().Position(); }

Vec2 Camera::HalfExtents() const {
  Rect v = ViewportPixels();
  return {v.w / 2 / PixelsPerUnit(), orthographicSize};
}

Rect Camera::WorldBounds() const {
  Vec2 c = Center(), h = HalfExtents();
  return {c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y};
}

Affine2 Camera::WorldToScreenMatrix() const {
  Rect v = ViewportPixels();
  float ppu = PixelsPerUnit();
  Vec2 c = Center();
  // The negative scale turns world y up into screen y down: by default, world (0, 5.6) lands at y
  // = 960 - 960 = 0, the top edge.
  return {ppu, 0, 0, -ppu, v.x + v.w / 2 - c.x * ppu, v.y + v.h / 2 + c.y * ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return WorldToScreenMatrix().Inverse().Apply(screen); }

Vec2 Camera::WorldToViewport(Vec2 world) const {
  Rect b = WorldBounds();
  return {(world.x - b.x) / b.w, (world.y - b.y) / b.h};
}

Vec2 Camera::ViewportToWorld(Vec2 vp) const {
  Rect b = WorldBounds();
  return {b.x + vp.x * b.w, b.y + vp.y * b.h};
}

}  // namespace lb
