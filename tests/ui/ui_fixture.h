#pragma once
// A loaded empty scene with one screen-space canvas ("Canvas", with a
// raycaster) and helpers to add rects, images and to press screen points.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace lb::testing_ui {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    engine.Scenes().Register(0, "ui", [](Scene&) {});
    engine.Scenes().LoadNow(0);
    canvas = MakeCanvas("Canvas", 0);
  }

  Canvas* MakeCanvas(const std::string& name, int order, SceneObject* parent = nullptr) {
    SceneObject* o = parent ? CreateUiObject(name, parent) : SceneObject::Create(name);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = order;
    o->AddComponent<UiRaycaster>();
    return c;
  }
  // A fixed rect: centre at screen point `center` (reference pixels) when
  // the parent is a root canvas.
  static SceneObject* Box(const std::string& name, SceneObject* parent, Vec2 center, Vec2 size) {
    SceneObject* o = CreateUiObject(name, parent);
    RectOf(*o).Place({0, 1}, {center.x, -center.y}, size);
    return o;
  }
  static Image* ImageBox(const std::string& name, SceneObject* parent, Vec2 center, Vec2 size) {
    return Box(name, parent, center, size)->AddComponent<Image>();
  }
  void Press(Vec2 p) {
    Input::Get().QueuePointerReference(0, PointerPhase::Down, p);
    engine.RunFrame();
    Input::Get().QueuePointerReference(0, PointerPhase::Up, p);
    engine.RunFrame();
  }
  SceneObject* HitAt(Vec2 p) { return UiSystem::Get().RaycastPointer(p); }

  Engine engine;
  Canvas* canvas = nullptr;
};

}  // namespace lb::testing_ui
