#pragma once
// The starter-quest panel on a bare canvas, with the wallet: quests handed
// over as the tutorial runner hands them, the stage, levels and stage gold
// the test's own, the runner's reports counted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/services/analytics_services.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/tutorial/starter_milestone.h"
#include "game/goals/tutorial/starter_milestone_builder.h"
#include "tests/support/game_harness.h"

namespace starter_milestone_test {

// A text table of the shape the authored file has.
inline std::shared_ptr<const StarterMilestoneSO> Table(const std::string& rows) {
  lb::Json json = lb::Json::parse(R"({"starterMilestones":[)" + rows + "]}");
  return std::make_shared<const StarterMilestoneSO>(StarterMilestoneSO::Load(lb::DataNode(json, "fixture.json")));
}

inline StarterMilestoneRegister Quest(StarterMilestoneID kind, int target, int rewardType = 0, int crystals = 0,
                                      float multiply = 2) {
  StarterMilestoneRegister r;
  r.starterMilestoneID = kind;
  r.target = target;
  r.rewardType = rewardType;
  r.rewardValue = crystals;
  r.multiplyReward = multiply;
  return r;
}

class PanelTest : public game_test::GameTest {
 protected:
  // A new process on the data folder, the panel built and shown.
  void Start(std::shared_ptr<const StarterMilestoneSO> table) {
    driver.reset();
    lb::DriverOptions options;
    options.dataDir = dir;
    options.seed = 7;
    driver = std::make_unique<lb::Driver>(options);
    GamePrefs::UseFolder(dir);
    driver->Scenes().Register(1, "panel", [this, table](lb::Scene& scene) {
      scene.CreateObject("CoinSystem")->AddComponent<CoinSystem>();
      scene.CreateObject("AnalyticsServices")->AddComponent<AnalyticsServices>();
      lb::SceneObject* canvas = scene.CreateObject("Canvas");
      canvas->AddComponent<lb::Canvas>();
      canvas->AddComponent<lb::UiRaycaster>();
      StarterMilestone* p = BuildStarterMilestonePanel(*canvas);
      p->starterMilestones = table;
      p->links.stageCurrent = [this] { return stage; };
      p->links.weaponLevel = [this] { return weapon; };
      p->links.archerLevel = [this] { return archer; };
      p->links.stageGoldValue = [this] { return goldValue; };
      p->links.completeOneStarterMilestone = [this] { ++reports; };
      panel = lb::Ref<StarterMilestone>(p);
    });
    driver->Boot(1);
  }
  StarterMilestone& Panel() { return panel.Get(); }
  CoinSystem& Wallet() { return CoinSystem::Instance().Get(); }
  // Hands the quest over and steps until it is on the panel and the panel
  // has faded in with its texts.
  void HandOver(const StarterMilestoneRegister& quest, const std::string& description = "") {
    Panel().SetMilestoneID(quest, description);
    ASSERT_TRUE(driver->StepUntil([this] { return Panel().isQuestRunning; }, 120)) << "the quest starts";
    driver->StepSeconds(0.8f);
  }
  // The goal is met and its reward is up for the claim.
  bool Done() { return Panel().process >= 1 && !Panel().isClaiming; }
  void Raise(GameEvent e, int times = 1) {
    for (int i = 0; i < times; ++i) EventManager::CallEvent(e);
  }
  void NextStage(int s) {
    stage = s;
    Raise(GameEvent::NEXT_STAGE);
  }

  int stage = 1, weapon = 1, archer = 1;
  BigNumber goldValue = BigNumber(150);
  int reports = 0;
  lb::Ref<StarterMilestone> panel;
};

}  // namespace starter_milestone_test
