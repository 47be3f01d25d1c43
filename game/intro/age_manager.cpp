/*
 * Runs the intro scene: it loads the heroes and then the boss, places them, and offers damage
 * texts, sounds, a camera shake and an object pool. SetUpScene is a routine that waits for each
 * load in turn and sets `isAgeDone` at the end. The pool lends objects through PutOut and takes
 * them back in PoolPutIn, matching them by object name, so a lent object must keep its name.
 */
#include "game/intro/age_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/asset_loader.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/intro/egg_ui_control.h"
#include "game/intro/intro_enemy.h"
#include "game/intro/intro_hero.h"
#include "game/intro/intro_shake.h"

namespace {
// One asynchronous template load, shared by the routine that waits for it
// and the completion callback (which may come after the routine is gone).
struct PendingLoad {
  // Kept apart from `templ`, because a failed load also finishes, with an empty template.
  bool done = false;
  lb::TemplatePtr templ;
};

// The callback shares ownership of the result, so it can still write after the waiting routine has
// ended. It sets `templ` before `done`, so whoever sees `done` also sees the template.
std::shared_ptr<PendingLoad> StartLoad(const lb::AssetRef<lb::Template>& ref) {
  auto pending = std::make_shared<PendingLoad>();
  AssetLoader::GetSceneObjectAsset(ref, [pending](lb::TemplatePtr t) {
    pending->templ = std::move(t);
    pending->done = true;
  });
  return pending;
}

// Reduces an instance's name to that of its template. Spaces are trimmed only after a clone suffix
// was removed, so a name without the suffix comes back unchanged.
std::string PoolKey(std::string name) {
  const std::string suffix = AgeManager::kCloneSuffix;
  if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
    name.erase(name.size() - suffix.size());
    while (!name.empty() && name.back() == ' ') name.pop_back();
  }
  return name;
}
}  // namespace

void AgeManager::OnStart() { StartRoutine(SetUpScene()); }

lb::Routine AgeManager::SetUpScene() {
  state = GameState::PLAYING;
  co_await WaitForSecondCache::WAIT_TIME_ONE;

  // The heroes one after another, each once its template has loaded, in
  // slot order.
  const int count = std::min<int>(kHeroCount, static_cast<int>(heroDataCombines.size()));
  for (int i = 0; i < count; ++i) {
    std::shared_ptr<PendingLoad> load = StartLoad(heroDataCombines[i].templateReference);
    // The raw pointer is valid during the wait because `load` in this routine keeps the object
    // alive. If the load has already finished, the wait is skipped.
    const PendingLoad* watch = load.get();
    lb::WaitUntil loaded([watch] { return watch->done; });
    if (!load->done) co_await loaded;
    if (!load->templ) continue;  // logged by the loader
    lb::SceneObject* o = load->templ->Instantiate(nullptr);
    IntroHero* hero = o->GetComponent<IntroHero>();
    if (!hero) {
      lb::Log::Error("the intro hero template " + load->templ->Name() + " has no IntroHero");
      continue;
    }
    hero->SetState(Entity::EntityState::IDLE);
    hero->SetHeroData(heroDataCombines[i].heroData);
    lb::Ref<IntroHero> ref(hero);
    if (std::find(heroes.begin(), heroes.end(), ref) == heroes.end()) heroes.push_back(ref);
    // The place follows the number of heroes present, not `i`. If the second of three templates
    // fails, the third hero takes position 1 and no gap remains.
    if (ConvertPoint* points = convertPoint.TryGet()) o->SetPosition(points->GetHeroPos(static_cast<int>(heroes.size()) - 1));
  }

  std::shared_ptr<PendingLoad> boss = StartLoad(templateEnemy);
  const PendingLoad* watchBoss = boss.get();
  lb::WaitUntil bossLoaded([watchBoss] { return watchBoss->done; });
  if (!boss->done) co_await bossLoaded;
  if (boss->templ) {
    lb::SceneObject* o = boss->templ->Instantiate(nullptr);
    if (IntroEnemy* e = o->GetComponent<IntroEnemy>()) enemy = lb::Ref<IntroEnemy>(e);
    if (ConvertPoint* points = convertPoint.TryGet()) o->SetPosition(points->GetPosEnemyIntro());
  }
  // Set even when a hero or the boss failed to load, so code waiting for the flag is not held up.
  StaticVariable::isAgeDone() = true;
}

void AgeManager::ButtonTap() {
  if (lb::SceneObject* t = TapObj.TryGet()) t->SetActive(false);
  isUpdate = true;
}

void AgeManager::ShowDamage(const std::string& damage, lb::Vec2 position) {
  if (!txtDamage) return;
  lb::SceneObject* o = PoolPutOut(txtDamage, position, scaleText);
  // PoolPutIn switches objects off and PutOut does not switch them on again, so the caller has to.
  o->SetActive(true);
  if (auto* text = o->GetComponent<TextDamageScript>()) text->Setup(damage, TypyTextDamage::HUGE);
}

void AgeManager::FadeInEvent() {
  if (lb::SceneObject* e = eggObj.TryGet()) e->SetActive(true);
}

void AgeManager::ShowEggUI() { FadeInEvent(); }

void AgeManager::PlaySoundTimer(Sound sound, float seconds) { StartRoutine(PlayAfter(sound, seconds)); }

lb::Routine AgeManager::PlayAfter(Sound sound, float seconds) {
  co_await WaitForSecondCache::GetWFSCache(seconds);
  // The sound manager is looked up after the wait, so one that has gone in the meantime is simply
  // skipped.
  if (auto sounds = SoundManager::Instance()) sounds->PlayOnShot(sound);
}

void AgeManager::ShakeCamera() {
  if (IntroShake* s = shake.TryGet()) s->Shake();
}

// Takes the oldest waiting object and drops entries destroyed while queued; if none is left, it
// creates one. A null `position` leaves a reused object where it was and puts a new one at the
// origin. An empty template throws.
lb::SceneObject* AgeManager::PutOut(const lb::TemplatePtr& templ, const lb::Vec2* position) {
  if (!templ) throw std::invalid_argument("the intro pool was asked for an empty template");
  const std::string key = PoolKey(templ->Name());
  auto& queue = pools[key];
  while (!queue.empty()) {
    lb::Ref<lb::SceneObject> next = queue.front();
    queue.pop_front();
    if (lb::SceneObject* o = next.TryGet(); o && !o->IsDestroying()) {
      if (position) o->SetPosition(*position);
      return o;
    }
  }
  lb::SceneObject* made = templ->Instantiate(nullptr);
  // Timed self-returns of what this pool lends come back to it.
  lb::Ref<AgeManager> self(this);
  // The timers are hooked up once, at creation, and the hook stays through later reuse. If the
  // manager is gone when a timer ends, the object is only switched off.
  for (InactiveOnTime* timer : made->GetComponentsInChildren<InactiveOnTime>(true))
    timer->links.putIn = [self](lb::SceneObject* o) {
      if (AgeManager* m = self.TryGet()) m->PoolPutIn(o);
      else if (o) o->SetActive(false);
    };
  made->SetName(PoolKey(made->Name()));
  // The root object may be named differently from its template. Taking the template's key makes
  // sure PoolPutIn returns it to the queue PutOut reads.
  if (made->Name() != key) made->SetName(key);
  made->SetPosition(position ? *position : lb::Vec2{0, 0});
  made->SetRotation(0);
  return made;
}

lb::SceneObject* AgeManager::PoolPutOut(const lb::TemplatePtr& templ, lb::Vec2 position, lb::Vec2 scale) {
  lb::SceneObject* o = PutOut(templ, &position);
  // Set on every loan, because a reused object still has the scale of its last use.
  o->SetLocalScale(scale);
  return o;
}

lb::SceneObject* AgeManager::PoolPutOut(const lb::TemplatePtr& templ) { return PutOut(templ, nullptr); }

void AgeManager::PoolPutIn(lb::SceneObject* object) {
  if (!object || object->IsDestroying()) return;
  object->SetActive(false);
  auto& queue = pools[PoolKey(object->Name())];
  lb::Ref<lb::SceneObject> ref(object);
  // Returning an object twice must not queue it twice, or two borrowers would share it.
  for (const auto& q : queue)
    if (q == ref) return;  // already queued
  queue.push_back(ref);
}
