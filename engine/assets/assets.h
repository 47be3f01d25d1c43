#pragma once
// Data assets and loading by asset reference.
//
// Data assets are JSON files under assets/data. The game registers each
// asset type with the file (or folder of files) it lives in and a loader
// that reads and checks it through DataNode; LoadAll reads every one at
// start and throws a DataError listing every problem, so the game does not
// start on bad data. An asset's key is its path below the data folder
// without ".json" ("balance", "packs/forest"). Object templates are
// registered by name and referenced the same way.
//
// Loading by reference is asynchronous: the callback runs on the main
// thread on a later frame, or at once when the asset was loaded before; a
// reference that names nothing of its type gives an empty result and an
// error line in the log. A loaded asset stays loaded for the run.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/core/engine.h"
#include "engine/core/template.h"

namespace lb {

template <class T>
struct AssetRef {
  std::string key;
  AssetRef() = default;
  explicit AssetRef(std::string k) : key(std::move(k)) {}
  bool Empty() const { return key.empty(); }
  bool operator==(const AssetRef&) const = default;
};

// Where assets/data is: the root set here, else $LANTERNBRAWL_ASSETS (the
// folder holding data/), else the first assets/data found walking up from
// the executable's folder, else the fallback root (tests give their source
// tree). Throws when none exists.
class AssetPaths {
 public:
  static std::filesystem::path DataDir();
  static void SetRoot(const std::filesystem::path& assetsRoot);
  static void SetFallbackRoot(const std::filesystem::path& assetsRoot);
  static void Reset();
};

class Assets : public EngineService {
 public:
  template <class T>
  using Loader = std::function<T(const DataNode& root)>;

  explicit Assets(Engine& engine);
  ~Assets() override;

  // `file` is relative to the data folder ("balance.json").
  template <class T>
  void RegisterFile(const std::string& typeName, const std::string& file, Loader<T> loader) {
    Register(typeName, typeid(T), file, false, Erase<T>(std::move(loader)));
  }
  // Every *.json directly in `folder` is one asset of the type.
  template <class T>
  void RegisterFolder(const std::string& typeName, const std::string& folder, Loader<T> loader) {
    Register(typeName, typeid(T), folder, true, Erase<T>(std::move(loader)));
  }
  // A file of the data folder that a reader of its own reads, outside the
  // asset types: known, so the start-up check does not warn about it.
  void DeclareReadElsewhere(const std::string& file);
  // Reads and checks every registered asset; nothing is kept unless all
  // are good. Warns about each file nothing reads.
  void LoadAll(const std::filesystem::path& dataDir);
  void LoadAll() { LoadAll(AssetPaths::DataDir()); }

  // Throws std::invalid_argument for an empty or already used name.
  void RegisterTemplate(TemplatePtr templ);

  // Synchronous access to what LoadAll read (and to templates).
  template <class T>
  std::shared_ptr<const T> Find(const std::string& key) const {
    return std::static_pointer_cast<const T>(FindErased(typeid(T), key));
  }
  // As Find, but a missing asset throws std::out_of_range.
  template <class T>
  std::shared_ptr<const T> Get(const std::string& key) const {
    auto p = Find<T>(key);
    if (!p) throw std::out_of_range("no asset '" + key + "' of type " + TypeName(typeid(T)));
    return p;
  }
  template <class T>
  std::vector<std::string> Keys() const {
    return KeysOf(typeid(T));
  }

  template <class T>
  void LoadAsync(const AssetRef<T>& ref, std::type_identity_t<std::function<void(std::shared_ptr<const T>)>> done) {
    LoadErased(typeid(T), ref.key, [done = std::move(done)](std::shared_ptr<const void> p) {
      if (done) done(std::static_pointer_cast<const T>(p));
    });
  }
  // The result when a load of the reference has ended, else empty.
  template <class T>
  std::shared_ptr<const T> Loaded(const AssetRef<T>& ref) const {
    return std::static_pointer_cast<const T>(LoadedErased(typeid(T), ref.key));
  }

 private:
  using ErasedLoader = std::function<std::shared_ptr<const void>(const DataNode&)>;
  using Key = std::pair<std::type_index, std::string>;
  struct Registration {
    std::string typeName;
    std::type_index type;
    std::string path;
    bool folder;
    ErasedLoader load;
  };
  struct Pending {
    int64_t frame;
    std::vector<std::function<void(std::shared_ptr<const void>)>> callbacks;
  };

  template <class T>
  static ErasedLoader Erase(Loader<T> loader) {
    return [loader = std::move(loader)](const DataNode& n) -> std::shared_ptr<const void> {
      return std::make_shared<const T>(loader(n));
    };
  }
  void Register(const std::string& typeName, std::type_index type, const std::string& path, bool folder,
                ErasedLoader load);
  std::shared_ptr<const void> FindErased(std::type_index type, const std::string& key) const;
  std::vector<std::string> KeysOf(std::type_index type) const;
  std::string TypeName(std::type_index type) const;
  void LoadErased(std::type_index type, const std::string& key, std::function<void(std::shared_ptr<const void>)> done);
  std::shared_ptr<const void> LoadedErased(std::type_index type, const std::string& key) const;
  void CompleteLoads();

  Engine& engine_;
  Engine::HookId hook_;
  std::vector<Registration> registrations_;
  std::vector<std::filesystem::path> readElsewhere_;
  std::map<Key, std::shared_ptr<const void>> assets_;
  std::map<Key, bool> resident_;
  std::vector<std::pair<Key, Pending>> pending_;  // in request order
};

}  // namespace lb
