/*
 * Turns the saved artifact lines into one running total per kind and keeps both in step as
 * artifacts are bought and levelled. OnCreate loads the kinds and gives the formulas their
 * readers; OnStart builds the cards and sums the saved lines. AddAtifact and UpgradeArtifact then
 * change the save record and pass each amount through IncreaseRuntimeValAArtifact. Room and growth
 * are judged against the total, so it must be rebuilt before either is called.
 */
#include "game/heroes/artifacts/artifact_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/formulas.h"
#include "game/core/balance/math_extensions.h"
#include "game/core/game_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/goals/archiment_manager.h"
#include "game/goals/quest_manager.h"
#include "game/heroes/artifacts/artifact_cinematic.h"
#include "game/heroes/artifacts/artifact_tab.h"

void ArtifactManager::OnCreate() {
  Singleton<ArtifactManager>::OnCreate();
  if (databaseArtifact.empty())
    if (auto db = ArtifactDatabase::Find()) databaseArtifact = db->artifacts;
  artifactCanUpgradeList.clear();
  for (int i = 0; i < static_cast<int>(databaseArtifact.size()); ++i) artifactCanUpgradeList.push_back(i);
  // The reader can outlive this manager, so it holds a Ref and falls back to an empty static
  // record, which keeps the returned reference valid.
  lb::Ref<ArtifactManager> self(this);
  auto& readers = FormulaSources::Install();
  readers.artifactRuntimeData = [self]() -> const ArtifactStruct& {
    static const ArtifactStruct none;
    const ArtifactManager* m = self.TryGet();
    return m ? m->runtimeData : none;
  };
  readers.artifactTime = [] { return RuntimeStorage::persistantArtifactData().GetArtifactTime(); };
}

void ArtifactManager::OnStart() {
  if (ArtifactUITabControl* tab = artifactUITab.TryGet()) tab->SetupFromStorage();
  CalculateRuntimeDataTotal();
}

void ArtifactManager::OnDestroy() {
  auto& readers = FormulaSources::Install();
  readers.artifactRuntimeData = nullptr;
  readers.artifactTime = nullptr;
  Singleton<ArtifactManager>::OnDestroy();
}

int ArtifactManager::GetArtifactTime() const { return RuntimeStorage::persistantArtifactData().GetArtifactTime(); }

void ArtifactManager::CalculateRuntimeDataTotal() {
  // Starting from a fresh record makes a repeated call give the same total instead of adding the
  // lines twice. Lines of one kind add up across artifacts: 0.25 on one and 0.5 on another give
  // 0.75.
  runtimeData = ArtifactStruct{};
  for (const ArtifactDataEntity& artifact : RuntimeStorage::persistantArtifactData().GetData())
    for (const ArtifactDataRuntime& line : artifact.list) IncreaseRuntimeValAArtifact(line.artifactType, line.value);
}

void ArtifactManager::IncreaseRuntimeValAArtifact(ArtifactType type, float value) {
  float* field = runtimeData.Field(type);
  if (!field) return;
  *field += value;
  // The sum is already raised here, so the refreshes work from the new value. A manager that does
  // not exist yet is skipped.
  switch (type) {
    case ArtifactType::HERO_BASE_DAMAGE:
      if (auto heroes = HeroManager::Instance()) heroes->RefeshDamageInfoAllHero();
      break;
    case ArtifactType::HERO_BASE_HP:
      if (auto heroes = HeroManager::Instance()) heroes->RefeshHPInfoAllHero();
      break;
    case ArtifactType::HERO_COST_LEVEL_UP: OptimizeCalculate::ClearCacheCostLevelUphero(); break;
    case ArtifactType::WEAPON_BASE_TAP_DAMAGE:
      if (auto weapon = WeaponManager::Instance()) weapon->RefreshDamage();
      break;
    case ArtifactType::WEAPON_COST_LEVEL_UP:
      // The cached prices go first, so the weapon's refresh cannot pick up one worked out with the
      // old bonus.
      OptimizeCalculate::ClearCacheCostLevelUpWeapon();
      if (auto weapon = WeaponManager::Instance()) weapon->RefreshCostLevelUp();
      break;
    default: break;
  }
}

// ---- Lookups ------------------------------------------------------------------

const ArtifactData* ArtifactManager::GetArtifactDataByType(ArtifactType type) const {
  for (const ArtifactData& d : databaseArtifact)
    if (d.artifactType == type) return &d;
  lb::Log::Error("Can't get artifact data");
  return nullptr;
}

const ArtifactData* ArtifactManager::GetArtifactDataByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(databaseArtifact.size())) {
    lb::Log::Error("Index artifact fail.");
    return nullptr;
  }
  return &databaseArtifact[static_cast<size_t>(index)];
}

int ArtifactManager::GetIndexArtifact(ArtifactType type) const {
  for (size_t i = 0; i < databaseArtifact.size(); ++i)
    if (databaseArtifact[i].artifactType == type) return static_cast<int>(i);
  return -1;
}

ArtifactType ArtifactManager::GetArtifactTypeByIndex(int index) const {
  const ArtifactData* d = GetArtifactDataByIndex(index);
  return d ? d->artifactType : ArtifactType::HERO_BASE_DAMAGE;
}

// ---- Caps -------------------------------------------------------------------------

bool ArtifactManager::CheckMaxValueArtifactWhenUpgrade(const ArtifactData& data) const {
  // Landing exactly on the cap is allowed: with a gain of 0.25 and a cap of 0.5, a sum of 0.25 may
  // grow to 0.5, but a sum of 0.5 may not grow.
  return runtimeData.GetRuntimeValAAtifact(data.artifactType) + data.upgradeInfo > data.maxInfo;
}

bool ArtifactManager::CheckMaxValueArtifactWhenUpgrade(ArtifactType type) const {
  const ArtifactData* d = GetArtifactDataByType(type);
  return d ? CheckMaxValueArtifactWhenUpgrade(*d) : true;
}

bool ArtifactManager::CheckMaxInfoArtifact(const ArtifactData& data) const {
  // Room means more than ten gains left below the cap. With a gain of 1 and a cap of 12, a sum of
  // 1 gives 11 and has room; a sum of 2 gives 12 and is full. The starting value of the new line
  // is not part of the test.
  return runtimeData.GetRuntimeValAAtifact(data.artifactType) + 10 * data.upgradeInfo >= data.maxInfo;
}

// This overload has no ten-gain margin: a known kind is full once the sum itself reaches the cap,
// so the two can disagree. An unknown kind counts as full.
bool ArtifactManager::CheckMaxInfoArtifact(ArtifactType type) const {
  const ArtifactData* d = GetArtifactDataByType(type);
  return d ? runtimeData.GetRuntimeValAAtifact(type) >= d->maxInfo : true;
}

void ArtifactManager::IncreaseInfoArtifactWhenUpgrade(ArtifactType type, ArtifactDataEntity& artifact) {
  const ArtifactData* d = GetArtifactDataByType(type);
  if (!d) return;
  // The same gain goes to the total and to the artifact, which keeps the sum in step with the
  // saved lines. The cap is not tested here; UpgradeArtifact does that first.
  IncreaseRuntimeValAArtifact(type, d->upgradeInfo);
  artifact.UpgradeAArtifact(type, d->upgradeInfo);
}

// ---- Buying and levelling -----------------------------------------------------

bool ArtifactManager::HasRoomForNewArtifact() const {
  return std::any_of(databaseArtifact.begin(), databaseArtifact.end(),
                     [this](const ArtifactData& d) { return !CheckMaxInfoArtifact(d); });
}

ArtifactDataEntity* ArtifactManager::AddAtifact() {
  const int n = static_cast<int>(databaseArtifact.size());
  if (n == 0) return nullptr;
  // A random start followed by a wrapping walk tests each kind at most once and finds one with
  // room if there is any: with 5 kinds and a start of 3 the order is 3, 4, 0, 1, 2.
  const int start = lb::Random::Range(0, n);
  const ArtifactData* chosen = nullptr;
  for (int k = 0; k < n && !chosen; ++k) {
    const ArtifactData& d = databaseArtifact[static_cast<size_t>((start + k) % n)];
    if (!CheckMaxInfoArtifact(d)) chosen = &d;
  }
  // Every kind is full: the purchase is refused before anything is taken.
  if (!chosen) {
    lb::Log::Error("no artifact kind has room for a new artifact");
    return nullptr;
  }
  const ArtifactDataRuntime line{chosen->artifactType, chosen->baseInfo};
  dataShare.dataRuntime = line;
  // dataShare and later the card keep the address of the stored entity, so the reference into the
  // save record is used from here on, not the temporary.
  ArtifactDataEntity& stored = RuntimeStorage::SavingDataWhenAddArtifact(ArtifactDataEntity({line}, 1));
  dataShare.dataEntity = &stored;
  IncreaseRuntimeValAArtifact(line.artifactType, line.value);
  UpdateUnlockArtifactAchievement();
  return &stored;
}

void ArtifactManager::UpgradeArtifact(ArtifactDataEntity& artifact) {
  // Raised first, so the checks below see the level just reached: going from 9 to 10 adds a line.
  artifact.level += 1;
  // By index: a line added below must not be grown in the same level.
  const size_t lines = artifact.list.size();
  for (size_t i = 0; i < lines; ++i) {
    const ArtifactType type = artifact.list[i].artifactType;
    const ArtifactData* d = GetArtifactDataByType(type);
    // The total is raised line by line, so each cap test already counts the lines grown before it.
    if (d && !CheckMaxValueArtifactWhenUpgrade(*d)) IncreaseInfoArtifactWhenUpgrade(type, artifact);
  }
  // Bought with one line, an artifact thus has five after level 40; level 50 fails the second
  // test.
  if (artifact.level % 10 == 0 && artifact.level < kMaxLevel) {
    PlayCinematic(EffectUIType::UPGRADE);
    const int index = RandomHaveRequire(0, static_cast<int>(databaseArtifact.size()), artifact.list);
    if (const ArtifactData* d = GetArtifactDataByIndex(index)) {
      const ArtifactDataRuntime line{d->artifactType, d->baseInfo};
      artifact.list.push_back(line);
      dataShare.dataRuntime = line;
      IncreaseRuntimeValAArtifact(line.artifactType, line.value);
    }
  }
  dataShare.dataEntity = &artifact;
  RuntimeStorage::SavingDataWhenChangeArtifact();
  if (auto quests = QuestManager::Instance())
    if (!quests->GetDailyQuestStatus(QuestId::UPGRADE_ARTIFACT_1_TIME)) quests->UpdateQuest(QuestId::UPGRADE_ARTIFACT_1_TIME, 1);
  UpdateLevelupArtifactAchievement(artifact);
  UpdateCollectArtifactAchievement(artifact);
}

// Draws up to 100 times among the kinds not yet on the artifact and takes the first with room. If
// that finds none, a scan in database order follows, so bad luck alone cannot miss a kind. When no
// kind qualifies, an error is logged and the index is random.
int ArtifactManager::RandomHaveRequire(int min, int max, const std::vector<ArtifactDataRuntime>& lines) const {
  std::vector<int> reqs;
  for (const ArtifactDataRuntime& line : lines) reqs.push_back(GetIndexArtifact(line.artifactType));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int index = MathExtensions::RandomIntegerHaveReq(min, max, reqs);
    if (index < 0) break;
    const ArtifactData* d = GetArtifactDataByIndex(index);
    if (d && !CheckMaxInfoArtifact(*d)) return index;
  }
  for (int index = 0; index < static_cast<int>(databaseArtifact.size()); ++index)
    if (!HaveArtifactReq(index, reqs) && !CheckMaxInfoArtifact(databaseArtifact[static_cast<size_t>(index)]))
      return index;
  lb::Log::Error("Full artifact error!!!");
  return lb::Random::Range(min, max);
}

bool ArtifactManager::HaveArtifactReq(int index, const std::vector<int>& reqs) {
  return std::find(reqs.begin(), reqs.end(), index) != reqs.end();
}

bool ArtifactManager::HaveArtifactReq(int index, const std::vector<ArtifactDataRuntime>& lines) const {
  const ArtifactData* d = GetArtifactDataByIndex(index);
  if (!d) return false;
  return std::any_of(lines.begin(), lines.end(),
                     [d](const ArtifactDataRuntime& line) { return line.artifactType == d->artifactType; });
}

// ---- The list of kinds that can still grow ------------------------------------------

void ArtifactManager::RefreshArtifactListCanUpgrade(ArtifactType type) {
  if (!CheckMaxValueArtifactWhenUpgrade(type)) return;
  const int index = GetIndexArtifact(type);
  // A kind without data passes the test above with index -1, which is not in the list, so nothing
  // is erased.
  std::erase(artifactCanUpgradeList, index);
}

void ArtifactManager::RefreshAllArtifactCanUpgrade() {
  // Collected first and erased afterwards, because erasing inside the loop would invalidate its
  // iterators.
  std::vector<int> capped;
  for (int index : artifactCanUpgradeList)
    if (const ArtifactData* d = GetArtifactDataByIndex(index); d && CheckMaxValueArtifactWhenUpgrade(*d))
      capped.push_back(index);
  for (int index : capped) std::erase(artifactCanUpgradeList, index);
}

int ArtifactManager::RandomAArtifact() const {
  if (artifactCanUpgradeList.empty()) return -1;
  return lb::Random::Range(0, static_cast<int>(artifactCanUpgradeList.size()));
}

bool ArtifactManager::CanUpgradeArtifact(ArtifactType type) const {
  return HaveArtifactReq(GetIndexArtifact(type), artifactCanUpgradeList);
}

// ---- Achievements -------------------------------------------------------------------

void ArtifactManager::UpdateUnlockArtifactAchievement() {
  auto a = ArchimentManager::Instance();
  if (!a || a->IsAllTierFinished(ArchimentType::ARTIFACT_UNLOCK)) return;
  a->UpdateArchiment(ArchimentType::ARTIFACT_UNLOCK, ArchimentLevel::all, 1);
}

namespace {
// A tier whose status is already set is left alone, so a second artifact reaching the same level
// does not count again.
void ReportTier(ArchimentType type, ArchimentLevel tier) {
  auto a = ArchimentManager::Instance();
  if (a && !a->GetArchimentStatus(type, tier)) a->UpdateArchiment(type, tier, 1);
}
}  // namespace

void ArtifactManager::UpdateLevelupArtifactAchievement(const ArtifactDataEntity& artifact) {
  switch (artifact.level) {
    case 2: ReportTier(ArchimentType::ARTIFACT_LEVEL_UP, ArchimentLevel::first); break;
    case 10: ReportTier(ArchimentType::ARTIFACT_LEVEL_UP, ArchimentLevel::second); break;
    case 30: ReportTier(ArchimentType::ARTIFACT_LEVEL_UP, ArchimentLevel::max); break;
    default: break;
  }
}

void ArtifactManager::UpdateCollectArtifactAchievement(const ArtifactDataEntity& artifact) {
  // Level 30 is a step in both tables, so that one level-up can report to two achievements.
  switch (artifact.level) {
    case 30: ReportTier(ArchimentType::ARTIFACT_COLLECTION, ArchimentLevel::first); break;
    case 40: ReportTier(ArchimentType::ARTIFACT_COLLECTION, ArchimentLevel::second); break;
    case 50: ReportTier(ArchimentType::ARTIFACT_COLLECTION, ArchimentLevel::max); break;
    default: break;
  }
}

void ArtifactManager::PlayCinematic(EffectUIType type) {
  // The mode is set before the state changes, so it is in place when the effect state begins.
  ArtifactEffectCanvasControl::SetAnimArtifactEffectUI(type);
  if (auto gm = GameManager::Instance()) gm->ChangeState(GameState::EFFECT_UI, EffectPopup::ARTIFACT);
}
