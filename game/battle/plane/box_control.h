#pragma once
// The dropped box: a short drop under the plane, the parachuted fall to its
// landing point, the pick by a tap near it, the popup it opens, its opening
// with the payout, and its removal (by itself after lying on the ground for
// a while, or after it was opened).
//
// isPick: 0 free, 1 being picked (this tap), 2 picked (its popup is open).
// A valid tap freezes the box wherever it is; closing the popup lets it fall
// on (or schedules its removal on the ground); a claim opens it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "game/battle/plane/fly_control.h"
#include "game/battle/plane/plane_links.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/subscription.h"
#include "game/core/wallet/currency.h"
#include "game/core/wallet/mystery_item.h"

// What the box is drawn with besides its body: the parachute over it and the
// lid that opens. The clips are tweens of these; freezing the box stops them.
struct BoxLook {
  lb::Ref<lb::SceneObject> parachute, lid;
  lb::Vec2 lidRest{0, 0.26f};  // where the closed lid sits on the body
  float openLength = 0.8f;     // seconds of the opening clip
};

class BoxControl : public lb::Component {
 public:
  static constexpr float kDropDistance = 0.75f, kDropTime = 0.3f;
  static constexpr float kPickWindow = 2.0f;  // seconds a passed tap blocks the next ones
  static constexpr float kOldAge = 60.0f, kOldRemoveDelay = 5.0f;
  static constexpr float kCoinsBelow = 0.5f;
  static constexpr const char* kFirstRewardKey = "firstRewardMystery";

  lb::Ref<lb::SceneObject> clickPos;
  BoxControlType boxType = BoxControlType::MYSTERY;
  lb::Vec2 target{};
  float rangePick = 0.9f;
  float rangeRand = 1.2f;
  float timeFly = 3.0f;
  int emitNumber = 6;
  float timeOnGround = 10;
  bool isOnGround = false;
  int isPick = 0;
  Currency currency = Currency::GOLD;
  BigNumber coinHolding;
  BoxLook anim;
  lb::RoutineHandle routine;  // the pending disappearance
  MysteryItemSO mysteryItemSO;
  float distance = 0;
  int firstRewardMystery = 0;
  float timeLive = 0;
  bool canPick = true;
  int levelAppear = 0;
  float timer = -kPickWindow;  // engine time of the last tap that passed the throttle
  PlaneLinks links;

  // The plane dropped this box (just enabled under it): the offer is rolled
  // and the short drop starts.
  void Dropped(const PlaneLinks& planeLinks);
  // The tap listener (world point of every tap).
  void PickBox(lb::Vec2 mousePos);
  // The offer was taken: no more picks, the opening starts.
  void ClaimLogic(int multiply);
  void Fall();
  void RemoveBox();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void ProcessPick();
  void SetCoinMystery(const MysteryItemSO& offer);
  void StopPending();
  void Freeze();
  void PlayFly();
  void PlayDown();
  lb::Routine Unbox(int multiply);
  lb::Vec2 ClickPoint() const;
  Subscription pickListener_;
};
