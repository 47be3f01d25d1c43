/*
 * Runs the stage loop: picks an enemy pack, waits for its backdrop, raises the stage and spawns
 * the wave. NEXT_STAGE_ACTION starts NextWave, which closes the stage just played, loads a new
 * pack at intervals and ends in SpawnWave, where progress is saved. backgroundCurrent is the
 * signal between routines: NextEnemyPack clears it and a finished load sets it, which lets the
 * waiting ones go on. Neighbours are reached through links, and an unbound link is skipped or
 * given a neutral answer.
 */
#include "game/battle/level/level_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/level/background_control.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/coin_system.h"

namespace {
// The stage loop's analytics go through the game's wrapper; a scene without
// one sends nothing.
lb::Ref<AnalyticsServices> Analytics() { return AnalyticsServices::Instance(); }

void SetUserProperty(UserProperty key, int value) {
  if (auto a = Analytics()) a->SetUserProperty(key, value);
}

// Read from storage on first use and then kept in RuntimeStorage. SavingDataProgress writes to
// that same record and does not create one itself.
PersistantLevelData& LevelRecord() {
  if (!RuntimeStorage::persistantLevelData())
    RuntimeStorage::persistantLevelData() = std::make_unique<PersistantLevelData>(
        RuntimeStorage::ReadData<PersistantLevelData>(DataPersistantType::LEVEL_DATA));
  return *RuntimeStorage::persistantLevelData();
}

template <class F, class... Args>
void Tell(const std::function<F>& link, Args&&... args) {
  if (link) link(std::forward<Args>(args)...);
}
}  // namespace

// --- Creation and lifecycle -------------------------------------------------

void LevelManager::OnCreate() {
  Singleton<LevelManager>::OnCreate();
  CheckStartStage();
  PersistantLevelData& record = LevelRecord();
  timeplayed = record.GetTimeplayed();
  stageCurrent = record.GetStage();
  InitPackRandom();

  lb::Ref<LevelManager> self(this);
  FormulaSources::Readers& readers = FormulaSources::Install();
  // The readers can be asked after this component is gone; they then answer stage 1 and no boss
  // wave.
  readers.stageCurrent = [self] { return self ? self->stageCurrent : 1; };
  readers.isBossWave = [self] { return self && self->IsBossWave; };

  nextStageListener_ =
      EventManagerWithParam<bool>::AddListener(GameEvent::NEXT_STAGE_ACTION, {this, &LevelManager::OnNextStageAction});
}

void LevelManager::OnShow() {
  // Routines run only on shown components: the start-up routine begins with
  // the first show, right after creation.
  if (startedAwake_) return;
  startedAwake_ = true;
  StartRoutine(AffterAwake());
}

// A saved stage 12 becomes 11 here and NextWave makes it 12 again; 0 stays 0, so the first wave is
// stage 1.
void LevelManager::OnStart() {
  for (int i = 0; i < StageRules::kEnemyPoints; ++i)
    posEnemyStart[i] = EnemyPos(i) + lb::Vec2{StageRules::kSpawnDistance, 0};
  // Every wave start raises the stage by one, so a saved stage is replayed.
  if (stageCurrent != 0) stageCurrent -= 1;
}

void LevelManager::OnLateUpdate() {
  timeplayed += lb::Time::DeltaTime();
  timeOnStage += lb::Time::DeltaTime();
}

void LevelManager::OnHide() { nextStageListener_.Reset(); }

void LevelManager::OnDestroy() {
  // A duplicate being destroyed must not clear the readers while another instance is live.
  if (Instance().TryGet() == this || !HasInstance()) {
    FormulaSources::Readers& readers = FormulaSources::Install();
    readers.stageCurrent = nullptr;
    readers.isBossWave = nullptr;
  }
  Singleton<LevelManager>::OnDestroy();
}

void LevelManager::OnNextStageAction(const bool& isSendEvent) { StartRoutine(NextWave(isSendEvent)); }

// A stored preference wins; a missing one gets its default, 1 for the start stage and 0 for
// prestige, which is also written to the preferences.
void LevelManager::CheckStartStage() {
  StaticVariable::startStage() = 1;
  if (StaticVariable::HasPlayerPref(StaticVariable::START_STAGE))
    StaticVariable::startStage() = StaticVariable::GetPlayerPref(StaticVariable::START_STAGE);
  else
    StaticVariable::SavePlayerPref(StaticVariable::START_STAGE, 1);
  StaticVariable::prestigeCount() = 0;
  if (StaticVariable::HasPlayerPref(StaticVariable::PRESTIGE_COUNT))
    StaticVariable::prestigeCount() = StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE_COUNT);
  else
    StaticVariable::SavePlayerPref(StaticVariable::PRESTIGE_COUNT, 0);
}

// The pack comes before the first wave because SpawnWave reads enemyWaveCurrent. NextWave gets
// false, as no stage has been won yet and no win may be reported.
lb::Routine LevelManager::AffterAwake() {
  StartRoutine(NextEnemyPack());
  co_await lb::WaitUntil([this] { return IsBackgroundReady(); });
  StartRoutine(NextWave(false));
  Tell(links.stageTextChanged);
  co_await lb::WaitSeconds(0.5f);
  StaticVariable::isSceneAvailble() = true;
}

// --- Packs ------------------------------------------------------------------

void LevelManager::InitPackRandom() {
  packRandomList.clear();
  for (int i = 0; i < static_cast<int>(packs.size()); ++i) packRandomList.push_back(i);
}

// Draws without putting back: with 3 packs a bag might give 2, 0, 1 and is then refilled, so an
// index can repeat only across a refill. Returns -1 when packs is empty.
int LevelManager::RandomNextPack() {
  if (packRandomList.empty()) InitPackRandom();
  if (packRandomList.empty()) return -1;
  int at = lb::Random::Range(0, static_cast<int>(packRandomList.size()));
  int index = packRandomList[at];
  packRandomList.erase(packRandomList.begin() + at);
  if (packRandomList.empty()) InitPackRandom();
  return index;
}

void LevelManager::RandomNewPack() { LoadPackFromBag(static_cast<int>(packs.size())); }

// triesLeft starts at the number of packs and falls by one per failed load, so a run of failures
// ends: 3 packs give at most 3 attempts.
void LevelManager::LoadPackFromBag(int triesLeft) {
  int index = RandomNextPack();
  if (index < 0) {
    lb::Log::Error("LevelManager: no enemy pack to load");
    return;
  }
  const std::string key = packs[index];
  lb::Ref<LevelManager> self(this);
  auto done = [self, key, triesLeft](std::optional<LevelPack> pack) {
    LevelManager* level = self.TryGet();
    if (!level) return;
    if (!pack) {
      level->PackNotLoaded(key, triesLeft);
      return;
    }
    level->enemyWaveCurrent = *pack;
    level->packNameCurrent = pack->packName;
    const auto& bgs = pack->backgrounds;
    if (bgs.size() == 1) level->backgroundCurrent = bgs[0];
    else if (!bgs.empty()) level->backgroundCurrent = bgs[lb::Random::Range(0, static_cast<int>(bgs.size()))];
    else lb::Log::Error("LevelManager: enemy pack has no backdrop");
    // Kept apart from backgroundCurrent, which NextEnemyPack clears, so that PackNotLoaded has a
    // backdrop to fall back on.
    if (level->backgroundCurrent) level->backgroundInUse_ = level->backgroundCurrent;
  };
  try {
    if (links.loadPack) links.loadPack(key, done);
    else done(std::nullopt);
  } catch (const std::exception& e) {
    lb::Log::Error(e.what());
    PackNotLoaded(key, triesLeft);
  }
}

void LevelManager::PackNotLoaded(const std::string& key, int triesLeft) {
  // The loop waits for a backdrop: without one it would wait for ever.
  if (backgroundInUse_) {
    lb::Log::Error("LevelManager: enemy pack '" + key + "' could not be loaded; going on with the pack in use");
    // The failed load did not touch enemyWaveCurrent, so pack and backdrop still match.
    backgroundCurrent = backgroundInUse_;
    return;
  }
  if (triesLeft <= 1) {
    lb::Log::Error("LevelManager: enemy pack '" + key + "' could not be loaded, and no other pack either");
    return;
  }
  lb::Log::Error("LevelManager: enemy pack '" + key + "' could not be loaded; trying the next pack of the bag");
  LoadPackFromBag(triesLeft - 1);
}

lb::Routine LevelManager::NextEnemyPack() {
  // Clear before loading, or the wait below would end on the old backdrop before the new pack
  // arrives.
  backgroundCurrent = nullptr;
  RandomNewPack();
  co_await lb::WaitUntil([this] { return IsBackgroundReady(); });
  if (BackgroundControl* bg = background.TryGet()) bg->NextBackground(backgroundCurrent);
}

// --- Waves ------------------------------------------------------------------

lb::Routine LevelManager::NextWave(bool isSendEvent) {
  // Report before timeOnStage is cleared and the stage raised: the event describes the stage just
  // played, while currentStage is already sent as the next one.
  if (isSendEvent) {
    SendEventPlayOnStage(true);
    lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
    if (auto a = Analytics()) {
      if (wallet)
        a->SendEventInGameCashFlowGold("enemy", Currency::GOLD, wallet->GetRatioGoldEarn().first, TypeUsed::Earn);
      a->SetUserProperty(UserProperty::currentStage, stageCurrent + 1);
      if (wallet) a->SetUserProperty(UserProperty::gold, wallet->GetGold().ToString());
    }
  }
  canNextStage = false;
  timeOnStage = 0;
  IncreaseStage();
  // With N for kNewPackEvery, the pack changes on entering stages N + 1, 2N + 1 and so on. With
  // false no pack is loaded here: start-up and jumps have loaded theirs already, and a lost boss
  // goes on with the pack in use.
  if (isSendEvent && stageCurrent > 1 && (stageCurrent - 1) % StageRules::kNewPackEvery == 0) {
    StartRoutine(NextEnemyPack());
    co_await lb::WaitUntil([this] { return IsBackgroundReady(); });
  }
  SpawnWave();
}

// The bar is reset first, each spawn adds its health, and the first-aid cut comes last, once the
// total is complete. Saving follows, so the record holds the stage now running.
void LevelManager::SpawnWave() {
  using namespace StageRules;
  Tell(links.stageBarReset);
  const LevelPack& pack = enemyWaveCurrent;
  if (stageCurrent % kBossEvery != 0) {
    IsBossWave = false;
    Tell(links.bossTimerOff);
    // The order of these draws is the game's: point 4, point 1, the roll for
    // point 3, point 0, point 3, the flyer. Keep it, or every seed plays
    // differently.
    const bool full = stageCurrent >= kFullWaveFrom;
    if (full) RandomEnemyByType(WaveRole::IDLE, pack.idleCount, 4);
    RandomEnemyByType(WaveRole::IDLE, pack.idleCount, 1);
    int r = lb::Random::Range(0, kPointThreeRoll);
    RandomEnemyByType(WaveRole::IDLE, pack.idleCount, 0);
    if (full) {
      if (r < kPointThreeIdleBelow) RandomEnemyByType(WaveRole::IDLE, pack.idleCount, 3);
      else RandomEnemyByType(WaveRole::MOVE, pack.moveCount, 3);
    }
    if (stageCurrent >= kFlyerFrom) RandomEnemyByType(WaveRole::FLY, pack.flyCount, 2);
  } else {
    IsBossWave = true;
    if (pack.bossCount < 1) {
      lb::Log::Error("LevelManager: the pack has no boss");
    } else {
      int index = pack.bossCount == 1 ? 0 : lb::Random::Range(0, pack.bossCount);
      SpawnedEnemy boss = links.spawnBoss ? links.spawnBoss(pack, index, posEnemyStart[0]) : SpawnedEnemy{};
      Tell(links.stageBarAddHealth, boss.healthBase);
      Tell(links.bossTimerStart, timeBossFightDefault);
    }
  }
  Tell(links.stageBarFirstAid);
  SavingDataProgress();
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  if (auto a = Analytics()) a->SendParamsHeroOwned(stageCurrent);
}

void LevelManager::RandomEnemyByType(WaveRole role, int count, int i) {
  if (count < 1) {
    lb::Log::Error("LevelManager: the pack has no enemy kind for this wave role");
    return;
  }
  // Integer division turns the wide draw into an index: for 3 kinds the range is 0 to 2999, so
  // 1730 gives 1 and 2999 gives 2. A single kind takes no draw.
  int kind = count < 2 ? 0 : lb::Random::Range(0, count * 1000) / 1000;
  lb::Vec2 spawn = posEnemyStart[i];
  SpawnedEnemy e = links.spawnEnemy ? links.spawnEnemy(enemyWaveCurrent, role, kind, spawn, EnemyPos(i)) : SpawnedEnemy{};
  if (e.isFly)
    if (lb::SceneObject* o = e.object.TryGet()) o->SetPosition({spawn.x * StageRules::kFlyerSpawnStretch, spawn.y});
  Tell(links.stageBarAddHealth, e.healthBase);
}

void LevelManager::IncreaseStage() {
  if (IsBossWave) Tell(links.reportBossWave);
  // Runs before the increment, so the comparison uses the stage just left. Once that is a full
  // step or more ahead of the recorded progress, one step is reported; a record not yet loaded
  // reports nothing.
  if (std::optional<int> p = links.passLevelProgress ? links.passLevelProgress() : std::nullopt)
    if (stageCurrent - *p > StageRules::kPassLevelStep - 1) UpdateArchievement(StageRules::kPassLevelStep);
  stageCurrent += 1;
  SavingMaxStage();
}

// The stored maximum only rises: with 40 stored, stage 33 changes nothing and 41 is written. A
// stored 0 counts as no maximum yet.
void LevelManager::SavingMaxStage() {
  lb::Preferences& prefs = GamePrefs::Store();
  int64_t maxStage = prefs.GetInt(StaticVariable::MAX_STAGE, 0);
  if (maxStage == 0 || maxStage < stageCurrent) {
    prefs.SetInt(StaticVariable::MAX_STAGE, stageCurrent);
    SetUserProperty(UserProperty::maxStage, stageCurrent);
  }
}

void LevelManager::UpdateArchievement(int levelPass) {
  if (links.passLevelAllComplete && links.passLevelAllComplete()) return;
  Tell(links.passLevelUpdate, levelPass);
}

// --- Stage results, resets and jumps -----------------------------------------

void LevelManager::SetCanNextStage() {
  canNextStage = true;
  // 0 is a multiple of any boss interval, so stage 0 has to be ruled out by hand.
  if (stageCurrent != 0 && stageCurrent % StageRules::kBossEvery == 0) EventManager::CallEvent(GameEvent::KILL_BOSS);
}

// ResetStage lowers the stage and NextWave then adds one, so a step back of s from stage n leads
// to n - s + 1. The reset goes first because it clears the field, which must not hit the new wave.
void LevelManager::SetNextStageImmediately() {
  ResetStage(stageCurrent - StageRules::kLostBossStepBack);
  EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, false);
}

void LevelManager::ResetStage(int toStage) {
  stageCurrent = toStage;
  Tell(links.clearEnemy);
  canNextStage = true;
}

// The number after the result is 1 on the highest stage reached: with 40 stored, stage 40 sends 1
// and stage 38 sends 0. The lose count is looked up only for boss stages; the others send "0".
void LevelManager::SendEventPlayOnStage(bool isWin) {
  int maxStage = static_cast<int>(GamePrefs::Store().GetInt(StaticVariable::MAX_STAGE, 0));
  std::string totalLose = "0";
  if (stageCurrent % StageRules::kBossEvery == 0)
    totalLose = std::to_string(RuntimeStorage::persistantOtherData().GetData(stageCurrent));
  if (auto a = Analytics())
    a->SendEventGamePlayer("Campain", stageCurrent, isWin ? GamePlayedResult::Win : GamePlayedResult::Lose,
                           stageCurrent >= maxStage ? 1 : 0, totalLose, links.tapOnStage ? links.tapOnStage() : 0,
                           static_cast<int>(timeOnStage));
}

void LevelManager::IncreasePrestige() {
  StaticVariable::prestigeCount() += 1;
  SetUserProperty(UserProperty::prestigecount, StaticVariable::prestigeCount());
  StaticVariable::SavePlayerPref(StaticVariable::PRESTIGE_COUNT, StaticVariable::prestigeCount());
}

void LevelManager::NextToStage(int level) {
  // Only a forward jump counts, by its length: going from 12 to 30 reports 18 stages.
  if (level - stageCurrent > 0) UpdateArchievement(level - stageCurrent);
  stageCurrent = level;
  StartRoutine(NextEnemyPack());
}

// Waits for the new pack before clearing the field, then starts the wave through the event.
// NextWave still adds one, so level 30 leads to stage 31.
lb::Routine LevelManager::SetNextToStageCustom(int level) {
  NextToStage(level);
  co_await lb::WaitUntil([this] { return IsBackgroundReady(); });
  Tell(links.clearEnemy);
  EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, false);
}

void LevelManager::SavingDataProgress() {
  PersistantLevelData* record = RuntimeStorage::persistantLevelData().get();
  lb::Ref<LevelManager> level = Instance();
  if (!record || !level) return;
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  // Without a wallet the gold already in the record is written back, so saving does not wipe it.
  BigNumber gold = wallet ? wallet->GetGold() : record->GetCoinTotal();
  record->SetupData(level->stageCurrent, gold, level->timeplayed);
  RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, *record);
  if (level->links.progressSaved) level->links.progressSaved();
}

lb::Vec2 LevelManager::EnemyPos(int index) const { return links.enemyPos ? links.enemyPos(index) : lb::Vec2{}; }

bool LevelManager::HaveEnemy() const { return links.haveEnemy && links.haveEnemy(); }
