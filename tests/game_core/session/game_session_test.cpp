// Each new engine starts a new game: nothing one game leaves behind reaches
// the next one in the same process, and no test puts anything back by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/nrbf.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/heroes/hero_items.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/shop_records.h"
#include "game/goals/archiment_data.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/game_harness.h"

namespace {

// Serialising a record lets two of them be compared by content without an equality operator of
// their own.
template <class T>
std::vector<uint8_t> Bytes(const T& record) {
  return lb::NrbfWrite(record, RuntimeStorage::kLibrary);
}

// What a game holds in its session, read through the names the game uses.
struct Snapshot {
  std::vector<std::vector<uint8_t>> records;
  bool levelLoaded = false, archimentLoaded = false, shopLoaded = false;
  bool isSceneAvailble = false, isBoxSelected = false, isAgeDone = false;
  int startStage = 0, prestigeCount = 0, enemyKills = 0;
  UpgradeMode upgradeTime = UpgradeMode::ONE_TIME;
  OpenPanelType openType = OpenPanelType::MINI;
  bool canEscape = false;
  size_t itemsCanEquip = 0;
  size_t eventLists = 0, payloadLists = 0;
  // Compares every member, so a new field joins the check by itself, but only once Take() fills it
  // in.
  bool operator==(const Snapshot&) const = default;
};

// Reads through the game's own accessors, which need a current engine and throw without one. It
// can be called before any scene is loaded.
Snapshot Take() {
  using RS = RuntimeStorage;
  Snapshot s;
  s.records = {Bytes(RS::persistantInventoryData()), Bytes(RS::persistantHeroData()),
               Bytes(RS::persistantHeroCardData()),  Bytes(RS::persistantArtifactData()),
               Bytes(RS::persistantCoinPrestigeData()), Bytes(RS::dailyQuestRuntime()),
               Bytes(RS::persistantOtherData())};
  // The level record is reached through a pointer that is null until it is loaded. It goes last so
  // that the other records keep their indexes either way.
  if (RS::persistantLevelData()) s.records.push_back(Bytes(*RS::persistantLevelData()));
  s.levelLoaded = RS::persistantLevelData() != nullptr;
  s.archimentLoaded = ArchimentStorage::IsLoaded();
  s.shopLoaded = ShopRecords::shopSpinDataRuntime() || ShopRecords::shopChestRunTime();
  s.isSceneAvailble = StaticVariable::isSceneAvailble();
  s.isBoxSelected = StaticVariable::isBoxSelected();
  s.isAgeDone = StaticVariable::isAgeDone();
  s.startStage = StaticVariable::startStage();
  s.prestigeCount = StaticVariable::prestigeCount();
  s.upgradeTime = StaticVariable::UpgradeTime();
  s.enemyKills = Enemy::counterEnemyDie();
  s.openType = TabMenuControl::openType();
  s.canEscape = EscapeControl::CanEscape();
  for (const auto& slot : Hero::slotsCanEquip()) s.itemsCanEquip += slot.size();
  // Only the number of listener lists is kept, which is enough to show lists carried over from an
  // earlier game.
  s.eventLists = GameSession::Current().events.size();
  s.payloadLists = GameSession::Current().payloadEvents.size();
  return s;
}

class GameSessionTest : public game_test::GameTest {
 protected:
  // A new game on an empty data folder at the same path.
  void NewGame() {
    // The old driver goes first, so its engine ends before the folder is removed and before the
    // next engine starts. Assigning the new driver directly would build the second engine while
    // the first was still alive.
    driver.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    driver = game_test::StartGame(dir);
  }
  void Play() {
    // Starts at the boot scene, so the loading path is part of what is compared, then plays 20
    // seconds to let the state move away from the fresh one.
    driver->Boot(GameScenes::kBoot);
    ASSERT_TRUE(driver->StepUntil([] { return StaticVariable::isSceneAvailble(); }, 1800));
    driver->StepSeconds(20);
  }
};

// Takes a snapshot before and after play in two games in a row. The fresh snapshots have to match,
// which shows that nothing leaks, and so do the played ones, which shows that a game is
// repeatable.
TEST_F(GameSessionTest, TwoGamesOneAfterTheOtherStartFromTheSameFreshState) {
  NewGame();
  const Snapshot fresh = Take();
  Play();
  const Snapshot played = Take();
  // If play changed nothing the snapshot can see, the comparisons below would prove nothing.
  ASSERT_NE(played, fresh) << "the snapshot sees what a game changes";
  // What the first game leaves behind beyond its play.
  StaticVariable::prestigeCount() = 3;
  // The accessors return references, so these assignments change the running session itself. They
  // make sure a leak would show even in values that 20 seconds of play may leave alone.
  StaticVariable::startStage() = 40;
  StaticVariable::UpgradeTime() = UpgradeMode::MAX_TIME;
  StaticVariable::isBoxSelected() = true;
  TabMenuControl::openType() = OpenPanelType::FULLSCREEN;
  EscapeControl::CanEscape() = false;
  Enemy::counterEnemyDie() = 4;
  StaticVariable::SavePlayerPref(StaticVariable::PRESTIGE_COUNT, 3);
  // The preferences are still open when the next game starts, so NewGame() has to cope with a
  // store nobody closed.
  ASSERT_TRUE(GamePrefs::IsOpen());

  NewGame();
  EXPECT_EQ(Take(), fresh);
  EXPECT_FALSE(StaticVariable::HasPlayerPref(StaticVariable::PRESTIGE_COUNT)) << "the store is the new folder's";
  Play();
  const Snapshot again = Take();
  // Records are compared one by one first, so a failure names the record. The loop stops at the
  // shorter list; a difference in length is caught by the full comparison after it.
  for (size_t i = 0; i < played.records.size() && i < again.records.size(); ++i)
    EXPECT_EQ(again.records[i], played.records[i]) << "record " << i;
  EXPECT_EQ(again, played) << "the same seed and inputs play the same game again";
}

// Reports its own destruction through a counter that lives outside it. A probe whose pointer was
// never set counts nothing.
struct Probe {
  int* ended = nullptr;
  ~Probe() {
    if (ended) ++*ended;
  }
};

TEST(GameSession, BelongsToItsEngineAndEndsWithIt) {
  int ended = 0;
  {
    lb::Engine first;
    // Get<Probe>() gives the session's own probe, so the counter goes up when that session is
    // destroyed.
    GameSession::Current().Get<Probe>().ended = &ended;
    StaticVariable::startStage() = 12;
    const ItemEffectData shield;
    // The lookup gives the same address for any id; the test compares only the pointer, so the
    // item's contents do not matter.
    HeroItemCatalogue::Install([&shield](int) { return &shield; });
    {
      // The inner engine brings a session of its own: the start stage reads 0 rather than 12, and
      // its probe has a null pointer.
      lb::Engine inner;  // a nested engine is current until it ends
      EXPECT_EQ(StaticVariable::startStage(), 0);
      EXPECT_EQ(GameSession::Current().Get<Probe>().ended, nullptr);
      EXPECT_EQ(HeroItemCatalogue::Find(1), nullptr) << "no catalogue installed in this game";
    }
    // Once the inner engine has ended, the outer session is current again with its values
    // untouched. The counter is still 0, because the outer probe is alive.
    EXPECT_EQ(StaticVariable::startStage(), 12);
    EXPECT_EQ(HeroItemCatalogue::Find(1), &shield);
    EXPECT_EQ(ended, 0);
  }
  // The outer engine ended with the block and took its session along, destroying the probe exactly
  // once.
  EXPECT_EQ(ended, 1);
  // Outside any engine there is no game to read, not a hidden shared one.
  EXPECT_THROW(StaticVariable::startStage(), std::logic_error);
  EXPECT_THROW(RuntimeStorage::persistantHeroData(), std::logic_error);
}

}  // namespace
