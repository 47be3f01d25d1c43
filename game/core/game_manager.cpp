/*
 * Runs the main scene's central flow: it loads the saved records, sets up formulas, switches
 * between play and effect views, shakes cameras and carries out the prestige. A prestige fixes its
 * targets in a pending record, applies them in timed steps and reloads the scene. On creation the
 * manager looks for such a record and completes it, so an interrupted prestige and a normal one
 * end on the same path. Work owned by other systems is reached through the optional callbacks in
 * links.
 */
#include "game/core/game_manager.h"

#include <exception>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/assets/assets.h"
#include "engine/platform/lifecycle.h"
#include "game/core/balance/formulas.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/events/event_manager.h"
#include "game/core/pools/common_templates.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/prestige_pending.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/prefs/status_json.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"

namespace {
// Rest positions of transforms being shaken, by object, with the number of
// shakes running on each.
struct ShakeRest {
  // Taken when the first of several overlapping shakes begins; all of them offset from it.
  lb::Vec2 position;
  // The entry is erased when this count falls back to 0.
  int running = 0;
};
std::map<uint64_t, ShakeRest>& Shakes() { return GameSession::Current().Get<std::map<uint64_t, ShakeRest>>(); }

// A null operation counts as loaded, so a load that could not start does not leave the waiting
// routine stuck.
bool IsSceneLoaded(const lb::AsyncOperation* op) { return !op || op->isDone; }
}  // namespace

// Runs at creation, and a second time when a pending prestige has been finished, because that
// changes the files underneath the records in memory.
void GameManager::ReadCoreRecords() {
  using RS = RuntimeStorage;
  using T = DataPersistantType;
  // After a scene reload the level record already in memory stays; the
  // others are always read again from their files.
  if (!RS::persistantLevelData())
    RS::persistantLevelData() = std::make_unique<PersistantLevelData>(RS::ReadData<PersistantLevelData>(T::LEVEL_DATA));
  RS::persistantInventoryData() = RS::ReadData<PersistentInventoryData>(T::EQUIPMENT_DATA);
  RS::persistantHeroData() = RS::ReadData<PersistantHeroData>(T::HERO_DATA);
  RS::persistantHeroCardData() = RS::ReadData<PersistantHeroCardData>(T::HERO_CARD_DATA);
  RS::persistantArtifactData() = RS::ReadData<PersistantArtifactData>(T::ARTIFACT_DATA);
  RS::persistantCoinPrestigeData() = RS::ReadData<PrestigeCoinData>(T::PRESTIGE_DATA);
  RS::persistantOtherData() = RS::ReadData<PersistantOtherData>(T::OTHER_DATA);
  // The Zeus hire unlocks once the third daily-login day (or a later one)
  // has been claimed.
  // An unreadable status unlocks nothing here; the daily login replaces it
  // with the authored calendar when it opens.
  if (StaticVariable::HasPlayerPref(StaticVariable::dailyloginDayStatus)) {
    try {
      StatusJson status =
          StatusJson::FromJson(StaticVariable::GetPlayerPrefString(StaticVariable::dailyloginDayStatus));
      // Days are indexed from 0, so i = 2 is the third day. Claims on days 0 and 1 alone unlock
      // nothing, and one later claim is enough to end the search.
      for (int i = 2; i < status.Count(); ++i) {
        if (status.GetClaim(i)) {
          GamePrefs::Store().SetInt("dailylogin_Day", 1);
          break;
        }
      }
    } catch (const std::exception& e) {
      lb::Log::Error(std::string("daily-login status unreadable: ") + e.what());
    }
  }
}

// Order matters: the instance is registered first, the records are read before a pending prestige
// is finished, and that happens before the formulas get their configuration.
void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  ReadCoreRecords();
  FinishPendingPrestige();
  // A configuration assigned beforehand is kept; the file is read only when there is none.
  if (!formulaConfigSO) {
    formulaConfigSO = std::make_shared<FormulaConfigSO>(
        FormulaConfigSO::LoadFromFile((lb::AssetPaths::DataDir() / "balance.json").string()));
  }
  Formulas::GetConfigParams(*formulaConfigSO);
  auto& lifecycle = lb::Engine::Current().Service<lb::AppLifecycle>();
  // Captures nothing, so the callback does not depend on this manager's lifetime. Resuming (paused
  // false) saves nothing.
  lifecycleListeners_.push_back(lifecycle.AddPauseListener([](bool paused) {
    if (paused) CoinSystem::SaveProgressNow();
  }));
  lifecycleListeners_.push_back(lifecycle.AddQuitListener(&CoinSystem::SaveProgressNow));
}

// Removes the listeners by the ids kept at creation; without this, each scene reload would add
// another pair that saves progress. The Try lookups allow for an engine or service that is already
// gone.
void GameManager::OnDestroy() {
  if (lb::Engine* engine = lb::Engine::TryCurrent())
    if (auto* lifecycle = engine->TryService<lb::AppLifecycle>())
      for (int id : lifecycleListeners_) lifecycle->RemoveListener(id);
  lifecycleListeners_.clear();
  Singleton<GameManager>::OnDestroy();
}

void GameManager::OnStart() {
  auto& lifecycle = lb::Engine::Current().Service<lb::AppLifecycle>();
  lifecycle.SetTargetFrameRate(60);
  lifecycle.SetScreenNeverSleeps(true);
  // Set directly and not through ChangeState, so cameras and raycasters keep the state the scene
  // gave them.
  state = GameState::PLAYING;
}

void GameManager::SetCameras(bool enabled) {
  if (lb::Camera* c = mainCam.TryGet()) c->SetEnabled(enabled);
  if (lb::Camera* c = uiCam.TryGet()) c->SetEnabled(enabled);
}

void GameManager::SetRaycaster(bool isEnable) {
  for (auto& r : uiRaycasters)
    if (lb::UiRaycaster* rc = r.TryGet()) rc->SetEnabled(isEnable);
}

void GameManager::ChangeState(GameState newState, EffectPopup eff) {
  state = newState;
  switch (newState) {
    case GameState::PLAYING:
      SetCameras(true);
      SetRaycaster(true);
      if (lb::SceneObject* root = effectCam.TryGet()) root->SetActive(false);
      break;
    case GameState::EFFECT_UI:
      // The effect scene is loaded on first use. Its root then stays in this scene, and later
      // calls just switch it on again.
      if (effectCam.IsEmpty()) {
        StartRoutine(LoadEffectCamScene(eff, true));
      } else {
        effectCam->SetActive(true);
        if (links.turnOnCanvas) links.turnOnCanvas(eff);
        SetCameras(false);
        SetRaycaster(false);
      }
      break;
    // PrestigeAction sets this state itself and drives the change, so there is nothing to switch
    // here.
    case GameState::PRESTIGE:
      break;
  }
}

// Loads the effect scene beside the current one, adopts its first root object and discards the
// rest. With isBefore the normal cameras and UI input go off, but not until loading is over, so
// the game stays visible meanwhile.
lb::Routine GameManager::LoadEffectCamScene(EffectPopup eff, bool isBefore) {
  auto& scenes = lb::Engine::Current().Scenes();
  std::shared_ptr<lb::AsyncOperation> op = scenes.LoadAsync(kEffectCamScene, lb::LoadMode::Additive);
  // A named predicate over a plain pointer (the frame keeps `op` alive):
  // g++ 12 miscompiles a coroutine's lambda that captures a shared_ptr.
  const lb::AsyncOperation* pending = op.get();
  auto loaded = [pending] { return IsSceneLoaded(pending); };
  co_await lb::WaitUntil(loaded);
  lb::Scene* fx = scenes.ByBuildIndex(kEffectCamScene);
  if (fx && !fx->Roots().empty()) {
    lb::SceneObject* root = fx->Roots().front().get();
    lb::SceneObject* parent = Owner().Parent();
    // The root must leave the effect scene before that scene is unloaded, or it would go with it.
    scenes.MoveObjectToScene(root, *Owner().GetScene());
    if (parent) root->SetParent(parent, true);
    effectCam = lb::Ref<lb::SceneObject>(root);
  }
  scenes.UnloadAsync(kEffectCamScene);
  if (lb::SceneObject* root = effectCam.TryGet()) root->SetActive(true);
  if (links.turnOnCanvas) links.turnOnCanvas(eff);
  if (isBefore) {
    SetCameras(false);
    SetRaycaster(false);
  }
}

// Shakes may overlap on one object. They share a rest position by instance id, and the last to
// finish puts the object back.
lb::Routine GameManager::ShakeCamera(lb::Ref<lb::SceneObject> cam, float duration, float magnitudeMin,
                                     float increase, float after) {
  co_await WaitForSecondCache::GetWFSCache(after);
  if (cam.IsEmpty()) co_return;
  // Read up front, since the object may be destroyed during the shake and the entry must still be
  // found and erased.
  uint64_t key = cam->InstanceId();
  ShakeRest& rest = Shakes()[key];
  // A second shake must not record the position, because the first has already displaced the
  // object.
  if (rest.running++ == 0) rest.position = cam->LocalPosition();
  float m = magnitudeMin;
  while (duration > 0) {
    if (cam.IsEmpty()) break;
    // One random value serves both axes, so the object moves along a diagonal: m = 0.2 gives
    // offsets from (-0.2, -0.2) to (0.2, 0.2).
    float r = lb::Random::Range(-m, m);
    cam->SetLocalPosition(Shakes()[key].position + lb::Vec2{r, r});
    duration -= lb::Time::DeltaTime();
    // Grows on global frame numbers divisible by 20, not 20 frames after the start. From 0.1 with
    // an increase of 0.05, three such frames give 0.25.
    if (lb::Time::FrameCount() % 20 == 0) m += increase;
    co_await lb::NextFrame();
  }
  ShakeRest& done = Shakes()[key];
  // With two shakes running, the first to end lowers the count to 1 and leaves position and entry
  // to the other.
  if (--done.running <= 0) {
    if (lb::SceneObject* c = cam.TryGet()) c->SetLocalPosition(done.position);
    Shakes().erase(key);
  }
}

void GameManager::FinishPendingPrestige() {
  auto pending = PrestigePendingRecord::Read();
  if (!pending) return;
  lb::Log::Info("finishing the prestige that was under way");
  PrestigePendingRecord::Finish(*pending);
  PrestigePendingRecord::Reach(PrestigePoint::FINISHED_ON_START);
  // Removed after Finish, so an interruption between the two leaves the record for the next start.
  PrestigePendingRecord::Remove();
  ReadCoreRecords();  // the files the prestige deleted come back with defaults
}

// Multiplies the stage by stage / 2510, capped at one half, and drops the fraction. Stage 1000
// gives 398, stage 2000 hits the cap and gives 1000, and stages up to 50 give 0.
int GameManager::StartStageAfterPrestige(int stage) {
  float s = static_cast<float>(stage);
  float ratio = s / 2510.0f;
  float factor = ratio < 0.5f ? ratio : 0.5f;
  float start = s * factor;
  return static_cast<int>(start);
}

// A plain prestige starts at once. A doubled one starts from the video's success callback, so
// without a video service, or after a failed video, no prestige begins.
void GameManager::PrestigeActionUI(bool isDouble) {
  if (FormulaSources::StageCurrent() < DefaultValue::STAGE_UNLOCK_PRESTIGE) return;
  if (!isDouble) {
    StartRoutine(PrestigeAction(false));
    return;
  }
  auto videos = VideoAdsServices::Instance();
  if (!videos) return;
  // The callback may run after this manager is destroyed; the Ref lets it notice that and start
  // nothing.
  lb::Ref<GameManager> self(this);
  videos->CallshowVideo(
      "prestige_offer",
      [self] {
        if (auto analytics = AnalyticsServices::Instance())
          analytics->SendEventVideoAds("prestige_offer", AdsResult::Completed);
        if (self) self->StartRoutine(self->PrestigeAction(true));
      },
      [] {
        if (auto analytics = AnalyticsServices::Instance())
          analytics->SendEventVideoAds("prestige_offer", AdsResult::Error);
      });
}

namespace {
// A guarded step: a failure skips the rest of the step and is logged behind
// its own prefix; the sequence goes on.
template <class F>
void PrestigeStep(const char* prefix, F&& step) {
  // The step runs to its end inside this call, so the sequence keeps its waits outside the steps.
  try {
    step();
  } catch (const std::exception& e) {
    lb::Log::Error(std::string(prefix) + e.what());
  }
}
bool PrestigeHeroesDone() { return RuntimeStorage::PrestigeHeroData(); }
// Every side effect is guarded on its own, so the sequence always reaches
// its reload; the pending record finishes whatever a failure skipped.
void Call(const std::function<void()>& link) {
  if (!link) return;
  try {
    link();
  } catch (const std::exception& e) {
    lb::Log::Error(std::string("prestige step failed: ") + e.what());
  }
}
}  // namespace

// Each part does its work, marks a PrestigePoint and then waits for the visuals. The order is
// deliberate: the targets are recorded first, and the reload comes last.
lb::Routine GameManager::PrestigeAction(bool isDouble) {
  using Point = PrestigePoint;
  // Lives in the coroutine frame, so the steps can capture it by reference and later ones still
  // see the targets after a wait.
  PrestigePending pending;
  // Step 0.
  PrestigeStep("Lỗi Prestige 1:", [&] {
    state = GameState::PRESTIGE;
    Call(links.turnOffTabsAndPopups);
  });
  PrestigePendingRecord::Reach(Point::STARTED);
  co_await WaitForSecondCache::GetWFSCache(0.75f);

  // Step 1: the targets are fixed and written before anything changes.
  PrestigeStep("Lỗi Prestige 2:", [&] {
    auto wallet = CoinSystem::Instance();
    const BigNumber crystalNow =
        wallet ? wallet->crystal : RuntimeStorage::persistantCoinPrestigeData().greenCrystal;
    BigNumber reward = BigNumber(Formulas::PrestigeCrystal());
    if (isDouble) reward = reward * BigNumber(2);
    pending.reward = reward;
    // Stored as a total, not an increment: 100 crystals and a reward of 40, doubled to 80, make
    // the target 180.
    pending.crystalTarget = crystalNow + reward;
    pending.prestigeCount = StaticVariable::prestigeCount() + 1;
    // Must be worked out before the stage is reset, as it depends on the stage reached; the gold
    // target in turn depends on it.
    pending.startStage = StartStageAfterPrestige(FormulaSources::StageCurrent());
    pending.goldTarget = Formulas::GoldAfterPrestige(pending.startStage);
    // Inner calls are guarded one by one, so a failed write or report is logged and the next call
    // still runs. An exception outside them, such as from a formula above, ends the whole step.
    Call([&] { PrestigePendingRecord::Write(pending); });
    PrestigePendingRecord::Reach(Point::RECORD_WRITTEN);
    Call(links.reportPrestigeQuest);
    Call([&] { PrestigePendingRecord::ApplyCrystal(pending); });
    Call([&] {
      if (auto analytics = AnalyticsServices::Instance())
        analytics->SendEventInGameCashFlow("prestige_reward", Currency::CRYSTAL, pending.reward.ToInt(),
                                           TypeUsed::Earn);
    });
    PrestigePendingRecord::Reach(Point::CRYSTAL_PAID);
    // Skipped once the count has reached its target, so it is not raised twice: from 4 the target
    // is 5, and at 5 the link is not called.
    if (StaticVariable::prestigeCount() < pending.prestigeCount) Call(links.increasePrestige);
    Call([&] { PrestigePendingRecord::ApplyCountAndStartStage(pending); });
    PrestigePendingRecord::Reach(Point::COUNTED);
    Call(links.backgroundTransition);
  });
  co_await WaitForSecondCache::WAIT_TIME_ZERO_POINT_THIRTY_FIVE;

  // Step 2.
  Call(links.prestigeHeroAction);
  Call(links.hideAllCoins);
  if (lb::Camera* cam = uiCam.TryGet()) cam->Owner().SetActive(false);
  // Waits on a condition, not a time: the run reset below must not start until the hero data
  // reports that it is done.
  co_await lb::WaitUntil(&PrestigeHeroesDone);
  PrestigePendingRecord::Reach(Point::HEROES_RESET);

  // Step 3.
  Call(&PrestigePendingRecord::ApplyRunReset);
  Call(links.resetTimePlayed);
  PrestigePendingRecord::Reach(Point::RUN_RESET);

  // Step 4.
  Call([&] {
    if (links.resetStage) links.resetStage(pending.startStage);
  });
  Call([&] {
    if (auto wallet = CoinSystem::Instance()) {
      wallet->SetupRuntimeDataFromPD();
      wallet->ChangeMoney(Currency::GOLD, pending.goldTarget);
    }
  });
  Call([&] { PrestigePendingRecord::ApplyLevel(pending); });
  PrestigePendingRecord::Reach(Point::LEVEL_SAVED);

  // Step 5.
  Call([] {
    lb::Log::Info(RuntimeStorage::persistantLevelData()->GetCoinTotal().ToStringMain() + ":" +
                  (CoinSystem::Instance() ? CoinSystem::Instance()->gold.ToStringMain() : std::string("0")));
  });
  Call(links.crystalEffect);
  PrestigePendingRecord::Reach(Point::CRYSTAL_EFFECT);
  co_await WaitForSecondCache::GetWFSCache(4.5f);

  // Step 6.
  PrestigeStep("Lỗi Prestige 4:", [&] {
    if (links.showRewardText) links.showRewardText("+" + pending.reward.ToString() + DefaultValue::CRYSTAL_ICON);
  });
  PrestigePendingRecord::Reach(Point::REWARD_TEXT);
  co_await WaitForSecondCache::WAIT_TIME_ONE;

  // Step 7.
  PrestigeStep("Lỗi Prestige 5: ", [&] {
    Call(links.addPrestigeEffect);
    if (auto sound = SoundManager::Instance()) sound->PlayOnShot(Sound::PRESTIGE, 1);
  });
  PrestigePendingRecord::Reach(Point::HERO_EFFECTS);
  co_await WaitForSecondCache::GetWFSCache(3.25f);

  // Step 8.
  PrestigeStep("Lỗi Prestige6: ", [&] {
    Call(links.backgroundTransition);
    // Drops the old scene's listeners before the reload; events raised from here on reach nobody
    // until new listeners are added.
    EventManager::Clear();
    PrestigePendingRecord::ApplyPrefs();
  });
  PrestigePendingRecord::Reach(Point::BUSES_CLEARED);
  co_await WaitForSecondCache::WAIT_TIME_ZERO_POINT_THIRTY_FIVE;

  // Step 9: the new scene's game manager finds the pending record, checks
  // every target once more and removes it.
  PrestigePendingRecord::Reach(Point::RELOADING);
  // The level record in memory outlives the reload, while ReadCoreRecords reads the others from
  // their files again, so changes to those must be saved by now.
  lb::Engine::Current().Scenes().ReloadActive();
}
