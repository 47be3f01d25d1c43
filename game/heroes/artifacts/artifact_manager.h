#pragma once
// The artifacts: permanent relics bought and levelled with crystals. Each
// owned artifact carries one to five effect lines; the sum of every line of
// every owned artifact, one per kind, is the bonus record `runtimeData`,
// which the formulas and fighters read through FormulaSources::Artifact().
// The record is never saved: it is rebuilt from the artifact save record on
// the manager's first frame and kept in step by every purchase and level-up.
//
// Caps apply to the sum of a kind over all owned artifacts: a line grows
// while sum + upgradeInfo <= maxInfo; a kind is offered for a new line only
// while sum + 10 x upgradeInfo < maxInfo.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/events/singleton.h"
#include "game/core/storage/artifact_data.h"
#include "game/heroes/artifacts/artifact_data.h"

class ArtifactUITabControl;

// Which artifact cinematic plays next.
enum class EffectUIType { UNLOCK = 0, UPGRADE = 1 };

// What the cinematic shows, filled by the manager (the artifact and its new
// line) and by the card (pictures, colours and level) in the frame of the
// switch to the effect camera.
struct DataArtifactShare {
  std::string oldTexture;  // sprite names of the card's picture
  std::string newTexture;
  const ArtifactDataEntity* dataEntity = nullptr;  // into the save record (stable)
  ArtifactDataRuntime dataRuntime;                 // the line just gained
  int level = 0;
  lb::Color oldColor = lb::Color::White();
  lb::Color newColor = lb::Color::White();
};

class ArtifactManager : public Singleton<ArtifactManager> {
 public:
  using ArtifactStruct = ::ArtifactStruct;
  static constexpr int kMaxLevel = 50;

  lb::Ref<ArtifactUITabControl> artifactUITab;
  // The kinds, in the data asset's order (an entry's position is its index).
  std::vector<ArtifactData> databaseArtifact;
  ArtifactStruct runtimeData;
  std::vector<int> artifactCanUpgradeList;
  DataArtifactShare dataShare;

  // Creates, records and saves a new artifact of a kind that has room for
  // it; null, with nothing changed, when no kind has room.
  ArtifactDataEntity* AddAtifact();
  // Whether some kind has room for the line of a new artifact.
  bool HasRoomForNewArtifact() const;
  // One level more; the lines grow unless capped, and at 10, 20, 30 and 40
  // a new line is added with its cinematic. The caller has refused level 50
  // and taken the price.
  void UpgradeArtifact(ArtifactDataEntity& artifact);
  void CalculateRuntimeDataTotal();
  int GetArtifactTime() const;

  const ArtifactData* GetArtifactDataByType(ArtifactType type) const;
  const ArtifactData* GetArtifactDataByIndex(int index) const;
  int GetIndexArtifact(ArtifactType type) const;
  ArtifactType GetArtifactTypeByIndex(int index) const;

  bool CheckMaxValueArtifactWhenUpgrade(const ArtifactData& data) const;
  bool CheckMaxValueArtifactWhenUpgrade(ArtifactType type) const;
  bool CheckMaxInfoArtifact(const ArtifactData& data) const;
  bool CheckMaxInfoArtifact(ArtifactType type) const;
  void IncreaseInfoArtifactWhenUpgrade(ArtifactType type, ArtifactDataEntity& artifact);
  // Adds to the record's field of that kind and refreshes what reads it
  // from a cache or a value already worked out (hero damage and HP, the
  // price caches, the tap weapon).
  void IncreaseRuntimeValAArtifact(ArtifactType type, float value);

  int RandomHaveRequire(int min, int max, const std::vector<ArtifactDataRuntime>& lines) const;
  static bool HaveArtifactReq(int index, const std::vector<int>& reqs);
  bool HaveArtifactReq(int index, const std::vector<ArtifactDataRuntime>& lines) const;
  void RefreshArtifactListCanUpgrade(ArtifactType type);
  void RefreshAllArtifactCanUpgrade();
  int RandomAArtifact() const;
  bool CanUpgradeArtifact(ArtifactType type) const;

  void UpdateUnlockArtifactAchievement();
  void UpdateLevelupArtifactAchievement(const ArtifactDataEntity& artifact);
  void UpdateCollectArtifactAchievement(const ArtifactDataEntity& artifact);

  // Sets the cinematic's mode and switches to the effect camera.
  static void PlayCinematic(EffectUIType type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};
