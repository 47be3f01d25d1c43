#pragma once
// A small scene with what the service wrappers and the settings popups
// work with: the managers (static state, sound and music, the wrappers)
// and a popup canvas with the popup stack, the warning popups and the
// settings, rate and credits popups. Runs on the headless driver with a
// fresh data folder; a "restart" rebuilds the scene over the same folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/analytics.h"
#include "engine/platform/links.h"
#include "engine/platform/rewarded_video.h"
#include "engine/platform/review.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_objects.h"
#include "game/core/audio/sound_library.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/services_builder.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "game/core/ui/settings/settings_builder.h"
#include "tests/support/game_harness.h"
#include "tools/driver/driver.h"

namespace services_test {

inline constexpr int kScene = 60;

inline const SoundLibrary& Sounds() {
  static const SoundLibrary lib = SoundLibrary::LoadFile(std::string(LB_SOURCE_DIR) + "/assets/data/sounds.json");
  return lib;
}

inline void BuildScene(lb::Scene& scene) {
  lb::SceneObject* managers = scene.CreateObject("Managers");
  managers->AddComponent<StaticVariable>();
  CreateAudioManagers(Sounds(), managers);
  ServicesBuilder::Build(scene, *managers);

  lb::SceneObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<lb::Canvas>();
  canvas->AddComponent<lb::UiRaycaster>();
  lb::SceneObject* popupCanvas = lb::CreateUiObject("PopupCanvas", canvas);
  lb::RectOf(*popupCanvas).Stretch();
  auto* pc = popupCanvas->AddComponent<lb::Canvas>();
  pc->overrideSorting = true;
  pc->sortingOrder = 100;
  popupCanvas->AddComponent<lb::UiRaycaster>();
  PopupCanvasBuilder::Build(*popupCanvas, *managers);
  SettingsBuilder::Build(*popupCanvas);
}

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    lb::Links::ClearOpened();
    lb::Links::SetLauncher({});
    driver = std::make_unique<lb::Driver>();
    GamePrefs::UseFolder(driver->DataDir());
    driver->Scenes().Register(kScene, "services", &BuildScene);
    driver->Boot(kScene);
  }
  void TearDown() override {
    driver.reset();
    lb::Links::ClearOpened();
  }

  // A new launch over the same data folder: what was not flushed is lost.
  void Restart() {
    GamePrefs::Close();
    GamePrefs::UseFolder(driver->DataDir());
    driver->Scenes().LoadNow(kScene);
    driver->Step();
  }

  lb::Engine& engine() { return driver->GetEngine(); }
  lb::Analytics& analytics() { return engine().Service<lb::Analytics>(); }
  lb::RewardedVideo& video() { return engine().Service<lb::RewardedVideo>(); }
  lb::Review& review() { return engine().Service<lb::Review>(); }

  std::unique_ptr<lb::Driver> driver;
};

// The parameters of an event as (name, value) pairs, for comparison.
inline std::vector<std::pair<std::string, lb::AnalyticsValue>> ParamsOf(const lb::AnalyticsEvent& e) {
  std::vector<std::pair<std::string, lb::AnalyticsValue>> out;
  for (const auto& p : e.params) out.emplace_back(p.name, p.value);
  return out;
}

}  // namespace services_test
