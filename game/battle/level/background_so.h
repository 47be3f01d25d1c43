#pragma once
// One battlefield backdrop as data: the picture of each backdrop layer, the
// effect objects shown over it and a few extra pictures placed on it. Packs
// name the backdrops they may show by key ("level/backgrounds/meadow").
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

struct SubImageBackground {
  std::string img;  // sprite name
  lb::Vec2 pos;     // anchored position on the backdrop
};

class BackgroundSO {
 public:
  // The asset's key, filled by the loader.
  std::string key;
  // One sprite name per backdrop layer, back to front.
  std::vector<std::string> backgroundImgs;
  // Registered template names of the effect objects.
  std::vector<std::string> effs;
  std::vector<SubImageBackground> subImgs;

  static constexpr const char* kFolder = "level/backgrounds";

  static BackgroundSO Load(const lb::DataNode& root);
  // Registers the folder of backdrops with the asset service.
  static void Register(lb::Assets& assets);
  // The backdrop of that key among the loaded assets; empty when missing.
  static std::shared_ptr<const BackgroundSO> Find(const std::string& key);
};
