#pragma once
// The first manager of the main scene: reads the core save records, copies
// the balance bases into the formulas, holds the game state, switches
// between play and the effect-camera cinematics, runs the prestige sequence
// and camera shakes, and writes the progress record when the app closes or
// goes to the background (the timed save may never come).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "game/core/balance/formula_config.h"
#include "game/core/events/singleton.h"

enum class GameState { PLAYING = 0, EFFECT_UI = 1, PRESTIGE = 2 };
enum class EffectPopup { NULL_ = 0, EVOLVE = 1, ARTIFACT = 2, SLOT_MACHINE = 3 };

// What the game manager calls in the battle and the screens (which build on
// it): bound by the scene composition; unbound entries do nothing.
struct GameManagerLinks {
  std::function<void(EffectPopup)> turnOnCanvas;    // effect camera root
  std::function<void()> turnOffTabsAndPopups;       // bottom panels and popups
  std::function<void()> reportPrestigeQuest;        // daily quest PRESTIGE_1
  std::function<void()> increasePrestige;           // the stage loop's count
  std::function<void()> backgroundTransition;       // the backdrop's effect
  std::function<void()> prestigeHeroAction;         // heroes idle, field cleared
  std::function<void()> hideAllCoins;
  std::function<void()> resetTimePlayed;
  std::function<void(int)> resetStage;
  std::function<void()> crystalEffect;
  std::function<void(const std::string&)> showRewardText;
  std::function<void()> addPrestigeEffect;
};

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int kExecutionOrder = -1000;
  static constexpr int kEffectCamScene = 2;

  GameState state = GameState::PLAYING;
  lb::Ref<lb::Camera> mainCam;
  lb::Ref<lb::Camera> uiCam;
  // Root of the effect-camera scene once it has been loaded.
  lb::Ref<lb::SceneObject> effectCam;
  bool IsSlowmotionEff = false;
  std::vector<lb::Ref<lb::UiRaycaster>> uiRaycasters;
  bool isShowEnemyHealthMask = false;
  std::shared_ptr<const FormulaConfigSO> formulaConfigSO;
  GameManagerLinks links;

  int ExecutionOrder() const override { return kExecutionOrder; }

  void ChangeState(GameState newState, EffectPopup eff);
  lb::Routine LoadEffectCamScene(EffectPopup eff, bool isBefore);
  void SetRaycaster(bool isEnable);
  bool IsShowEnemyHealthMask() const { return isShowEnemyHealthMask; }
  // Shakes a transform; overlapping shakes share one rest position, taken
  // when the first starts and restored when the last ends.
  lb::Routine ShakeCamera(lb::Ref<lb::SceneObject> cam, float duration, float magnitudeMin, float increase,
                          float after);
  void SwitchState(int) {}

  // The two confirm buttons of the prestige popup.
  void PrestigeActionUI(bool isDouble);
  // The prestige sequence: pays crystals, resets the run, reloads the scene.
  lb::Routine PrestigeAction(bool isDouble);
  // The start stage of the run after a prestige at `stage`.
  static int StartStageAfterPrestige(int stage);

  // The creation-step reading of the core records (exposed for tests).
  static void ReadCoreRecords();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetCameras(bool enabled);
  void FinishPendingPrestige();

  std::vector<int> lifecycleListeners_;
};
