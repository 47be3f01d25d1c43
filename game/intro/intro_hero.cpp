/*
 * Drives a hero's attack cycle from one countdown that covers the attack clip plus the cooldown.
 * OnUpdate starts the clip and a delayed Shot, then switches to idle when the clip's share of the
 * countdown is spent. Fire takes a pooled projectile and sends it to the boss's position at that
 * moment. The stage field ties these together: it cancels a late shot and marks the hero as dead.
 */
#include "game/intro/intro_hero.h"

#include "engine/core/time.h"
#include "game/core/audio/sound_manager.h"
#include "game/intro/age_manager.h"
#include "game/intro/intro_bullet.h"
#include "game/intro/intro_enemy.h"

namespace {
// A clip speed of 0 would make the attack last for ever.
constexpr float kFrozenAttackLength = 10;
}  // namespace

void IntroHero::OnCreate() {
  if (posWeapon.IsEmpty())
    if (lb::SceneObject* first = Owner().Child(0)) posWeapon = lb::Ref<lb::SceneObject>(first);
}

// Fills HP and damage as well as the pointer; assigning heroData directly leaves those numbers
// unset. Null data keeps the old numbers.
void IntroHero::SetHeroData(std::shared_ptr<const HeroData> data) {
  heroData = std::move(data);
  if (heroData) {
    BaseHP = BigNumber(heroData->GetHpBase());
    HP = BaseHP;
    BaseDamage = BigNumber(heroData->GetDamageBase());
  }
  if (HealthBarControl* bar = healthBar.TryGet()) bar->HideHealthBar();
}

float IntroHero::SetState(Entity::EntityState newState) {
  // Recorded before the clip lookup, so a death counts even if the skeleton has no clip for it.
  stage = newState;
  const auto& table = Entity::AnimationDictionary();
  auto it = table.find(newState);
  lb::SkeletonAnimation* a = anim.TryGet();
  if (it == table.end() || !a || !a->FindClip(it->second.animName)) return 0;
  a->timeScale = speedMiddleware;
  a->SetAnimation(0, it->second.animName, it->second.isLoop);
  const float length = a->Duration(it->second.animName);
  return speedMiddleware == 0 ? kFrozenAttackLength : length / speedMiddleware;
}

// On false the output is left untouched, so the caller must not read it.
bool IntroHero::AttackSound(HeroName kind, Sound& sound) {
  switch (kind) {
    case HeroName::ARCHER: sound = Sound::ARCHER_ATTACK; return true;
    case HeroName::ASSASSIN: sound = Sound::ASSASIN_ATTACK; return true;
    case HeroName::CYBORG: sound = Sound::CYBORG_ATTACK; return true;
    case HeroName::GUNNER: sound = Sound::GUNNER_ATTACK; return true;
    case HeroName::MAGE: sound = Sound::MAGE_ATTACK; return true;
    case HeroName::SUMMONER: sound = Sound::SUMMONER_ATTACK; return true;
    default: return false;
  }
}

void IntroHero::OnUpdate() {
  auto manager = AgeManager::Instance();
  if (!manager || !manager->isUpdate || IsDead() || !heroData) return;
  if (timerAttack > 0) {
    timerAttack -= lb::Time::DeltaTime();
    // With a 1 second clip and a 0.5 second cooldown the countdown starts at 1.5 and drops below
    // 0.5 once the clip is over. The isIdle flag keeps the idle clip from restarting every frame.
    if (timerAttack < heroData->GetTimeAttackCooldown() && !isIdle) {
      SetState(Entity::EntityState::IDLE);
      isIdle = true;
    }
    return;
  }
  IntroEnemy* boss = manager->enemy.TryGet();
  if (!boss) {
    if (stage != Entity::EntityState::IDLE) SetState(Entity::EntityState::IDLE);
    return;
  }
  target = lb::Ref<lb::SceneObject>(&boss->Owner());
  const float d = SetState(Entity::EntityState::ATTACK);
  isIdle = false;
  timerAttack = d + heroData->GetTimeAttackCooldown();
  timeAnimAttackBase = d;
  const float speed = speedMiddleware == 0 ? 1 : speedMiddleware;
  // The data's delay counts back from the clip's end and shrinks with speed: a clip lasting 1
  // second at speed 2 with a delay of 0.4 fires at 1 - 0.4 / 2 = 0.8 seconds.
  spawnBullet = StartRoutine(Shot(d - heroData->GetTimeAttackBaseDelayAnimation() / speed));
}

lb::Routine IntroHero::Shot(float after) {
  co_await lb::WaitSeconds(after);
  Fire();
}

void IntroHero::Fire() {
  // The hero may have died or gone idle while the shot was waiting.
  if (stage != Entity::EntityState::ATTACK || !bulletObj) return;
  auto manager = AgeManager::Instance();
  lb::SceneObject* aim = target.TryGet();
  if (!manager || !aim) return;
  Sound sound;
  if (AttackSound(heroData->GetName(), sound))
    if (auto sounds = SoundManager::Instance()) sounds->PlayOnShot(sound);
  const lb::Vec2 from = posWeapon ? posWeapon->Position() : Owner().Position();
  lb::SceneObject* o = manager->PoolPutOut(bulletObj);
  o->SetPosition(from);
  o->SetActive(true);
  if (auto* b = o->GetComponent<IntroBullet>()) b->Setup(BaseDamage, BaseDamage * BigNumber(100), from, aim->Position(), 1);
}

void IntroHero::Hit(const BigNumber& damage) {
  if (IsDead()) return;
  if (auto manager = AgeManager::Instance()) manager->ShowDamage(damage.ToString(), Owner().Position() + lb::Vec2{0, 1.0f});
  HP -= damage;
  if (HP <= BigNumber(0)) {
    HP = BigNumber(0);
    if (auto sounds = SoundManager::Instance()) sounds->PlayOnShot(Sound::HERO_DEAD);
    SetState(Entity::EntityState::DIE);
  }
}
