#pragma once
// The Monk's link line ("MonkLinkLine"): a curved, slightly restless line
// from the Monk to his partner, redrawn every few frames.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace lb {
class Assets;
class LineRenderer;
}  // namespace lb

class MonkLinkLine : public lb::Component {
 public:
  static constexpr int kRedrawFrames = 10;
  static constexpr float kSpace = 0.1f;

  lb::Ref<lb::SceneObject> from;
  lb::Ref<lb::SceneObject> to;
  lb::Ref<lb::LineRenderer> lineRenderer;
  int frame = 0;

  void SetupLink(lb::SceneObject& monk, lb::SceneObject& partner);
  void Redraw();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

namespace MonkSkillTemplates {
inline constexpr const char* kLinkLine = "MonkLinkLine";
lb::TemplatePtr LinkLine();
void Register(lb::Assets& assets);
}  // namespace MonkSkillTemplates
