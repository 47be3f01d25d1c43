#pragma once
// The merchant's objects of the main scene: its manager and the two columns
// of running-booster badges at the right edge of the battlefield.
#include "engine/core/scene_object.h"

class MerchantManager;

namespace MerchantBuilder {
// The manager on `managers`, the badge columns on the battle canvas.
MerchantManager& Build(lb::SceneObject& managers, lb::SceneObject& battleCanvas);
}  // namespace MerchantBuilder
