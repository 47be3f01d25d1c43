/*
 * Finds the data folder, loads every registered JSON file into one map keyed by type and name, and
 * answers lookups from it. Register and DeclareReadElsewhere have to come before LoadAll, which
 * reads what they list and stores either everything or nothing. LoadErased reads no file: it
 * queues a request that CompleteLoads, hooked into the engine's input phase, answers from the map
 * in a later frame. Only keys completed that way count as resident, so FindErased can return an
 * asset for which LoadedErased still gives null.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace lb {
namespace {

struct PathState {
  std::optional<std::filesystem::path> root;
  std::optional<std::filesystem::path> fallback;
};
// A function-local static is built on first use, so the paths can be set even from another file's
// static initialiser.
PathState& Paths() {
  static PathState s;
  return s;
}

// The error_code overload makes a missing or unreadable path count as no folder instead of
// throwing.
bool IsDir(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

std::optional<std::string> ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

// Drops only the last extension and uses forward slashes: "shop/chests.json" gives "shop/chests",
// "a.b.json" gives "a.b".
std::string KeyOf(const std::filesystem::path& relative) {
  std::filesystem::path p = relative;
  p.replace_extension();
  return p.generic_string();
}

}  // namespace

std::filesystem::path AssetPaths::DataDir() {
  // A root set in code wins and isn't checked for existence, so a wrong one shows up as missing
  // files in LoadAll.
  if (Paths().root) return *Paths().root / "data";
  // An empty variable counts as unset, but one that names a folder without data throws rather than
  // falling through to the next source.
  if (const char* env = std::getenv("LANTERNBRAWL_ASSETS"); env && *env) {
    std::filesystem::path p = std::filesystem::path(env) / "data";
    if (!IsDir(p)) throw std::runtime_error("LANTERNBRAWL_ASSETS has no data folder: " + p.string());
    return p;
  }
  std::error_code ec;
  // This link exists on Linux; where it can't be read, the search goes on with the fallback root.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec)
    for (std::filesystem::path p = exe.parent_path(); !p.empty(); p = p.parent_path()) {
      if (IsDir(p / "assets" / "data")) return p / "assets" / "data";
      // The root folder is its own parent, so without this stop the walk would never end.
      if (p == p.root_path()) break;
    }
  if (Paths().fallback && IsDir(*Paths().fallback / "data")) return *Paths().fallback / "data";
  throw std::runtime_error("cannot find the assets folder; set LANTERNBRAWL_ASSETS");
}

void AssetPaths::SetRoot(const std::filesystem::path& assetsRoot) { Paths().root = assetsRoot; }

void AssetPaths::SetFallbackRoot(const std::filesystem::path& assetsRoot) { Paths().fallback = assetsRoot; }

void AssetPaths::Reset() { Paths() = PathState{}; }

Assets::Assets(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Input, [this] { CompleteLoads(); }, -900);
}

// The hook captures this, so it must be gone before the object is; the engine has to outlive it.
Assets::~Assets() { engine_.RemoveHook(hook_); }

void Assets::Register(const std::string& typeName, std::type_index type, const std::string& path, bool folder,
                      ErasedLoader load) {
  // Paths must be unique, types need not be: one type may be registered under several paths.
  for (const Registration& r : registrations_)
    if (r.path == path) throw std::logic_error("data path '" + path + "' registered twice");
  registrations_.push_back(Registration{typeName, type, path, folder, std::move(load)});
}

void Assets::DeclareReadElsewhere(const std::string& file) {
  // Normalised like the paths in LoadAll, so "./shop//a.json" matches "shop/a.json" and draws no
  // warning about an unread file.
  readElsewhere_.push_back(std::filesystem::path(file).lexically_normal());
}

void Assets::LoadAll(const std::filesystem::path& dataDir) {
  std::vector<DataProblem> problems;
  std::map<Key, std::shared_ptr<const void>> loaded;
  std::set<std::filesystem::path> known(readElsewhere_.begin(), readElsewhere_.end());
  // Notes problems instead of throwing, so one run reports the faults of all files together.
  auto loadFile = [&](const Registration& r, const std::filesystem::path& relative) {
    std::string name = relative.generic_string();
    known.insert(relative.lexically_normal());
    std::optional<std::string> text = ReadText(dataDir / relative);
    if (!text) {
      problems.push_back({name, "", "file missing or unreadable"});
      return;
    }
    Json json;
    try {
      json = Json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
      problems.push_back({name, "", std::string("invalid JSON: ") + e.what()});
      return;
    }
    try {
      // Kept in a local map until every file has passed.
      loaded[Key(r.type, KeyOf(relative))] = r.load(DataNode(json, name));
    } catch (const DataError& e) {
      // A DataError brings its own list of problems, which is kept entry by entry; the general
      // handler below would flatten it into one message.
      problems.insert(problems.end(), e.Problems().begin(), e.Problems().end());
    } catch (const std::exception& e) {
      problems.push_back({name, "", e.what()});
    }
  };
  for (const Registration& r : registrations_) {
    if (!r.folder) {
      loadFile(r, r.path);
      continue;
    }
    if (!IsDir(dataDir / r.path)) {
      problems.push_back({r.path, "", "folder missing"});
      continue;
    }
    std::vector<std::filesystem::path> files;
    // Doesn't descend: for a folder "shop", "shop/a.json" is loaded but "shop/old/a.json" is not,
    // and gets the warning below unless something else declares it.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / r.path))
      if (entry.is_regular_file() && entry.path().extension() == ".json")
        files.push_back(std::filesystem::path(r.path) / entry.path().filename());
    // Directory order is unspecified; sorting keeps the order of loading and of reported problems
    // the same everywhere.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) loadFile(r, f);
  }
  // Thrown before assets_ is touched, so a failed load leaves the earlier assets as they were.
  if (!problems.empty()) throw DataError(std::move(problems));
  // A file nothing reads is most likely a misspelt name.
  if (IsDir(dataDir))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
      if (entry.is_regular_file() && entry.path().extension() == ".json" &&
          !known.count(std::filesystem::relative(entry.path(), dataDir).lexically_normal()))
        Log::Warning("data file not read by any asset type: " + entry.path().string());
  // Loading again replaces assets with the same key and leaves the others; holders of an old
  // pointer keep the old object.
  for (auto& [k, v] : loaded) assets_[k] = std::move(v);
}

void Assets::RegisterTemplate(TemplatePtr templ) {
  if (!templ || templ->Name().empty()) throw std::invalid_argument("a template needs a name");
  // Templates share the map with file assets, told apart by the type in the key.
  Key key(typeid(Template), templ->Name());
  if (assets_.count(key)) throw std::invalid_argument("template '" + templ->Name() + "' registered twice");
  assets_[key] = std::move(templ);
}

std::shared_ptr<const void> Assets::FindErased(std::type_index type, const std::string& key) const {
  auto it = assets_.find(Key(type, key));
  return it == assets_.end() ? nullptr : it->second;
}

std::vector<std::string> Assets::KeysOf(std::type_index type) const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : assets_)
    if (k.first == type) keys.push_back(k.second);
  return keys;
}

std::string Assets::TypeName(std::type_index type) const {
  if (type == std::type_index(typeid(Template))) return "template";
  for (const Registration& r : registrations_)
    if (r.type == type) return r.typeName;
  return type.name();
}

void Assets::LoadErased(std::type_index type, const std::string& key,
                        std::function<void(std::shared_ptr<const void>)> done) {
  Key k(type, key);
  // A resident asset is delivered before this call returns, so callers must be ready for the
  // callback to run at once.
  if (resident_.count(k)) {
    std::shared_ptr<const void> p = FindErased(type, key);
    Guarded("load callback", key, [&] { done(p); });
    return;
  }
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == k; });
  // Later requests for a waiting key join its entry and keep the first request's frame.
  if (it == pending_.end()) it = pending_.insert(pending_.end(), {k, Pending{Time::FrameCount(), {}}});
  it->second.callbacks.push_back(std::move(done));
}

std::shared_ptr<const void> Assets::LoadedErased(std::type_index type, const std::string& key) const {
  return resident_.count(Key(type, key)) ? FindErased(type, key) : nullptr;
}

void Assets::CompleteLoads() {
  int64_t now = Time::FrameCount();
  std::vector<std::pair<Key, Pending>> due;
  std::vector<std::pair<Key, Pending>> later;
  // A request made in frame 10 is due from frame 11 on, even if it came before this hook ran in
  // frame 10.
  for (auto& entry : pending_) (entry.second.frame < now ? due : later).push_back(std::move(entry));
  // Put back before any callback runs, since a callback may queue new loads; those go to pending_
  // while the loop walks the local due list.
  pending_ = std::move(later);
  for (auto& [key, pending] : due) {
    std::shared_ptr<const void> p = FindErased(key.first, key.second);
    // Marked before the callbacks, so one that asks for the same key again is served at once. A
    // missing asset stays unmarked, its callbacks get null, and a later request looks it up
    // afresh.
    if (p) resident_[key] = true;
    else Log::Error("asset '" + key.second + "' of type " + TypeName(key.first) + " could not be loaded: not found");
    for (auto& cb : pending.callbacks) Guarded("load callback", key.second, [&] { cb(p); });
  }
}

}  // namespace lb
