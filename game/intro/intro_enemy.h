#pragma once
// The intro's boss: plays a fixed script of clips (its `datas`), and at its
// Attack step wipes out every intro hero with one blow, then laughs and
// hands over to the egg screen. It takes no damage.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/physics2d/collider.h"
#include "engine/routine/routine.h"
#include "game/core/audio/sound.h"

class IntroEnemy : public lb::Component {
 public:
  enum class StageBoss : int { Null = 0, Idle = 1, Victory = 2, Attack = 3 };

  // One step of the script.
  class DataEnemy {
   public:
    StageBoss stage = StageBoss::Idle;
    float timer = 1;
    bool isLoop = false;
    DataEnemy() = default;
    DataEnemy(StageBoss s, float t, bool loop) : stage(s), timer(t), isLoop(loop) {}
    StageBoss GetStage() const { return stage; }
    float GetTimer() const { return timer; }
    bool GetLoop() const { return isLoop; }
  };

  // Every hero takes this much from the blow.
  static constexpr double kAttackDamage = 10000;
  // Seconds from the attack's start to the blow.
  static constexpr float kAttackHitDelay = 2.6f;
  // The countdown a script that ran out of steps is left on.
  static constexpr float kHoldForever = 1e9f;

  std::vector<DataEnemy> datas;
  // The hit box the heroes' projectiles touch (tagged "Enemy"); the boss
  // never moves, so it needs no physics body of its own.
  lb::Ref<lb::Collider> col;
  StageBoss stage = StageBoss::Null;
  lb::Ref<lb::SkeletonAnimation> anim;
  Sound bossAttack = Sound::SANTAN_GIFT_BUM;
  Sound bossLaugh = Sound::ENEMY_ZOMBIE_NOISE;
  float speedMiddleware = 1;
  bool isWin = false, isFade = false, isLough = false;
  float timer = 0;
  bool updateIndex = false;
  int indexData = 0;
  std::map<StageBoss, std::string> stages;

  // Plays the clip of a stage; returns its length at the clip speed.
  float PlayStage(StageBoss s, bool loop);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void TakeStep();
  lb::Routine Attack();
};
