#pragma once
// The intro scene's manager: spawns the five heroes one after another and
// the boss, tells the loader when the scene is ready, starts the fight on
// the start prompt's tap, shows the damage numbers and the egg screen, and
// keeps the scene's small object pool (queues of inactive objects by name).
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "game/battle/roster/convert_point.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/audio/sound.h"
#include "game/core/events/singleton.h"
#include "game/core/game_manager.h"

class IntroHero;
class IntroEnemy;
class EggUIControl;
class IntroShake;

class AgeManager : public Singleton<AgeManager> {
 public:
  // The pool's queues are keyed by object name; a template's objects carry
  // the template's name.
  static constexpr const char* kCloneSuffix = "(Clone)";
  static constexpr int kHeroCount = 5;

  GameState state = GameState::PLAYING;
  lb::Ref<ConvertPoint> convertPoint;
  std::vector<HeroDataCombine> heroDataCombines;
  std::map<std::string, std::deque<lb::Ref<lb::SceneObject>>> pools;
  std::vector<lb::Ref<IntroHero>> heroes;
  lb::Ref<IntroEnemy> enemy;
  lb::AssetRef<lb::Template> templateEnemy;
  lb::AssetRef<lb::Template> templateEgg;
  lb::TemplatePtr txtDamage;
  lb::Ref<lb::SceneObject> eggObj;
  lb::Ref<EggUIControl> eggUI;
  lb::Ref<lb::SceneObject> TapObj;
  bool isUpdate = false;
  lb::Vec2 scaleText{0.5f, 0.5f};
  // The intro camera's shake (the boss's blow).
  lb::Ref<IntroShake> shake;

  // The start prompt's button: the fight begins.
  void ButtonTap();
  void ShowDamage(const std::string& damage, lb::Vec2 position);
  // Both show the egg screen.
  void FadeInEvent();
  void ShowEggUI();
  // Plays the clip of `sound` once, `seconds` from now.
  void PlaySoundTimer(Sound sound, float seconds);

  lb::SceneObject* PoolPutOut(const lb::TemplatePtr& templ, lb::Vec2 position, lb::Vec2 scale);
  lb::SceneObject* PoolPutOut(const lb::TemplatePtr& templ);
  void PoolPutIn(lb::SceneObject* object);

  // How many heroes have come in so far (they enter in slot order).
  int SpawnedHeroes() const { return static_cast<int>(heroes.size()); }
  void ShakeCamera();

 protected:
  void OnStart() override;

 private:
  lb::Routine SetUpScene();
  lb::Routine PlayAfter(Sound sound, float seconds);
  lb::SceneObject* PutOut(const lb::TemplatePtr& templ, const lb::Vec2* position);
};
