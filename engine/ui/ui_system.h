#pragma once
// The UI's engine service: the shown canvases, the draw and hit order of
// their graphics, the per-frame rect and layout pass, and the text sprites.
// Made by the first canvas shown; it installs itself as the input's UI
// raycaster and submits the UI to the renderer every frame.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace lb {

class Canvas;

class UiSystem : public EngineService, public PointerRaycaster {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  static UiSystem& Get() { return Engine::Current().Service<UiSystem>(); }

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  void AddLayoutController(Component* controller);
  void RemoveLayoutController(Component* controller);

  // Inline sprites of texts: "<sprite=N>" shows entry N of this list (names
  // in the Sprites registry). The game registers its icons here.
  void SetTextSprites(std::vector<std::string> spriteNames) { textSprites_ = std::move(spriteNames); }
  const std::vector<std::string>& TextSprites() const { return textSprites_; }
  // Null for an index out of the list or an unregistered sprite.
  const SpriteDef* TextSprite(int index) const;

  struct Item {
    Graphic* graphic;
    UiDrawContext ctx;
    bool hittable;  // raycast target, raycaster on, no group blocking
  };
  // Every shown graphic of every shown canvas, back to front.
  std::vector<Item> CollectGraphics();
  // The topmost graphic taking a press at a screen point (reference pixels).
  Graphic* RaycastGraphic(Vec2 screen);
  SceneObject* RaycastPointer(Vec2 screen) override;

  // Places the root canvases, lines up every rect and runs the layout
  // groups and fitters. Runs every frame after the late updates; call it to
  // see the effect of a change at once.
  void Refresh();
  void Submit(DrawList& list);
  const LayoutMemo& Layout() const { return layoutMemo_; }

 private:
  Engine& engine_;
  Input& input_;
  Renderer& renderer_;
  Engine::HookId hook_ = 0;
  Renderer::SubmitterId submitter_ = 0;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Component>> layout_;
  std::vector<Component*> controllers_;  // a frame's shown ones, kept to save the allocation
  LayoutMemo layoutMemo_;
  std::vector<std::string> textSprites_;
};

}  // namespace lb
