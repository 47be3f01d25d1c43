/*
 * Turns a data file into a BackgroundSO keyed by folder and file name, with Register handing Load
 * to the asset service that Find later queries.
 */
#include "game/battle/level/background_so.h"

#include <filesystem>

#include "engine/core/engine.h"

BackgroundSO BackgroundSO::Load(const lb::DataNode& root) {
  BackgroundSO b;
  // Only the file's stem counts: meadow.json gets the key level/backgrounds/meadow.
  b.key = std::string(kFolder) + "/" + std::filesystem::path(root.File()).stem().string();
  for (const lb::DataNode& n : root.Array("backgroundImgs", 1)) b.backgroundImgs.push_back(n.AsString());
  if (auto effs = root.Optional("effs"))
    for (const lb::DataNode& n : effs->AsArray()) b.effs.push_back(n.AsString());
  if (auto subs = root.Optional("subImgs")) {
    for (const lb::DataNode& n : subs->AsArray()) {
      // The next line reads pos[0] and pos[1] unchecked and relies on the 2, 2 bounds passed here.
      std::vector<lb::DataNode> pos = n.Array("pos", 2, 2);
      b.subImgs.push_back({n.String("img"), {pos[0].AsFloat(), pos[1].AsFloat()}});
    }
  }
  return b;
}

void BackgroundSO::Register(lb::Assets& assets) {
  assets.RegisterFolder<BackgroundSO>("BackgroundSO", kFolder, &BackgroundSO::Load);
}

// No engine or no asset service gives the same empty pointer as an unknown key.
std::shared_ptr<const BackgroundSO> BackgroundSO::Find(const std::string& key) {
  lb::Engine* engine = lb::Engine::TryCurrent();
  lb::Assets* assets = engine ? engine->TryService<lb::Assets>() : nullptr;
  return assets ? assets->Find<BackgroundSO>(key) : nullptr;
}
