#pragma once
// The developer panel: cheat buttons for trying the game out. It exists
// only in developer builds, opened from the developer button of the battle
// screen; each operation below is one button of the panel.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/core/storage/save_enums.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/subscription.h"
#include "game/dev/level_input_field.h"

class ToolUIScript : public lb::Component {
 public:
  // What the wallet cheats add.
  static BigNumber CoinCheat() { return BigNumber(100, 10); }
  static constexpr int kCrystalCheat = 10'000'000;
  static constexpr int kGemCheat = 100'000'000;
  static constexpr int kCardCheat = 100;
  static constexpr int kFullLineUp = 5;
  static constexpr int kFullHeroWeaponLevel = 40;

  // Editor set-up.
  lb::Ref<lb::SceneObject> testContainer;
  lb::Ref<lb::SceneObject> timescaleContainer;
  lb::Ref<lb::Text> textScale;
  lb::Ref<LevelInputField> inputFieldLevel;
  lb::Ref<lb::Text> tmpPassVideo;
  lb::Ref<lb::SceneObject> enemyInfo;
  std::array<lb::Ref<lb::Text>, 3> enemyInfoTexts;

  // The panel and the rewarded-video switch.
  void ShowTestUI();
  void EventPassWathVideo();
  // Hires heroes not hired yet into the free places of the line-up (up to
  // five on the field), puts the dragon at level 40 and saves it, reloads.
  void GetFullHero();
  void ResetGameplay();
  // Both go back to a fresh game (saved_game_reset.h).
  void ResetData();
  void ResetAllData();

  // The wallet.
  void AddCoin();
  void AddGreenCrystal();
  // Gems stop at the most the wallet's count holds.
  void AddGem();
  void RemoveAllCoin();

  // Equipment and cards.
  void GetItem();
  // Cards of the hero the hero detail shows; nothing while it shows none.
  void AddCard();

  // The enemies of the stage being played; shown, they stand beside the
  // battle and the panel closes.
  void ShowEnemyInfo();
  void UpdateEnemyInfoText();

  // Moving to another stage: the keypad, then play goes on at the stage
  // typed (nothing typed, the keypad stays).
  void NextLevel();
  void EndEditInputField();

  // The engine's time scale; the controls shown, the panel closes.
  void ShowTimescaleControl();
  void IncreaseTimescale();
  void DecreaseTimescale();

 protected:
  void OnHide() override;
  void OnDestroy() override;

 private:
  void RefreshPassVideoText();
  void RefreshTimescaleText();
  void ReloadScene();
  bool HiresArrived() const;
  lb::Routine ReloadWhenHired();
  Subscription nextStageListener_;
  std::vector<HeroName> hiring_;
};
