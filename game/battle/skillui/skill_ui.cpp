/*
 * Takes one skill button from a press to ready again. UsingSkill works out the cooldown, fills the
 * ring and starts the hero's cast; OnUpdate drains the ring, then shows the ready glow and asks
 * for the next auto-cast, which leads back to UsingSkill. A press is blocked by the ring's fill
 * during a cooldown and by activedSkill while the button is locked or the hero dead. Death and
 * revival arrive as hero events and switch the overlays.
 */
#include "game/battle/skillui/skill_ui.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/skillui/skill_ui_manager.h"
#include "game/battle/skills/skill_tree.h"
#include "game/core/routines/routine_handler.h"

void SkillUI::OnStart() {
  Show(lb::Ref<lb::SceneObject>(cooldownImg ? &cooldownImg->Owner() : nullptr), false);
  // A hero bound before the button first ran keeps its binding.
  if (isLock && heroTarget.IsEmpty())
    LockSkill();
  else
    ActiveSkill();
  // These events are not tied to one hero, so the handlers compare the hero with heroTarget first.
  dieListener_ = HeroEvents::AddListener(GameEvent::DIE_HERO, {this, &SkillUI::WhenHeroDie});
  revivalListener_ = HeroEvents::AddListener(GameEvent::REVIVAL_HERO, {this, &SkillUI::WhenHeroRevival});
}

void SkillUI::OnDestroy() {
  dieListener_.Reset();
  revivalListener_.Reset();
}

void SkillUI::Show(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* obj = o.TryGet()) obj->SetActive(on);
}

float SkillUI::CooldownFill() const {
  const lb::Image* img = cooldownImg.TryGet();
  return img ? img->fillAmount : 0;
}

// A dead hero's button has activedSkill off too, so the lock must also be showing.
bool SkillUI::IsLocked() const {
  const lb::SceneObject* lock = lockUI.TryGet();
  return !activedSkill && lock && lock->ActiveSelf();
}

bool SkillUI::IsDeadShown() const {
  const lb::SceneObject* die = dieUI.TryGet();
  return die && die->ActiveSelf();
}

bool SkillUI::CanUsingSkill() const {
  const Hero* h = heroTarget.TryGet();
  return timeCooldownSkill <= 0 && h && !h->IsDead();
}

void SkillUI::UsingSkill() {
  Hero* hero = heroTarget.TryGet();
  // The auto-cast comes through here after its waits, so a press or a death in the meantime turns
  // it away.
  if (CooldownFill() > 0 || !activedSkill || !hero) return;
  SkillTree* tree = hero->skillTree.TryGet();
  if (!tree) return;
  Flash();
  // The ready glow belongs to the cast it announced.
  Show(canActiveSkillEff, false);
  const Skill* skill = tree->GetActiveSkill();
  // A 20 s skill with 0.25 from items cools for 20 * 0.75 = 15 s, or 1.5 s during the frenzy.
  timeCooldownSkill = (skill ? skill->GetTimeCooldown() : 0) *
                      (1 - hero->ItemEff(ItemAffect::DECREASE_TIME_COOLDOWN_ACTIVE_SKILL));
  if (FrenzyRunning()) timeCooldownSkill *= kFrenzyFactor;
  if (lb::Image* ring = cooldownImg.TryGet()) {
    // A skill without a cooldown is ready again at once.
    ring->fillAmount = timeCooldownSkill > 0 ? 1.0f : 0.0f;
    ring->Owner().SetActive(timeCooldownSkill > 0);
  }
  tree->UsingSkill();
}

void SkillUI::Flash() {
  lb::Ref<lb::SceneObject> eff = usingSkillEff;
  RoutineUtils::PlayRoutine(
      [eff] {
        if (lb::SceneObject* o = eff.TryGet()) {
          // Shown again from the start if the last cast's effect still runs.
          o->SetActive(false);
          o->SetActive(true);
        }
      },
      0.1f);
  lb::Image* light = lightPressBtn.TryGet();
  if (!light) return;
  // Tweens from an earlier press would fight over the colour. The new pair reaches white at 0.15 s
  // and fades back between 0.175 s and 0.275 s.
  lb::Tween::KillTarget(light);
  lb::UiTween::Color(light, lb::Color::White(), 0.15f);
  lb::UiTween::Color(light, lightPressColor, 0.1f).SetDelay(0.175f);
}

void SkillUI::OnUpdate() {
  lb::Image* ring = cooldownImg.TryGet();
  if (!ring || ring->fillAmount <= 0) return;
  // timeCooldownSkill is the whole length, not the time left: at 10 s, a 0.02 s frame takes 0.002
  // off the fill. It is read every frame, so shortening it midway speeds up the rest of the ring.
  ring->fillAmount = timeCooldownSkill > 0 ? ring->fillAmount - lb::Time::DeltaTime() / timeCooldownSkill : 0;
  if (ring->fillAmount > 0) return;
  ring->fillAmount = 0;
  ring->Owner().SetActive(false);
  // A dead hero's ring ends quietly: the revival restarts the auto-cast.
  const Hero* hero = heroTarget.TryGet();
  if (!hero || hero->IsDead()) return;
  Show(canActiveSkillEff, true);
  if (!isCallAutoSkill) SetActiveAutoSkill();
}

void SkillUI::ActiveSkill() {
  activedSkill = true;
  Show(skillUI, true);
  Show(lockUI, false);
  Show(dieUI, false);
  SetActiveAutoSkill();
}

void SkillUI::LockSkill() {
  activedSkill = false;
  Show(skillUI, false);
  Show(lockUI, true);
  Show(canActiveSkillEff, false);
}

void SkillUI::RemoveSkill() {
  StopAllRoutines();
  // StopAllRoutines can cut CallAutoSkill off before it clears this flag, and a flag left on would
  // block later auto-casts.
  isCallAutoSkill = false;
  if (lb::Image* circle = dieCircle.TryGet()) lb::Tween::KillTarget(circle);
  Show(dieUI, false);
  LockSkill();
}

void SkillUI::SetActiveAutoSkill() {
  if (isCallAutoSkill) return;
  // A button not on screen yet starts it when it first runs.
  if (!IsShown()) return;
  StartRoutine(CallAutoSkill());
}

void SkillUI::ActiveSkillForTut() {
  // A negative value passes the time check in CanUsingSkill. With the ring empty OnUpdate returns
  // early, so the glow has to be shown here.
  timeCooldownSkill = -1;
  if (lb::Image* ring = cooldownImg.TryGet()) {
    ring->fillAmount = 0;
    ring->Owner().SetActive(false);
  }
  const Hero* hero = heroTarget.TryGet();
  if (hero && !hero->IsDead()) Show(canActiveSkillEff, true);
}

void SkillUI::SetImgSkill(const std::string& imgSkill, const std::string&) {
  if (lb::SceneObject* face = skillUI.TryGet())
    if (auto* img = face->GetComponent<lb::Image>()) img->sprite = imgSkill;
}

void SkillUI::WhenHeroDie(Hero* const& hero) {
  if (!hero || heroTarget.TryGet() != hero) return;
  const float revive = hero->timeDieCurrent;
  // The fallback of 1 keeps the marker's time above zero when the hero has no revival time.
  if (MoveAroundAPointUI* marker = dieEff.TryGet()) marker->_timeMove = revive > 0 ? revive : 1;
  if (lb::Image* circle = dieCircle.TryGet()) {
    lb::Tween::KillTarget(circle);
    circle->fillAmount = 1;
    lb::UiTween::FillAmount(circle, 0, revive).SetEase(lb::Ease::Linear);
  }
  // This turns off casting only; a cooldown ring that is already running goes on emptying during
  // death.
  activedSkill = false;
  Show(skillUI, true);
  Show(dieUI, true);
  Show(lockUI, false);
  Show(canActiveSkillEff, false);
}

void SkillUI::WhenHeroRevival(Hero* const& hero) {
  if (!hero || heroTarget.TryGet() != hero) return;
  if (lb::Image* circle = dieCircle.TryGet()) lb::Tween::KillTarget(circle);
  ActiveSkill();
}

// A missing row or hook counts as ready, so CallAutoSkill is not left waiting for a merchant that
// is not there. The two checks below treat the same gap as not running.
bool SkillUI::MerchantReady() const {
  const SkillUIManager* r = row.TryGet();
  return !r || !r->boosters.merchantReady || r->boosters.merchantReady();
}
bool SkillUI::FrenzyRunning() const {
  const SkillUIManager* r = row.TryGet();
  return r && r->boosters.frenzyRunning && r->boosters.frenzyRunning();
}
bool SkillUI::AutoSkillRunning() const {
  const SkillUIManager* r = row.TryGet();
  return r && r->boosters.autoSkillRunning && r->boosters.autoSkillRunning();
}

// The flag is set for the whole wait and cleared on both ways out, so a second auto-cast is not
// started meanwhile and a later call can try again.
lb::Routine SkillUI::CallAutoSkill() {
  isCallAutoSkill = true;
  SkillUI* self = this;
  auto ready = [self] { return self->MerchantReady(); };
  co_await lb::WaitUntil(ready);
  if (!AutoSkillRunning()) {
    isCallAutoSkill = false;
    co_return;
  }
  auto started = [] { return lb::Time::TimeSinceStart() > kAutoSkillStartDelay; };
  co_await lb::WaitUntil(started);
  co_await lb::NextFrame();
  UsingSkill();
  isCallAutoSkill = false;
}
