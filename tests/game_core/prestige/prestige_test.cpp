/*
 * Checks the prestige sequence, which trades the current run for crystals and restarts at a lower
 * stage. The fixture boots a headless game on a data folder, triggers PrestigeActionUI and steps
 * frames until the old GameManager is gone, which marks the scene reload. The tests then compare
 * the wallet, the saved records, the preferences and the analytics events with values worked out
 * beforehand. The last test forks a child that kills itself at a chosen point, and the parent
 * boots on the same folder to see that the pending record lets the sequence complete without
 * paying twice.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "engine/platform/analytics.h"
#include "engine/platform/rewarded_video.h"
#include "game/core/balance/formulas.h"
#include "game/core/game_manager.h"
#include "game/core/prestige_pending.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/milestones/mile_stone_item_ui.h"
#include "game/heroes/milestones/mile_stone_manager.h"
#include "tests/support/game_harness.h"

namespace fs = std::filesystem;

TEST(PrestigeStartStage, IsTheStageTimesItsShareCappedAtHalf) {
  // The share grows with the stage, from 15 of 200 to 398 of 1000, until the cap applies. Half of
  // 1255 is 627.5, which is rounded down to 627.
  const std::pair<int, int> cases[] = {{200, 15}, {251, 25}, {1000, 398}, {1255, 627}, {2000, 1000}, {0, 0}};
  for (auto [stage, start] : cases) EXPECT_EQ(GameManager::StartStageAfterPrestige(stage), start) << stage;
}

namespace {
constexpr int kStage = 400;

class PrestigeTest : public game_test::GameTest {
 protected:
  // A fresh process on the same data folder, in the main scene at kStage.
  void Start() {
    // Destroyed first on purpose: a plain assignment would build the new game while the old one
    // was still alive on the same folder.
    driver.reset();
    driver = game_test::StartGame(dir);
    driver->Boot(GameScenes::kMain);
    driver->Step(2);
    // The run has reached kStage (the stage loop's reader, replaced).
    FormulaSources::Install().stageCurrent = [] { return kStage; };
  }
  // Looks the instance up on each call, so tests can go on using it after a reload or a new driver
  // instead of holding a stale reference.
  CoinSystem& Wallet() { return *CoinSystem::Instance(); }
};
}  // namespace

TEST_F(PrestigeTest, BelowTheUnlockStageNothingHappens) {
  Start();
  // Replaces the stage Start() installed, so it has to come after that call.
  FormulaSources::Install().stageCurrent = [] { return 199; };
  // The argument selects the double prestige through a rewarded video; false starts the plain one.
  GameManager::Instance()->PrestigeActionUI(false);
  driver->StepSeconds(1);
  EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
  EXPECT_FALSE(fs::exists(PrestigePendingRecord::Path()));
}

TEST_F(PrestigeTest, SequencePaysOnceResetsTheRunAndReloads) {
  Start();
  Wallet().ChangeCrystal(BigNumber(50));
  Wallet().ChangeMoney(Currency::GOLD, BigNumber(123456));
  // The expected amounts are taken before the sequence starts, since it wipes the run they are
  // derived from.
  BigNumber reward = BigNumber(Formulas::PrestigeCrystal());
  int start = GameManager::StartStageAfterPrestige(kStage);
  BigNumber gold = Formulas::GoldAfterPrestige(start);
  // The reference turns empty when the object it points to is destroyed, so it doubles as the
  // signal that the old scene is gone.
  lb::Ref<GameManager> before = GameManager::Instance();

  before->PrestigeActionUI(false);
  driver->Step(2);
  EXPECT_EQ(before->state, GameState::PRESTIGE);
  // Up to 720 frames, or twelve seconds at 60 frames a second, for the whole sequence.
  ASSERT_TRUE(driver->StepUntil([&] { return before.IsEmpty(); }, 60 * 12)) << "the scene is reloaded";
  // The reloaded scene needs a few frames to finish up, including the removal of the pending
  // record checked below.
  driver->Step(3);

  EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
  EXPECT_EQ(Wallet().crystal, BigNumber(50) + reward);
  // Checks the saved record as well as the live wallet, since the two are separate copies that
  // must agree.
  EXPECT_EQ(RuntimeStorage::persistantCoinPrestigeData().greenCrystal, BigNumber(50) + reward);
  // Gold is replaced, not added to: the 123456 of the old run does not carry over.
  EXPECT_EQ(Wallet().gold, gold);
  const PersistantLevelData& level = *RuntimeStorage::persistantLevelData();
  EXPECT_EQ(level.GetStage(), start);
  EXPECT_EQ(level.GetCoinTotal(), gold);
  // The highest stage of the old run is gone; the progress save that every
  // gold change schedules already counts the new run's start stage.
  EXPECT_LE(level.GetMaxStageReached(), start);
  EXPECT_EQ(level.GetWeaponData()._level, 1);
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::START_STAGE), start);
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE_COUNT), 1);
  EXPECT_FALSE(fs::exists(PrestigePendingRecord::Path())) << "removed after the reload";
  // The crystals' cash flow, sent once.
  int flows = 0;
  for (const lb::AnalyticsEvent& e : driver->GetEngine().Service<lb::Analytics>().EventsNamed("e_inGameCashflow")) {
    // Other sources can send the same event, so entries are told apart by their first parameter.
    if (std::get<std::string>(e.params.at(0).value) != "prestige_reward") continue;
    ++flows;
    ASSERT_EQ(e.params.size(), 4u);
    EXPECT_EQ(std::get<std::string>(e.params[1].value), "crystal");
    EXPECT_EQ(std::get<int64_t>(e.params[2].value), reward.ToInt());
    EXPECT_EQ(std::get<std::string>(e.params[3].value), "Earn");
  }
  EXPECT_EQ(flows, 1);
}

// Milestones are bought again after a prestige, in the same sequence at the
// same prices; their bonuses start again from nothing.
TEST_F(PrestigeTest, ClearsTheMilestonePurchasesAndKeepsTheSequence) {
  Start();
  // The manager starts some frames after the boot, and the sequence is read only once it reports
  // that it has started.
  ASSERT_TRUE(driver->StepUntil([] { return MileStoneManager::Instance() && MileStoneManager::Instance()->IsStarted(); },
                                600));
  // A copy rather than a reference, so that it still holds the old sequence for the comparison
  // after the reload.
  const MileStoneRegister sequence = RuntimeStorage::mileStoneRegister();
  ASSERT_GT(sequence.Count(), 2);
  // Belongs to the current scene, so after the reload the manager is fetched again through
  // Instance().
  MileStoneManager& manager = MileStoneManager::Instance().Get();
  // Entries 0 and 2 leave a gap, so the reset is not tested on a plain run of first entries. The
  // zero price keeps the wallet out of it.
  for (int i : {0, 2}) {
    const MileStoneRegisterItem& e = sequence.MileStoneAdd[static_cast<size_t>(i)];
    manager.Upgrade(e.mileStoneTypeSelected, e.mileShortDescriptionSelected, BigNumber::ZERO, e.level);
  }
  // The entries bought above may hold no hero bonus, so one is bought directly. Without a bonus
  // above zero here, the check for zero after the prestige would prove nothing.
  manager.Upgrade(MileStoneType::HERO, MileShortDescription::HERO_BONUS_100_DAMAGE, BigNumber::ZERO, 10);
  ASSERT_GT(FormulaSources::Milestone().heroIncreaseDamage, 0.0f);
  lb::Ref<GameManager> before = GameManager::Instance();

  before->PrestigeActionUI(false);
  ASSERT_TRUE(driver->StepUntil([&] { return before.IsEmpty(); }, 60 * 12)) << "the scene is reloaded";
  ASSERT_TRUE(driver->StepUntil([] { return MileStoneManager::Instance() && MileStoneManager::Instance()->IsStarted(); },
                                600));
  // The first check reads the live state and the second reads the file again, so a reset that was
  // not saved would show.
  EXPECT_EQ(RuntimeStorage::mileStoneRuntime().GetCurrentMileStone(), 0);
  EXPECT_EQ(RuntimeStorage::ReadData<MileStoneRuntime>(DataPersistantType::MILE_STONE_DATA).GetCurrentMileStone(), 0);
  EXPECT_EQ(RuntimeStorage::mileStoneRegister().MileStoneAdd, sequence.MileStoneAdd);
  EXPECT_EQ(FormulaSources::Milestone().heroIncreaseDamage, 0.0f);
  for (auto& row : MileStoneManager::Instance()->mileStoneItemUIs) EXPECT_FALSE(row->IsBought());
  EXPECT_EQ(StaticVariable::GetPlayerPref("first_upgrade_milestone"), 1) << "the starter step stays done";
}

// The double prestige goes through a rewarded video: watched, it pays
// twice the crystals (and says so in the cash flow); failed, nothing
// happens but the video's Error event.
TEST_F(PrestigeTest, TheDoublePrestigePaysTwiceOnlyAfterAWatchedVideo) {
  struct Case {
    const char* what;
    lb::VideoOutcome outcome;
    const char* result;
    bool prestiges;
  };
  const Case cases[] = {{"watched", lb::VideoOutcome::Rewarded, "Completed", true},
                        {"failed to show", lb::VideoOutcome::ShowFailed, "Error", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The game is shut down before its folder is deleted, so it cannot go on using files that are
    // being removed.
    driver.reset();
    fs::remove_all(dir);
    fs::create_directories(dir);
    Start();
    auto& video = driver->GetEngine().Service<lb::RewardedVideo>();
    video.SetReady(true);
    // The outcome has to be queued before the prestige asks for the video.
    video.QueueOutcome({c.outcome, 3});
    driver->Step(2);
    const BigNumber before = Wallet().crystal;
    // Widened before the multiplication, so doubling a large 32-bit reward cannot overflow.
    const int64_t twice = 2 * int64_t{Formulas::PrestigeCrystal()};
    lb::Ref<GameManager> gm = GameManager::Instance();
    gm->PrestigeActionUI(true);
    // When the video fails, this runs through all 840 frames and returns false, which shows that
    // no late reload happens either.
    const bool reloaded = driver->StepUntil([&] { return gm.IsEmpty(); }, 60 * 14);
    EXPECT_EQ(reloaded, c.prestiges);
    driver->Step(3);
    lb::Analytics& analytics = driver->GetEngine().Service<lb::Analytics>();
    auto videos = analytics.EventsNamed("i_videoAds");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(std::get<std::string>(videos[0].params.at(0).value), "prestige_offer");
    EXPECT_EQ(std::get<std::string>(videos[0].params.at(1).value), c.result);
    // Summing the events catches both a missing second half and a payment reported more than once.
    int64_t paid = 0;
    for (const lb::AnalyticsEvent& e : analytics.EventsNamed("e_inGameCashflow"))
      if (std::get<std::string>(e.params.at(0).value) == "prestige_reward")
        paid += std::get<int64_t>(e.params.at(2).value);
    if (!c.prestiges) {
      EXPECT_EQ(Wallet().crystal, before);
      EXPECT_EQ(paid, 0);
      EXPECT_FALSE(fs::exists(PrestigePendingRecord::Path()));
      continue;
    }
    EXPECT_EQ(Wallet().crystal.ToDouble(), before.ToDouble() + static_cast<double>(twice));
    EXPECT_EQ(paid, twice);
  }
}

namespace {
// A hired hero of the run before the prestige.
struct SeedHero {
  HeroName name;
  int slot;
  int level;
  int star;
};
// Levels, slots and stars differ between the two, so a reset that copied one hero's values onto
// the other, or lost the stars, would be noticed.
constexpr SeedHero kSeedHeroes[] = {{HeroName::ARCHER, 0, 40, 1}, {HeroName::MAGE, 1, 25, 2}};
constexpr int kSeedCrystal = 50;
constexpr int kLostBossStage = 390;

// The milestones of that run: a sequence of three entries, two bought.
MileStoneRegister SeedSequence() {
  MileStoneRegister reg;
  // The entries marked 10 and 30 are the ones SeedRun buys; the one marked 50 stays open.
  reg.MileStoneAdd = {{10, MileStoneType::HERO, MileShortDescription::HERO_BONUS_100_DAMAGE, 0},
                      {30, MileStoneType::GOLD, MileShortDescription::MONEY_100_FROM_ENEMY, 0},
                      {50, MileStoneType::ENEMIES, MileShortDescription::ENEMY_REDUCE_30_HP, 0}};
  return reg;
}

// The run a prestige starts from, written as its files: kStage with gold,
// 50 crystals, two hired heroes on the field, a lost boss fight counted in
// the other record, two milestones bought and the achievement page's dot.
void SeedRun() {
  // Runs after StartGame, which sets up the storage, and before Boot, so the main scene loads
  // these records instead of a new player's.
  PersistantLevelData level;
  level.SetupData(kStage, BigNumber(123456), 100.0f);
  RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, level);
  PrestigeCoinData coins;
  coins.SetupData(BigNumber(kSeedCrystal), 7);
  RuntimeStorage::SaveData(DataPersistantType::PRESTIGE_DATA, coins);
  PersistantHeroData heroes;
  const int32_t tree[HeroDataStruct::kSkillCount] = {2, 1, 1, 0, 0, 0, 0};
  for (const SeedHero& h : kSeedHeroes) heroes.AddHeroToListData(h.name, h.slot, h.level, h.star, tree, {}, 3);
  RuntimeStorage::SaveData(DataPersistantType::HERO_DATA, heroes);
  PersistantOtherData other;
  other.SetData(kLostBossStage);
  RuntimeStorage::SaveData(DataPersistantType::OTHER_DATA, other);
  RuntimeStorage::SaveData(DataPersistantType::MILE_STONE_REGISTER_DATA, SeedSequence());
  // No SaveData call follows for this object, yet the kill at STARTED expects two milestones after
  // a restart, so UpdateMilestone has to store its own change.
  MileStoneRuntime bought;
  bought.UpdateMilestone(MileStoneType::HERO, MileShortDescription::HERO_BONUS_100_DAMAGE, 10, 10);
  bought.UpdateMilestone(MileStoneType::GOLD, MileShortDescription::MONEY_100_FROM_ENEMY, 10, 30);
  StaticVariable::SavePlayerPref("dot_milestone", 1);
  PersistantArtifactData artifacts;
  artifacts.AddArtifact(ArtifactDataEntity({{ArtifactType::GOLD_DROP, 0.25f}, {ArtifactType::ENEMY_HP, 0.02f}}, 12));
  RuntimeStorage::SaveData(DataPersistantType::ARTIFACT_DATA, artifacts);
}

// Artifacts survive the prestige whatever step it was killed at: the record
// is untouched and the bonus is rebuilt from it.
void ExpectSeedArtifacts() {
  const PersistantArtifactData& saved = RuntimeStorage::persistantArtifactData();
  // Stops here when the count is wrong, because the next lines index the first entry.
  ASSERT_EQ(saved.GetArtifactTime(), 1);
  EXPECT_EQ(saved.artifactList[0].level, 12);
  EXPECT_EQ(saved.artifactList[0].list.size(), 2u);
  EXPECT_FLOAT_EQ(FormulaSources::Artifact().gold_drop, 0.25f);
  EXPECT_FLOAT_EQ(FormulaSources::Artifact().enemy_hp, 0.02f);
}

// The child: seeds the run, reports the crystals a prestige pays now over
// `report`, starts the prestige and kills itself with SIGKILL when the
// sequence reaches `point`. Exits with 3 when it never does.
[[noreturn]] void PrestigeUntilKilled(const fs::path& dir, PrestigePoint point, int report) {
  // An exception must not escape: this is a forked copy of the test process, and it would unwind
  // into the test runner and carry on with the remaining tests. Leaving through _exit also skips
  // exit handlers and buffered output inherited from the parent.
  try {
    auto driver = game_test::StartGame(dir);
    SeedRun();
    driver->Boot(GameScenes::kMain);
    driver->Step(2);
    FormulaSources::Install().stageCurrent = [] { return kStage; };
    int32_t reward = Formulas::PrestigeCrystal();
    // Sent before the sequence starts, since the process may be gone at any point after that.
    if (write(report, &reward, sizeof reward) != sizeof reward) _exit(2);
    driver->GetEngine().Service<PrestigeObserver>().reached = [point](PrestigePoint reached) {
      // SIGKILL cannot be caught, so no destructor or late flush runs and the next start finds
      // just what had reached the disk.
      if (reached == point) raise(SIGKILL);
    };
    GameManager::Instance()->PrestigeActionUI(false);
    // The kill normally happens inside this call; coming back from it means the point was not
    // reached.
    driver->Step(60 * 12);
  } catch (...) {
    _exit(2);
  }
  _exit(3);
}

int32_t ReadReported(int fd) {
  int32_t v = 0;
  ssize_t n;
  // A signal can interrupt the read, which is then repeated. If the child dies without writing,
  // read returns 0 and the result is -1, which the caller rejects as not positive.
  do n = read(fd, &v, sizeof v);
  while (n < 0 && errno == EINTR);
  return n == sizeof v ? v : -1;
}

// Returns a pointer into the given record, or null when the hero is absent, so the record has to
// outlive the result.
const HeroDataStruct* SavedHero(const PersistantHeroData& record, HeroName name) {
  for (const HeroDataStruct& h : record.listHeroData)
    if (h.heroName == name) return &h;
  return nullptr;
}
}  // namespace

// The process is SIGKILLed at each point of the sequence; the next start on
// the same data folder ends in the complete post-prestige state, with the
// crystals paid exactly once. A kill before the targets are on disk leaves
// the run as it was.
TEST_F(PrestigeTest, KilledAtEachStepTheNextStartFinishesIt) {
  using P = PrestigePoint;
  // STARTED comes before anything is written and is the one point where the old run must survive.
  // From RECORD_WRITTEN on, the next start has to carry the prestige through.
  const P points[] = {P::STARTED,      P::RECORD_WRITTEN, P::CRYSTAL_PAID, P::COUNTED,     P::HEROES_RESET,
                      P::RUN_RESET,    P::LEVEL_SAVED,    P::CRYSTAL_EFFECT, P::REWARD_TEXT, P::HERO_EFFECTS,
                      P::BUSES_CLEARED, P::RELOADING,     P::FINISHED_ON_START};
  const int start = GameManager::StartStageAfterPrestige(kStage);
  const BigNumber gold = Formulas::GoldAfterPrestige(start);
  for (P point : points) {
    SCOPED_TRACE("killed at point " + std::to_string(static_cast<int>(point)));
    // The child must not share this process's open store.
    driver.reset();
    fs::remove_all(dir);
    fs::create_directories(dir);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      PrestigeUntilKilled(dir, point, fds[1]);
    }
    // While the parent held this end open, a child that died early would leave the read below
    // waiting forever instead of seeing the end of the pipe.
    close(fds[1]);
    const int32_t reward = ReadReported(fds[0]);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // An exit code of 2 or 3 from the child is no signal, so a setup error or a point that was not
    // reached fails here instead of passing as a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child was not killed at its point; status " << status;
    ASSERT_GT(reward, 0);

    // The next start, headless, on the same folder.
    driver = game_test::StartGame(dir);
    driver->Boot(GameScenes::kMain);
    driver->Step(2);
    const PersistantLevelData& level = *RuntimeStorage::persistantLevelData();
    // Read from the file again rather than from the live state, because the hero reset has to be
    // on disk.
    PersistantHeroData heroes = RuntimeStorage::ReadData<PersistantHeroData>(DataPersistantType::HERO_DATA);
    EXPECT_FALSE(fs::exists(PrestigePendingRecord::Path()));
    ExpectSeedArtifacts();
    if (point == P::STARTED) {
      EXPECT_EQ(Wallet().crystal.ToDouble(), kSeedCrystal);
      EXPECT_EQ(level.GetStage(), kStage);
      EXPECT_EQ(Wallet().gold, BigNumber(123456));
      EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE_COUNT), 0);
      const HeroDataStruct* archer = SavedHero(heroes, HeroName::ARCHER);
      ASSERT_NE(archer, nullptr);
      EXPECT_TRUE(archer->isBuyed);
      EXPECT_EQ(archer->level, 40);
      EXPECT_EQ(RuntimeStorage::mileStoneRuntime().GetCurrentMileStone(), 2) << "the milestones stay bought";
      continue;
    }
    // The same total holds whether the kill came before or after CRYSTAL_PAID: a lost payment
    // would leave 50, and a repeated one 50 plus twice the reward.
    EXPECT_EQ(Wallet().crystal.ToDouble(), kSeedCrystal + reward) << "paid once";
    EXPECT_EQ(RuntimeStorage::ReadData<PrestigeCoinData>(DataPersistantType::PRESTIGE_DATA).greenCrystal.ToDouble(),
              kSeedCrystal + reward);
    EXPECT_EQ(level.GetStage(), start);
    EXPECT_EQ(level.GetCoinTotal(), gold);
    EXPECT_EQ(Wallet().gold, gold);
    EXPECT_LE(level.GetMaxStageReached(), start);
    EXPECT_EQ(level.GetWeaponData()._level, 1);
    EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::PRESTIGE_COUNT), 1);
    EXPECT_EQ(StaticVariable::prestigeCount(), 1);
    EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::START_STAGE), start);
    EXPECT_FALSE(StaticVariable::HasPlayerPref("dot_milestone"));
    EXPECT_EQ(RuntimeStorage::ReadData<MileStoneRuntime>(DataPersistantType::MILE_STONE_DATA).GetCurrentMileStone(), 0)
        << "every milestone has to be bought again";
    EXPECT_EQ(RuntimeStorage::ReadData<MileStoneRegister>(DataPersistantType::MILE_STONE_REGISTER_DATA).MileStoneAdd,
              SeedSequence().MileStoneAdd)
        << "the sequence is kept";
    EXPECT_EQ(FormulaSources::Milestone().heroIncreaseDamage, 0.0f);
    EXPECT_EQ(RuntimeStorage::persistantOtherData().bossStageDataDic.find(kLostBossStage), nullptr)
        << "the other record starts afresh";
    for (const SeedHero& seed : kSeedHeroes) {
      const HeroDataStruct* h = SavedHero(heroes, seed.name);
      ASSERT_NE(h, nullptr);
      EXPECT_FALSE(h->isBuyed);
      // The hero stays in the record, marked as prestiged but no longer bought, and slot -1 takes
      // it off the field.
      EXPECT_TRUE(h->isPrestige);
      EXPECT_EQ(h->level, 1);
      EXPECT_EQ(h->slotIndex, -1);
      EXPECT_EQ(h->skillPoint, 0);
      EXPECT_EQ(h->star, seed.star) << "stars stay";
    }
    // A fault in the sequence tends to repeat at the following points, so the first failing one
    // ends the loop.
    if (HasFailure()) break;
  }
}
