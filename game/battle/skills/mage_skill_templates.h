#pragma once
// The objects the Mage's skills place on the field: the bouncing fire ball
// ("MageFireBall") with its blast ("MageFireBlast"), the glow of the team
// heal ("MageHealGlow") and the spark of the trio passive ("MageTrioSpark").
#include <vector>

#include "engine/core/object.h"
#include "engine/core/template.h"
#include "game/battle/skills/skill_tree.h"

class Enemy;
class Hero;
namespace lb {
class Assets;
}

// Flies from enemy to enemy along curved legs and hits each once in a row;
// made fresh for each cast and destroyed when its legs run out or it falls
// off the bottom of the field.
class FireBall : public ASkill {
 public:
  static constexpr float kHitDistance = 0.15f;
  static constexpr float kFloor = -2;

  // The hero that threw it: the enemies are read through its roster.
  lb::Ref<Hero> thrower;
  std::vector<lb::Ref<Enemy>> entities;
  int targetNumber = 0;
  lb::TemplatePtr _expEff;
  float _speed = 2.5f;
  int _bounceCount = 0;
  lb::Ref<Enemy> _targetCurrent;
  lb::Ref<Enemy> _oldTarget;
  int _index = -1;
  float _t0 = 0;
  lb::Vec2 _fromPos{}, _targetPos{}, _midPos{}, _oldPos{};
  float _distance = 0;
  lb::Vec2 _targetDefault{5, 0};
  int hits = 0;  // enemies struck, for the effect's own bookkeeping and tests

  // Takes the first snapshot and starts the first leg.
  void Launch(lb::Ref<Hero> from, int bounceCount, const BigNumber& damage);
  void SetupTarget();
  int ScanTarget();
  void BezierSetup();
  void ChangeTarget();
  void Move();

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<Enemy*> Live() const;
  bool launched_ = false;
  bool dying_ = false;
};

namespace MageSkillTemplates {
inline constexpr const char* kFireBall = "MageFireBall";
inline constexpr const char* kFireBlast = "MageFireBlast";
inline constexpr const char* kHealGlow = "MageHealGlow";
inline constexpr const char* kTrioSpark = "MageTrioSpark";
lb::TemplatePtr FireBallTemplate();
lb::TemplatePtr FireBlast();
lb::TemplatePtr HealGlow();
lb::TemplatePtr TrioSpark();
void Register(lb::Assets& assets);
}  // namespace MageSkillTemplates
