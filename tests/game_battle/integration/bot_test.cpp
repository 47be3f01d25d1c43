// The fixed bot plays the game headless: the pacing the data is authored
// for, and the same play twice giving the same state.
#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/sanitizers.h"
#include "tests/game_battle/integration/battle_session.h"

namespace battle_it {
namespace {

// Sanitizer builds run the game about eight times slower (30 minutes of
// play would take some four minutes there): they play the first 10 minutes
// and check what those hold, stage 1 won in time and the first bosses
// beaten; the boss fight lost and the stage above 20 come later in the run.
#if LB_ADDRESS_SANITIZER
constexpr int kBalanceMinutes = 10;
#else
constexpr int kBalanceMinutes = 30;
#endif

TEST(BotPlay, PacingOfTheFirstHalfHour) {
  Session s(FreshDir("bot"));
  ASSERT_TRUE(s.ready);
  Bot bot(s);
  int firstWinSecond = -1;
  int bossLosses = 0;
  int maxStage = 0;
  int lastStage = s.Stage();
  bot.AfterFrame = [&] {
    const int stage = s.Stage();
    if (stage < lastStage) {
      ++bossLosses;
      const int t = static_cast<int>(lb::Time::FrameCount() / kFramesPerSecond);
      std::printf("[bot] lost the boss of stage %d at %d:%02d\n", lastStage, t / 60, t % 60);
    }
    lastStage = stage;
    if (stage > maxStage) maxStage = stage;
  };
  for (int second = 1; second <= kBalanceMinutes * 60; ++second) {
    bot.PlaySecond();
    if (firstWinSecond < 0 && s.Stage() >= 2) firstWinSecond = second;
    if (second == 60 || second == 600 || second == 1800) {
      std::printf("[bot] %2d min: stage %d (best %d), gold %s, weapon %d, heroes %zu, boss losses %d\n", second / 60,
                  s.Stage(), maxStage, s.Wallet().gold.ToString().c_str(), s.Weapon().level,
                  s.Heroes().HeroesOnField().size(), bossLosses);
      for (Hero* h : s.Heroes().HeroesOnField())
        std::printf("[bot]    %s level %d\n", HeroAssets::Key(h->Kind()), h->level);
    }
  }
  EXPECT_GE(firstWinSecond, 1);
  EXPECT_LE(firstWinSecond, 30) << "stage 1 is won within 30 s";
#if LB_ADDRESS_SANITIZER
  EXPECT_GT(maxStage, 10) << "the first boss falls within 10 minutes";
#else
  EXPECT_GE(bossLosses, 1) << "a boss fight is lost at least once";
  EXPECT_GT(maxStage, 20);
#endif
  for (const std::string& line : s.driver->LogLines(lb::LogLevel::Error)) ADD_FAILURE() << line;
}

// A player who stops tapping: the team fights alone, the bot still buys the
// cheapest level each second. The team keeps advancing and its heroes spend
// most of the time alive, not lying dead between revivals.
TEST(BotPlay, AnIdleTeamKeepsAdvancing) {
  constexpr int kIdleMinutes = kBalanceMinutes;
  Session s(FreshDir("idle"));
  ASSERT_TRUE(s.ready);
  ASSERT_NE(s.HireArcher(), nullptr);
  Bot bot(s);
  bot.taps = false;
  std::map<HeroName, std::pair<int, int>> aliveAndOnField;  // seconds
  int maxStage = 0;
  int bossLosses = 0;
  int lastStage = s.Stage();
  bot.AfterFrame = [&] {
    bossLosses += s.Stage() < lastStage;
    lastStage = s.Stage();
  };
  for (int second = 1; second <= kIdleMinutes * 60; ++second) {
    bot.PlaySecond();
    maxStage = std::max(maxStage, s.Stage());
    for (Hero* h : s.Heroes().HeroesOnField()) {
      auto& [alive, onField] = aliveAndOnField[h->Kind()];
      ++onField;
      if (!h->IsDead()) ++alive;
    }
    if (second == 60 || second == 600 || second == 1800)
      std::printf("[idle] %2d min: stage %d (best %d), weapon %d, heroes %zu, boss losses %d\n", second / 60,
                  s.Stage(), maxStage, s.Weapon().level, s.Heroes().HeroesOnField().size(), bossLosses);
  }
  for (const auto& [kind, counts] : aliveAndOnField) {
    std::printf("[idle]    %s alive %d of %d s\n", HeroAssets::Key(kind), counts.first, counts.second);
  for (Hero* h : s.Heroes().HeroesOnField()) std::printf("[idle]    %s level %d\n", HeroAssets::Key(h->Kind()), h->level);
    EXPECT_GT(counts.first * 2, counts.second) << HeroAssets::Key(kind) << " is alive more than half its time";
  }
#if !LB_ADDRESS_SANITIZER
  EXPECT_GT(maxStage, 15) << "the first 15 stages pass without a tap";
#endif
  for (const std::string& line : s.driver->LogLines(lb::LogLevel::Error)) ADD_FAILURE() << line;
}

// Seed, clock and frame time fixed: the same play gives the same state,
// checked every 600 frames.
TEST(BotPlay, TwoRunsWithTheSameSeedMatchEveryTenSeconds) {
  constexpr int kSeconds = 180;
  auto run = [](const char* tag) {
    std::vector<uint64_t> hashes;
    Session s(FreshDir(tag), 99);
    EXPECT_TRUE(s.ready);
    if (!s.ready) return hashes;
    Bot bot(s);
    for (int second = 1; second <= kSeconds; ++second) {
      bot.PlaySecond();
      if (second % 10 == 0) hashes.push_back(HashOf(s));
    }
    EXPECT_GE(s.Stage(), 4) << "the run plays, it does not stand still";
    return hashes;
  };
  const std::vector<uint64_t> first = run("a");
  const std::vector<uint64_t> second = run("b");
  ASSERT_EQ(first.size(), static_cast<size_t>(kSeconds / 10));
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "after " << (i + 1) * 600 << " frames";
}

}  // namespace
}  // namespace battle_it
