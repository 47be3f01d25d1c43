#pragma once
// Reaching the data assets from game code: the running engine's loaded
// asset of a key (null when no engine, no asset service or no such asset),
// and a data file read whole into JSON outside the asset service.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "engine/core/engine.h"

namespace lb {

template <class T>
std::shared_ptr<const T> FindLoadedAsset(const std::string& key) {
  Engine* engine = Engine::TryCurrent();
  Assets* assets = engine ? engine->TryService<Assets>() : nullptr;
  return assets ? assets->Find<T>(key) : nullptr;
}

// The key of a data file ("shop/chests.json" -> "shop/chests").
inline std::string AssetKeyOfFile(const std::string& file) {
  const std::string ext = ".json";
  return file.size() >= ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0
             ? file.substr(0, file.size() - ext.size())
             : file;
}

// A JSON data file; an unreadable file fails as bad data naming it.
inline Json ReadDataFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError({{path, "", "cannot read the file"}});
  std::stringstream ss;
  ss << in.rdbuf();
  return JsonParse(ss.str(), path);
}

}  // namespace lb
