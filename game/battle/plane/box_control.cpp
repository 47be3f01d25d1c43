/*
 * Runs a pooled gift box from its drop by the plane to its removal. Dropped rolls the offer and
 * starts the fall, Fall brings the box to the ground and starts a removal wait, and a tap stops
 * both and opens the popup. ClaimLogic then opens the lid, pays and puts the box away. In isPick,
 * 0 means waiting, 1 tapped and 2 handed to the popup step.
 */
#include "game/battle/plane/box_control.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/battle/plane/first_aid_kit_popup.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"

namespace {
constexpr float kSway = 9;  // degrees the parachute swings either way
constexpr float kSwayTime = 0.6f;
constexpr float kFoldTime = 0.3f;
constexpr float kLidRise = 0.35f;

void Kill(const lb::Ref<lb::SceneObject>& drawn) {
  if (lb::SceneObject* p = drawn.TryGet()) lb::Tween::KillTarget(p);
}
}  // namespace

void BoxControl::OnCreate() { timeOnGround = 10; }

// A box comes back from the pool with the state of its last use, so everything that belongs to one
// drop is reset here, including the lid that Unbox raised.
void BoxControl::OnShow() {
  canPick = true;
  isPick = 0;
  isOnGround = false;
  timeLive = lb::Time::TimeSinceStart();
  routine = {};
  // The full way from the spawn point to the target; Fall measures its speed against it.
  distance = lb::Vec2::Distance(Owner().Position(), target);
  // Read at every drop, so a reused box knows that the first reward is gone.
  firstRewardMystery = StaticVariable::GetPlayerPref(kFirstRewardKey);
  if (lb::SceneObject* lid = anim.lid.TryGet()) lid->SetLocalPosition(anim.lidRest);
  pickListener_ = EventManagerWithParam<lb::Vec2>::AddListener(GameEvent::PICK_BOX, {this, &BoxControl::PickBox});
}

void BoxControl::OnHide() {
  StaticVariable::isBoxSelected() = false;
  pickListener_.Reset();
  // The removal wait is kept by the static routine handler and not by this component, so it is
  // stopped by hand. Left running, it could put the box away in the middle of its next use.
  StopPending();
  lb::Tween::KillTarget(&Owner());
  Kill(anim.parachute);
  Kill(anim.lid);
}

void BoxControl::Dropped(const PlaneLinks& planeLinks) {
  links = planeLinks;
  // The stage is noted at the drop, so the gold follows the stage at which the box appeared even
  // if the loop has moved on before the tap.
  levelAppear = links.Stage();
  mysteryItemSO = links.Roll();
  PlayFly();
  // The callback holds a Ref instead of this, so a box destroyed during the drop is skipped.
  lb::Ref<BoxControl> self(this);
  lb::Tween::MoveY(&Owner(), Owner().Position().y - kDropDistance, kDropTime).OnComplete([self] {
    if (BoxControl* b = self.TryGet()) b->Fall();
  });
}

void BoxControl::StopPending() {
  RoutineHandler::StopStaticRoutine(routine);
  routine = {};
}

void BoxControl::Freeze() {
  Kill(anim.parachute);
  Kill(anim.lid);
}

void BoxControl::PlayFly() {
  lb::SceneObject* chute = anim.parachute.TryGet();
  if (!chute) return;
  lb::Tween::KillTarget(chute);
  chute->SetActive(true);
  chute->SetLocalScale(1.0f);
  chute->SetLocalRotation(-kSway);
  // Swings endlessly from -9 to 9 degrees and back, 0.6 s each way; it lasts until PlayDown,
  // Freeze or OnHide kills it.
  lb::Tween::LocalRotate(chute, kSway, kSwayTime).SetEase(lb::Ease::InOutSine).SetLoops(-1, lb::LoopType::Yoyo);
}

void BoxControl::PlayDown() {
  lb::SceneObject* chute = anim.parachute.TryGet();
  if (!chute) return;
  lb::Tween::KillTarget(chute);
  lb::Ref<lb::SceneObject> c(chute);
  // Scaled to nothing first and switched off after that; PlayFly restores both for the next drop.
  lb::Tween::Scale(chute, 0.0f, kFoldTime).OnComplete([c] {
    if (lb::SceneObject* o = c.TryGet()) o->SetActive(false);
  });
}

// Makes the box tappable again and lets it glide to its landing point. On a box that has already
// landed it only restarts the removal wait, with a different delay once the box is older than
// kOldAge.
void BoxControl::Fall() {
  isPick = 0;
  lb::Ref<BoxControl> self(this);
  auto remove = [self] {
    if (BoxControl* b = self.TryGet()) b->RemoveBox();
  };
  if (isOnGround) {
    const bool old = lb::Time::TimeSinceStart() - timeLive > kOldAge;
    StopPending();
    routine = RoutineUtils::PlayRoutine(remove, old ? kOldRemoveDelay : timeOnGround);
    return;
  }
  PlayFly();
  const lb::Vec2 landing = target + lb::Vec2{lb::Random::Cosmetic().Range(-rangeRand, rangeRand), 0};
  const float way = lb::Vec2::Distance(Owner().Position(), landing);
  // Keeps the speed of the full way: timeFly covers distance, and what is left takes its share.
  // With a distance of 10, a timeFly of 5 and 8 left, the fall takes 4 s. A zero distance gives 0
  // instead of a division by zero.
  const float seconds = distance > 0 ? way * timeFly / distance : 0;
  lb::Tween::KillTarget(&Owner());
  lb::Tween::Move(&Owner(), landing, seconds).SetEase(lb::Ease::Linear).OnComplete([self, remove] {
    BoxControl* b = self.TryGet();
    if (!b || b->isPick == 1) return;
    b->isOnGround = true;
    b->PlayDown();
    b->StopPending();
    b->routine = RoutineUtils::PlayRoutine(remove, b->timeOnGround);
  });
}

lb::Vec2 BoxControl::ClickPoint() const {
  const lb::SceneObject* c = clickPos.TryGet();
  return c ? c->Position() : Owner().Position();
}

void BoxControl::PickBox(lb::Vec2 mousePos) {
  // On the engine's clock: the local time of day jumps at midnight and when
  // the player sets the clock, which would block or free taps at random.
  const float now = lb::Time::RealtimeSinceStartup();
  if (now < timer + kPickWindow) return;
  // Set before the range check, so a tap that misses the box also starts the window in which
  // further taps are ignored.
  timer = now;
  if (lb::Vec2::Distance(mousePos, ClickPoint()) > rangePick) return;
  if (isPick == 1 || !canPick || StaticVariable::isBoxSelected()) return;
  StaticVariable::isBoxSelected() = true;
  isPick = 1;
  ProcessPick();
  if (SoundManager* sound = SoundManager::Instance().TryGet()) sound->PlayOnShot(Sound::GIFT_PARACHUTE, 1);
}

void BoxControl::ProcessPick() {
  if (isPick != 1) return;
  isPick = 2;
  // Stops the fall, the removal wait and the swinging, so the box neither moves on nor times out
  // once the popup step has begun.
  lb::Tween::KillTarget(&Owner());
  StopPending();
  Freeze();
  if (boxType == BoxControlType::FIRST_AID_KIT) {
    BackgroundPopup* host = BackgroundPopup::Instance().TryGet();
    if (auto* popup = host ? host->ShowPopup<FirstAidKitPopup>(PopupType::FIRST_AID_KIT_POPUP) : nullptr)
      popup->SetupBox(this);
  } else {
    // The first mystery box a player opens holds normal gold, whatever was rolled. The saved
    // preference makes this happen once, also across restarts.
    if (firstRewardMystery == 0) {
      firstRewardMystery = 1;
      StaticVariable::SavePlayerPref(kFirstRewardKey, 1);
      mysteryItemSO = links.NormalGold();
    }
    const bool tutorialBox = PlaneLinks::Ask(links.isFlyBoxForTutorial);
    if (tutorialBox) mysteryItemSO = links.NormalGold();
    // The plain reward is the default; SetCoinMystery replaces it when the offer is gold.
    coinHolding = BigNumber(static_cast<double>(mysteryItemSO.reward), 0);
    SetCoinMystery(mysteryItemSO);
    if (links.showMysteryPopup) links.showMysteryPopup(mysteryItemSO, Owner(), levelAppear);
    // The popup shows the tutorial's sum too, so the flag outlives its set-up.
    if (tutorialBox) PlaneLinks::Call(links.clearFlyBoxForTutorial);
  }
  StaticVariable::isBoxSelected() = false;
}

// Gold offers are worth an amount based on the stage at the drop, doubled while a tutorial runs.
// The tutorial's own box comes last and overrides that with a fixed sum. Other offers keep what
// coinHolding already has.
void BoxControl::SetCoinMystery(const MysteryItemSO& offer) {
  if (!IsGoldOffer(offer.mysteryBoxReward)) return;
  coinHolding = links.Gold(offer.mysteryBoxReward, levelAppear) *
                BigNumber(PlaneLinks::Ask(links.isTutorialRunning) ? 2 : 1);
  if (PlaneLinks::Ask(links.isFlyBoxForTutorial)) coinHolding = BigNumber(2.0, 3);
}

void BoxControl::ClaimLogic(int multiply) {
  // Blocks further taps while the lid opens and the reward is paid.
  canPick = false;
  StartRoutine(Unbox(multiply));
}

lb::Routine BoxControl::Unbox(int multiply) {
  co_await lb::WaitSeconds(0.35f);
  const float d = anim.openLength;
  if (lb::SceneObject* lid = anim.lid.TryGet()) {
    lb::Tween::KillTarget(lid);
    lb::Tween::LocalMoveY(lid, anim.lidRest.y + kLidRise, d).SetEase(lb::Ease::OutBack);
  }
  // The reward comes a fifth into the opening and the box leaves at its end. With an openLength of
  // 1 s, that is 0.55 s and 1.35 s after the claim, counting the 0.35 s pause at the start.
  co_await lb::WaitSeconds(0.2f * d);
  if (boxType == BoxControlType::FIRST_AID_KIT) {
    PlaneLinks::Call(links.grantFirstAid);
  } else {
    // Exactly 2 doubles both the sum and the number of coins shown; any other value pays the sum
    // once.
    const bool twice = multiply == 2;
    const BigNumber paid = twice ? coinHolding * BigNumber(2) : coinHolding;
    if (CoinSystem* wallet = CoinSystem::Instance().TryGet())
      wallet->SpawnManyCoin(Owner().Position() - lb::Vec2{0, kCoinsBelow}, currency, paid,
                            twice ? emitNumber * 2 : emitNumber, SOURCE_GOLD_EARN::FROM_MYSTERY);
    if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
      a->SendEventInGameCashFlowGold("fly_offer", Currency::GOLD, paid.ToStringMain(), TypeUsed::Earn);
  }
  co_await lb::WaitSeconds(0.8f * d);
  StopPending();
  RemoveBox();
}

void BoxControl::RemoveBox() {
  // A box already put away is not counted off twice.
  if (!Owner().ActiveInHierarchy()) return;
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
    a->SendEventOfferBox(boxType == BoxControlType::FIRST_AID_KIT ? "mystery_offer_50hp" : "mysteryBox",
                         OfferType::RewardVideo, OfferResult::Timeout);
  // Only mystery boxes are counted off; first-aid boxes leave the counter as it is.
  if (boxType == BoxControlType::MYSTERY && links.mysteryCounter) links.mysteryCounter(-1);
  // Without a pool the box is just deactivated.
  if (PoolByID* pools = PoolByID::Instance().TryGet())
    pools->PushToPool(&Owner());
  else
    Owner().SetActive(false);
}
