/*
 * Draws a posed skeleton inside a canvas. Draw walks the parts in pose order and passes each to
 * AddUiSprite, which queues a screen-space command with the context's key, camera and clip.
 */
#include "game/core/ui/widgets/ui_skeleton_graphic.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/canvas.h"

void AddUiSprite(const lb::UiDrawContext& ctx, const lb::SpriteDef& def, const lb::Affine2& toScreen, lb::Color tint,
                 const lb::Material* material) {
  lb::DrawCommand c;
  c.kind = lb::DrawKind::Sprite;
  c.space = lb::DrawSpace::Screen;
  c.camera = ctx.camera;
  c.key = ctx.key;
  // The command stores a pointer, so def must outlive the queued list.
  c.sprite = &def;
  // Puts the pivot at the origin: size 100 by 40 with pivot (0.5, 0.5) starts at (-50, -20).
  c.rect = {-def.size.x * def.pivot.x, -def.size.y * def.pivot.y, def.size.x, def.size.y};
  c.transform = toScreen;
  c.tint = tint;
  c.effect = lb::DrawEffect::From(material);
  c.clipped = ctx.clipped;
  c.clip = ctx.clip;
  ctx.list->Add(std::move(c));
}

void UiSkeletonGraphic::Draw(const lb::UiDrawContext& ctx) const {
  auto* anim = GetComponent<lb::SkeletonAnimation>();
  lb::Canvas* canvas = Rect().RootCanvas();
  if (!anim || !anim->Data() || !ctx.list || !canvas) return;
  // Posed parts are in world units; the canvas maps the world to the screen.
  const lb::Affine2 toScreen = canvas->WorldToScreenMatrix();
  const lb::Color tintAll = DrawColor(ctx);
  for (const lb::PosedPart& part : anim->PosedParts()) {
    if (!part.part || part.Sprite().shapes.empty()) continue;
    AddUiSprite(ctx, part.Sprite(), toScreen * part.world, part.color * tintAll, material.get());
  }
}
