#pragma once
// The loader of the boot scene: shows the loading bar over the scene change
// and lives across loads until the main scene says it is ready.
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/slider.h"

class LoadingSceneManager : public lb::Component {
 public:
  static constexpr int kMainScene = 1;
  static constexpr int kIntroScene = 3;

  static inline lb::Ref<LoadingSceneManager> Instance;

  lb::Ref<lb::SceneObject> loading;
  lb::Ref<lb::Slider> slider;

  // Loads the main scene behind the bar (the intro calls it when done).
  void LoadScene();
  // The bar's progress of the running load.
  float Process() const { return process_; }

 protected:
  void OnStart() override;

 private:
  lb::Routine LoadMainSceneRoutine(int buildIndex);
  lb::Routine LoadIntroRoutine(int buildIndex);
  lb::Routine FillBar(int buildIndex);
  float process_ = 0;
};
