#pragma once
// The objects the Cyborg's skills place on the field: the piercing light
// arrow of the active skill ("CyborgLightArrow") and the slowing bomb of
// passive 4 ("CyborgBomb").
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
class Collider;
}

// Flies straight on, hurting every enemy it passes through; gone at the
// floor or off the field.
class ArrowLight : public ASkill {
 public:
  lb::Vec2 _dir{1, 0};
  float _speed = 7;

  void SetDir(lb::Vec2 dir);

 protected:
  void OnUpdate() override;
  void OnContactEnter(lb::Collider& other) override;
};

// Lobbed onto the field: on landing its blast hits (and slows) the enemies
// around it, or, in a boss wave with a stun chance, only the boss.
class BoomControl : public ASkill {
 public:
  using EnemySource = std::function<std::vector<Enemy*>()>;

  lb::Ref<lb::SceneObject> _coreBoom;
  lb::Ref<lb::SceneObject> _boomImg;
  lb::Vec2 _targetPos{};
  float _rangeColl = 1.2f;
  float _timeStartColl = 0.1f;
  float _timeDestroy = 1.2f;
  float _speed = 1.4f;
  float _heightBezier = 2;
  bool _isMove = true;
  bool _canColl = true;
  float timer = 0;
  float _effDuration = 0, _effRatio = 0, _stunBoss = 0, _stunDuration = 0;
  // Seconds after landing that the bomb's shell stays on view.
  static constexpr float kShellSeconds = 3;

  void Setup(BigNumber damage, lb::Vec2 target, float effDuration, float effRatio, float stunBoss, float stunDuration,
             EnemySource enemies);

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  void Land();
  void CollWithEnemy();
  SkillObjects::Lob lob_;
  EnemySource enemies_;
};

namespace CyborgSkillTemplates {
inline constexpr const char* kLightArrow = "CyborgLightArrow";
inline constexpr const char* kBomb = "CyborgBomb";
lb::TemplatePtr LightArrow();
lb::TemplatePtr Bomb();
void Register(lb::Assets& assets);
}  // namespace CyborgSkillTemplates
