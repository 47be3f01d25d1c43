#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"

namespace lb {

Affine2 UiDrawContext::DownToScreen() const {
  Affine2 flip;
  flip.d = -1;
  return localToScreen * flip;
}

DrawCommand& UiDrawContext::Finish(DrawCommand& command) const {
  command.space = DrawSpace::Screen;
  command.camera = camera;
  command.transform = DownToScreen();
  command.clipped = clipped;
  command.clip = clip;
  return command;
}

Color Graphic::DrawColor(const UiDrawContext& ctx) const { return color * tint * ctx.multiply; }

const SpriteDef* Image::SpriteDefinition() const { return sprite.empty() ? nullptr : Sprites::Find(sprite); }

Vec2 Image::NativeSize() const {
  const SpriteDef* def = SpriteDefinition();
  return def ? def->size * pixelsPerUnit : Vec2{};
}

void Image::SetNativeSize() {
  // Without a known sprite the rect keeps its size; NativeSize would give zero and collapse it.
  if (SpriteDefinition()) Rect().SetSizeDelta(NativeSize());
}

namespace {
// A filled image without a sprite fills a plain white rect (fills are a
// sprite drawing feature).
const SpriteDef& PlainSprite() {
  // Registered on first use and kept from then on, so later fills share one definition.
  static const SpriteDef* plain = [] {
    SpriteDef d;
    d.name = "ui_plain_rect";
    d.shapes.push_back(Shape{});
    return &Sprites::Register(std::move(d));
  }();
  return *plain;
}
}  // namespace

void Image::Draw(const UiDrawContext& ctx) const {
  lb::Rect r = Rect().LocalRect();
  Color c = DrawColor(ctx);
  const SpriteDef* def = SpriteDefinition();
  if (!def && type == ImageType::Filled) def = &PlainSprite();
  if (!def) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Quad;
    cmd.rect = UiDrawContext::ToDown(r);
    cmd.tint = c;
    cmd.key = ctx.key;
    cmd.effect = DrawEffect::From(material.get());
    ctx.Finish(ctx.list->Add(std::move(cmd)));
    return;
  }
  if (preserveAspect && def->size.x > 0 && def->size.y > 0 && type != ImageType::Sliced) {
    float aspect = def->size.x / def->size.y;
    // The rect shrinks along the side that is too long and stays centred: a square sprite in a 200
    // x 100 rect gets width 100 and its x moves by 50.
    if (r.w / r.h > aspect) {
      float w = r.h * aspect;
      r.x += (r.w - w) * 0.5f;
      r.w = w;
    } else {
      float h = r.w / aspect;
      r.y += (r.h - h) * 0.5f;
      r.h = h;
    }
  }
  DrawCommand cmd;
  cmd.kind = DrawKind::Sprite;
  cmd.sprite = def;
  cmd.rect = UiDrawContext::ToDown(r);
  cmd.tint = c;
  cmd.key = ctx.key;
  cmd.effect = DrawEffect::From(material.get());
  if (type == ImageType::Sliced && def->border > 0) cmd.sliceScale = pixelsPerUnit;
  if (type == ImageType::Filled) {
    cmd.fillAmount = fillAmount;
    cmd.fillMethod = fillMethod;
    cmd.fillOrigin = fillOrigin;
    cmd.fillClockwise = fillClockwise;
  }
  ctx.Finish(ctx.list->Add(std::move(cmd)));
}

void RawImage::Draw(const UiDrawContext& ctx) const {
  lb::Rect r = Rect().LocalRect();
  DrawCommand cmd;
  const SpriteDef* def = texture.empty() ? nullptr : Sprites::Find(texture);
  cmd.kind = def ? DrawKind::Sprite : DrawKind::Quad;
  cmd.sprite = def;
  cmd.rect = UiDrawContext::ToDown(r);
  cmd.tint = DrawColor(ctx);
  cmd.key = ctx.key;
  cmd.effect = DrawEffect::From(material.get());
  ctx.Finish(ctx.list->Add(std::move(cmd)));
}

}  // namespace lb
