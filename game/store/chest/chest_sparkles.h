#pragma once
// The sparkles of an opening chest: a particle emitter that lives inside the
// popup canvas. The emitter simulates as usual (in the object's own space);
// the graphic beside it draws its particles with the canvas, in the canvas's
// order, where a world renderer would sit behind the popups.
#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"

class UiParticleSystem : public lb::ParticleSystem {
 public:
  UiParticleSystem() { worldSpace = false; }
  // Drawn by UiParticleGraphic, never in the world.
  void Submit(lb::DrawList&) override {}
};

class UiParticleGraphic : public lb::Graphic {
 public:
  UiParticleGraphic() { raycastTarget = false; }
  void Draw(const lb::UiDrawContext& ctx) const override;
};
