#pragma once
// Puts the service wrappers into a scene: the analytics and rewarded-video
// wrappers on the managers' object, the attribution wrapper on a root of
// its own (it survives scene loads; a rebuilt scene's copy removes itself).
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"

struct ServicesRefs {
  lb::Ref<AnalyticsServices> analytics;
  lb::Ref<VideoAdsServices> videoAds;
  lb::Ref<AttributionServices> attribution;
};

namespace ServicesBuilder {
ServicesRefs Build(lb::Scene& scene, lb::SceneObject& managers);
}  // namespace ServicesBuilder
