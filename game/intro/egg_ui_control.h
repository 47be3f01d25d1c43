#pragma once
// The egg of the egg screen: drops in, idles until the player may tap it,
// cracks on the first tap, hovers cracked open and on the second tap (after
// "tap to play") hands over to the main scene, once.
#include <map>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound.h"

class EggUIControl : public lb::Component {
 public:
  enum class Stage : int { Idle = 0, Idle_Fly = 1, Crack = 2, Down = 3, Null = 4 };

  static constexpr const char* kTapToPlay = "tap to play";
  // Timings of the drop (the "down" clip's events, in seconds).
  static constexpr float kDownSoundAt = 0.21f;
  static constexpr float kDownLength = 1.0667f;
  static constexpr float kTapAfterIdle = 0.75f;
  // The crack sparkle: shown this long after the tap, for this long.
  static constexpr float kCrackFxAfter = 3;
  static constexpr float kCrackFxFor = 3;

  lb::Ref<lb::SkeletonAnimation> anim;
  float speedMiddleware = 1;
  bool isTap = false, isEnd = false, isTapEdge = false;
  float timer = 0;
  lb::Ref<lb::Button> button;
  lb::Ref<lb::Text> txtTap;
  lb::Ref<lb::SceneObject> egg;
  Stage stage = Stage::Null;
  lb::Ref<lb::SceneObject> fx_Idle_Fly, fx_Crack;
  Sound eggCrack = Sound::CHEST_OPEN_FIRST;
  Sound eggCrack_Full = Sound::CHEST_OPEN_SECOND;
  Sound eggDown = Sound::CHEST_DROP;
  std::map<Stage, std::string> stages;

  // The fade-in's end event: the egg drops in.
  void FadeInComplete();
  // The egg's button.
  void Clicked();
  // Tap text shown or hidden with the button's interactable flag.
  void EnableTap(bool enable);
  // Plays a stage's clip; returns its length at speedMiddleware.
  float PlayStage(Stage s, bool loop);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  lb::Routine DropIn();
  lb::Routine CrackFx();
};
