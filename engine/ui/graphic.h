#pragma once
// Things a canvas draws: the Graphic base, Image and RawImage. Text is in
// text.h. Graphics draw through the render API (engine/render/renderer.h)
// in the order of their canvases, then hierarchy.
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace lb {

class Camera;

// Where and how one graphic is drawn this frame (filled by the UI system).
struct UiDrawContext {
  DrawList* list = nullptr;
  // The graphic's local space (canvas units, y up) to reference pixels.
  Affine2 localToScreen;
  Color multiply = Color::White();  // canvas-group alpha
  SortKey key;
  const Camera* camera = nullptr;  // camera-space canvases
  bool clipped = false;
  Rect clip;  // reference pixels

  // Local space with y down (so that a rect's top edge comes first) to
  // reference pixels: what draw commands take as their transform.
  Affine2 DownToScreen() const;
  // A local rect (y up, lower-left corner) in DownToScreen's space.
  static Rect ToDown(Rect local) { return {local.x, -(local.y + local.h), local.w, local.h}; }
  // Sets the shared fields of a command (space, camera, clip, transform).
  DrawCommand& Finish(DrawCommand& command) const;
};

class Graphic : public Component {
 public:
  Graphic() { uiDrawRole_ = kUiGraphic; }
  Color color = Color::White();
  bool raycastTarget = true;
  // A drawing mode (grey-scale, additive white, ...); null draws normally.
  std::shared_ptr<Material> material;
  // Multiplied into the colour by selectables (tint transitions, a toggle's
  // check mark); not the game's own colour.
  Color tint = Color::White();

  RectTransform& Rect() const { return RectOf(Owner()); }
  Color DrawColor(const UiDrawContext& ctx) const;
  virtual void Draw(const UiDrawContext& ctx) const = 0;
  // Whether a point in the graphic's local space takes a press.
  virtual bool HitsLocal(Vec2 local) const { return Rect().LocalRect().Contains(local); }
};

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
 public:
  // Name in the Sprites registry; empty draws a plain rect of the colour.
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Canvas units per sprite unit: sliced borders and the native size.
  float pixelsPerUnit = 100;

  const SpriteDef* SpriteDefinition() const;
  // The sprite's own size in canvas units (zero without a sprite).
  Vec2 NativeSize() const;
  void SetNativeSize();
  void Draw(const UiDrawContext& ctx) const override;
};

// A picture stretched over its rect, with no slicing or filling.
class RawImage : public Graphic {
 public:
  std::string texture;  // a sprite name
  void Draw(const UiDrawContext& ctx) const override;
};

}  // namespace lb
