/*
 * Drives a pickup through its life with a few flags: OnShow starts the fall, FallStep runs the
 * first arc and one bounce, and PickupRoutine then waits and starts the tweens to the gold icon.
 * HoldStep watches for the arrival, pays out the value and returns the object to its pool. The
 * flight's target is shared by all pickups of a game session and is written by the top bar.
 */
#include "game/battle/hud/coin.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/renderers.h"
#include "engine/tween/tween.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/events/event_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/session/game_session.h"
#include "game/core/ui/ui_sprites.h"

namespace {
float Now() { return lb::Time::TimeSinceStart(); }

// Degrees from `from` to `to`, counter-clockwise positive.
float SignedAngle(lb::Vec2 from, lb::Vec2 to) {
  // Taking atan2 of cross and dot keeps the sign and needs no unit vectors. From (1, 0) to (0, 1)
  // the cross is 1 and the dot 0, which gives 90.
  float cross = from.x * to.y - from.y * to.x;
  float dot = lb::Vec2::Dot(from, to);
  return std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
}

lb::TemplatePtr PickupTemplate(const char* name, const char* sprite, PoolName pool, const CoinLinks& links) {
  // The links are captured by value because the template builds pickups long after the caller's
  // reference may be gone.
  return std::make_shared<const lb::Template>(name, [sprite, pool, links](lb::SceneObject* parent) {
    lb::SceneObject* o = lb::SceneObject::Create("Coin", parent);
    o->tag = TagManager::COIN;
    o->SetLocalScale(0.32f);
    UiSprites::RegisterAll();
    auto* r = o->AddComponent<lb::SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingLayer = lb::SortingLayer::Effect;
    r->orderInLayer = 20;
    auto* coin = o->AddComponent<Coin>();
    coin->nameTemplate = pool;
    coin->links = links;
    return o;
  });
}
}  // namespace

namespace {
struct GoldIconPlace {
  lb::Vec2 coinUIPos{-1.9f, 5.2f};
};
}  // namespace

// Kept in the game session, so a new session starts from the default point until
// TopUIControl::SetCoinTarget stores the icon's real position.
lb::Vec2& Coin::coinUIPos() { return GameSession::Current().Get<GoldIconPlace>().coinUIPos; }

lb::TemplatePtr Coin::CoinTemplate(const CoinLinks& links) {
  return PickupTemplate("Coin", UiSprites::IconGold, PoolName::COIN, links);
}

lb::TemplatePtr Coin::CrystalTemplate(const CoinLinks& links) {
  return PickupTemplate("Crystal", UiSprites::IconCrystal, PoolName::CRYSTAL, links);
}

// Pooled objects are shown many times, so the flight state is reset here and not just at
// construction.
void Coin::OnShow() {
  isHolding = false;
  isFall = true;
  isFirstFall = true;
  isFirstHold = true;
  isBouncing = false;
  timeStart = Now();
  rotateSpeed = lb::Random::Cosmetic().Range(0.0f, rotateSpeedMax);
  // A tween left from the previous flight would pull the reused pickup towards the icon while it
  // falls.
  lb::Tween::KillTarget(&Owner());
}

void Coin::OnUpdate() {
  // Between the second landing and the end of the wait both flags are false, and the pickup lies
  // still.
  if (isFall) FallStep();
  if (isHolding) HoldStep();
}

void Coin::FallStep() {
  lb::SceneObject& o = Owner();
  lb::Vec2 pos = o.Position();
  float sign = randDir ? 1.0f : -1.0f;
  if (pos.y >= yHoldingDefault) {
    if (isFirstFall) {
      lb::Rng& rng = lb::Random::Cosmetic();
      randDir = rng.Range(0, 1000) >= 500;
      randHeight = rng.Range(0.25f * hDefault, hDefault);
      randWeight = rng.Range(0.25f * wDefault, wDefault);
      sign = randDir ? 1.0f : -1.0f;
      p0 = pos;
      // The middle control point of a quadratic curve, which bends towards it without reaching it.
      // From (0, 2) going right with width 0.8 and height 1.6, it is (0.8, 3.6) and the end is
      // (1.6, -1.05).
      p1 = p0 + lb::Vec2{sign * randWeight, randHeight};
      p2 = {p0.x + sign * 2 * randWeight, yHoldingDefault};
      isFirstFall = false;
    }
    MoveOnArc();
    return;
  }
  // A frame usually ends somewhat below the ground line. Putting the pickup back exactly on it
  // lets the bounce begin there, since the test above includes the line itself.
  pos.y = yHoldingDefault;
  o.SetPosition(pos);
  if (isBouncing) {
    isFall = false;
    StartRoutine(PickupRoutine());
    return;
  }
  isBouncing = true;
  timeStart = Now();
  p0 = pos;
  // The bounce keeps the direction of the first arc but is smaller: with width 0.8 and height 1.4
  // it lands 0.4 further on, and its control point is 0.4 up.
  p1 = p0 + lb::Vec2{sign * 0.25f * randWeight, randHeight / 3.5f};
  p2 = {p0.x + sign * 0.5f * randWeight, yHoldingDefault};
}

void Coin::MoveOnArc() {
  // Not clamped at 1: past the end the curve runs on below the ground line, and that is what
  // FallStep takes as a landing. At speed 1.6 the first arc lasts 0.625 s and the faster bounce
  // 0.25 s.
  float t = (Now() - timeStart) * speed;
  if (isBouncing) t *= 2.5f;
  float u = 1 - t;
  lb::SceneObject& o = Owner();
  o.SetPosition(p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t));
  o.SetRotation(o.Rotation() + rotateSpeed * lb::Time::DeltaTime());
}

lb::Routine Coin::PickupRoutine() {
  co_await WaitForSecondCache::WAIT_TIME_ONE;
  // From here the tweens move the pickup and HoldStep only checks whether it has arrived.
  isHolding = true;
  lb::SceneObject* o = &Owner();
  lb::Vec2 dir = (coinUIPos() - o->Position()).Normalized();
  float a = SignedAngle(dir, {0, 1});
  lb::Tween::Move(o, coinUIPos(), 0.5f);
  lb::Tween::Rotate(o, a + 90, 0.5f);
}

void Coin::HoldStep() {
  // Arrival is judged by height alone, which works because the icon sits above the ground line.
  if (Owner().Position().y < coinUIPos().y) return;
  isHolding = false;
  // Pickups without a value go back quietly, so they cause no PICK_COIN event and no pulse of the
  // icon.
  if (!(coinHolding == BigNumber(0))) {
    EventManager::CallEvent(GameEvent::PICK_COIN);
    if (links.addGold) links.addGold(coinHolding);
  }
  if (lb::Ref<PoolManager> pools = PoolManager::Instance()) pools->PushPool(&Owner(), nameTemplate);
  else Owner().SetActive(false);
}

// Clears pickups in mid-flight without going through HoldStep, so the value they carry is not
// credited here.
void Coin::HideAllCoin() {
  lb::Engine* engine = lb::Engine::TryCurrent();
  if (!engine) return;
  lb::Ref<PoolManager> pools = PoolManager::Instance();
  for (Coin* c : engine->Scenes().FindComponents<Coin>()) {
    lb::SceneObject& o = c->Owner();
    if (o.tag != TagManager::COIN || !o.ActiveInHierarchy()) continue;
    if (pools) pools->PushPool(&o, PoolName::COIN);
    else o.SetActive(false);
  }
}

lb::Vec2 Coin::RandomPos() {
  lb::Rng& rng = lb::Random::Cosmetic();
  float x = rng.Range(-4.0f, 4.0f);
  float y = rng.Range(0.0f, 9.0f);
  return {x, y};
}
