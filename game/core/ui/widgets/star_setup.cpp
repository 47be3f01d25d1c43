/*
 * Swaps textures by index: num 2 lights stars 0 and 1, skipping empty references.
 */
#include "game/core/ui/widgets/star_setup.h"

void StarSetup::SetupStar(int num) {
  for (size_t i = 0; i < stars.size(); ++i)
    if (lb::RawImage* star = stars[i].TryGet()) star->texture = static_cast<int>(i) < num ? starShow : starHide;
}
