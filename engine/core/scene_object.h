#pragma once
// A scene object: name, tag, layer, active flag, parent and children, a 2D
// transform and components. Scenes own their root objects, objects own their
// children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace lb {

class Scene;

class SceneObject final : public Object {
 public:
  // Makes a new object under `parent`, or a root of the active scene.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag = "Untagged";
  int layer = 0;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroying() const { return destroying_; }

  Scene* GetScene() const { return scene_; }
  SceneObject* Parent() const { return parent_; }
  // keepWorld keeps the world position, rotation and scale.
  void SetParent(SceneObject* parent, bool keepWorld = false);
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // A path of child names separated by '/', relative to this object.
  SceneObject* Find(std::string_view path) const;
  // The first descendant with this name, depth first.
  SceneObject* FindDeep(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Path from the scene root, for logs and the test driver.
  std::string Path() const;

  // Transform.
  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    ++transformEpoch_;
    layoutTouched_ = true;
    if (!treeMoved_) MarkTreeMoved();
  }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    ++transformEpoch_;
  }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) {
    localScale_ = s;
    ++transformEpoch_;
  }
  void SetLocalScale(float s) { SetLocalScale(Vec2{s, s}); }
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 LossyScale() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  // World position, rotation and scale at once (the values Position(),
  // Rotation() and LossyScale() give); PoseUnder is a child's from its
  // parent's pose, for walks down a tree.
  struct WorldPose {
    Vec2 position;
    float rotation;
    Vec2 scale;
  };
  // Kept until any object anywhere moves, turns, scales or is reparented:
  // a frame asks for the poses of things that stand still many times.
  WorldPose Pose() const;
  WorldPose PoseUnder(const WorldPose& parentPose) const;

  // Set on an object and all its ancestors when it moves, is reparented or
  // made, or gets a component: the UI lines up only the rects of trees that
  // moved (or whose parent rect changed) since it last did.
  bool TreeMoved() const { return treeMoved_; }
  // Counts reparentings and components added or destroyed anywhere: what a
  // value worked out from parents and their components (a rect's size) may
  // be cached against.
  static uint64_t HierarchyVersion() { return hierarchyVersion_; }
  static void BumpHierarchyVersion() { ++hierarchyVersion_; }
  void MarkTreeMoved();
  // Clears the flag here and below.
  void ClearTreeMoved();

  // Set on this object alone whenever something the UI layout reads of it
  // may have changed: it is shown or hidden, moved, made, reparented or
  // reordered, a child joins or leaves it, a component joins, leaves, shows
  // or hides. A layout pass clears it on the objects it read, and a later
  // frame in which none of them is set (and no layout setting changed) is
  // not laid out again. New objects start set.
  bool LayoutTouched() const { return layoutTouched_; }
  void TouchLayout() { layoutTouched_ = true; }
  void ClearLayoutTouched() { layoutTouched_ = false; }

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(NonVirtualComponent<T>, "component lookups assume Component is not a virtual base");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // The object's rect (the type names itself as ObjectRect) is kept.
    if constexpr (requires { requires std::is_same_v<typename T::ObjectRect, T>; }) return static_cast<T*>(rect_);
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf_)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The kinds of trigger contact (Component::kNoContact* bits) that none of
  // the components takes: kept as they attach, leave or turn out deaf, so
  // that the contact pass asks it without reading every component.
  uint8_t ContactDeafness() const { return contactDeafness_; }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Engine;
  friend class Component;
  SceneObject(std::string name, Scene* scene);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void SumContactDeafness();
  // Takes a destroyed component out of the list.
  void Remove(Component* c);
  std::unique_ptr<SceneObject> DetachFromParent();
  void SetSceneRecursive(Scene* scene);
  void ShowTree();
  void HideTree();

  std::string name_;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Component* rect_ = nullptr;  // the first component that is a UI rect
  uint8_t contactDeafness_ = 0xff;  // none hears anything: there are none
  Vec2 localPosition_{};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  bool activeSelf_ = true;
  bool destroying_ = false;
  // Whenever it is set, so is every ancestor's.
  bool treeMoved_ = false;
  bool layoutTouched_ = true;
  inline static uint64_t hierarchyVersion_ = 0;
  // Counts transform changes anywhere; a cached pose holds while it stands.
  inline static uint64_t transformEpoch_ = 1;
  mutable WorldPose pose_{};
  mutable uint64_t poseAt_ = 0;
};

// Queues the object (with its children) or component for destruction at the
// end of the frame. It works until then.
void Destroy(SceneObject* object);
void Destroy(Component* component);

template <class T>
T* Component::GetComponent() const {
  return Owner().GetComponent<T>();
}

}  // namespace lb
