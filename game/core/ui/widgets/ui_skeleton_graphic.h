#pragma once
// Draws the SkeletonAnimation on the same UI object inside its canvas, so a
// skeleton can be shown in a panel or a popup.
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

class UiSkeletonGraphic : public lb::Graphic {
 public:
  UiSkeletonGraphic() { raycastTarget = false; }
  void Draw(const lb::UiDrawContext& ctx) const override;
};

// One sprite drawn by a UI graphic in screen space, in the graphic's place
// in the canvas order and inside its clip; `toScreen` maps the sprite's
// units to the screen.
void AddUiSprite(const lb::UiDrawContext& ctx, const lb::SpriteDef& def, const lb::Affine2& toScreen, lb::Color tint,
                 const lb::Material* material = nullptr);
