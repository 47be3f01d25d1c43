/*
 * Turns a posed skeleton into sprite draw commands, one for each part whose sprite has shapes. The
 * component's Submit works out the transform and hands it to SubmitSkeleton, which gives all the
 * commands the same key, effect and layer.
 */
#include "engine/render/skeleton_renderer.h"

#include "engine/core/scene_object.h"

namespace lb {

int SubmitSkeleton(DrawList& list, const SkeletonAnimation& skeleton, const Affine2& toTarget, DrawSpace space,
                   SortKey key, Color tint, DrawEffect effect, int objectLayer) {
  int n = 0;
  for (const PosedPart& part : skeleton.PosedParts()) {
    if (!part.part) continue;
    const SpriteDef& def = part.Sprite();
    if (def.shapes.empty()) continue;
    DrawCommand c;
    c.kind = DrawKind::Sprite;
    c.space = space;
    c.objectLayer = objectLayer;
    c.key = key;
    c.effect = effect;
    c.sprite = &def;
    // Puts the pivot at the local origin: size (10, 20) with pivot (0.5, 0.25) gives {-5, -5, 10,
    // 20}.
    c.rect = {-def.size.x * def.pivot.x, -def.size.y * def.pivot.y, def.size.x, def.size.y};
    c.transform = toTarget * part.world;
    c.tint = part.color * tint;
    list.Add(std::move(c));
    ++n;
  }
  return n;
}

void SkeletonRenderer::Submit(DrawList& list) {
  auto* anim = GetComponent<SkeletonAnimation>();
  if (!anim || !anim->Data()) return;
  Affine2 toTarget;
  if (flipX) {
    // Mirror about the object's vertical axis through its position.
    Vec2 p = Owner().Position();
    // Maps x to 2 * p.x - x: with p.x = 3, a point at 5 lands on 1.
    toTarget = Affine2{-1, 0, 0, 1, 2 * p.x, 0};
  }
  SubmitSkeleton(list, *anim, toTarget, DrawSpace::World, Key(), color, DrawEffect::From(material.get()),
                 Owner().layer);
}

}  // namespace lb
