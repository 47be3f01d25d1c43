/*
 * Plays a small menu scene through lb::Driver: pressing objects by path, stepping time, going back
 * and reading the log. BuildMenu makes the scene, and its buttons all report to one Clicks
 * component, which shows whether a press arrived. Refused presses throw DriverError with an exact
 * text, so changing names or positions in BuildMenu also changes the expected messages.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_id.h"
#include "engine/platform/local_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "tools/driver/driver.h"

using namespace lb;

namespace {

// One instance on the Canvas root counts for all four buttons, so a test sees the total and not
// which button was hit.
struct Clicks : Component {
  int n = 0;
  void Hit() { ++n; }
};

// Canvas > BottomBar > ButtonHero (with a Label), ButtonShop, ButtonLocked,
// ButtonHidden; Popup (a later canvas) covers ButtonShop.
void BuildMenu(Scene& scene) {
  SceneObject* root = scene.CreateObject("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<UiRaycaster>();
  SceneObject* bar = CreateUiObject("BottomBar", root);
  RectOf(*bar).Stretch({0, 0}, {1, 0}, 0, 0, 0, -180);
  auto* clicks = root->AddComponent<Clicks>();
  // The buttons are placed at x = 108, 324, 540 and 756; a width of 200 and a step of 216 leave 16
  // between neighbours. The Backdrop below repeats the 324 of ButtonShop.
  float x = 108;
  for (const char* name : {"ButtonHero", "ButtonShop", "ButtonLocked", "ButtonHidden"}) {
    SceneObject* b = CreateUiObject(name, bar);
    RectOf(*b).Place({0, 0.5f}, {x, 0}, {200, 160});
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick.AddListener(clicks, &Clicks::Hit);
    x += 216;
  }
  SceneObject* label = CreateUiObject("Label", bar->Find("ButtonHero"));
  RectOf(*label).Stretch();
  label->AddComponent<Image>();
  // Two different refusals: ButtonLocked is active but not interactable, while ButtonHidden is not
  // active at all.
  bar->Find("ButtonLocked")->GetComponent<Button>()->interactable = false;
  bar->Find("ButtonHidden")->SetActive(false);

  SceneObject* popupRoot = scene.CreateObject("Popup");
  auto* pc = popupRoot->AddComponent<Canvas>();
  // The higher order puts the popup in front, so the Backdrop takes the presses where it overlaps
  // ButtonShop.
  pc->sortingOrder = 10;
  popupRoot->AddComponent<UiRaycaster>();
  SceneObject* cover = CreateUiObject("Backdrop", popupRoot);
  RectOf(*cover).Place({0, 0}, {324, 90}, {200, 160});  // over ButtonShop
  cover->AddComponent<Image>();
}

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Boot takes the number a scene was registered under, so Register comes first. Number 7 is not
    // registered, which makes Boot throw in the last test.
    driver.Scenes().Register(0, "menu", BuildMenu);
    driver.Boot(0);
  }
  int Clicked() { return driver.Get<Clicks>("Canvas").n; }
  // Returns the error text, or an empty string when the press went through, so an unexpected
  // success shows up as a mismatch.
  std::string PressError(const char* path) {
    try {
      driver.Press(path);
    } catch (const DriverError& e) {
      return e.what();
    }
    return "";
  }
  Driver driver;
};

}  // namespace

TEST_F(DriverTest, PressByPathClicksOrSaysWhyNot) {
  driver.Press("Canvas/BottomBar/ButtonHero");
  EXPECT_EQ(Clicked(), 1);
  driver.Press("Canvas/BottomBar/ButtonHero/Label");
  EXPECT_EQ(Clicked(), 2) << "a child's press reaches its button";

  struct Case {
    const char* path;
    const char* error;
  } cases[] = {
      {"Canvas/BottomBar/ButtonMissing", "no object at 'Canvas/BottomBar/ButtonMissing'"},
      {"Canvas/BottomBar/ButtonHidden", "'Canvas/BottomBar/ButtonHidden' is not active"},
      {"Canvas/BottomBar/ButtonLocked", "'Canvas/BottomBar/ButtonLocked' is not interactable"},
      {"Canvas/BottomBar/ButtonShop", "'Canvas/BottomBar/ButtonShop' is covered by 'Popup/Backdrop' at (324, 1830)"},
  };
  for (const Case& c : cases) EXPECT_EQ(PressError(c.path), c.error);
  EXPECT_EQ(Clicked(), 2) << "failed presses press nothing";
  // An object in hand is checked the same way and named by its path.
  driver.Press(driver.Get("Canvas/BottomBar/ButtonHero"));
  EXPECT_EQ(Clicked(), 3);
  try {
    driver.Press(driver.Get("Canvas/BottomBar/ButtonShop"));
    ADD_FAILURE() << "a covered object was pressed";
  } catch (const DriverError& e) {
    EXPECT_EQ(std::string(e.what()), "'Canvas/BottomBar/ButtonShop' is covered by 'Popup/Backdrop' at (324, 1830)");
  }

  // With the popup's raycaster off the button is reachable again.
  driver.Get("Popup").GetComponent<UiRaycaster>()->SetEnabled(false);
  // The Backdrop is still in place; only the raycaster that offered it to presses is off.
  driver.Press("Canvas/BottomBar/ButtonShop");
  EXPECT_EQ(Clicked(), 4);
  // A button whose image takes no presses cannot be pressed by path.
  driver.Get<Image>("Canvas/BottomBar/ButtonShop").raycastTarget = false;
  // The popup's raycaster is still off, so without ButtonShop's own image nothing is left at this
  // point and no covering object is named.
  EXPECT_EQ(PressError("Canvas/BottomBar/ButtonShop"),
            "'Canvas/BottomBar/ButtonShop' takes no press at (324, 1830): nothing there is a raycast target");
  // Inside a non-interactable group.
  driver.Get("Canvas/BottomBar").AddComponent<CanvasGroup>()->interactable = false;
  // A press on Label is passed up to ButtonHero, so the message names both. The group sits on
  // their common ancestor, BottomBar.
  EXPECT_EQ(PressError("Canvas/BottomBar/ButtonHero/Label"),
            "'Canvas/BottomBar/ButtonHero/Label' presses 'Canvas/BottomBar/ButtonHero', which is not interactable");
  // Popup exists but has no Button; asking for a missing component throws too.
  EXPECT_THROW(driver.Get<Button>("Popup"), DriverError);
}

TEST_F(DriverTest, RunsInAFreshDataFolderWithFixedIdentityAndClock) {
  std::filesystem::path dir = driver.DataDir();
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_EQ(DataFolder::Path(), dir);
  EXPECT_EQ(DeviceId::Get(), "driver-device");
  EXPECT_EQ(LocalClock::Now().year, 2024);
  int64_t start = LocalClock::Now().SecondsSince1970();
  driver.StepSeconds(2);
  EXPECT_EQ(LocalClock::Now().SecondsSince1970() - start, 2) << "the clock moves with the frames";
  EXPECT_EQ(driver.GetEngine().Scenes().Active()->Name(), "menu");

  // Two drivers with the same seed draw the same numbers.
  uint32_t first = Random::Game().NextU32();
  // Declared outside the block because the folder is checked after second has been destroyed.
  std::filesystem::path other;
  {
    Driver second;
    other = second.DataDir();
    EXPECT_NE(other, dir);
    EXPECT_EQ(Random::Game().NextU32(), first);
  }
  EXPECT_FALSE(std::filesystem::exists(other)) << "the temporary folder is removed";
}

TEST_F(DriverTest, CapturesLogLinesAndBackPresses) {
  int backs = 0;
  Input::Get().AddBackListener([&] {
    ++backs;
    Log::Warning("back pressed");
  });
  driver.Back();
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(driver.LogContains("back pressed"));
  // Comparing the whole list also shows that the line was captured once and that no other warning
  // came with it.
  EXPECT_EQ(driver.LogLines(LogLevel::Warning), (std::vector<std::string>{"back pressed"}));
  EXPECT_THROW(driver.Boot(7), DriverError);
}
