#pragma once
// Canvases, canvas groups, raycasters and rect masks.
//
// A root canvas (one with no canvas above it) covers the reference frame:
// 1080 x 1920 canvas units. A screen-space canvas is drawn over every camera
// and its world space is reference pixels (origin bottom-left, y up). A
// camera-space canvas sits on its camera: its object is placed at the
// camera's centre and scaled to the camera's view, so a rect's world
// position is a world position of that camera (the UI camera shares the
// battle camera's view).
//
// Draw and hit order are global: camera-space canvases in their camera's
// pass (under the overlay), screen-space canvases over all cameras; inside
// each, by sorting order, then hierarchy. A nested canvas draws as part of
// its parent canvas unless it overrides sorting.
#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace lb {

enum class CanvasRenderMode { ScreenSpace, CameraSpace };

class Canvas : public Component {
 public:
  Canvas() { uiDrawRole_ = kUiCanvas; }
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
  // CameraSpace: the camera the canvas sits on (empty: Camera::Main()).
  Ref<Camera> worldCamera;
  SortingLayer sortingLayer = SortingLayer::UI;
  int sortingOrder = 0;
  // Nested canvases only: sort by their own order instead of the parent's.
  bool overrideSorting = false;

  bool IsRoot() const;
  Canvas* RootCanvas();
  // The canvas whose sorting applies to this one's content.
  const Canvas& SortingCanvas() const;
  // The camera a camera-space root draws with (null for screen space).
  Camera* DrawCamera() const;

  // Root canvases: positions the object over the screen or on its camera.
  void UpdateRootTransform();
  // Reference pixels (origin top-left, y down) of a point in world space,
  // and back (only for points in this canvas's plane).
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // World to reference pixels, as an affine map.
  Affine2 WorldToScreenMatrix() const;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // IsRoot's answer, asked for each canvas every frame: it holds until an
  // object is reparented or a component added or destroyed anywhere.
  mutable bool root_ = false;
  mutable bool rootKnown_ = false;
  mutable uint64_t rootAt_ = 0;
};

// Multiplies the alpha of everything below it and gates input.
class CanvasGroup : public Component {
 public:
  CanvasGroup() { uiDrawRole_ = kUiCanvasGroup; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Product of the enabled groups at and above `object`.
  static float AlphaFor(const SceneObject& object);
  static bool InteractableFor(const SceneObject& object);
  static bool BlocksRaycastsFor(const SceneObject& object);
};

// Lets presses reach the graphics of its canvas. A graphic is hit only when
// the nearest canvas above it that has a raycaster has it enabled; disabling
// every raycaster lets every press through to the world receivers.
class UiRaycaster : public Component {
 public:
  UiRaycaster() { uiDrawRole_ = kUiRaycaster; }
};

// Clips the graphics below it to its rect, for drawing and for hits.
class RectMask : public Component {
 public:
  RectMask() { uiDrawRole_ = kUiRectMask; }
};

}  // namespace lb
