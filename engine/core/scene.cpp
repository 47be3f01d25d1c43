/*
 * Builds, tracks and tears down scenes. The async calls only queue a request; ProcessPending later
 * carries the requests out in order and finishes each one's operation, while LoadNow loads at
 * once. The persistent scene is kept outside the list of loaded scenes, so a Single load leaves
 * its objects alone.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace lb {

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> obj(new SceneObject(std::move(name), this));
  SceneObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    // The parent's scene wins over the one this was called on, so that a child shares its parent's
    // scene.
    raw->scene_ = parent->scene_;
    parent->children_.push_back(std::move(obj));
    parent->TouchLayout();
  } else {
    roots_.push_back(std::move(obj));
  }
  raw->MarkTreeMoved();
  return raw;
}

SceneObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_)
    if (r->Name() == head) {
      if (slash == std::string_view::npos) return r.get();
      // Roots may share a name: if the rest of the path is not under this one, the search goes on
      // with the next.
      if (SceneObject* f = r->Find(path.substr(slash + 1))) return f;
    }
  return nullptr;
}

SceneManager::SceneManager() : persistent_(new Scene(kPersistentIndex, "SurvivesLoads")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
  for (auto& e : registry_)
    if (e.buildIndex == buildIndex) {
      e.name = std::move(name);
      e.build = std::move(build);
      return;
    }
  registry_.push_back({buildIndex, std::move(name), std::move(build)});
}

bool SceneManager::IsRegistered(int buildIndex) const { return Find(buildIndex) != nullptr; }

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
  for (auto& e : registry_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(int buildIndex, LoadMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Find(buildIndex)) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not in the build");
    // Callers get null rather than an operation here, and must check before using it.
    return nullptr;
  }
  pending_.push_back({Request::Load, buildIndex, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({Request::Unload, buildIndex, LoadMode::Single, op});
  return op;
}

void SceneManager::ReloadActive() {
  if (active_) LoadAsync(active_->BuildIndex(), LoadMode::Single);
}

Scene& SceneManager::LoadNow(int buildIndex, LoadMode mode) {
  const Entry* e = Find(buildIndex);
  if (!e) throw std::out_of_range("scene " + std::to_string(buildIndex) + " is not in the build");
  return DoLoad(*e, mode);
}

void SceneManager::Finish(AsyncOperation& op) {
  op.progress = 1.0f;
  op.isDone = true;
  // Taken out before the calls, so that a callback adding to the operation's list does not disturb
  // the loop.
  auto callbacks = std::move(op.completed);
  for (auto& cb : callbacks) Guarded("scene operation callback", "scene manager", [&] { cb(); });
}

void SceneManager::ProcessPending() {
  // A request queued by a builder, listener or callback lands in the emptied list and waits for
  // the next call.
  auto requests = std::move(pending_);
  pending_.clear();
  for (auto& r : requests) {
    if (r.kind == Request::Load) {
      if (const Entry* e = Find(r.buildIndex)) DoLoad(*e, r.mode);
    } else {
      // A scene that is not loaded gives null, which DoUnload ignores; the operation still
      // finishes.
      DoUnload(ByBuildIndex(r.buildIndex));
    }
    Finish(*r.op);
  }
}

Scene& SceneManager::DoLoad(const Entry& e, LoadMode mode) {
  if (mode == LoadMode::Single) {
    while (!scenes_.empty()) DoUnload(scenes_.back().get());
  }
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(e.buildIndex, e.name)));
  Scene& scene = *scenes_.back();
  // Set before the builder runs, so the builder already sees the new active scene. An additive
  // load takes over only when none is active.
  if (mode == LoadMode::Single || !active_) active_ = &scene;
  {
    // Holds back creation and show steps until the builder is done; unless an outer batch is open,
    // they run at the end of this block, before the listeners.
    ActivationBatch batch;
    Guarded("scene builder", e.name, [&] { e.build(scene); });
  }
  // Walks a copy, since a listener may change the list.
  auto listeners = onLoaded;
  for (auto& l : listeners) Guarded("scene loaded listener", e.name, [&] { l(scene); });
  return scene;
}

void SceneManager::DoUnload(Scene* scene) {
  if (!scene || scene == persistent_.get()) return;
  scene->loaded_ = false;
  // Destroy roots from the last one, like an editor would tear a scene down.
  while (!scene->roots_.empty()) Engine::Current().DestroyNow(scene->roots_.back().get());
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == scene; });
  // Keeps the scene alive until the function returns, after the list and the active pointer have
  // stopped referring to it.
  std::unique_ptr<Scene> dead = std::move(*it);
  scenes_.erase(it);
  // The earliest loaded of the remaining scenes takes over.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::UnloadAll() {
  while (!scenes_.empty()) DoUnload(scenes_.back().get());
  while (!persistent_->roots_.empty()) Engine::Current().DestroyNow(persistent_->roots_.back().get());
}

void SceneManager::SetActive(Scene* scene) {
  if (scene && scene->IsLoaded()) active_ = scene;
}

Scene* SceneManager::ByBuildIndex(int buildIndex) const {
  for (auto& s : scenes_)
    if (s->BuildIndex() == buildIndex) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::Loaded() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  // Listed last, and only while it holds objects.
  if (!persistent_->roots_.empty()) out.push_back(persistent_.get());
  return out;
}

void SceneManager::MoveObjectToScene(SceneObject* root, Scene& scene) {
  if (!root) return;
  // Scenes own only their roots, so a child must leave its parent first.
  if (root->Parent()) root->SetParent(nullptr, true);
  if (root->GetScene() == &scene) return;
  // Holds ownership between the old scene's list and the new one; dropping it would destroy the
  // tree.
  auto self = root->DetachFromParent();
  root->SetSceneRecursive(&scene);
  scene.roots_.push_back(std::move(self));
}

}  // namespace lb
