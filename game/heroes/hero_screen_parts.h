#pragma once
// Pieces the hero screens' builders share: a clamped scroll list and the
// grid of hero buttons of the select-hero and line-up popups.
#include <string>

#include "engine/core/scene_object.h"

namespace HeroScreenParts {
// Makes `view` a masked, clamped scroll view and returns its content: a
// child named `contentName` across the view's top that grows with what its
// layout group (the caller adds one) holds.
lb::SceneObject* ScrollContent(lb::SceneObject* view, const std::string& contentName);
// A scroll view's content laid out as the hero-button grid: 200 x 250
// cells, four a row, 16 apart.
lb::SceneObject* HeroButtonGrid(lb::SceneObject* view, const std::string& contentName);
}  // namespace HeroScreenParts
