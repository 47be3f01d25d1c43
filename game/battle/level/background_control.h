#pragma once
// The battlefield backdrop: its layers, extra pictures and effect objects,
// changed whenever a new enemy pack is loaded, with a transition object
// shown over every change but the first.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "game/battle/level/background_so.h"

class BackgroundControl : public lb::Component {
 public:
  std::vector<lb::Ref<lb::RawImage>> BackgroundRefs;
  lb::Ref<lb::SceneObject> backgroundEff;
  lb::Ref<lb::SceneObject> transitionEff;
  std::vector<lb::Ref<lb::RawImage>> subImgs;
  bool isFirstTransition = true;

  // The backdrop of a freshly loaded pack, applied 0.35 s later.
  void NextBackground(std::shared_ptr<const BackgroundSO> backgroundData);
  void SetupBackground(std::shared_ptr<const BackgroundSO> backgroundData);
  void TransitionEff();

  // The backdrop applied last (null before the first).
  const BackgroundSO* Current() const { return current_.get(); }

 private:
  std::shared_ptr<const BackgroundSO> current_;
};
