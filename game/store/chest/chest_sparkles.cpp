/*
 * Draws the live particles of the emitter on the same object as canvas sprites, each placed in the
 * object's own space and carried to the screen by the root canvas.
 */
#include "game/store/chest/chest_sparkles.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/ui/widgets/ui_skeleton_graphic.h"

void UiParticleGraphic::Draw(const lb::UiDrawContext& ctx) const {
  auto* ps = GetComponent<UiParticleSystem>();
  lb::Canvas* canvas = Rect().RootCanvas();
  if (!ps || !ps->sprite || !ctx.list || !canvas || ps->Particles().empty()) return;
  const lb::SpriteDef& def = *ps->sprite;
  // Dividing by the longer side makes a particle's size the drawn length of that side: size 30
  // with a 2 by 1 sprite gives a scale of 15.
  float extent = std::max(def.size.x, def.size.y);
  if (extent <= 0) extent = 1;
  const lb::SceneObject::WorldPose pose = Owner().Pose();
  const lb::Affine2 toScreen = canvas->WorldToScreenMatrix() * lb::Affine2::FromTRS(pose.position, pose.rotation, pose.scale);
  const lb::Color tintAll = DrawColor(ctx);
  for (const lb::Particle& p : ps->Particles()) {
    const float age = p.Age01();
    const float s = p.startSize * ps->SizeAt(age) / extent;
    if (s <= 0) continue;
    AddUiSprite(ctx, def, toScreen * lb::Affine2::FromTRS(p.position, p.rotation, {s, s}),
                p.startColor * ps->ColorAt(age) * tintAll);
  }
}
