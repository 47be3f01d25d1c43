#pragma once
// Scenes by build index. Loads happen at a frame boundary; a single load
// destroys every loaded scene but the objects that survive loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace lb {

class Scene {
 public:
  int BuildIndex() const { return buildIndex_; }
  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }

  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  // "Root/Child/Grandchild".
  SceneObject* Find(std::string_view path) const;

  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& r : roots_) {
      auto part = r->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }

 private:
  friend class SceneManager;
  friend class SceneObject;
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  int buildIndex_;
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  std::vector<std::function<void()>> completed;
};

enum class LoadMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr int kPersistentIndex = -1;

  SceneManager();
  ~SceneManager();

  void Register(int buildIndex, std::string name, Builder build);
  bool IsRegistered(int buildIndex) const;
  int RegisteredCount() const { return static_cast<int>(registry_.size()); }

  // The switch happens at the next frame boundary.
  std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
  std::shared_ptr<AsyncOperation> UnloadAsync(int buildIndex);
  void ReloadActive();
  // Loads at once (used when booting and by tests).
  Scene& LoadNow(int buildIndex, LoadMode mode = LoadMode::Single);

  Scene* Active() const { return active_; }
  void SetActive(Scene* scene);
  Scene* ByBuildIndex(int buildIndex) const;
  std::vector<Scene*> Loaded() const;
  Scene& Persistent() { return *persistent_; }

  void MoveObjectToScene(SceneObject* root, Scene& scene);
  // Moves a root object into the scene that survives loads.
  void SurviveLoads(SceneObject* root) { MoveObjectToScene(root, *persistent_); }

  // Every object of every loaded scene, in load order.
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (Scene* s : Loaded())
      if (T* t = s->FindComponent<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Scene* s : Loaded()) {
      auto part = s->FindComponents<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }
  // "scene loaded" listeners, called after a scene was built.
  std::vector<std::function<void(Scene&)>> onLoaded;

  // Runs the queued loads and unloads; the frame loop calls it.
  void ProcessPending();
  void UnloadAll();

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    Builder build;
  };
  struct Request {
    enum Kind { Load, Unload } kind;
    int buildIndex;
    LoadMode mode;
    std::shared_ptr<AsyncOperation> op;
  };
  const Entry* Find(int buildIndex) const;
  Scene& DoLoad(const Entry& e, LoadMode mode);
  void DoUnload(Scene* scene);
  static void Finish(AsyncOperation& op);

  std::vector<Entry> registry_;
  std::vector<Request> pending_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
};

}  // namespace lb
