#pragma once
// The plane's objects: the first-aid manager with the plane template (the
// mystery planes are clones of the same template), the two box templates
// the plane drops, and the first-aid popup.
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"

class FirstAidKitManager;
class FirstAidKitPopup;

struct PlaneRefs {
  FirstAidKitManager* firstAid = nullptr;
  lb::TemplatePtr plane;
  FirstAidKitPopup* popup = nullptr;
};

namespace PlaneBuilder {
// Where the planes fly and the boxes land (world units of the battle camera).
inline constexpr float kFlightY = 3.9f;
inline constexpr float kLandingY = -1.0f;

lb::TemplatePtr BoxTemplate(bool firstAid);
lb::TemplatePtr PlaneTemplate();
FirstAidKitPopup* BuildPopup(lb::SceneObject& popupCanvas);
PlaneRefs Build(lb::Scene& scene, lb::SceneObject& popupCanvas);
}  // namespace PlaneBuilder
