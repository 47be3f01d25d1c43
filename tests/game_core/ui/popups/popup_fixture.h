#pragma once
// A scene with the popup layer as the main scene has it (a camera-less
// screen canvas with the popup sub-canvas and the managers' object), three
// plain popups of other kinds, and a stand-in bottom panel that keeps the
// back-key stack the way the tab panels do.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/lifecycle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "tools/driver/driver.h"

namespace popups_test {

// Counts its closes and can run something inside its close step.
class TestPopup : public PopupUIComponent {
 public:
  int hides = 0;
  std::function<void()> duringHide;
  void HidePopup() override {
    PopupUIComponent::HidePopup();
    ++hides;
    if (duringHide) duringHide();
  }
};

// The bottom panel's share of the back stack: opening pushes its close (and,
// full screen, the shrink above it); its own button removes its own entries.
struct FakePanel {
  std::vector<std::string>* log = nullptr;
  bool open = false, fullscreen = false;
  Subscription closeEntry{}, shrinkEntry{};

  void Open(EscapeControl& esc, bool full) {
    open = true;
    fullscreen = full;
    closeEntry = esc.PushActionToStack([this] {
      if (!open) return;
      open = false;
      log->push_back("panel closed");
    });
    if (full) {
      shrinkEntry = esc.PushActionToStack([this] {
        fullscreen = false;
        log->push_back("panel shrunk");
      });
    }
  }
  void CloseByButton() {
    open = false;
    shrinkEntry.Reset();
    closeEntry.Reset();
  }
};

inline constexpr int kScene = 0;

class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.Scenes().Register(kScene, "popups", [](lb::Scene& scene) {
      lb::SceneObject* canvasObj = scene.CreateObject("Canvas");
      canvasObj->AddComponent<lb::Canvas>();
      canvasObj->AddComponent<lb::UiRaycaster>();
      lb::SceneObject* popupCanvas = lb::CreateUiObject("PopupCanvas", canvasObj);
      lb::RectOf(*popupCanvas).Stretch();
      auto* c = popupCanvas->AddComponent<lb::Canvas>();
      c->overrideSorting = true;
      c->sortingOrder = 100;
      popupCanvas->AddComponent<lb::UiRaycaster>();
      lb::SceneObject* managers = scene.CreateObject("Managers");
      PopupCanvasBuilder::Build(*popupCanvas, *managers);
      struct Kind {
        const char* name;
        PopupType type;
        bool hideOnBackground;
      };
      for (Kind k : {Kind{"PopupA", PopupType::SETTING_POPUP, true}, Kind{"PopupB", PopupType::CREDIT_POPUP, true},
                     Kind{"PopupC", PopupType::RATE_POPUP, false}}) {
        PopupFrame f = UiKit::Popup(popupCanvas, k.name, {700, 500}, k.name);
        auto* p = f.root->AddComponent<TestPopup>();
        p->popupType = k.type;
        p->hideOnBackground = k.hideOnBackground;
        lb::Ref<TestPopup> ref(p);
        f.close->onClick.AddListener([ref] { ref->TurnoffPopup(); });
      }
    });
    driver.Boot(kScene);
  }

  BackgroundPopup& Bg() { return BackgroundPopup::Instance().Get(); }
  EscapeControl& Esc() { return EscapeControl::Instance().Get(); }
  lb::SceneObject& Obj(const std::string& name) { return driver.Get("Canvas/PopupCanvas/" + name); }
  TestPopup& Popup(const std::string& name) { return driver.Get<TestPopup>("Canvas/PopupCanvas/" + name); }
  lb::SceneObject& Backdrop() { return Obj("BackgroundPopup"); }
  TestPopup& Show(PopupType type) { return *Bg().ShowPopup<TestPopup>(type); }
  void CloseButton(const std::string& name) { driver.Press("Canvas/PopupCanvas/" + name + "/ComonPopup/ButtonClose"); }
  int BackgroundRequests() { return driver.GetEngine().Service<lb::AppLifecycle>().BackgroundRequests(); }
  // The backdrop sits directly below this popup, both at the end.
  void ExpectInFront(const std::string& name) {
    int n = static_cast<int>(Obj(name).Parent()->ChildCount());
    EXPECT_EQ(Obj(name).SiblingIndex(), n - 1) << name;
    EXPECT_EQ(Backdrop().SiblingIndex(), n - 2) << name;
  }

  lb::Driver driver;
};

}  // namespace popups_test
