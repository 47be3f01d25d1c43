#pragma once
// Draws the posed parts of the SkeletonAnimation on the same object, back
// to front in the parts' draw order, all under this renderer's sorting key.
#include "engine/anim/skeleton_animation.h"
#include "engine/render/renderers.h"

namespace lb {

class SkeletonRenderer : public RendererComponent {
 public:
  // Multiplies every part's colour (hit flashes, fades).
  Color color = Color::White();
  bool flipX = false;  // mirrors the whole skeleton about its object

  void Submit(DrawList& list) override;
};

// Submits a skeleton's posed parts: `toTarget` maps world units into the
// target space (identity in the world; the UI passes its own mapping).
// Returns how many parts were submitted.
int SubmitSkeleton(DrawList& list, const SkeletonAnimation& skeleton, const Affine2& toTarget, DrawSpace space,
                   SortKey key, Color tint, DrawEffect effect = {}, int objectLayer = 0);

}  // namespace lb
