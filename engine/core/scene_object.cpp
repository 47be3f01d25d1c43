/*
 * Keeps the tree of scene objects: who owns whom, which subtrees are shown, which components sit
 * on an object and where it stands in the world. An object is owned by a unique_ptr in its
 * parent's child list, or in its scene's root list when it has no parent. SetActive and SetParent
 * drive ShowTree and HideTree, which walk down and ask the engine to activate components or
 * deactivate them directly. World poses are cached per object and checked against one transform
 * counter shared by all objects, so code that changes a transform must bump it.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scratch.h"

namespace lb {

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

SceneObject::~SceneObject() {
  // Children and components are owned here; the engine has already run their
  // hide and destroy steps (DestroyNow) before an object is deleted.
  ClearHandle();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  // A child is made in its parent's scene, even when another scene is active; only a root needs an
  // active scene.
  if (parent) return parent->scene_->CreateObject(std::move(name), parent);
  Scene* scene = Engine::Current().Scenes().Active();
  if (!scene) throw std::logic_error("no active scene to create '" + name + "' in");
  return scene->CreateObject(std::move(name), nullptr);
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  layoutTouched_ = true;
  // Under a hidden parent only the flag changes and no steps run. ShowTree reads the flag when the
  // parent is shown later.
  bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  if (!active && parentActive) HideTree();  // steps see the object as it was
  activeSelf_ = active;
  if (active && parentActive) ShowTree();
}

void SceneObject::ShowTree() {
  if (!activeSelf_) return;
  // Copy: a show step may add components or children.
  ScratchList<Component> comps;
  for (auto& c : components_) comps.push_back(c.get());
  for (size_t i = 0; i < comps.size(); ++i) {
    // Checked before each component, because an earlier show step may have hidden this object or
    // an ancestor; the remaining components and the children are then left alone.
    if (!activeSelf_ || !ActiveInHierarchy()) return;
    Engine::Current().RequestActivate(comps[i]);
  }
  ScratchList<SceneObject> kids;
  for (auto& ch : children_) kids.push_back(ch.get());
  // A step may have moved a child elsewhere, so one with another parent is skipped.
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i]->parent_ == this) kids[i]->ShowTree();
}

void SceneObject::HideTree() {
  // A child that is off by its own flag was hidden earlier, with all below it, so its steps do not
  // run twice.
  if (!activeSelf_) return;
  ScratchList<Component> comps;
  for (auto& c : components_) comps.push_back(c.get());
  for (size_t i = 0; i < comps.size(); ++i) comps[i]->Deactivate();
  ScratchList<SceneObject> kids;
  for (auto& ch : children_) kids.push_back(ch.get());
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i]->parent_ == this) kids[i]->HideTree();
}

void SceneObject::MarkTreeMoved() {
  // The climb can stop at the first marked object, since its ancestors are marked already.
  for (SceneObject* o = this; o && !o->treeMoved_; o = o->parent_) o->treeMoved_ = true;
}

void SceneObject::ClearTreeMoved() {
  if (!treeMoved_) return;  // nothing below is set either
  treeMoved_ = false;
  for (auto& ch : children_) ch->ClearTreeMoved();
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  // A bit survives only if every component has it: 0xff & 0x03 & 0x01 leaves 0x01.
  contactDeafness_ &= raw->noContacts_;
  if (raw->UiRoleOf() == Component::kUiRect && !rect_) rect_ = raw;
  layoutTouched_ = true;
  MarkTreeMoved();
  BumpHierarchyVersion();
  Engine::Current().RegisterComponent(raw);
  if (ActiveInHierarchy()) Engine::Current().RequestActivate(raw);
}

void SceneObject::SumContactDeafness() {
  // Summed again from the start, because a bit cleared by the component that left cannot be
  // recovered from the old mask.
  uint8_t deaf = 0xff;
  for (const auto& c : components_) deaf &= c->noContacts_;
  contactDeafness_ = deaf;
}

void SceneObject::Remove(Component* c) {
  // The erase destroys the component, so from here on c serves only as an address to compare.
  components_.erase(std::remove_if(components_.begin(), components_.end(), [c](const auto& p) { return p.get() == c; }),
                    components_.end());
  layoutTouched_ = true;
  SumContactDeafness();
  if (rect_ != c) return;
  rect_ = nullptr;
  for (auto& other : components_)
    if (other->UiRoleOf() == Component::kUiRect) {
      rect_ = other.get();
      break;
    }
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) throw std::logic_error("object '" + name_ + "' is not in its parent");
  // Ownership is taken out before the erase, which would otherwise delete the object. The caller
  // must store the result to keep it alive.
  std::unique_ptr<SceneObject> self = std::move(*it);
  list.erase(it);
  if (parent_) parent_->layoutTouched_ = true;
  layoutTouched_ = true;
  parent_ = nullptr;
  return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Starts at the new parent itself, so parenting an object to itself throws too, and does so
  // before anything has changed.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) throw std::logic_error("cannot parent '" + name_ + "' under its own child");
  // The world values are read while the old parent still applies; after the move they would come
  // out different.
  Vec2 wp = Position();
  float wr = Rotation();
  Vec2 ws = LossyScale();
  bool wasActive = ActiveInHierarchy();
  bool willBeActive = activeSelf_ && (!parent || parent->ActiveInHierarchy());
  // Hide steps run in the old place and show steps in the new one. An object active both before
  // and after gets neither.
  if (wasActive && !willBeActive) HideTree();
  std::unique_ptr<SceneObject> self = DetachFromParent();
  if (parent) {
    parent_ = parent;
    if (parent->scene_ != scene_) SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
    parent->layoutTouched_ = true;
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  BumpHierarchyVersion();
  ++transformEpoch_;  // the world pose hangs on the new parent's
  // Marked afresh so that the new ancestors are marked too.
  treeMoved_ = false;
  MarkTreeMoved();
  if (keepWorld) {
    SetPosition(wp);
    SetRotation(wr);
    Vec2 ps = parent ? parent->LossyScale() : Vec2{1, 1};
    // Divides out the new parent's scale: world 6 under a parent of 2 gives local 3. On an axis
    // where the parent's scale is 0, the world value is stored as it is.
    SetLocalScale(Vec2{ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y});
  }
  if (!wasActive && willBeActive) ShowTree();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  // An empty path gives this object, and "A/" gives A. Among children of the same name the first
  // is followed, with no return to try the others.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name_ == part) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::FindDeep(std::string_view name) const {
  for (auto& ch : children_) {
    if (ch->name_ == name) return ch.get();
    if (SceneObject* f = ch->FindDeep(name)) return f;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int cur = SiblingIndex();
  if (cur < 0) return;
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (cur == index) return;
  auto self = std::move(list[cur]);
  list.erase(list.begin() + cur);
  // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C, and inserting
  // at 2 gives B, C, A.
  list.insert(list.begin() + index, std::move(self));
  if (parent_) parent_->layoutTouched_ = true;
}

// Relies on the clamp in SetSiblingIndex to bring the large number down to the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

// An object's world position, rotation and scale in one climb to the root,
// with the very operations of Position(), Rotation() and LossyScale() (each
// of those climbing on its own made a deep object's position cost the
// square of its depth).
SceneObject::WorldPose SceneObject::PoseUnder(const WorldPose& p) const {
  // Scale first, then turn, then shift: local (3, 1) under a parent at (10, 0) with scale 2 and no
  // rotation lands at (16, 2).
  return {p.position + (localPosition_ * p.scale).Rotated(p.rotation), p.rotation + localRotation_,
          p.scale * localScale_};
}

SceneObject::WorldPose SceneObject::Pose() const {
  // The counter starts at 1 and poseAt_ at 0, so a new object never takes its blank pose as valid.
  // A miss fills the ancestors' caches as well, and siblings asked next stop at the parent.
  if (poseAt_ == transformEpoch_) return pose_;
  pose_ = parent_ ? PoseUnder(parent_->Pose()) : WorldPose{localPosition_, localRotation_, localScale_};
  poseAt_ = transformEpoch_;
  return pose_;
}

namespace {
SceneObject::WorldPose PoseOf(const SceneObject& o) { return o.Pose(); }
}  // namespace

Vec2 SceneObject::Position() const { return PoseOf(*this).position; }

void SceneObject::SetPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

// The pose's rotation and scale are these sums and products, climbing.
float SceneObject::Rotation() const { return Pose().rotation; }

void SceneObject::SetRotation(float degrees) {
  // Rotations add up along the tree, so 90 degrees under a parent at 30 is stored as 60.
  localRotation_ = parent_ ? degrees - parent_->Rotation() : degrees;
  ++transformEpoch_;
}

Vec2 SceneObject::LossyScale() const { return Pose().scale; }

Vec2 SceneObject::TransformPoint(Vec2 local) const {
  WorldPose p = PoseOf(*this);
  return p.position + (local * p.scale).Rotated(p.rotation);
}

Vec2 SceneObject::InverseTransformPoint(Vec2 world) const {
  WorldPose p = PoseOf(*this);
  // Undoes TransformPoint in reverse order: shift, turn, then scale. An axis with scale 0 cannot
  // be undone and gives 0.
  Vec2 d = (world - p.position).Rotated(-p.rotation);
  Vec2 s = p.scale;
  return {s.x != 0 ? d.x / s.x : 0.0f, s.y != 0 ? d.y / s.y : 0.0f};
}

void Destroy(SceneObject* object) {
  if (object && !object->IsDestroying()) Engine::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
  if (component) Engine::Current().QueueDestroy(component);
}

}  // namespace lb
