/*
 * Places canvases over the reference frame or on their camera, converts points between world and
 * screen, and works out what the canvas groups above an object do to it. A canvas registers with
 * the UI system while it is shown, and a root one is placed at once. Questions about nesting are
 * answered by walking up the parents; IsRoot keeps its answer until the hierarchy version changes,
 * and SortingCanvas and the screen conversion lean on it.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui_system.h"

namespace lb {

bool Canvas::IsRoot() const {
  if (rootKnown_ && rootAt_ == SceneObject::HierarchyVersion()) return root_;
  SceneObject* p = Owner().Parent();
  root_ = !p || !p->GetComponentInParent<Canvas>();
  rootAt_ = SceneObject::HierarchyVersion();
  rootKnown_ = true;
  return root_;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (SceneObject* p = Owner().Parent(); p; p = p->Parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

// Climbs from canvas to canvas until one overrides sorting or is a root. The root check ends the
// walk before a null parent could be followed.
const Canvas& Canvas::SortingCanvas() const {
  const Canvas* c = this;
  while (!c->overrideSorting && !c->IsRoot()) c = c->Owner().Parent()->GetComponentInParent<Canvas>();
  return *c;
}

Camera* Canvas::DrawCamera() const {
  if (renderMode != CanvasRenderMode::CameraSpace) return nullptr;
  if (Camera* c = worldCamera.TryGet()) return c;
  return Camera::Main();
}

void Canvas::UpdateRootTransform() {
  SceneObject& o = Owner();
  RectOf(o).DriveByCanvas({Renderer::kReferenceWidth, Renderer::kReferenceHeight});
  Vec2 parentScale = o.Parent() ? o.Parent()->LossyScale() : Vec2{1, 1};
  Vec2 position{Renderer::kReferenceWidth / 2, Renderer::kReferenceHeight / 2};
  float scale = 1;
  if (Camera* cam = DrawCamera()) {
    position = cam->Center();
    scale = 1.0f / cam->PixelsPerUnit();
  }
  // The local scale cancels the parent's, so the canvas ends at the wanted world scale: under a
  // parent scaled by 2, a wanted 0.01 becomes 0.005. A parent scale of zero cannot be divided out
  // and is ignored.
  const Vec2 localScale{parentScale.x != 0 ? scale / parentScale.x : scale,
                        parentScale.y != 0 ? scale / parentScale.y : scale};
  // A canvas at the top of its scene, placed as it already stands, is left
  // alone: setting it would count as a move and line its rects up again.
  if (!o.Parent() && SameBits(o.LocalPosition(), position) && SameBits(o.LocalRotation(), 0.0f) &&
      SameBits(o.LocalScale(), localScale))
    return;
  o.SetPosition(position);
  o.SetRotation(0);
  o.SetLocalScale(localScale);
}

Affine2 Canvas::WorldToScreenMatrix() const {
  const Canvas* root = this;
  if (!IsRoot()) root = const_cast<Canvas*>(this)->RootCanvas();
  const SceneObject& o = root->Owner();
  Affine2 world = Affine2::FromTRS(o.Position(), o.Rotation(), o.LossyScale());
  Affine2 toScreen;
  // The root object's position lands on the middle of the frame and y turns downwards: in a 1080 x
  // 1920 frame the root's local point (-540, 960) becomes (0, 0), the top left.
  toScreen.d = -1;
  toScreen.tx = Renderer::kReferenceWidth / 2;
  toScreen.ty = Renderer::kReferenceHeight / 2;
  return toScreen * world.Inverse();
}

Vec2 Canvas::WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }
Vec2 Canvas::ScreenToWorld(Vec2 screen) const { return WorldToScreenMatrix().Inverse().Apply(screen); }

void Canvas::OnCreate() {
  if (!Owner().GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

void Canvas::OnShow() {
  UiSystem::Get().AddCanvas(this);
  if (IsRoot()) UpdateRootTransform();
}

void Canvas::OnHide() {
  if (auto* ui = Engine::Current().TryService<UiSystem>()) ui->RemoveCanvas(this);
}

// These run for every selectable each frame: the groups are read in place.
float CanvasGroup::AlphaFor(const SceneObject& object) {
  // Nested groups multiply: 0.5 under 0.5 leaves 0.25. A disabled group changes nothing.
  float a = 1;
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && g->IsActiveAndEnabled()) a *= g->alpha;
  return a;
}

bool CanvasGroup::InteractableFor(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && g->IsActiveAndEnabled() && !g->interactable)
        return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsFor(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && g->IsActiveAndEnabled() && !g->blocksRaycasts)
        return false;
  return true;
}

}  // namespace lb
