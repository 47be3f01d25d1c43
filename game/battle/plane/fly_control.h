#pragma once
// The plane: flies in from one side, drops its box shortly before its target
// point and flies out mirrored to the other side, then goes back to its
// pool.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "game/battle/plane/plane_links.h"

enum class BoxControlType { MYSTERY = 0, FIRST_AID_KIT = 1 };

class FlyControl : public lb::Component {
 public:
  static constexpr float kDropBeforeArrival = 0.5f;
  static constexpr float kFlyOutFactor = 0.95f;

  float timeMove = 2.5f;
  // Entry 0 for a mystery box, entry 1 for a first-aid box.
  std::array<lb::Vec2, 2> startPoss{};
  std::array<lb::Vec2, 2> targetPoss{};
  std::array<lb::TemplatePtr, 2> spawnGOs{};
  lb::TemplatePtr eff;  // the trail, when there is one
  lb::Vec2 startPos{}, endPos{}, targetPos{};
  lb::TemplatePtr spawnGO;
  lb::Ref<lb::SceneObject> body;  // the drawing, mirrored for flights to the left
  PlaneLinks links;  // handed in by whoever sets the plane off

  void Setup(BoxControlType type);

 private:
  lb::Routine Flight();
  void DropBox();
};
