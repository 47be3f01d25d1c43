#pragma once
// The offline reward's checker among the managers and its popup on the
// popup canvas ("OfflineRewardPopup": the gold with its icon, "ButtonVideo",
// "ButtonNormal", the close button).
#include "engine/core/scene_object.h"

class OffLineRewardChecker;
class OfflineRewardPopupUI;

struct OfflineRewardRefs {
  OffLineRewardChecker* checker = nullptr;
  OfflineRewardPopupUI* popup = nullptr;
};

namespace OfflineRewardBuilder {
OfflineRewardRefs Build(lb::SceneObject& managers, lb::SceneObject& popupCanvas);
}  // namespace OfflineRewardBuilder
