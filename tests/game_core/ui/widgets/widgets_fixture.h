#pragma once
// An empty scene with one screen-space canvas ("Canvas", with a raycaster)
// under the headless driver, with the game's preference store in the
// driver's data folder. Widgets are built on the canvas by the tests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/core/prefs/game_prefs.h"
#include "tests/support/game_harness.h"
#include "tools/driver/driver.h"

namespace widgets_test {

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver = std::make_unique<lb::Driver>();
    GamePrefs::UseFolder(driver->DataDir());
    driver->Scenes().Register(0, "widgets", [](lb::Scene& s) {
      lb::SceneObject* o = s.CreateObject("Canvas");
      o->AddComponent<lb::Canvas>();
      o->AddComponent<lb::UiRaycaster>();
    });
    driver->Boot(0);
    canvas = &driver->Get("Canvas");
  }
  void TearDown() override {
    driver.reset();
  }

  // A fixed rect whose centre is at screen point `center` (reference pixels).
  lb::SceneObject* Box(const std::string& name, lb::Vec2 center, lb::Vec2 size, lb::SceneObject* parent = nullptr) {
    lb::SceneObject* o = lb::CreateUiObject(name, parent ? parent : canvas);
    lb::RectOf(*o).Place({0, 1}, {center.x, -center.y}, size);
    return o;
  }
  static void PlaceAt(lb::SceneObject* o, lb::Vec2 center) {
    lb::RectOf(*o).SetAnchors({0, 1}, {0, 1});
    lb::RectOf(*o).SetAnchoredPosition({center.x, -center.y});
  }
  // Frames of 1/60 s.
  void Frames(int n) { driver->Step(n); }
  void Seconds(float s) { driver->StepSeconds(s); }

  std::unique_ptr<lb::Driver> driver;
  lb::SceneObject* canvas = nullptr;
};

}  // namespace widgets_test
