/*
 * Lays out the canvases after late update, and collects their graphics in drawing order for both
 * drawing and pointer hits. Refresh updates root canvases before it runs the layout controllers.
 * Submit and RaycastGraphic each call CollectGraphics, so hits follow the same order as drawing.
 * Collecting walks every shown root canvas depth first, handing inherited state down, and then
 * sorts by group.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/guard.h"
#include "engine/core/scene.h"
#include "engine/core/scratch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace lb {
namespace {

// Sorts groups field by field in the order declared. Pass comes first, so an overlay group follows
// every camera group whatever their layers.
struct GroupKey {
  int pass;       // 0: a camera's pass, 1: the overlay
  int camera;     // index among the cameras by depth
  int layer;
  int order;
  std::vector<int> root;  // the root canvas's place in the hierarchy
  int sequence;           // nested groups in hierarchy order
  bool operator<(const GroupKey& o) const {
    return std::tie(pass, camera, layer, order, root, sequence) <
           std::tie(o.pass, o.camera, o.layer, o.order, o.root, o.sequence);
  }
};

// Built from the object upwards and then reversed, so comparison starts at the scene. Child 2 of
// root object 1 in scene 0 gives {0, 1, 2}, and a parent sorts before its children because its key
// is a prefix of theirs.
std::vector<int> HierarchyKey(const SceneObject& o) {
  std::vector<int> key;
  for (const SceneObject* p = &o; p; p = p->Parent()) key.push_back(p->SiblingIndex());
  int scene = 0;
  auto loaded = Engine::Current().Scenes().Loaded();
  for (size_t i = 0; i < loaded.size(); ++i)
    if (loaded[i] == o.GetScene()) scene = static_cast<int>(i);
  key.push_back(scene);
  std::reverse(key.begin(), key.end());
  return key;
}

// Bounds of the mapped rect. A rotated mask therefore clips to the upright box around it, not to
// its own edges.
Rect ScreenBounds(const Affine2& m, Rect r) {
  Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (Vec2 p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rects that do not meet give size 0 rather than a negative one: x from 0 to 10 against 20 to 25
  // gives x0 = 20, x1 = 10 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Collector {
  struct Raw {
    UiSystem::Item item;
    int group;
    int sequence;
  };
  std::vector<GroupKey> groups;
  std::vector<Raw> raws;
  Affine2 worldToScreen;
  const Camera* camera = nullptr;
  int sequence = 0;

  // Passed by value down the walk, so what an object changes reaches its own graphics and
  // descendants but not its siblings.
  struct State {
    int group;
    float alpha;
    bool blocks;
    bool raycast;
    bool clipped;
    Rect clip;
  };

  // `pose` is the object's world pose, worked out down the walk.
  void Walk(SceneObject& o, const SceneObject::WorldPose& pose, State st, bool isRoot) {
    // Testing the object's own flag is enough for descendants, since the walk never enters an
    // inactive parent.
    if (!o.ActiveSelf()) return;
    Affine2 local = worldToScreen * Affine2::FromTRS(pose.position, pose.rotation, pose.scale);
    // The kinds the walk reads, told apart by their draw roles (as
    // GetComponent finds the first of a kind), in one pass over the
    // components.
    Canvas* canvas = nullptr;
    bool hasRaycaster = false, raycasterOn = false, graphics = false;
    for (auto& c : o.Components()) {
      switch (c->UiDrawRoleOf()) {
        case Component::kUiCanvas:
          if (!canvas) canvas = static_cast<Canvas*>(c.get());
          break;
        case Component::kUiRaycaster:
          hasRaycaster = true;
          raycasterOn = raycasterOn || c->IsActiveAndEnabled();
          break;
        case Component::kUiGraphic:
          graphics = true;
          break;
        default:
          break;
      }
    }
    if (canvas && canvas->IsActiveAndEnabled()) {
      if (!isRoot && canvas->overrideSorting) {
        // The new group copies its parent's pass, camera and root, so it stays in the same pass.
        // Layer and order are compared before root, so it can still sort above or below other root
        // canvases there.
        GroupKey k = groups[st.group];
        k.layer = static_cast<int>(canvas->sortingLayer);
        k.order = canvas->sortingOrder;
        k.sequence = static_cast<int>(groups.size());
        groups.push_back(k);
        st.group = static_cast<int>(groups.size()) - 1;
      }
      // A canvas with a raycaster of its own decides for everything below it; one without
      // inherits. A root starts with raycast off, so its graphics take no hits unless some canvas
      // on the way down has an active raycaster.
      if (hasRaycaster) st.raycast = raycasterOn;
    }
    // A separate pass, so that groups and masks apply to this object's own graphics whatever the
    // order of its components. Alphas multiply: 0.5 inside 0.5 gives 0.25.
    for (auto& c : o.Components()) {
      const uint8_t role = c->UiDrawRoleOf();
      if ((role != Component::kUiCanvasGroup && role != Component::kUiRectMask) || !c->IsActiveAndEnabled()) continue;
      if (role == Component::kUiCanvasGroup) {
        auto* g = static_cast<CanvasGroup*>(c.get());
        st.alpha *= g->alpha;
        st.blocks = st.blocks && g->blocksRaycasts;
      } else if (auto* rt = o.GetComponent<RectTransform>()) {
        Rect r = ScreenBounds(local, rt->LocalRect());
        st.clip = st.clipped ? Intersect(st.clip, r) : r;
        st.clipped = true;
      }
    }
    if (graphics && o.GetComponent<RectTransform>()) {
      for (auto& c : o.Components()) {
        if (c->UiDrawRoleOf() != Component::kUiGraphic || !c->IsActiveAndEnabled()) continue;
        auto* g = static_cast<Graphic*>(c.get());
        UiSystem::Item item{g, {}, st.raycast && st.blocks && g->raycastTarget};
        item.ctx.localToScreen = local;
        item.ctx.multiply = Color(1, 1, 1, st.alpha);
        item.ctx.camera = camera;
        item.ctx.clipped = st.clipped;
        item.ctx.clip = st.clip;
        // Numbered before the children are walked, so within a group a child draws over its
        // parent.
        raws.push_back({item, st.group, sequence++});
      }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
      SceneObject& child = *o.Child(i);
      if (child.ActiveSelf()) Walk(child, child.PoseUnder(pose), st, false);
    }
  }
};

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : engine_(engine), input_(engine.Service<Input>()), renderer_(engine.Service<Renderer>()) {
  input_.SetUiRaycaster(this);
  // The hook and the submitter both capture this, so the destructor has to remove them.
  hook_ = engine_.AddHook(Phase::AfterLateUpdate, [this] { Refresh(); });
  submitter_ = renderer_.AddSubmitter([this](DrawList& list) { Submit(list); });
}

UiSystem::~UiSystem() {
  // Another raycaster may have been set since; only this one is cleared.
  if (input_.UiRaycaster() == this) input_.SetUiRaycaster(nullptr);
  renderer_.RemoveSubmitter(submitter_);
  engine_.RemoveHook(hook_);
}

void UiSystem::AddCanvas(Canvas* canvas) {
  // A canvas listed twice would have its graphics collected twice.
  for (auto& c : canvases_)
    if (c == canvas) return;
  canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
  // Also sweeps out empty references.
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [canvas](const Ref<Canvas>& c) { return c.IsEmpty() || c == canvas; }),
                  canvases_.end());
}

void UiSystem::AddLayoutController(Component* controller) {
  for (auto& c : layout_)
    if (c == controller) return;
  layout_.emplace_back(controller);
}

void UiSystem::RemoveLayoutController(Component* controller) {
  layout_.erase(std::remove_if(layout_.begin(), layout_.end(),
                               [controller](const Ref<Component>& c) { return c.IsEmpty() || c == controller; }),
                layout_.end());
}

const SpriteDef* UiSystem::TextSprite(int index) const {
  // An index out of range gives null, and text layout then leaves the icon out.
  if (index < 0 || index >= static_cast<int>(textSprites_.size())) return nullptr;
  return Sprites::Find(textSprites_[index]);
}

std::vector<UiSystem::Item> UiSystem::CollectGraphics() {
  Collector col;
  std::vector<Camera*> cameras = renderer_.Cameras();
  for (auto& ref : canvases_) {
    Canvas* canvas = ref.TryGet();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
    // Starts as an overlay key; a canvas with a draw camera is moved to pass 0 below.
    GroupKey key{1, 0, static_cast<int>(canvas->sortingLayer), canvas->sortingOrder, HierarchyKey(canvas->Owner()), 0};
    col.camera = canvas->DrawCamera();
    if (col.camera) {
      auto it = std::find(cameras.begin(), cameras.end(), col.camera);
      if (it == cameras.end()) continue;  // its camera is off: nothing shows
      key.pass = 0;
      key.camera = static_cast<int>(it - cameras.begin());
    } else if (canvas->renderMode == CanvasRenderMode::CameraSpace) {
      // A camera-space canvas without a camera is skipped rather than drawn as an overlay.
      continue;
    }
    key.sequence = static_cast<int>(col.groups.size());
    col.groups.push_back(key);
    col.worldToScreen = canvas->WorldToScreenMatrix();
    Collector::State st{static_cast<int>(col.groups.size()) - 1, 1.0f, true, false, false, {}};
    col.Walk(canvas->Owner(), canvas->Owner().Pose(), st, true);
  }
  // Group numbers only tell the order of creation, so the keys they stand for are compared. Inside
  // one group the walk order decides.
  std::stable_sort(col.raws.begin(), col.raws.end(), [&](const Collector::Raw& a, const Collector::Raw& b) {
    if (a.group != b.group) return col.groups[a.group] < col.groups[b.group];
    return a.sequence < b.sequence;
  });
  std::vector<Item> out;
  out.reserve(col.raws.size());
  for (size_t i = 0; i < col.raws.size(); ++i) {
    Item item = col.raws[i].item;
    const GroupKey& g = col.groups[col.raws[i].group];
    item.ctx.key.layer = static_cast<SortingLayer>(g.layer);
    item.ctx.key.order = g.order;
    // The place in the whole sorted list, so items with equal layer and order can still be told
    // apart in this order.
    item.ctx.key.innerOrder = static_cast<int>(i);
    out.push_back(item);
  }
  return out;
}

Graphic* UiSystem::RaycastGraphic(Vec2 screen) {
  auto items = CollectGraphics();
  // Goes backwards because the last item drawn is on top; the first hit wins.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->hittable) continue;
    if (it->ctx.clipped && !it->ctx.clip.Contains(screen)) continue;
    // The clip is in screen space and is tested first. The graphic is tested in its own space,
    // which accounts for rotation and scale.
    Vec2 local = it->ctx.localToScreen.Inverse().Apply(screen);
    if (it->graphic->HitsLocal(local)) return it->graphic;
  }
  return nullptr;
}

SceneObject* UiSystem::RaycastPointer(Vec2 screen) {
  Graphic* g = RaycastGraphic(screen);
  return g ? &g->Owner() : nullptr;
}

void UiSystem::Refresh() {
  ScratchList<Canvas> roots;
  for (auto& ref : canvases_)
    if (Canvas* c = ref.TryGet(); c && c->IsActiveAndEnabled() && c->IsRoot()) roots.push_back(c);
  for (size_t i = 0; i < roots.size(); ++i) {
    roots[i]->UpdateRootTransform();
    RectOf(*roots[i]).Apply(true);
  }
  controllers_.clear();
  for (auto& ref : layout_)
    if (Component* c = ref.TryGet(); c && c->IsActiveAndEnabled()) controllers_.push_back(c);
  // Runs once the root rects are applied. The sprite count is passed along because registering
  // icons can change text sizes; Text keys its own layout cache on the same count.
  layoutMemo_.Run(controllers_, textSprites_.size());
}

void UiSystem::Submit(DrawList& list) {
  for (Item& item : CollectGraphics()) {
    // Set only here, since collecting for a raycast has no list to draw into.
    item.ctx.list = &list;
    Guarded("draw", item.graphic->Name(), [&] { item.graphic->Draw(item.ctx); });
  }
}

}  // namespace lb
