/*
 * Attaches the three service wrappers to scene objects and returns references to them, through
 * which the caller can reach public members such as the video wrapper's links.
 */
#include "game/core/services/services_builder.h"

namespace ServicesBuilder {

ServicesRefs Build(lb::Scene& scene, lb::SceneObject& managers) {
  ServicesRefs refs;
  refs.analytics = lb::Ref<AnalyticsServices>(managers.AddComponent<AnalyticsServices>());
  refs.videoAds = lb::Ref<VideoAdsServices>(managers.AddComponent<VideoAdsServices>());
  lb::SceneObject* attribution = scene.CreateObject("AttributionServices");
  refs.attribution = lb::Ref<AttributionServices>(attribution->AddComponent<AttributionServices>());
  return refs;
}

}  // namespace ServicesBuilder
