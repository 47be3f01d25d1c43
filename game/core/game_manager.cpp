#include "game/core/game_manager.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/assets/assets.h"
#include "engine/platform/lifecycle.h"
#include "game/core/balance/formulas.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/status_json.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/storage/runtime_storage.h"

namespace {
// Rest positions of transforms being shaken, by object, with the number of
// shakes running on each.
struct ShakeRest {
  lb::Vec2 position;
  int running = 0;
};
std::map<uint64_t, ShakeRest>& Shakes() {
  static std::map<uint64_t, ShakeRest> shakes;
  return shakes;
}

bool IsSceneLoaded(std::shared_ptr<lb::AsyncOperation> op) { return !op || op->isDone; }
}  // namespace

void GameManager::ReadCoreRecords() {
  using RS = RuntimeStorage;
  using T = DataPersistantType;
  // After a scene reload the level record already in memory stays; the
  // others are always read again from their files.
  if (!RS::persistantLevelData)
    RS::persistantLevelData = std::make_unique<PersistantLevelData>(RS::ReadData<PersistantLevelData>(T::LEVEL_DATA));
  RS::persistantInventoryData = RS::ReadData<PersistentInventoryData>(T::EQUIPMENT_DATA);
  RS::persistantHeroData = RS::ReadData<PersistantHeroData>(T::HERO_DATA);
  RS::persistantHeroCardData = RS::ReadData<PersistantHeroCardData>(T::HERO_CARD_DATA);
  RS::persistantArtifactData = RS::ReadData<PersistantArtifactData>(T::ARTIFACT_DATA);
  RS::persistantCoinPrestigeData = RS::ReadData<PrestigeCoinData>(T::PRESTIGE_DATA);
  RS::persistantOtherData = RS::ReadData<PersistantOtherData>(T::OTHER_DATA);
  // The Zeus hire unlocks once the third daily-login day (or a later one)
  // has been claimed.
  if (StaticVariable::HasPlayerPref(StaticVariable::dailyloginDayStatus)) {
    StatusJson status = StatusJson::FromJson(StaticVariable::GetPlayerPrefString(StaticVariable::dailyloginDayStatus));
    for (int i = 2; i < status.Count(); ++i) {
      if (status.GetClaim(i)) {
        GamePrefs::Store().SetInt("dailylogin_Day", 1);
        break;
      }
    }
  }
}

void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  ReadCoreRecords();
  if (!formulaConfigSO) {
    formulaConfigSO = std::make_shared<FormulaConfigSO>(
        FormulaConfigSO::LoadFromFile((lb::AssetPaths::DataDir() / "balance.json").string()));
  }
  Formulas::GetConfigParams(*formulaConfigSO);
}

void GameManager::OnStart() {
  auto& lifecycle = lb::Engine::Current().Service<lb::AppLifecycle>();
  lifecycle.SetTargetFrameRate(60);
  lifecycle.SetScreenNeverSleeps(true);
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
      if (effectCam.IsEmpty()) {
        StartRoutine(LoadEffectCamScene(eff, true));
      } else {
        effectCam->SetActive(true);
        SetCameras(false);
        SetRaycaster(false);
      }
      break;
    case GameState::PRESTIGE:
      break;
  }
}

lb::Routine GameManager::LoadEffectCamScene(EffectPopup eff, bool isBefore) {
  auto& scenes = lb::Engine::Current().Scenes();
  auto op = scenes.LoadAsync(kEffectCamScene, lb::LoadMode::Additive);
  co_await lb::WaitUntil([op] { return IsSceneLoaded(op); });
  lb::Scene* fx = scenes.ByBuildIndex(kEffectCamScene);
  if (fx && !fx->Roots().empty()) {
    lb::SceneObject* root = fx->Roots().front().get();
    lb::SceneObject* parent = Owner().Parent();
    scenes.MoveObjectToScene(root, *Owner().GetScene());
    if (parent) root->SetParent(parent, true);
    effectCam = lb::Ref<lb::SceneObject>(root);
  }
  scenes.UnloadAsync(kEffectCamScene);
  if (lb::SceneObject* root = effectCam.TryGet()) root->SetActive(true);
  if (isBefore) {
    SetCameras(false);
    SetRaycaster(false);
  }
}

lb::Routine GameManager::ShakeCamera(lb::Ref<lb::SceneObject> cam, float duration, float magnitudeMin,
                                     float increase, float after) {
  co_await WaitForSecondCache::GetWFSCache(after);
  if (cam.IsEmpty()) co_return;
  uint64_t key = cam->InstanceId();
  ShakeRest& rest = Shakes()[key];
  if (rest.running++ == 0) rest.position = cam->LocalPosition();
  float m = magnitudeMin;
  while (duration > 0) {
    if (cam.IsEmpty()) break;
    float r = lb::Random::Range(-m, m);
    cam->SetLocalPosition(Shakes()[key].position + lb::Vec2{r, r});
    duration -= lb::Time::DeltaTime();
    if (lb::Time::FrameCount() % 20 == 0) m += increase;
    co_await lb::NextFrame();
  }
  ShakeRest& done = Shakes()[key];
  if (--done.running <= 0) {
    if (lb::SceneObject* c = cam.TryGet()) c->SetLocalPosition(done.position);
    Shakes().erase(key);
  }
}
