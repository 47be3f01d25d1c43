/*
 * Keeps a count of kits and the HP factor derived from it. InitBooster and AddEffect change the
 * count and then recompute the factor, while RemoveEffect resets both; AddEffect also hits enemies
 * already on the field. ShowFirstAidKit leaves the count alone and only sends a plane.
 */
#include "game/battle/plane/first_aid_kit_manager.h"

#include <cmath>

#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/texts/text_damage.h"
#include "game/battle/plane/fly_control.h"
#include "game/core/pools/pool_by_id.h"

void FirstAidKitManager::OnCreate() {
  Singleton<FirstAidKitManager>::OnCreate();
  effect = 1;
  numberEffect = 0;
}

void FirstAidKitManager::InitBooster(int num) {
  numberEffect = num;
  CalculateEffect();
}

// Three kits give 0.5 * 0.5 * 0.5 = 0.125; no kits give 1.
void FirstAidKitManager::CalculateEffect() { effect = std::pow(0.5f, static_cast<float>(numberEffect)); }

void FirstAidKitManager::AddEffect() {
  numberEffect += 1;
  CalculateEffect();
  EnemyManager* enemies = EnemyManager::Instance().TryGet();
  // The factor is already updated here, so without a registry only the immediate hit is skipped.
  if (!enemies) return;
  // A copy: a hit may kill an enemy, which leaves the registry.
  for (Enemy* e : enemies->GetEnemyArray())
    if (e && e->state != Entity::EntityState::DIE) e->DamagedAction(e->hpCurrent / BigNumber(2), TypyTextDamage::SMALL);
}

void FirstAidKitManager::RemoveEffect() {
  if (EnemyManager* enemies = EnemyManager::Instance().TryGet()) enemies->ReCalculatorHpAllEnermy();
  if (TopUIControl* bar = TopUIControl::Instance().TryGet()) bar->RemoveFAK();
  effect = 1;
  numberEffect = 0;
}

void FirstAidKitManager::ShowFirstAidKit() {
  PoolByID* pools = PoolByID::Instance().TryGet();
  if (!pools || !flyGO) return;
  lb::SceneObject* o = pools->GetClone(flyGO);
  FlyControl* plane = o ? o->GetComponent<FlyControl>() : nullptr;
  if (!plane) return;
  // The links go in before Setup, because the flight it starts passes them to the box.
  plane->links = planeLinks;
  plane->Setup(BoxControlType::FIRST_AID_KIT);
}
