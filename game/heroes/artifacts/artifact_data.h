#pragma once
// The artifact kinds as data: one entry per effect kind with the value of a
// new line, its gain per level and the cap on the sum of the kind over every
// owned artifact. The list's order is the kinds' index.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "game/core/storage/save_enums.h"

namespace lb {
class Assets;
}

// The five icon groups of the artifact cards.
enum class ArtifactOf : int { HERO = 0, ENEMY = 1, CURRENCY = 2, WEAPON = 3, MERCHANT = 4 };

struct ArtifactData {
  ArtifactType artifactType = ArtifactType::HERO_BASE_DAMAGE;
  std::string infoText;     // the short label on the card
  std::string description;  // not shown
  float baseInfo = 0;       // the value of a new line
  float maxInfo = 0;        // the cap on the kind's sum over all artifacts
  float upgradeInfo = 0;    // a line's gain per level

  ArtifactType GetArtifactType() const { return artifactType; }
  const std::string& GetInfoText() const { return infoText; }
  float GetBaseInfo() const { return baseInfo; }
  float GetMaxInfo() const { return maxInfo; }
  float GetUpgradeInfo() const { return upgradeInfo; }
};

// The artifact data asset ("artifacts/artifacts.json").
class ArtifactDatabase {
 public:
  static constexpr const char* kFile = "artifacts/artifacts.json";
  static constexpr const char* kKey = "artifacts/artifacts";

  std::vector<ArtifactData> artifacts;

  // Checks every entry: a known kind, each kind once, a positive gain and a
  // cap above the value of a new line.
  static ArtifactDatabase Load(const lb::DataNode& root);
  static ArtifactDatabase LoadFile(const std::string& path);
  static void Register(lb::Assets& assets);
  // The registered asset, or null.
  static std::shared_ptr<const ArtifactDatabase> Find();
};
