#pragma once
// An orthographic camera. It looks from its object's world position (its
// rotation and scale are ignored), shows `orthographicSize` world units
// above and below its centre, and keeps the reference frame's aspect
// (1080 x 1920) inside its viewport. Screen points are reference pixels,
// origin top-left, y down (as pointer events are).
//
// The battle camera and the UI camera share one view: orthographic size 5.6
// at the origin shows x from -3.15 to 3.15, the field spans about -2.8..2.8.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace lb {

enum class CameraClear : uint8_t { SolidColor, None };

class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 5.6f;

  float orthographicSize = kDefaultOrthographicSize;
  // Normalised (0..1) rectangle of the reference frame, origin top-left.
  Rect viewport{0, 0, 1, 1};
  CameraClear clearFlags = CameraClear::SolidColor;
  Color clearColor = Color::Rgb(0x10182A);
  // Cameras draw in ascending depth.
  float depth = 0;
  // Bit n set: objects on layer n are drawn.
  uint32_t cullingMask = 0xffffffffu;

  // The shown camera tagged "MainCamera", else the shown one with the lowest
  // depth, else null.
  static Camera* Main();

  bool Culls(int objectLayer) const;
  Rect ViewportPixels() const;  // reference pixels
  float PixelsPerUnit() const;  // reference pixels per world unit
  // World units visible: centre and half extents.
  Vec2 Center() const;
  Vec2 HalfExtents() const;
  Rect WorldBounds() const;  // lower-left corner, y up

  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // 0..1 across the viewport, origin bottom-left (y up, like the world).
  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  Affine2 WorldToScreenMatrix() const;

 protected:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace lb
