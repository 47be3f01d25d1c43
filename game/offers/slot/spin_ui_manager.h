#pragma once
// The slot machine's screen component: here its rules (the roll of a reel,
// the scripted first spins, the evaluation of the pay line and the credit of
// a win); the reels' motion and the buttons build on them.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/offers/slot/spin_data.h"
#include "game/offers/slot/spin_manager.h"

// One reel's motion record; `SpinItem` is the symbol it stops on.
struct LineProperty {
  ::SpinItem SpinItem;
  bool hasTarget = false;  // a target was given since the last reset

  void Reset() {
    SpinItem = {};
    hasTarget = false;
  }
  void RepairToRun(const ::SpinItem& target) {
    SpinItem = target;
    hasTarget = true;
  }
};

class SpinUIManager : public lb::Component {
 public:
  static constexpr int kScriptedSpins = 4;
  static constexpr const char* kScriptKeyPrefix = "reward_spin_";

  const std::string spin_time_total = "spin_time_total";
  int spinTimeTotal = 0;  // lifetime spins started
  LineProperty lineProperty1, lineProperty2, lineProperty3;
  SpinStaticItem spinStaticItem;
  std::vector<lb::Ref<lb::SceneObject>> transformSymboysReward;
  // Four pictures per reel; picture 2 stops on the pay line.
  std::array<lb::Ref<lb::SceneObject>, 4> line1, line2, line3;
  lb::Ref<SpinManager> spinManager;

  // ---- rules ----
  SpinItem GetIconRandom() const;
  void RandomIconNormal();
  // The scripted targets of lifetime spins 1 to 4; writes the script at the
  // first. A script entry that is missing or unknown rolls at random, so the
  // spin still runs and pays what it shows.
  void IconFixed();
  void CalculatorReward();
  void CompareSymboys(SpinName name);
  void Reward(SpinName spinName, BigNumber reward);

  // The rule steps of a spin start: reports the quest, pays one energy,
  // counts the spin and decides its outcome. False, with nothing spent, when
  // no energy is held (the screen then opens the energy shop).
  bool BeginSpin();

 protected:
  void OnCreate() override;

 private:
  SpinManager* Manager() const;
  const SpinDataStatic& Data() const;
  std::array<LineProperty*, 3> Lines() { return {&lineProperty1, &lineProperty2, &lineProperty3}; }
  void AddPayLine(int reel);
};
