#pragma once
// One battle skill button: bound to the hero of its battle slot, it casts
// that hero's active skill when pressed and then shows a cooldown ring that
// empties over the skill's cooldown. While the hero is dead a death overlay
// empties over the revival time instead of taking presses.
//
// States: locked (no hero), ready or cooling (bound, hero alive), dead.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "game/core/events/subscription.h"
#include "game/core/ui/widgets/motion_effects.h"

class Hero;
class SkillUIManager;

class SkillUI : public lb::Component {
 public:
  // The cooldown multiplier while the merchant's frenzy booster runs.
  static constexpr float kFrenzyFactor = 0.1f;
  // The auto-cast never fires in the first seconds of a game.
  static constexpr float kAutoSkillStartDelay = 2.0f;

  // Editor references.
  lb::Ref<lb::SceneObject> skillUI;  // the face; its image shows the skill icon
  lb::Ref<lb::SceneObject> lockUI;
  lb::Ref<lb::Image> cooldownImg;  // radial fill: 1 = full cooldown left
  lb::Ref<lb::SceneObject> dieUI;
  lb::Ref<lb::Image> dieCircle;  // radial fill over the revival time
  lb::Ref<lb::Image> lightPressBtn;
  lb::Color lightPressColor = lb::Color::Clear();
  lb::Ref<lb::Image> skillBorder;
  lb::Ref<lb::SceneObject> usingSkillEff;
  lb::Ref<lb::SceneObject> canActiveSkillEff;
  lb::Ref<MoveAroundAPointUI> dieEff;
  // The row this button belongs to: where the merchant's boosters are read.
  // Without a row no booster ever runs.
  lb::Ref<SkillUIManager> row;

  // Runtime.
  lb::Ref<Hero> heroTarget;
  bool activedSkill = false;
  float timeCooldownSkill = 0;
  bool isCallAutoSkill = false;
  bool isLock = true;

  // The press (also what the auto-cast calls). Does nothing while cooling,
  // disabled or unbound.
  void UsingSkill();
  void ActiveSkill();
  void LockSkill();
  void RemoveSkill();
  void SetActiveAutoSkill();
  // Ends the cooldown at once (the tutorial's first cast).
  void ActiveSkillForTut();
  // `imgBorder` is not used: every button keeps its own border.
  void SetImgSkill(const std::string& imgSkill, const std::string& imgBorder = {});
  void SetActiveFrenzy() { timeCooldownSkill *= kFrenzyFactor; }
  bool CanUsingSkill() const;

  void WhenHeroDie(Hero* const& hero);
  void WhenHeroRevival(Hero* const& hero);

  // Reading the state.
  float CooldownFill() const;
  bool IsCoolingDown() const { return CooldownFill() > 0; }
  bool IsLocked() const;
  bool IsDeadShown() const;

  lb::Routine CallAutoSkill();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Show(const lb::Ref<lb::SceneObject>& o, bool on);
  void Flash();
  bool MerchantReady() const;
  bool FrenzyRunning() const;
  bool AutoSkillRunning() const;

  Subscription dieListener_, revivalListener_;
};
