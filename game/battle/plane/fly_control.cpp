/*
 * Runs one flight of a pooled plane. Setup picks the route and box template, places the plane and
 * starts the Flight routine, which flies in, calls DropBox on the way and flies out; the end of
 * the last tween returns the plane to its pool. The links must be set before Setup, which uses
 * them for a mystery box.
 */
#include "game/battle/plane/fly_control.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "game/battle/plane/box_control.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/widgets/motion_effects.h"

void FlyControl::Setup(BoxControlType type) {
  const int i = type == BoxControlType::MYSTERY ? 0 : 1;
  startPos = startPoss[i];
  targetPos = targetPoss[i];
  spawnGO = spawnGOs[i];
  AnalyticsServices* analytics = AnalyticsServices::Instance().TryGet();
  if (type == BoxControlType::MYSTERY) {
    if (links.mysteryCounter) links.mysteryCounter(1);
    if (analytics) analytics->SendNoParam("ads_offer_gold_mysterybox");
  }
  endPos = {-startPos.x, startPos.y};
  // The scale is written for both directions, so a reused plane does not keep the mirroring of its
  // previous flight.
  if (lb::SceneObject* b = body.TryGet()) b->SetLocalScale({targetPos.x < startPos.x ? -1.0f : 1.0f, 1.0f});
  // The position comes before the flight and the trail, as both start from it.
  Owner().SetPosition(startPos);
  StartRoutine(Flight());
  if (eff) {
    if (PoolByID* pools = PoolByID::Instance().TryGet()) {
      lb::SceneObject* trail = pools->GetClone(eff, Owner().Position(), 0);
      if (auto* follow = trail ? trail->GetComponent<FollowAObject>() : nullptr) follow->Setup(&Owner());
    }
  }
  if (analytics) analytics->SendNoParam("ads_offer_decreaseHp_mysterybox");
}

lb::Routine FlyControl::Flight() {
  if (SoundManager* sound = SoundManager::Instance().TryGet()) sound->PlayOnShot(Sound::AIRPLANE, 1);
  lb::SceneObject* self = &Owner();
  lb::Tween::Move(self, targetPos, timeMove).SetEase(lb::Ease::OutQuart);
  // With timeMove 2.5 the box drops after 2.0 s, when the OutQuart ease has already covered 1 -
  // 0.2^4, about 99.8% of the way.
  co_await lb::WaitSeconds(timeMove - kDropBeforeArrival);
  DropBox();
  co_await lb::WaitSeconds(kDropBeforeArrival);
  lb::Ref<lb::SceneObject> plane(self);
  lb::Tween::Move(self, endPos, kFlyOutFactor * timeMove).SetEase(lb::Ease::InQuart).OnComplete([plane] {
    if (PoolByID* pools = PoolByID::Instance().TryGet())
      if (lb::SceneObject* p = plane.TryGet()) pools->PushToPool(p);
  });
}

void FlyControl::DropBox() {
  PoolByID* pools = PoolByID::Instance().TryGet();
  if (!pools || !spawnGO) return;
  lb::SceneObject* o = pools->GetClone(spawnGO, Owner().Position(), 0);
  if (BoxControl* box = o ? o->GetComponent<BoxControl>() : nullptr) box->Dropped(links);
}
