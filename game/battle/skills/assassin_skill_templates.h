#pragma once
// The objects the Assassin's skills place on the field: the bouncing blade
// of the active skill ("AssassinBlade", with its hit spark
// "AssassinBladeHit") and the shadow veil of the low-health passive
// ("AssassinShadowVeil").
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/battle/skills/skill_tree.h"

class Enemy;
namespace lb {
class Assets;
}

// The blade: flies leg after leg from enemy to enemy, hitting the one it
// reaches at the end of each leg, and goes back to the pool after its last.
class AlphaSkill : public ASkill {
 public:
  using EnemySource = std::function<std::vector<Enemy*>()>;

  std::vector<lb::Ref<Enemy>> _targets;
  int targetNumber = 0;
  float _speed = 6;
  int _bounceNumber = 5;
  lb::TemplatePtr _expEff;
  lb::Ref<Enemy> _targetCurrent;
  int _index = -1;
  bool isFirst = true;
  float _t0 = 0;
  lb::Vec2 _fromPos{}, _targetPos{}, _oldPos{};
  float _distance = 1;
  int bounce = 0;
  lb::Ref<lb::SceneObject> look;  // spins while the blade flies

  // Starts a throw with this damage per hit, aiming at what `enemies` lists.
  void Setup(BigNumber damage, EnemySource enemies);
  void Setup(BigNumber damage) override { Setup(damage, enemies_); }

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  void SetupTarget();
  // Ends the leg just flown (hitting its target) and starts the next; false
  // when the blade went back to the pool.
  bool SetupBezier();
  void ScanTarget();
  void Move();
  bool CheckValidPos() const;
  EnemySource enemies_;
  bool thrown_ = false;
};

namespace AssassinSkillTemplates {
inline constexpr const char* kBlade = "AssassinBlade";
inline constexpr const char* kBladeHit = "AssassinBladeHit";
inline constexpr const char* kShadowVeil = "AssassinShadowVeil";
lb::TemplatePtr Blade();
lb::TemplatePtr BladeHit();
lb::TemplatePtr ShadowVeil();
void Register(lb::Assets& assets);
}  // namespace AssassinSkillTemplates
