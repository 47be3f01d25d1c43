#pragma once
// The whole main scene, headless, for the milestones and the quest window:
// the stage loop, the wallet, the heroes seeded into the hero record, the
// quest panel and the milestone manager once its start has run.
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <memory>
#include <vector>

#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/level/level_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/quest_window/quest_pages.h"
#include "game/goals/quest_window/quest_tab_control.h"
#include "game/goals/quest_window/quest_ui_tab_control.h"
#include "game/heroes/milestones/mile_stone_item_ui.h"
#include "game/heroes/milestones/mile_stone_manager.h"
#include "game/heroes/milestones/milestone_system.h"
#include "game/heroes/milestones/milestone_tab_component.h"
#include "tests/support/game_harness.h"

namespace milestones_test {

class MainSceneTest : public game_test::GameTest {
 protected:
  // A new process on the data folder: `keys` stored as 1 before the boot,
  // the heroes of `heroes` in the hero record; true once the milestone
  // manager has started.
  bool Start(std::initializer_list<const char*> keys = {}, std::initializer_list<HeroName> heroes = {}) {
    driver.reset();
    driver = game_test::StartGame(dir);
    for (const char* k : keys) StaticVariable::SavePlayerPref(k, 1);
    if (heroes.size() > 0) {
      PersistantHeroData record;
      const int32_t tree[HeroDataStruct::kSkillCount] = {};
      int slot = 0;
      for (HeroName h : heroes) {
        record.AddHeroToListData(h, slot++, 10, 1, tree, {}, 0);
        record.listHeroData.back().isHeroBattle = true;
      }
      RuntimeStorage::SaveData(DataPersistantType::HERO_DATA, record);
    }
    driver->Boot(GameScenes::kMain);
    return driver->StepUntil([] { return MileStoneManager::Instance() && MileStoneManager::Instance()->IsStarted(); },
                             600);
  }
  void SetStage(int stage) {
    LevelManager::Instance()->stageCurrent = stage;
    EventManager::CallEvent(GameEvent::NEXT_STAGE);
  }
  void SetGold(const BigNumber& gold) {
    CoinSystem::Instance()->gold = gold;
    EventManager::CallEvent(GameEvent::CHANGE_GOLD);
  }
  MileStoneManager& Manager() { return MileStoneManager::Instance().Get(); }
  const MilestoneRuntime& Bonus() { return MilestoneSystem::Instance()->milestoneRuntimeData; }
  MileStoneItemUI& Row(int index) { return Manager().mileStoneItemUIs.at(static_cast<size_t>(index)).Get(); }
  // The first entry of the sequence of that kind.
  int FirstOf(MileShortDescription kind) {
    const auto& entries = RuntimeStorage::mileStoneRegister().MileStoneAdd;
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].mileShortDescriptionSelected == kind) return static_cast<int>(i);
    return -1;
  }
  template <class T>
  std::vector<T*> All() { return driver->Scenes().FindComponents<T>(); }
  // A component of the quest window (built inside the closed quest panel).
  template <class T>
  T& InWindow(const std::string& path = "") {
    lb::SceneObject* o = driver->Scenes().Active()->Find("Canvas/TabMenu/TabQuest/Content/QuestWindow" + path);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error("no " + path + " in the quest window");
    return *c;
  }
  // The quest button's panel, opened the way its button opens it.
  void OpenQuestPanel() {
    TabMenuControl::Instance()->ActiveTabByIndex(1);
    driver->Step(30);
  }
};

}  // namespace milestones_test
