/*
 * Each show schedules a give-back after the timer delay, holding a Ref because the object may be
 * gone by then.
 */
#include "game/core/pools/push_to_pool_id.h"

#include "game/core/pools/pool_by_id.h"
#include "game/core/routines/routine_handler.h"

void PushToPoolID::OnShow() {
  lb::Ref<lb::SceneObject> target = go;
  RoutineUtils::PlayRoutine(
      [target] {
        if (auto pool = PoolByID::Instance()) pool->PushToPool(target.TryGet());
      },
      timer);
}
