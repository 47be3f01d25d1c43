/*
 * Checks date arithmetic, the injectable clock, the lookup of the data folder and the life of the
 * stored device id. Apart from the date table, the tests run on the fixture, which starts them at
 * 2024-05-01 10:00:00 with an empty folder in dir. Clock, folder and id are reached through static
 * calls, so a change lasts until the test or the fixture's destructor undoes it.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "platform_fixture.h"

namespace lb {
namespace {

using test::PlatformTest;

TEST(LocalDateTime, ConvertsToSecondsAndTicks) {
  struct Case {
    // Ticks are 100 ns steps counted from 0001-01-01: the 1970 row is 62135596800 s times
    // 10,000,000, and the last row is the same span in seconds, negated, at tick 0.
    LocalDateTime t;
    int64_t seconds;
    int64_t ticks;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0, 621355968000000000LL},
      {{1969, 12, 31, 23, 59, 59}, -1, 621355967990000000LL},
      {{2000, 2, 29, 12, 34, 56}, 951827696, 630874244960000000LL},
      {{2040, 1, 1, 0, 0, 0}, 2208988800LL, 643445856000000000LL},  // past 32 bits
      {{1, 1, 1, 0, 0, 0}, -62135596800LL, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.t.SecondsSince1970(), c.seconds) << c.t.ToString();
    EXPECT_EQ(c.t.Ticks(), c.ticks) << c.t.ToString();
    EXPECT_EQ(LocalDateTime::FromSecondsSince1970(c.seconds), c.t) << c.t.ToString();
    EXPECT_EQ(LocalDateTime::FromTicks(c.ticks), c.t) << c.t.ToString();
  }
  // The table holds whole seconds; the 250 ms here must survive the trip through ticks and the
  // step into the next year.
  LocalDateTime ms{2024, 12, 31, 23, 59, 59, 250};
  EXPECT_EQ(LocalDateTime::FromTicks(ms.Ticks()), ms);
  EXPECT_EQ(ms.AddSeconds(1), (LocalDateTime{2025, 1, 1, 0, 0, 0, 250}));
  EXPECT_EQ(ms.DayOfYear(), 366);
  EXPECT_EQ((LocalDateTime{2024, 5, 1}).DayOfWeek(), 3);  // a Wednesday
  EXPECT_THROW((LocalDateTime{2023, 2, 29}).Validate(), std::invalid_argument);
}

TEST_F(PlatformTest, InjectedClockIsSetAdvancedAndSetBack) {
  EXPECT_TRUE(LocalClock::IsInjected());
  EXPECT_EQ(LocalClock::Now(), (LocalDateTime{2024, 5, 1, 10, 0, 0}));
  engine.RunFrames(600);  // a fixed clock ignores frames
  EXPECT_EQ(LocalClock::Now(), (LocalDateTime{2024, 5, 1, 10, 0, 0}));
  LocalClock::Advance(86400 + 61);
  EXPECT_EQ(LocalClock::Now(), (LocalDateTime{2024, 5, 2, 10, 1, 1}));
  LocalClock::Advance(-3 * 86400);
  EXPECT_EQ(LocalClock::Now(), (LocalDateTime{2024, 4, 29, 10, 1, 1}));
  LocalClock::Set({2020, 1, 1});
  EXPECT_EQ(LocalClock::Now().year, 2020);

  LocalClock::FollowEngineTime(true);
  engine.RunFrames(90);  // 1.5 s
  EXPECT_EQ(LocalClock::Now(), (LocalDateTime{2020, 1, 1, 0, 0, 1, 500}));
  // Going back 10 s gives 23:59:51.500 on the last day of 2019, and 30 frames add the missing half
  // second.
  LocalClock::Advance(-10);
  engine.RunFrames(30);
  EXPECT_EQ(LocalClock::Now(), (LocalDateTime{2019, 12, 31, 23, 59, 52}));
  LocalClock::FollowEngineTime(false);

  LocalClock::UseSystemClock();
  EXPECT_FALSE(LocalClock::IsInjected());
  EXPECT_GE(LocalClock::Now().year, 2024);
}

TEST_F(PlatformTest, DataFolderOverrideComesFromTheEnvironment) {
  EXPECT_EQ(DataFolder::Path(), dir);
  std::filesystem::path other = dir / "env" / "nested";
  setenv("LANTERNBRAWL_DATA_DIR", other.c_str(), 1);
  // Drops the path the fixture set, so that the next Path() reads the variable.
  DataFolder::Reset();
  EXPECT_EQ(DataFolder::Path(), other);
  EXPECT_TRUE(std::filesystem::is_directory(other));
  unsetenv("LANTERNBRAWL_DATA_DIR");
  DataFolder::SetPlatformDefault([&] { return dir / "platform"; });
  EXPECT_EQ(DataFolder::Path(), dir / "platform");
  // The lambda reads the fixture's dir, so it must not stay registered after this test.
  DataFolder::SetPlatformDefault(nullptr);
}

TEST_F(PlatformTest, DeviceIdIsMadeOnceAndKept) {
  std::string id = DeviceId::Get();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(DeviceId::Get(), id);
  DeviceId::Reset();  // as at the next start
  EXPECT_EQ(DeviceId::Get(), id);
  EXPECT_EQ(ReadText(dir / "device_id"), id + "\n");

  // The variable wins at once, without a Reset, and is not stored: the old id is back when it is
  // unset.
  setenv("LANTERNBRAWL_DEVICE_ID", "test-device", 1);
  EXPECT_EQ(DeviceId::Get(), "test-device");
  unsetenv("LANTERNBRAWL_DEVICE_ID");
  EXPECT_EQ(DeviceId::Get(), id);

  // A damaged file is kept aside, not silently replaced.
  { std::ofstream(dir / "device_id") << "\n"; }
  DeviceId::Reset();
  std::string fresh = DeviceId::Get();
  EXPECT_NE(fresh, id);
  // The suffix can be computed here because the injected clock stands still: 1714557600 for the
  // fixture's start time.
  EXPECT_TRUE(std::filesystem::exists(dir / ("device_id.unreadable-" + std::to_string(LocalClock::Now().SecondsSince1970()))));
  EXPECT_TRUE(Log::Contains("device id file"));
}

}  // namespace
}  // namespace lb
