#pragma once
// The objects the Gunner's active skill places on the field: the lobbed
// carrot ("GunnerCarrot") and the rabbit it calls down ("GunnerRabbit"),
// whose landing shakes the screen and hits every enemy.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/battle/skills/skill_objects.h"
#include "game/battle/skills/skill_tree.h"

class Enemy;
namespace lb {
class Assets;
}

using SkillEnemySource = std::function<std::vector<Enemy*>()>;

class CarrotSkill : public ASkill {
 public:
  lb::TemplatePtr _rabbit;
  lb::Vec2 _targetPos{};
  float _timeDestroy = 0.6f;
  float _speed = 1.6f;
  float _heightBezier = 2;
  bool _isMove = true;
  bool _canColl = true;
  float timer = 0;

  void Setup(BigNumber damage, lb::Vec2 target, SkillEnemySource enemies);

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  void Land();
  SkillObjects::Lob lob_;
  SkillEnemySource enemies_;
};

class RabbitSkill : public ASkill {
 public:
  // The hit comes this long after the rabbit appears; it stays on view
  // until kStaySeconds and then goes back to the pool.
  static constexpr float kHitAfter = 0.12f;
  static constexpr float kStaySeconds = 1;
  // The rabbit drops from this high above where it lands.
  static constexpr float kDropHeight = 1.2f;

  lb::Vec2 _targetPos{};
  lb::Ref<lb::SceneObject> look;
  bool _canColl = false;
  float timer = 0;

  void Setup(BigNumber damage, lb::Vec2 target, SkillEnemySource enemies);

 protected:
  void OnUpdate() override;

 private:
  SkillEnemySource enemies_;
};

namespace GunnerSkillTemplates {
inline constexpr const char* kCarrot = "GunnerCarrot";
inline constexpr const char* kRabbit = "GunnerRabbit";
lb::TemplatePtr Carrot();
lb::TemplatePtr Rabbit();
void Register(lb::Assets& assets);
}  // namespace GunnerSkillTemplates
