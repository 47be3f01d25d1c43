/*
 * Exercises the key-value store for player settings and the helpers built on it: countdown texts,
 * the daily status JSON, clock readings, random checks and the store rating prompt. The fixture
 * gives GamePrefs a private folder, and the tests go through StaticVariable or write to the store
 * directly, then drop the open store to see what had reached the disk. The difference between a
 * flushed save and a pending write runs through the storage tests. The clock and the random
 * generator are global state, so tests set them explicitly before relying on them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/review.h"
#include "engine/storage/json.h"
#include "game/core/prefs/current_time_static.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/prefs/status_json.h"

namespace fs = std::filesystem;
using SV = StaticVariable;

namespace {
// A fresh store in a folder of its own for every test.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lb::Log::SetEcho(false);
    // The process id keeps parallel runs apart and the test name keeps the tests of one run apart.
    folder = fs::temp_directory_path() /
             ("lb_prefs_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would make keys look present, so it is
    // cleared before the store is pointed at it.
    fs::remove_all(folder);
    GamePrefs::UseFolder(folder);
  }
  void TearDown() override {
    // The clock setting is global, so without this a test that fixed the time would pass its date
    // on to the next one.
    lb::LocalClock::UseSystemClock();
    fs::remove_all(folder);
  }
  // What a new process would read.
  void Restart() { GamePrefs::Close(); }

  // As a member it is built before SetUp runs, so UseFolder already finds an engine.
  lb::Engine engine;  // the store lives in its game session
  fs::path folder;
};
}  // namespace

TEST_F(PrefsTest, EveryKeyHasItsTextAndReadsAsMissingOnANewDevice) {
  struct Row {
    const char* constant;
    const char* key;
  };
  const Row rows[] = {
      {SV::DRAGON_AUTOSHOOT, "dragon_autoshoot"},
      {SV::SHOTCUT_AUTOTAP_TUTORIAL, "shotcut_autotap_tutorial"},
      {SV::SHOTCUT_CHEST, "shotcut_chest"},
      {SV::SHOTCUT_SPIN, "shotcut_spin"},
      {SV::FREE_FLYBOX, "free_flybox"},
      {SV::SHOTCUT_GOLDBAG, "shotcut_goldbag"},
      {SV::FREE_CHEST_COMMON, "free_chest_common"},
      {SV::MILESTONE, "milestone"},
      {SV::DAILYQUEST, "dailyquest"},
      {SV::ARCHIMENT, "archiment"},
      {SV::PRESTIGE, "prestige"},
      {SV::START_STAGE, "start_stage"},
      {SV::MAX_STAGE, "max_stage"},
      {SV::SHOTCUT_DAILY, "shotcut_daily"},
      {SV::SHOTCUT_AUTOTAP, "unlock_shotcut_autotap"},
      {SV::SHOTCUT_SHOP, "unlock_shop"},
      {SV::SHOTCUT_GOLDBAG_TUTORIAL, "shotcut_goldbag_tutorial"},
      {SV::PRESTIGE_COUNT, "prestigeCount"},
      {SV::lastTimeBuyFreeGemPack, "lastime_buy_free_gempack"},
      {SV::buyStarterPack, "buy_starter_pack"},
      {SV::BuyCardPackTime, "buy_time_card_pack"},
      {SV::lastWeekBuyCardPack, "last_week_buy_card_pack"},
      {SV::EQUIP_HERO_FIRST_TIME, "equip_hero_first_time"},
      {SV::lastTimeOnlineKey, "last-time-online"},
      {SV::merchantKeyGoldBags, "merchant_goldbag"},
      {SV::merchantKeyAutoTap, "merchant_autotap"},
      {SV::merchantKeySpeed, "merchant_speed"},
      {SV::merchantKeyFrenzy, "merchant_frenzy"},
      {SV::merchantKeyAutoSkill, "merchant_autoskill"},
      {SV::dailyloginDayStatus, "dailylogin_DayStatus"},
      {SV::dailyloginDayClaimed, "dailylogin_DayClaimed"},
      {SV::chestDayStatus, "chest_DayStatus"},
      {SV::chestValueStatus, "chest_ValueStatus"},
      {SV::chestNextTime, "chest_NextTime"},
      {SV::chestStageTut, "chest_StageTut"},
      {SV::userproperties_adsCount, "adsCount"},
      {SV::age_ShowAgeScene, "ageScene"},
      {SV::spinKey, "spin"},
  };
  // Two constants sharing one text would silently overwrite each other's value; a second insert of
  // the same text returns false and names the culprit.
  std::set<std::string> seen;
  for (const Row& r : rows) {
    EXPECT_STREQ(r.constant, r.key);
    EXPECT_TRUE(seen.insert(r.key).second) << r.key << " is used twice";
    // Both reads come before the HasPlayerPref check, so a getter that stored its default would be
    // caught there.
    EXPECT_EQ(SV::GetPlayerPref(r.key), 0) << r.key;
    EXPECT_EQ(SV::GetPlayerPrefString(r.key), "") << r.key;
    EXPECT_FALSE(SV::HasPlayerPref(r.key)) << r.key << ": reading must not create it";
  }
  EXPECT_STREQ(SV::timeFormat, "dd/MM/yyyy HH:mm:ss");
}

// SavePlayerPref writes through to disk, while DeletePlayerPref and writes on Store() stay in
// memory until a flush. The two unflushed changes come after the last save, so no later save can
// carry them along.
TEST_F(PrefsTest, SavedValuesSurviveARestartButDirectWritesNeedTheAppStop) {
  SV::SavePlayerPref(SV::MAX_STAGE, 42);
  SV::SavePlayerPref(SV::lastTimeOnlineKey, "01/02/2030 10:11:12");
  GamePrefs::Store().SetInt("tutIndex", 7);  // a direct write
  SV::DeletePlayerPref(SV::MAX_STAGE);       // not flushed either
  Restart();
  EXPECT_EQ(SV::GetPlayerPref(SV::MAX_STAGE), 42) << "the unflushed delete is lost with the process";
  EXPECT_EQ(SV::GetPlayerPrefString(SV::lastTimeOnlineKey), "01/02/2030 10:11:12");
  EXPECT_FALSE(SV::HasPlayerPref("tutIndex")) << "killed before any flush";

  GamePrefs::Store().SetInt("tutIndex", 7);
  CurrentTimeStatic::SetDayClaimed(3);
  // Unlike Restart, this writes pending changes before closing. The reads below reopen the store,
  // so 7 and 3 come from the disk.
  GamePrefs::AppStop();
  EXPECT_FALSE(GamePrefs::IsOpen());
  EXPECT_EQ(SV::GetPlayerPref("tutIndex"), 7);
  EXPECT_EQ(CurrentTimeStatic::DayClaimed(), 3);
}

TEST_F(PrefsTest, GoingToTheBackgroundFlushes) {
  // Hides the fixture's engine of the same name; the flush is bound to this engine's lifecycle
  // service, and the pause is sent through that same one.
  lb::Engine engine;
  lb::AppLifecycle& life = engine.Service<lb::AppLifecycle>();
  GamePrefs::FlushOnPause(life);
  GamePrefs::Store().SetInt(SV::spinKey, 5);
  life.NotifyPause(true);
  // Drops the copy in memory, so the 5 read next can only come from the flush made on pause.
  Restart();
  EXPECT_EQ(SV::GetPlayerPref(SV::spinKey), 5);
}

// The getters do not convert between types: text read as a number gives 0, and a number read as
// text gives an empty string. Both look like a missing key, so presence has to be asked with
// HasPlayerPref.
TEST_F(PrefsTest, AKeyHoldingTextReadsAsNoNumber) {
  SV::SavePlayerPref(SV::dailyloginDayStatus, "{}");
  EXPECT_TRUE(SV::HasPlayerPref(SV::dailyloginDayStatus));
  EXPECT_EQ(SV::GetPlayerPref(SV::dailyloginDayStatus), 0);
  SV::SavePlayerPref(SV::spinKey, -3);
  EXPECT_EQ(SV::GetPlayerPref(SV::spinKey), -3);
  EXPECT_EQ(SV::GetPlayerPrefString(SV::spinKey), "");
}

TEST(TimeTextTest, Countdowns) {
  struct Row {
    int sec;
    const char* minutes;
    const char* hour;
    const char* hour2;
  };
  const int day = 86400;
  // Minutes and the first hour format let their leading field grow, while the second drops whole
  // days. For 90061 s that gives 1501:01, 25:01:01 and 01:01:01; 360000 s is 100 hours, or four
  // days and 04:00:00.
  const Row rows[] = {
      {0, "00:00", "00:00:00", "00:00:00"},
      {9, "00:09", "00:00:09", "00:00:09"},
      {59, "00:59", "00:00:59", "00:00:59"},
      {65, "01:05", "00:01:05", "00:01:05"},
      {599, "09:59", "00:09:59", "00:09:59"},
      {600, "10:00", "00:10:00", "00:10:00"},
      {605, "10:05", "00:10:05", "00:10:05"},
      {3725, "62:05", "01:02:05", "01:02:05"},
      {35999, "599:59", "09:59:59", "09:59:59"},
      {36000, "600:00", "10:00:00", "10:00:00"},
      {day + 3661, "1501:01", "25:01:01", "01:01:01"},
      {360000, "6000:00", "100:00:00", "04:00:00"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(SV::ConverSecondToMinutes(r.sec), r.minutes) << r.sec;
    EXPECT_EQ(SV::ConverSecondToHour(r.sec), r.hour) << r.sec;
    EXPECT_EQ(SV::ConverSecondToHour2(r.sec), r.hour2) << r.sec;
  }
}

TEST(StatusJsonTest, KeepsTheEngineJsonShape) {
  StatusJson s;
  EXPECT_EQ(s.Count(), 0);
  // The initializer order is status, totalDay, isClaim, but the text lists isClaim first. Claimed
  // is written as 0, Claim as 1 and Null as 3, so renumbering the enum would change the meaning of
  // stored texts.
  s.items = {{Daily::Claimed, 1, true}, {Daily::Claim, 2, false}, {Daily::Countdown, 3, false}};
  s.SetStatus(2, Daily::Null);
  s.SetTotal(0, 8);
  EXPECT_EQ(s.ToJson(),
            R"({"items":[{"isClaim":true,"status":0,"totalDay":8},{"isClaim":false,"status":1,"totalDay":2},)"
            R"({"isClaim":false,"status":3,"totalDay":3}]})");
  StatusJson back = StatusJson::FromJson(s.ToJson());
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.GetSatus(2), Daily::Null);
  EXPECT_EQ(back.GetTotal(0), 8);
  EXPECT_TRUE(back.GetClaim(0));
  EXPECT_FALSE(back.GetItem(1).isClaim);
  // Valid indexes run from 0 to Count() - 1; with three items, both 3 and -1 throw.
  EXPECT_THROW((void)back.GetTotal(3), std::out_of_range);
  EXPECT_THROW(back.SetStatus(-1, Daily::Claim), std::out_of_range);
}

TEST(StatusJsonTest, ReadsMissingMembersAsDefaultsAndRejectsOtherShapes) {
  StatusJson s = StatusJson::FromJson(R"({"items":[{"totalDay":4}]})");
  ASSERT_EQ(s.Count(), 1);
  // An absent status reads as the enum's zero value, which is Claimed.
  EXPECT_EQ(s.GetSatus(0), Daily::Claimed);
  EXPECT_EQ(StatusJson::FromJson("{}").Count(), 0);
  // Empty text, a top-level array, a non-array items, a text status and a numeric isClaim are all
  // refused rather than coerced.
  for (const char* bad : {"", "[1]", R"({"items":3})", R"({"items":[{"status":"x"}]})", R"({"items":[{"isClaim":1}]})"})
    EXPECT_THROW(StatusJson::FromJson(bad), lb::JsonError) << bad;
}

TEST_F(PrefsTest, ClockReadingsUseSixtyFourBitSeconds) {
  lb::LocalClock::Set({2040, 3, 1, 13, 5, 7});  // past 2038
  int64_t now = CurrentTimeStatic::CurrentTimeInSecond();
  EXPECT_GT(now, int64_t{INT32_MAX});
  EXPECT_EQ(now, (lb::LocalDateTime{2040, 3, 1, 13, 5, 7}).SecondsSince1970());
  // The argument is in minutes: 90 * 60 = 5400 seconds.
  EXPECT_EQ(CurrentTimeStatic::CurrentNextTimeInSecond(90), now + 5400);
  EXPECT_EQ(CurrentTimeStatic::CurrentTimeDayInSecond(), (lb::LocalDateTime{2040, 3, 1, 23, 59, 59}).SecondsSince1970());
  EXPECT_EQ(CurrentTimeStatic::CurrenTimeInDay(), static_cast<int>(now / 86400));
  EXPECT_EQ(CurrentTimeStatic::CurrentSecondInDay(), 13 * 3600 + 5 * 60 + 7);

  // The day number changes exactly at midnight: 86400 / 86400 is 1, while 86399 / 86400 truncates
  // to 0.
  lb::LocalClock::Set({1970, 1, 2, 0, 0, 0});
  EXPECT_EQ(CurrentTimeStatic::CurrenTimeInDay(), 1);
  lb::LocalClock::Set({1970, 1, 1, 23, 59, 59});
  EXPECT_EQ(CurrentTimeStatic::CurrenTimeInDay(), 0);
}

TEST(CheckRandomTest, ZeroNeverPassesAndTheFullRangeAlwaysDoes) {
  // A fixed seed makes the count below repeatable. A 5 in 10 chance should pass about 250 of 500
  // times, so the 150 to 350 band is wide.
  lb::Random::Seed(7);
  int some = 0;
  for (int i = 0; i < 500; ++i) {
    EXPECT_FALSE(SV::CheckRandom(0, 10));
    EXPECT_TRUE(SV::CheckRandom(10, 10));
    some += SV::CheckRandom(5, 10);
  }
  EXPECT_GT(some, 150);
  EXPECT_LT(some, 350);
}

namespace {
class RatingHost : public lb::Component {};
}  // namespace

TEST(RatingTest, LaunchesOnlyAfterASuccessfulRequest) {
  for (bool succeed : {false, true}) {
    // A new engine for each pass, so the request and launch counters start from zero.
    lb::Engine engine;
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    StaticVariable* sv = lb::SceneObject::Create("StaticVariable")->AddComponent<StaticVariable>();
    lb::Review& review = engine.Service<lb::Review>();
    // Set before the routine starts, because the outcome of the request decides whether a launch
    // follows.
    review.SetRequestsSucceed(succeed);
    lb::RoutineHandle h = sv->StartRoutine(sv->Rating());
    engine.RunFrames(10);
    EXPECT_FALSE(h.IsRunning()) << succeed;
    EXPECT_EQ(review.Requests(), 1);
    EXPECT_EQ(review.Launches(), succeed ? 1 : 0);
  }
}
