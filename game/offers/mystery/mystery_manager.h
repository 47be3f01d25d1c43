#pragma once
// Sends a plane with a mystery box every 90 s of game time once the player
// has passed stage 20, never while a mystery box is still on the field.
#include <memory>

#include "engine/core/random.h"
#include "game/core/events/singleton.h"
#include "game/offers/mystery/mystery_links.h"
#include "game/offers/mystery/mystery_so.h"

class MysteryManager : public Singleton<MysteryManager> {
 public:
  static constexpr int kStageFrom = 20;  // planes come above this best stage
  static constexpr const char* kFirstLaunchKey = "mystery_box";

  std::shared_ptr<const MysterySO> mysterySO;
  int counter = 0;  // mystery boxes alive (in the air or on the ground)
  float durationBetween = 90;
  float lastTimeAppear = 0;  // game time of the last launch
  MysteryLinks links;
  // The boxes' offers are rolled from a stream of their own: whether a plane
  // came must not reshuffle the fight's crits and drops that follow.
  lb::Rng offerRng;

  MysteryItemSO RollOffer();

  // A plane sets off with a box (+1) or a box is put away (-1).
  void ChangeCounter(int v);
  // A plane at once unless a mystery box is alive; the interval is kept.
  void ForceApperFlyBox();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void Launch();
};
