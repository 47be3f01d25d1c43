/*
 * Runs a goal manager against a loaded scene and keeps what it sends out. SetUp places the wallet
 * and analytics in scene 1; a test then gives RecordingLinks to its manager, and each link call
 * lands in one of the vectors or in reloads. ClearSeen empties these records between steps but
 * leaves stage and wallet as they are, so later expectations see just the calls that followed.
 */
#pragma once
// A main scene reduced to what the goals need: the wallet, the quest or
// achievement manager with the authored data, links that record what the
// window would be told, and a stage the test sets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/analytics.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/goals_links.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace goals_test {

inline std::string DataFile(const char* relative) { return std::string(LB_SOURCE_DIR) + "/assets/data/" + relative; }

class GoalsTest : public storage_test::StorageTest {
 protected:
  void SetUp() override {
    // Comes before the scene loads, so preference keys written by the managers land in the test's
    // own folder.
    GamePrefs::UseFolder(dir);
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    wallet = lb::SceneObject::Create("CoinSystem")->AddComponent<CoinSystem>();
    lb::SceneObject::Create("AnalyticsServices")->AddComponent<AnalyticsServices>();
  }
  // What a manager under test is bound to: every call is recorded.
  GoalsLinks RecordingLinks() {
    // The lambdas capture the fixture, so these links must not be called once it is gone. The
    // stage is read at each call: a test can change it after binding.
    GoalsLinks h;
    h.stageCurrent = [this] { return stage; };
    h.pushRedDotNoti = [this](RedDotNotiType t, bool on) { dots.emplace_back(t, on); };
    h.pushNotificationToQuest = [this](RedDotNotiType t, bool on) { menuDots.emplace_back(t, on); };
    h.checkUnlockTab = [this](int index, bool unlocked) { tabs.emplace_back(index, unlocked); };
    h.reloadAllDailyQuest = [this] { ++reloads; };
    h.archimentTabPushDotRedNoti = [this](bool on) { tabDots.push_back(on); };
    h.updateArchimentChangeToUI = [this](ArchimentType t) { rowsRedrawn.push_back(t); };
    h.gemFly = [this](int gems) { flown.push_back(gems); };
    return h;
  }

  void ClearSeen() {
    dots.clear();
    menuDots.clear();
    tabs.clear();
    tabDots.clear();
    rowsRedrawn.clear();
    flown.clear();
    reloads = 0;
  }
  std::vector<lb::AnalyticsEvent> CashFlows() { return engine.Service<lb::Analytics>().EventsNamed("e_inGameCashflow"); }
  // A missing name, or a value that is neither text nor int64_t, gives "", so a wrong event fails
  // the comparison instead of throwing.
  static std::string Param(const lb::AnalyticsEvent& e, const std::string& name) {
    for (const lb::AnalyticsParam& p : e.params)
      if (p.name == name) {
        if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
        if (const auto* i = std::get_if<int64_t>(&p.value)) return std::to_string(*i);
      }
    return "";
  }
  // Reads the stored record, not wallet->gem, to show that a credit has reached the file.
  int SavedGems() { return FileRecord<PrestigeCoinData>(DataPersistantType::PRESTIGE_DATA).GetGemData(); }

  CoinSystem* wallet = nullptr;
  int stage = 1;
  std::vector<std::pair<RedDotNotiType, bool>> dots;
  std::vector<std::pair<RedDotNotiType, bool>> menuDots;
  std::vector<std::pair<int, bool>> tabs;
  std::vector<bool> tabDots;
  std::vector<ArchimentType> rowsRedrawn;
  std::vector<int> flown;
  int reloads = 0;
};

}  // namespace goals_test
