/*
 * Joins the plane and its boxes to the mystery offers, the merchant's first-aid booster and the
 * tutorial. One PlaneLinks set is built first, then copied to the first-aid manager and into the
 * closure that launches mystery planes. The remaining slots let the mystery popup act on a box and
 * let the merchant, top bar, enemies and boss timer reach the first-aid manager.
 */
#include "game/scenes/plane_binding.h"

#include "game/scenes/tutorial_binding.h"

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/timer_boss_control.h"
#include "game/battle/plane/box_control.h"
#include "game/battle/plane/first_aid_kit_manager.h"
#include "game/battle/plane/fly_control.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/offers/mystery/mystery_manager.h"
#include "game/offers/mystery/mystery_popup.h"

namespace GameScenes {
namespace {
// Callers test the result, so a scene object without a BoxControl is ignored.
BoxControl* BoxOf(lb::SceneObject& box) { return box.GetComponent<BoxControl>(); }
}  // namespace

void BindPlane(const PlaneRefs& plane, const MysteryRefs& mystery, const BattleRefs& battle, MerchantManager& merchant,
               TutorialNew* tutorial) {
  lb::Ref<FirstAidKitManager> kit(plane.firstAid);
  lb::Ref<MysteryManager> offers(mystery.manager);
  lb::Ref<MerchantManager> shop(&merchant);
  lb::Ref<LevelManager> level(battle.level.level);

  PlaneLinks links;
  // The tutorial's slots go in before links is copied below, so both the first-aid planes and the
  // mystery planes carry them.
  BindTutorialPlane(links, tutorial);
  links.mysteryCounter = [offers](int delta) {
    if (MysteryManager* m = offers.TryGet()) m->ChangeCounter(delta);
  };
  links.rollOffer = [offers] {
    MysteryManager* m = offers.TryGet();
    return m ? m->RollOffer() : MysteryItemSO(0);
  };
  links.normalGoldOffer = [offers] {
    MysteryManager* m = offers.TryGet();
    // Both the manager and its mysterySO are needed; if either is absent the offer is
    // MysteryItemSO(0), as in rollOffer.
    return m && m->mysterySO ? m->mysterySO->GetRewardNormalGold() : MysteryItemSO(0);
  };
  links.rewardGold = [](MysteryBoxReward kind, int stage) { return MysterySO::GetRewardGold(kind, stage); };
  links.showMysteryPopup = [](const MysteryItemSO& offer, lb::SceneObject& box, int stage) {
    BackgroundPopup* host = BackgroundPopup::Instance().TryGet();
    if (auto* popup = host ? host->ShowPopup<MysteryPopup>(PopupType::MYSTERY_POPUP) : nullptr)
      popup->SetupMystery(offer, &box, stage);
  };
  links.grantFirstAid = [shop] {
    if (MerchantManager* m = shop.TryGet()) m->DoMerchantFAK(1, 0);
  };
  // The fallback is stage 1 here, while the shop and offline reward bindings fall back to 0.
  links.stageCurrent = [level] { return level ? level->stageCurrent : 1; };
  if (FirstAidKitManager* k = kit.TryGet()) k->planeLinks = links;

  if (MysteryManager* m = offers.TryGet())
    m->links.launchPlane = [tpl = plane.plane, links] {
      PoolByID* pools = PoolByID::Instance().TryGet();
      lb::SceneObject* o = pools && tpl ? pools->GetClone(tpl) : nullptr;
      FlyControl* fly = o ? o->GetComponent<FlyControl>() : nullptr;
      if (!fly) return;
      fly->links = links;
      fly->Setup(BoxControlType::MYSTERY);
    };
  if (MysteryPopup* p = mystery.popup) {
    BindTutorialMystery(p->links, tutorial);
    p->links.claimBox = [](lb::SceneObject& box, int multiply) {
      if (BoxControl* b = BoxOf(box)) b->ClaimLogic(multiply);
    };
    p->links.removeBox = [](lb::SceneObject& box) {
      if (BoxControl* b = BoxOf(box)) b->RemoveBox();
    };
    p->links.fallBox = [](lb::SceneObject& box) {
      if (BoxControl* b = BoxOf(box)) b->Fall();
    };
  }

  // Only the three first-aid slots are written, in place, so merchant links bound elsewhere, such
  // as shortcutAnim, stay intact.
  MerchantLinks& ml = merchant.links;
  ml.firstAidAdd = [kit] {
    if (FirstAidKitManager* k = kit.TryGet()) k->AddEffect();
  };
  ml.firstAidRemove = [kit] {
    if (FirstAidKitManager* k = kit.TryGet()) k->RemoveEffect();
  };
  ml.firstAidInit = [kit](int kits) {
    if (FirstAidKitManager* k = kit.TryGet()) k->InitBooster(kits);
  };

  // The top bar and the enemies share this closure and read the current effect on each call.
  // Without a manager it gives 1, which leaves a multiplied amount unchanged.
  auto factor = [kit] {
    const FirstAidKitManager* k = kit.TryGet();
    return k ? k->effect : 1.0f;
  };
  if (TopUIControl* bar = battle.topBar.topUI) bar->links.firstAidEffect = factor;
  if (EnemyManager* enemies = battle.enemies.enemyManager.TryGet()) enemies->links.firstAidEffect = factor;
  if (TimerBossControl* timer = battle.topBar.timerBoss)
    timer->links.showFirstAidKit = [kit] {
      if (FirstAidKitManager* k = kit.TryGet()) k->ShowFirstAidKit();
    };
}

}  // namespace GameScenes
