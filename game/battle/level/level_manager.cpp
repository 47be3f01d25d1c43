#include "game/battle/level/level_manager.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/hud/top_ui_control.h"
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

PersistantLevelData& LevelRecord() {
  if (!RuntimeStorage::persistantLevelData())
    RuntimeStorage::persistantLevelData() = std::make_unique<PersistantLevelData>(
        RuntimeStorage::ReadData<PersistantLevelData>(DataPersistantType::LEVEL_DATA));
  return *RuntimeStorage::persistantLevelData();
}

TopUIControl* TopBar() { return TopUIControl::Instance().TryGet(); }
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
  readers.stageCurrent = [self] { return self ? self->stageCurrent : 1; };
  readers.isBossWave = [self] { return self && self->IsBossWave; };
  CoinSystem::savingDataProgress = &LevelManager::SavingDataProgress;

  EventManagerWithParam<bool>::AddListener(GameEvent::NEXT_STAGE_ACTION, {this, &LevelManager::OnNextStageAction});
}

void LevelManager::OnShow() {
  // Routines run only on shown components: the start-up routine begins with
  // the first show, right after creation.
  if (startedAwake_) return;
  startedAwake_ = true;
  StartRoutine(AffterAwake());
}

void LevelManager::OnStart() {
  for (int i = 0; i < 5; ++i)
    posEnemyStart[i] = LevelEnemySide::Current().EnemyPos(i) + lb::Vec2{2, 0};  // DISTANCE_TO_START_POINT
  // Every wave start raises the stage by one, so a saved stage is replayed.
  if (stageCurrent != 0) stageCurrent -= 1;
}

void LevelManager::OnLateUpdate() {
  timeplayed += lb::Time::DeltaTime();
  timeOnStage += lb::Time::DeltaTime();
}

void LevelManager::OnHide() {
  EventManagerWithParam<bool>::RemoveListener(GameEvent::NEXT_STAGE_ACTION, {this, &LevelManager::OnNextStageAction});
}

void LevelManager::OnDestroy() {
  if (Instance().TryGet() == this || !HasInstance()) {
    FormulaSources::Readers& readers = FormulaSources::Install();
    readers.stageCurrent = nullptr;
    readers.isBossWave = nullptr;
    CoinSystem::savingDataProgress = nullptr;
  }
  Singleton<LevelManager>::OnDestroy();
}

void LevelManager::OnNextStageAction(const bool& isSendEvent) { StartRoutine(NextWave(isSendEvent)); }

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

lb::Routine LevelManager::AffterAwake() {
  StartRoutine(NextEnemyPack());
  co_await lb::WaitUntil([this] { return IsBackgroundReady(); });
  StartRoutine(NextWave(false));
  if (TopUIControl* bar = TopBar()) bar->SetupStageText();
  co_await lb::WaitSeconds(0.5f);
  StaticVariable::isSceneAvailble() = true;
}

// --- Packs ------------------------------------------------------------------

void LevelManager::InitPackRandom() {
  packRandomList.clear();
  for (int i = 0; i < static_cast<int>(packs.size()); ++i) packRandomList.push_back(i);
}

int LevelManager::RandomNextPack() {
  if (packRandomList.empty()) InitPackRandom();
  if (packRandomList.empty()) return -1;
  int at = lb::Random::Range(0, static_cast<int>(packRandomList.size()));
  int index = packRandomList[at];
  packRandomList.erase(packRandomList.begin() + at);
  if (packRandomList.empty()) InitPackRandom();
  return index;
}

void LevelManager::RandomNewPack() {
  int index = RandomNextPack();
  if (index < 0) {
    lb::Log::Error("LevelManager: no enemy pack to load");
    return;
  }
  lb::Ref<LevelManager> self(this);
  try {
    LevelEnemySide::Current().LoadPack(packs[index], [self](std::optional<LevelPack> pack) {
      LevelManager* level = self.TryGet();
      if (!level) return;
      if (!pack) {
        lb::Log::Error("LevelManager: enemy pack could not be loaded");
        return;
      }
      level->enemyWaveCurrent = *pack;
      level->packNameCurrent = pack->packName;
      const auto& bgs = pack->backgrounds;
      if (bgs.size() == 1) level->backgroundCurrent = bgs[0];
      else if (!bgs.empty()) level->backgroundCurrent = bgs[lb::Random::Range(0, static_cast<int>(bgs.size()))];
      else lb::Log::Error("LevelManager: enemy pack has no backdrop");
    });
  } catch (const std::exception& e) {
    lb::Log::Error(e.what());
  }
}

lb::Routine LevelManager::NextEnemyPack() {
  backgroundCurrent = nullptr;
  RandomNewPack();
  co_await lb::WaitUntil([this] { return IsBackgroundReady(); });
  if (lb::Ref<BackgroundControl> bg = lb::Ref<BackgroundControl>(
          lb::Engine::Current().Scenes().FindComponent<BackgroundControl>()))
    bg->NextBackground(backgroundCurrent);
}

// --- Waves ------------------------------------------------------------------

lb::Routine LevelManager::NextWave(bool isSendEvent) {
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
  if (isSendEvent && stageCurrent > 1 && (stageCurrent - 1) % 20 == 0) {
    StartRoutine(NextEnemyPack());
    co_await lb::WaitUntil([this] { return IsBackgroundReady(); });
  }
  SpawnWave();
}

void LevelManager::SpawnWave() {
  TopUIControl* bar = TopBar();
  if (bar) bar->ResetStageHealthUI();
  const LevelPack& pack = enemyWaveCurrent;
  if (stageCurrent % 10 != 0) {
    IsBossWave = false;
    if (bar) bar->TurnOffTimerBoss();
    if (stageCurrent >= 11) RandomEnemyByType(WaveRole::IDLE, pack.idleCount, 4);
    RandomEnemyByType(WaveRole::IDLE, pack.idleCount, 1);
    int r = lb::Random::Range(0, 2000);
    RandomEnemyByType(WaveRole::IDLE, pack.idleCount, 0);
    if (stageCurrent >= 11) {
      if (r < 1000) RandomEnemyByType(WaveRole::IDLE, pack.idleCount, 3);
      else RandomEnemyByType(WaveRole::MOVE, pack.moveCount, 3);
    }
    if (stageCurrent >= 6) RandomEnemyByType(WaveRole::FLY, pack.flyCount, 2);
  } else {
    IsBossWave = true;
    if (pack.bossCount < 1) {
      lb::Log::Error("LevelManager: the pack has no boss");
    } else {
      int index = pack.bossCount == 1 ? 0 : lb::Random::Range(0, pack.bossCount);
      SpawnedEnemy boss = LevelEnemySide::Current().SpawnBoss(pack, index, posEnemyStart[0]);
      if (bar) {
        bar->AddHealth(boss.healthBase);
        bar->SetTimerBoss(timeBossFightDefault);
      }
    }
  }
  if (bar) bar->AffectByFAK();
  SavingDataProgress();
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  if (auto a = Analytics()) a->SendParamsHeroOwned(stageCurrent);
}

void LevelManager::RandomEnemyByType(WaveRole role, int count, int i) {
  if (count < 1) {
    lb::Log::Error("LevelManager: the pack has no enemy kind for this wave role");
    return;
  }
  int kind = count < 2 ? 0 : lb::Random::Range(0, count * 1000) / 1000;
  lb::Vec2 spawn = posEnemyStart[i];
  SpawnedEnemy e =
      LevelEnemySide::Current().SpawnEnemy(enemyWaveCurrent, role, kind, spawn, LevelEnemySide::Current().EnemyPos(i));
  if (e.isFly)
    if (lb::SceneObject* o = e.object.TryGet()) o->SetPosition({spawn.x * 1.5f, spawn.y});
  if (TopUIControl* bar = TopBar()) bar->AddHealth(e.healthBase);
}

void LevelManager::IncreaseStage() {
  LevelEnemySide& side = LevelEnemySide::Current();
  if (IsBossWave) side.ReportBossWave();
  if (std::optional<int> p = side.PassLevelProgress())
    if (stageCurrent - *p > 4) UpdateArchievement(5);
  stageCurrent += 1;
  SavingMaxStage();
}

void LevelManager::SavingMaxStage() {
  lb::Preferences& prefs = GamePrefs::Store();
  int64_t maxStage = prefs.GetInt(StaticVariable::MAX_STAGE, 0);
  if (maxStage == 0 || maxStage < stageCurrent) {
    prefs.SetInt(StaticVariable::MAX_STAGE, stageCurrent);
    SetUserProperty(UserProperty::maxStage, stageCurrent);
  }
}

void LevelManager::UpdateArchievement(int levelPass) {
  LevelEnemySide& side = LevelEnemySide::Current();
  if (side.PassLevelAllComplete()) return;
  side.PassLevelUpdate(levelPass);
}

// --- Stage results, resets and jumps -----------------------------------------

void LevelManager::SetCanNextStage() {
  canNextStage = true;
  if (stageCurrent != 0 && stageCurrent % 10 == 0) EventManager::CallEvent(GameEvent::KILL_BOSS);
}

void LevelManager::SetNextStageImmediately() {
  ResetStage(stageCurrent - 5);
  EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, false);
}

void LevelManager::ResetStage(int toStage) {
  stageCurrent = toStage;
  LevelEnemySide::Current().ClearEnemy();
  canNextStage = true;
}

void LevelManager::SendEventPlayOnStage(bool isWin) {
  int maxStage = static_cast<int>(GamePrefs::Store().GetInt(StaticVariable::MAX_STAGE, 0));
  std::string totalLose = "0";
  if (stageCurrent % 10 == 0)
    totalLose = std::to_string(RuntimeStorage::persistantOtherData().GetData(stageCurrent));
  if (auto a = Analytics())
    a->SendEventGamePlayer("Campain", stageCurrent, isWin ? GamePlayedResult::Win : GamePlayedResult::Lose,
                           stageCurrent >= maxStage ? 1 : 0, totalLose, LevelEnemySide::Current().TapOnStage(),
                           static_cast<int>(timeOnStage));
}

void LevelManager::IncreasePrestige() {
  StaticVariable::prestigeCount() += 1;
  SetUserProperty(UserProperty::prestigecount, StaticVariable::prestigeCount());
  StaticVariable::SavePlayerPref(StaticVariable::PRESTIGE_COUNT, StaticVariable::prestigeCount());
}

void LevelManager::NextToStage(int level) {
  if (level - stageCurrent > 0) UpdateArchievement(level - stageCurrent);
  stageCurrent = level;
  StartRoutine(NextEnemyPack());
}

lb::Routine LevelManager::SetNextToStageCustom(int level) {
  NextToStage(level);
  co_await lb::WaitUntil([this] { return IsBackgroundReady(); });
  LevelEnemySide::Current().ClearEnemy();
  EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, false);
}

void LevelManager::SavingDataProgress() {
  PersistantLevelData* record = RuntimeStorage::persistantLevelData().get();
  lb::Ref<LevelManager> level = Instance();
  if (!record || !level) return;
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  BigNumber gold = wallet ? wallet->GetGold() : record->GetCoinTotal();
  record->SetupData(level->stageCurrent, gold, level->timeplayed);
  RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, *record);
}
