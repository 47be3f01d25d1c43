/*
 * Boots the whole game through a driver over a data folder and checks what a start writes, which
 * scene it leads to and how long the loading screen stays. The tests build the game, boot the boot
 * scene and then step frames until the state they wait for appears. The folder carries records and
 * preferences from one start to the next inside a test, so the order of tearing down, writing
 * preferences and booting matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "game/core/boot/loading_scene_manager.h"
#include "game/core/game_manager.h"
#include "tests/support/game_harness.h"

namespace fs = std::filesystem;

namespace {
// LEVEL_DATA has to exist like the rest, but it is left out when two starts are compared byte by
// byte.
const DataPersistantType kCoreRecords[] = {
    DataPersistantType::EQUIPMENT_DATA, DataPersistantType::HERO_DATA,     DataPersistantType::HERO_CARD_DATA,
    DataPersistantType::PRESTIGE_DATA,  DataPersistantType::LEVEL_DATA,    DataPersistantType::ARTIFACT_DATA,
    DataPersistantType::OTHER_DATA};

// Takes a snapshot of raw bytes keyed by file name, so two starts can be compared without parsing
// a record. Subfolders are not entered.
std::map<std::string, std::string> ReadFolder(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    // rfind with position 0 is a prefix test, so a name such as "preferences.db-journal" is
    // skipped too.
    if (name.rfind("preferences.db", 0) == 0) continue;  // the preference store and its journal
    std::ifstream in(e.path(), std::ios::binary);
    files[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

class BootTest : public game_test::GameTest {
 protected:
  // Polled from the first step on, when there may be no active scene yet, hence the null check.
  bool MainSceneUp() const {
    lb::Scene* active = driver->Scenes().Active();
    return active && active->BuildIndex() == GameScenes::kMain;
  }
};
}  // namespace

TEST_F(BootTest, FirstStartCreatesExactlyTheCoreRecordsAndASecondStartKeepsThem) {
  driver = game_test::StartGame(dir);
  driver->Boot(GameScenes::kBoot);
  ASSERT_TRUE(driver->StepUntil([&] { return MainSceneUp(); }, 120));
  ASSERT_TRUE(GameManager::Instance());
  driver->Step(5);

  auto fileOf = [](DataPersistantType type) {
    return RuntimeStorage::FileName("driver-device", RuntimeStorage::LogicalName(type));
  };
  // The seven core records, and besides them only the goals', the shop's,
  // the merchant's and the milestones' own records and the analytics log.
  std::set<std::string> core, allowed = {fileOf(DataPersistantType::QUEST_DATA),
                                         fileOf(DataPersistantType::ARCHIMENT_DATA),
                                         fileOf(DataPersistantType::SHOP_SPIN_DATA),
                                         fileOf(DataPersistantType::SHOP_CHEST_DATA),
                                         fileOf(DataPersistantType::SHOP_GOLD_DATA),
                                         fileOf(DataPersistantType::SHOP_GEM_DATA),
                                         fileOf(DataPersistantType::MERCHANT_DATA),
                                         fileOf(DataPersistantType::MILE_STONE_DATA),
                                         fileOf(DataPersistantType::MILE_STONE_REGISTER_DATA), "analytics.jsonl"};
  // The two loops below check both directions: no core record is missing, and nothing turns up
  // outside the core and allowed names.
  for (auto type : kCoreRecords) core.insert(fileOf(type));
  auto first = ReadFolder(dir);
  for (const auto& name : core) EXPECT_TRUE(first.count(name)) << "missing core record " << name;
  for (auto& [name, bytes] : first) EXPECT_TRUE(core.count(name) || allowed.count(name)) << "unexpected file " << name;

  // The first game must be gone before the second is built. Assignment alone would build the new
  // one while the old one still lives, because the right side is evaluated first.
  driver.reset();
  driver = game_test::StartGame(dir);
  driver->Boot(GameScenes::kBoot);
  ASSERT_TRUE(driver->StepUntil([&] { return MainSceneUp(); }, 120));
  auto second = ReadFolder(dir);
  // The level record goes on counting the time played; the others read
  // back and are written again unchanged.
  for (const auto& name : core) {
    if (name == fileOf(DataPersistantType::LEVEL_DATA)) continue;
    // A record missing from the second snapshot reads as an empty string here, so a lost file
    // shows up as a difference in content.
    EXPECT_EQ(second[name], first[name]) << name;
  }
  EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetStage(), 1);
}

TEST_F(BootTest, AStartWarnsAboutNoneOfTheGamesDataFiles) {
  driver = game_test::StartGame(dir);
  driver->Boot(GameScenes::kBoot);
  ASSERT_TRUE(driver->StepUntil([&] { return MainSceneUp(); }, 120));
  // Only warnings with this text fail the test; other warnings are let through.
  for (const std::string& line : driver->LogLines(lb::LogLevel::Warning))
    EXPECT_EQ(line.find("not read by any asset type"), std::string::npos) << line;
}

TEST_F(BootTest, LoaderFillsTheBarAndStaysUntilTheSceneIsReady) {
  driver = game_test::StartGame(dir);
  driver->Boot(GameScenes::kBoot);
  ASSERT_TRUE(LoadingSceneManager::Instance);
  // A Ref rather than a plain pointer: it turns false once the loader is destroyed, which the end
  // of the test relies on.
  lb::Ref<LoadingSceneManager> loader = LoadingSceneManager::Instance;
  // "ageScene" 1: the main scene loads.
  int frames = 0;
  // The limit of 600 frames ends the loop if the bar stalls.
  while (loader->Process() < 0.95f && frames < 600) {
    driver->Step();
    ++frames;
  }
  // 63 steps reach 0.945, still below 0.95; the 64th reaches 0.96.
  EXPECT_GE(frames, 64) << "at least 64 steps of 0.015 however fast the load";
  EXPECT_TRUE(MainSceneUp());
  EXPECT_FLOAT_EQ(loader->slider->Value(), loader->Process());
  // The loader stays until the stage loop says the first wave is up.
  for (int i = 0; i < 600 && loader; ++i) {
    // The flag is read before the step as well as after it, so the check holds whichever side of
    // the loader's removal still shows it set.
    bool ready = StaticVariable::isSceneAvailble();
    driver->Step();
    if (!loader) {
      EXPECT_TRUE(ready || StaticVariable::isSceneAvailble());
    }
  }
  EXPECT_FALSE(loader);
  EXPECT_TRUE(StaticVariable::isSceneAvailble());
}

TEST_F(BootTest, AgeSceneChoosesTheIntroOnlyWhenItIsInTheBuild) {
  struct Case {
    bool hasKey;
    int value;
    bool introRegistered;
    int expectedScene;
  };
  // Anything but 1 (an intro left before its end) plays the intro again.
  const Case cases[] = {
      {false, 0, true, GameScenes::kIntro}, {true, 0, true, GameScenes::kIntro}, {true, 2, true, GameScenes::kIntro},
      {true, 1, true, GameScenes::kMain},   {false, 0, false, GameScenes::kMain},
  };
  for (const Case& c : cases) {
    driver.reset();
    driver = game_test::StartGame(dir, 7, game_test::FirstScene::AsSaved);
    if (!c.introRegistered) {
      // A build without the intro: a fresh engine with only the boot and main scenes.
      driver.reset();
      lb::DriverOptions options;
      options.dataDir = dir;
      driver = std::make_unique<lb::Driver>(options);
      // The preferences must point at this folder before the key is saved below and before the
      // boot.
      GamePrefs::UseFolder(dir);
      driver->Scenes().Register(GameScenes::kBoot, "Boot", &GameScenes::BuildBootScene);
      driver->Scenes().Register(GameScenes::kMain, "Main", &GameScenes::BuildMainScene);
    }
    // Saved between building the game and booting it. Rows without a key leave it absent, which is
    // a different case from a stored 0.
    if (c.hasKey) StaticVariable::SavePlayerPref(StaticVariable::age_ShowAgeScene, c.value);
    driver->Boot(GameScenes::kBoot);
    driver->StepSeconds(1.5f);
    ASSERT_NE(driver->Scenes().Active(), nullptr);
    EXPECT_EQ(driver->Scenes().Active()->BuildIndex(), c.expectedScene)
        << "key " << c.hasKey << " value " << c.value << " intro " << c.introRegistered;
    // All rows share one folder. Without this the 1 saved by the fourth row would reach the fifth,
    // which would then load the main scene because of the key and not because the intro is
    // missing.
    GamePrefs::Store().DeleteAll();
    GamePrefs::Flush();
  }
}

TEST_F(BootTest, IntroRoutineHidesTheScreenWhenTheIntroIsDoneAndLoadSceneReusesIt) {
  driver = game_test::StartGame(dir, 7, game_test::FirstScene::AsSaved);
  // The intro is a single bare object, so the test itself decides when it is done by setting
  // isAgeDone below.
  driver->Scenes().Register(GameScenes::kIntro, "Intro", [](lb::Scene& s) { s.CreateObject("Intro"); });
  driver->Boot(GameScenes::kBoot);
  driver->StepSeconds(2);
  lb::Ref<LoadingSceneManager> loader = LoadingSceneManager::Instance;
  ASSERT_TRUE(loader);
  EXPECT_TRUE(loader->loading->ActiveSelf());
  StaticVariable::isAgeDone() = true;
  driver->Step(2);
  EXPECT_FALSE(loader->loading->ActiveSelf());
  // The loader that served the intro is used again, so its hidden screen has to come back for the
  // main scene.
  loader->LoadScene();
  ASSERT_TRUE(driver->StepUntil([&] { return MainSceneUp(); }, 120));
  EXPECT_TRUE(loader->loading->ActiveSelf());
}
