/*
 * Three attachments for battle entities: one turns a skeleton bone toward the hero's main target,
 * one is a thrown hammer that can fly back to its thrower, and one is a pooled icon that fades in
 * and out. The aiming part plugs itself into the hero through its SetTargetDirectFunc and
 * ActionWhenEvolve callbacks. The hammer's isTrigger flag marks a flight that has ended, and the
 * thrower's isActiveSkillRunning decides whether it returns or goes straight to the pool.
 * Callbacks and waits can outlast the objects they concern, so most of them hold lb::Ref and test
 * it with TryGet.
 */
#include "game/battle/heroes/hero_attached.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/battle/heroes/hero.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/battle/effects/battle_fx.h"

// ---- SetEnemyDirect ----

void SetEnemyDirect::OnCreate() {
  if (skeletonDisplay.IsEmpty()) {
    if (auto* a = Owner().GetComponentInChildren<lb::SkeletonAnimation>(true)) skeletonDisplay = lb::Ref(a);
  }
  bone = boneName;
  Hero* h = Owner().GetComponent<Hero>();
  if (!h) return;
  hero = lb::Ref<Hero>(h);
  lb::Ref<SetEnemyDirect> self(this);
  h->SetTargetDirectFunc = [self](float timer) -> lb::Routine { return self->SetTarget(timer); };
  // The earlier callback is kept and run first, so hooking in here does not drop what was already
  // set to happen on evolving.
  std::function<void()> before = h->ActionWhenEvolve;
  h->ActionWhenEvolve = [self, before] {
    if (before) before();
    if (SetEnemyDirect* d = self.TryGet()) d->ResetBone();
  };
  // The rest position is stored before any aiming moves the bone; SetTarget puts the bone back to
  // this value.
  if (lb::SkeletonAnimation* a = skeletonDisplay.TryGet(); a && a->HasBone(bone))
    bonePosDefault = a->BoneLocalPose(bone).position;
}

// Waits one frame before reading mainTarget, so the target used is the one held then, not the one
// at call time. It ends without moving the bone if the target is gone or inactive, or the skeleton
// lacks the bone.
lb::Routine SetEnemyDirect::SetTarget(float timer) {
  co_await lb::NextFrame();
  Hero* h = hero.TryGet();
  lb::SkeletonAnimation* display = skeletonDisplay.TryGet();
  Entity* target = h ? h->mainTarget.TryGet() : nullptr;
  if (!display || !target || !target->Owner().ActiveInHierarchy() || !display->HasBone(bone)) co_return;
  // The bone is placed in the display's local space, so the world head position is converted
  // first: with an unrotated, unscaled display at (2, 1) and a head at (5, 3), the bone goes to
  // (3, 2).
  const lb::Vec2 p = display->Owner().InverseTransformPoint(target->GetHeadPos());
  display->SetBoneLocalPosition(bone, p);
  if (!IsResetPosWhenFire) co_return;
  co_await WaitForSecondCache::GetWFSCache(timer);
  // The display is looked up again because it may have been destroyed or swapped by ResetBone
  // during the wait.
  if (lb::SkeletonAnimation* d = skeletonDisplay.TryGet(); d && d->HasBone(bone)) d->SetBoneLocalPosition(bone, bonePosDefault);
}

// After evolving, aiming moves to the skeleton on the child at index 1; without one there, the
// current display stays.
void SetEnemyDirect::ResetBone() {
  if (lb::SceneObject* second = Owner().Child(1))
    if (auto* a = second->GetComponent<lb::SkeletonAnimation>()) skeletonDisplay = lb::Ref(a);
  bone = boneName;
}

// ---- ThorBullet ----

void ThorBullet::SetThrower(Hero& thor) {
  hero = lb::Ref<Hero>(&thor);
  // Shown before its thrower was known: decide the way back again.
  isMoveBack = !ThorSkillRunning();
}

// An unknown or destroyed thrower counts as no skill running, which makes OnShow choose the way
// back.
bool ThorBullet::ThorSkillRunning() const {
  const Hero* thor = hero.TryGet();
  return thor && thor->isActiveSkillRunning;
}

void ThorBullet::OnShow() {
  isMoveBack = !ThorSkillRunning();
  Bullet::OnShow();
  StartRoutine(CheckOut());
}

// Movement stops once isTrigger is set, so it cannot fight the return tween.
void ThorBullet::OnUpdate() {
  if (!isTrigger && _MoveFuncUpdate) (this->*_MoveFuncUpdate)();
}

void ThorBullet::OnContactEnter(lb::Collider& other) {
  // isTrigger makes a hammer hit once: contacts on the way back are ignored. A hammer with no
  // explosion effect does not react to contacts at all.
  if (_exploseNameEff == PoolName::NULL_ || isTrigger) return;
  if (other.Owner().Position().x > DefaultValue::X_POS_START_COLL || other.Owner().tag != "Enemy") return;
  DetachTrailEffect();
  if (onHitEnemy) onHitEnemy();
  if (auto sm = SoundManager::Instance()) sm->PlayOnShot(Sound::IMPACT, 1);
  Inactive();
  BattleFx::PopEffect(_exploseNameEff, Owner().Position());
}

void ThorBullet::CollWithFloor() {
  if (Owner().Position().y > DefaultValue::Y_FLOOR_ONE() || Owner().Position().x > DefaultValue::X_POS_SCREEN_OVERFLOW)
    return;
  if (auto sm = SoundManager::Instance()) sm->PlayOnShot(Sound::IMPACT, 1);
  if (_exploseNameEff != PoolName::NULL_) BattleFx::PopEffect(_exploseNameEff, Owner().Position());
}

// Polls at intervals rather than each frame for a hammer that reached the floor without hitting an
// enemy, and ends once the hammer is hidden.
lb::Routine ThorBullet::CheckOut() {
  while (Owner().ActiveInHierarchy()) {
    if (!isTrigger && Owner().Position().y <= DefaultValue::Y_FLOOR_ONE() &&
        Owner().Position().x <= DefaultValue::X_POS_SCREEN_OVERFLOW) {
      if (auto sm = SoundManager::Instance()) sm->PlayOnShot(Sound::IMPACT, 1);
      if (_exploseNameEff != PoolName::NULL_) BattleFx::PopEffect(_exploseNameEff, Owner().Position());
      Inactive();
      co_return;
    }
    co_await WaitForSecondCache::WAIT_TIME_ONE;
  }
}

// Ends the outward flight. Without a way back, or while the thrower's skill runs, the hammer is
// pooled at once and isTrigger is cleared for its next use; otherwise isTrigger stays set until
// Arrived has run.
void ThorBullet::Inactive() {
  isTrigger = true;
  DetachTrailEffect();
  if (!isMoveBack || ThorSkillRunning()) {
    if (auto pools = PoolManager::Instance()) pools->PushPool(&Owner(), PoolName::BULLET_THOR);
    isTrigger = false;
    return;
  }
  lb::Ref<ThorBullet> self(this);
  lb::Tween::Move(&Owner(), _fromPos, kReturnSeconds).OnComplete([self] {
    if (ThorBullet* b = self.TryGet()) b->Arrived();
  });
}

void ThorBullet::Discard(lb::Ref<lb::SceneObject> hammer) {
  // Only a hammer still resting in the pool; a reused one is in flight again.
  if (lb::SceneObject* h = hammer.TryGet(); h && !h->ActiveSelf()) lb::Destroy(h);
}

// The skill state is tested again because it may have changed during the return flight; if a skill
// is now running, the hammer is pooled without a catch animation.
void ThorBullet::Arrived() {
  lb::Ref<lb::SceneObject> hammer(&Owner());
  if (isMoveBack && !ThorSkillRunning()) {
    Hero* thor = hero.TryGet();
    // The roster must still give this same hero as its THOR; a hero taken off the field or
    // replaced no longer catches, and the hammer is destroyed instead of pooled.
    const bool onField = thor && thor->Teammate(HeroName::THOR) == thor;
    if (!onField || thor->state == Entity::EntityState::DIE) {
      isTrigger = false;
      lb::Destroy(&Owner());
      return;
    }
    const float catchTime = thor->SetState(Entity::EntityState::ATTACK2);
    lb::Ref<Hero> thorRef(thor);
    lb::Ref<ThorBullet> self(this);
    // Runs after the catch animation's length, by which time the hammer has been pooled below.
    // Thor may have died or started another action meanwhile, so idle is set only if he is still
    // in ATTACK2.
    RoutineUtils::PlayRoutine(
        [thorRef, self, hammer] {
          Hero* t = thorRef.TryGet();
          if (!t) return;
          if (t->state == Entity::EntityState::DIE) {
            Discard(hammer);
            return;
          }
          ThorBullet* b = self.TryGet();
          // Caught and nothing else began meanwhile: back to idle.
          if (b && b->isMoveBack && !t->isActiveSkillRunning && t->state == Entity::EntityState::ATTACK2)
            t->SetState(Entity::EntityState::IDLE);
        },
        catchTime);
  }
  if (auto pools = PoolManager::Instance()) pools->PushPool(&Owner(), PoolName::BULLET_THOR);
  isTrigger = false;
}

// ---- IconSkillEff ----

void IconSkillEff::OnCreate() {
  lb::Color c = _spriteBorder ? _spriteBorder->color : lb::Color::White();
  // Both colours share the border's RGB and differ only in alpha, 0.05 against 0, so fading the
  // border changes its opacity and not its hue.
  _showColor = {c.r, c.g, c.b, 0.05f};
  _hideColor = {c.r, c.g, c.b, 0};
}

void IconSkillEff::OnShow() {
  Owner().SetLocalScale(1);
  if (auto* icon = _spriteIcon.TryGet()) lb::UiTween::Color(icon, lb::Color::White(), kFade);
  if (auto* border = _spriteBorder.TryGet()) lb::UiTween::Color(border, _showColor, kFade);
}

// Running tweens are killed before the colours are set, otherwise a leftover fade could overwrite
// them. The next OnShow then starts from transparent and restores the scale to 1.
void IconSkillEff::OnHide() {
  Owner().SetLocalScale(0);
  if (auto* icon = _spriteIcon.TryGet()) {
    lb::Tween::KillTarget(icon);
    icon->color = _hideColor;
  }
  if (auto* border = _spriteBorder.TryGet()) {
    lb::Tween::KillTarget(border);
    border->color = _hideColor;
  }
  lb::Tween::KillTarget(&Owner());
}

void IconSkillEff::SetupIcon(const lb::SpriteDef* sprite, Entity* hero) {
  if (auto* icon = _spriteIcon.TryGet()) icon->sprite = sprite ? sprite->name : std::string();
  heroConnect = lb::Ref<Entity>(hero);
}

void IconSkillEff::SetupIconWithTimer(const lb::SpriteDef* sprite, Entity* hero, float timeOff) {
  SetupIcon(sprite, hero);
  StartRoutine(Hidden(timeOff));
}

// The entity drops the icon before the fade starts, so it no longer counts an icon that is on its
// way out. The second wait lasts as long as the fade, so pooling does not cut it short.
lb::Routine IconSkillEff::Hidden(float timeOff) {
  co_await WaitForSecondCache::GetWFSCache(timeOff);
  if (Entity* e = heroConnect.TryGet()) e->RemoveIconEffect(this);
  lb::Tween::Scale(&Owner(), 0.0f, kFade);
  if (auto* icon = _spriteIcon.TryGet()) lb::UiTween::Color(icon, _hideColor, kFade);
  if (auto* border = _spriteBorder.TryGet()) lb::UiTween::Color(border, _hideColor, kFade);
  co_await WaitForSecondCache::GetWFSCache(kFade);
  if (auto pools = PoolManager::Instance()) pools->PushPool(&Owner(), PoolName::ICON_SKILL_EFF);
}

// Same release as Hidden, without the fade: the entity forgets the icon first, then it goes back
// to the pool.
void IconSkillEff::HiddenImmetiately() {
  if (Entity* e = heroConnect.TryGet()) e->RemoveIconEffect(this);
  if (auto pools = PoolManager::Instance()) pools->PushPool(&Owner(), PoolName::ICON_SKILL_EFF);
}

void IconSkillEff::MoveTo(float x) { lb::Tween::LocalMoveX(&Owner(), x, 0.15f); }

const lb::SpriteDef* IconSkillEff::GetIcon() const {
  const lb::Image* icon = _spriteIcon.TryGet();
  // An empty sprite name, which SetupIcon stores for a null sprite, gives null here without a
  // lookup.
  return icon && !icon->sprite.empty() ? lb::Sprites::Find(icon->sprite) : nullptr;
}
