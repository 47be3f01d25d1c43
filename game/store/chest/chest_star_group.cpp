/*
 * Makes the stars and the halo pulse between two alphas and turns the halo. OnStart fixes the
 * steps and gathers all images into one list, which OnLateUpdate then walks once a frame.
 */
#include "game/store/chest/chest_star_group.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace {
lb::Color Scaled(lb::Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a * by}; }
lb::Color Added(lb::Color a, lb::Color b, float sign) {
  return {a.r + sign * b.r, a.g + sign * b.g, a.b + sign * b.b, a.a + sign * b.a};
}
}  // namespace

void ChestStarGroup::OnStart() {
  starCount = static_cast<int>(arrayStar.size());
  const float d = lb::Time::DeltaTime();
  speedStar = Scaled({0, 0, 0, 1}, d);
  // Half the stars' step: at 1/60 s a star gains 1/60 alpha a frame and the halo 1/120.
  speedHalo = Scaled({0, 0, 0, 1}, d / 2);
  speedRoateHalo = 5 * d;
  listStar.clear();
  for (const lb::Ref<lb::Graphic>& star : arrayStar) listStar.emplace_back(star, 1, ImageType::STAR);
  listStar.emplace_back(halo, 1, ImageType::HALO);
  starCount += 1;
  // From here on the images are reached through listStar alone.
  arrayStar.clear();
}

void ChestStarGroup::OnLateUpdate() {
  for (StarScale& entry : listStar) Step(entry);
}

void ChestStarGroup::Step(StarScale& entry) {
  lb::Graphic* image = entry.rawImage.TryGet();
  if (!image) return;
  const bool isHalo = entry.imageType == ImageType::HALO;
  const lb::Color step = isHalo ? speedHalo : speedStar;
  const float low = isHalo ? minimumAlphaHaloChest : minimumAlpha;
  const float high = isHalo ? maximuAlphaHaloChest : maximuAlpha;
  if (entry.status == 1) {
    image->color = Added(image->color, step, 1);
    // The turn comes after the step, so alpha may pass the limit by up to one step before it heads
    // back.
    if (image->color.a >= high) entry.status = -1;
  } else {
    image->color = Added(image->color, step, -1);
    if (image->color.a <= low) entry.status = 1;
  }
  if (isHalo) {
    if (lb::RectTransform* r = rectHalo.TryGet()) r->Owner().SetLocalRotation(angleHalo);
    angleHalo += speedRoateHalo;
  }
}
