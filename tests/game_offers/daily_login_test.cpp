/*
 * Plays the seven-day login calendar from a small JSON catalogue, first as a bare walk over
 * statuses and then through the real popup with a wallet and saved preferences. The tests move the
 * local clock by hand, open the popup, press a cell's claim button and compare the cells, the
 * wallet and the stored date. Statuses are compared as seven-letter strings, one letter a day. The
 * claimed days and the date of the last claim live in the preferences, so they outlast closing the
 * popup, and a changed clock is picked up on reopening or by the open popup's countdown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/local_clock.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/core/prefs/current_time_static.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/hero_data.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/popup_canvas.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"
#include "game/offers/daily_login/daily_login_builder.h"
#include "game/offers/daily_login/daily_login_calendar.h"
#include "game/offers/daily_login/daily_login_event.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

// Rewards and starting statuses are separate lists, matched by position. Day 7 carries two reward
// kinds under one value, so its 2 is paid for each kind.
constexpr const char* kCalendar = R"({"dataLogins": [
  {"id": 1, "value": 50, "typeReward": ["GEM"], "spriteReward": ["icon_gem"]},
  {"id": 2, "value": 20, "typeReward": ["CRYSTAL"], "spriteReward": ["icon_crystal"]},
  {"id": 3, "value": 1, "typeReward": ["ZEUS_HERO"], "spriteReward": [""]},
  {"id": 4, "value": 10, "typeReward": ["ARCHER_CARD"], "spriteReward": [""]},
  {"id": 5, "value": 1, "typeReward": ["RARE_CHEST"], "spriteReward": ["daily_chest_rare"]},
  {"id": 6, "value": 10, "typeReward": ["ASSASSIN_CARD"], "spriteReward": [""]},
  {"id": 7, "value": 2, "typeReward": ["RARE_CHEST", "EPIC_CHEST"], "spriteReward": ["a", "b"]}],
 "statuses": [{"status": "Claim", "totalDay": 1}, {"status": "Countdown", "totalDay": 2},
  {"status": "Null", "totalDay": 3}, {"status": "Null", "totalDay": 4}, {"status": "Null", "totalDay": 5},
  {"status": "Null", "totalDay": 6}, {"status": "Null", "totalDay": 7}]})";

DataLoginStatic Calendar() {
  lb::Json j = lb::JsonParse(kCalendar, "daily_login.json");
  return DataLoginStatic::Load(lb::DataNode(j, "daily_login.json"));
}

std::string Statuses(const StatusJson& s) {
  std::string out;
  // The status value indexes the literal: 0 gives X, 1 gives C, 2 gives - and 3 gives n. It must
  // lie in that range, and a new status needs its letter at the matching place.
  for (const StatusItem& i : s.items) out += "XC-n"[static_cast<int>(i.status)];
  return out;
}

class DailyLoginTest : public storage_test::StorageTest {
 protected:
  // The preferences folder is set before StaticVariable and CoinSystem exist, so that whatever
  // they load or save belongs to this test. The popup is built and given its calendar before
  // PopupCanvasBuilder runs and before the first frames.
  void SetUp() override {
    GamePrefs::UseFolder(dir);
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    lb::SceneObject* managers = lb::SceneObject::Create("Managers");
    managers->AddComponent<StaticVariable>();
    wallet = managers->AddComponent<CoinSystem>();
    lb::SceneObject* canvas = lb::CreateUiObject("Canvas", nullptr);
    canvas->AddComponent<lb::Canvas>();
    popups = lb::CreateUiObject("Popups", canvas);
    popup = DailyLoginBuilder::Build(*popups);
    popup->dataLogins = std::make_shared<const DataLoginStatic>(Calendar());
    PopupCanvasBuilder::Build(*popups, *managers);
    engine.RunFrames(2);
  }
  void TearDown() override { GamePrefs::UseFolder({}); }

  // InitData after showing makes each opening work out the cells again from the saved statuses and
  // the current date.
  void Open() {
    BackgroundPopup::Instance()->ShowPopup<DailyLoginEvent>(PopupType::DAILY_LOGIN_POPUP);
    popup->InitData();
    engine.RunFrames(2);
  }
  // The forty frames let the popup finish closing before a test opens it again.
  void Close() {
    popup->TurnoffPopup();
    engine.RunFrames(40);
  }
  DailyLoginItem& Cell(int i) { return popup->items.at(static_cast<size_t>(i)).Get(); }
  // Which of claim (0), countdown (1) and claimed (2) a cell shows; -1 none.
  int Shows(int i) {
    for (int b = 0; b < 3; ++b)
      if (Cell(i).bot[b]->ActiveSelf()) return b;
    return -1;
  }
  // Invokes the handler directly, whether or not the button is showing, so a refusal has to come
  // from the claim logic and not from a hidden button.
  void Press(int i) { Cell(i).bot[0]->GetComponent<lb::Button>()->onClick.Invoke(); }
  // The key as a fresh process finds it on disk.
  static std::string OnDisk(const std::filesystem::path& folder, const std::string& key) {
    // A second store opened on the same file sees only what was written out, not what the running
    // game still holds in memory.
    lb::Preferences store(folder / GamePrefs::kFileName);
    return store.Has(key) ? store.GetString(key) : "";
  }

  CoinSystem* wallet = nullptr;
  lb::SceneObject* popups = nullptr;
  DailyLoginEvent* popup = nullptr;
};

// Walk gets day numbers and no clock. In the gap case eleven days lie between 90 and 101, yet just
// one more day opens, since two claims lead to day 3. With today at 97 and the last claim at 100,
// day 3 stays a countdown.
TEST(DailyLoginCalendarWalk, MovesTheCalendarByClaimsNotByDays) {
  struct Case {
    const char* name;
    int claimed;  // days claimed from the first
    int dayClaimed, today;
    const char* statuses;  // X claimed, C claim, - countdown, n locked
  } cases[] = {
      {"nothing claimed yet", 0, 0, 100, "C-nnnnn"},
      {"day 1 claimed today", 1, 100, 100, "X-nnnnn"},
      {"day 1 claimed yesterday", 1, 100, 101, "XC-nnnn"},
      {"a gap of days does not skip any", 2, 90, 101, "XXC-nnn"},
      {"a clock set back holds the next day", 2, 100, 97, "XX-nnnn"},
      {"all done", 7, 100, 200, "XXXXXXX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatusJson s = Calendar().statusJson;
    // Only the flag is set and the authored status is left alone, so the X in the result has to
    // come from Walk.
    for (int i = 0; i < c.claimed; ++i) s.items[static_cast<size_t>(i)].isClaim = true;
    DailyLoginCalendar::Walk(s, c.dayClaimed, c.today);
    EXPECT_EQ(Statuses(s), c.statuses);
  }
}

TEST_F(DailyLoginTest, SevenDaysAreClaimedOnSevenDatesOneADate) {
  Open();
  EXPECT_EQ(Statuses(popup->statusJson), "C-nnnnn") << "a first opening shows the authored statuses";
  // Zero stands for no claim yet, and it is earlier than any date the clock gives here.
  EXPECT_EQ(CurrentTimeStatic::DayClaimed(), 0);
  EXPECT_EQ(Cell(0).name_part->text, "GEM");
  EXPECT_EQ(Cell(0).hero_part->text, "X50");
  EXPECT_EQ(Cell(6).name_part->text, "EPIC CHEST") << "the later kind names the cell";

  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    ASSERT_EQ(Shows(day), 0);
    Press(day);
    EXPECT_EQ(Shows(day), 2);
    EXPECT_EQ(CurrentTimeStatic::DayClaimed(), CurrentTimeStatic::CurrenTimeInDay());
    // Saved and flushed with the claim: a kill now keeps it.
    EXPECT_NE(OnDisk(dir, StaticVariable::dailyloginDayStatus).find("\"isClaim\":true"), std::string::npos);
    // Twice on one date: refused, by the same button or the next day's.
    EXPECT_FALSE(popup->Claim(day));
    // The last cell has index 6; asking for the one after it would throw from Cell.
    if (day < 6) {
      EXPECT_FALSE(popup->Claim(day + 1));
      EXPECT_EQ(Shows(day + 1), 1) << "the next day counts down";
    }
    Close();
    // Exactly one day on, so each pass claims on the date right after the previous one.
    lb::LocalClock::Advance(24 * 3600);
    Open();
  }
  EXPECT_EQ(Statuses(popup->statusJson), "XXXXXXX");
  EXPECT_EQ(wallet->GetGem(), 50);
  EXPECT_EQ(wallet->GetCrystal(), BigNumber(20));
  EXPECT_EQ(StaticVariable::GetPlayerPref("dailylogin_Day"), 1);
  EXPECT_EQ(RuntimeStorage::persistantHeroCardData().GetCardByHeroName(HeroName::ARCHER), 10);
  EXPECT_EQ(RuntimeStorage::persistantHeroCardData().GetCardByHeroName(HeroName::ASSASSIN), 10);
  EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_RARE).total, BigNumber(3))
      << "day 5 pays one, day 7 two of each kind";
  EXPECT_EQ(ShopRecords::ShopChest().GetChestRuntimeItem(ChestId::CHEST_EPIC).total, BigNumber(2));
}

TEST_F(DailyLoginTest, AClockSetBackPaysNothingTwice) {
  Open();
  Press(0);
  ASSERT_EQ(wallet->GetGem(), 50);
  Close();
  // If the claim was on date D, the clock now reads D - 3. The fourteen hours below cross one
  // midnight to D - 2, still before D, and the later three days reach D + 1, the first date that
  // may pay.
  lb::LocalClock::Advance(-3 * 24 * 3600);
  Open();
  EXPECT_EQ(Statuses(popup->statusJson), "X-nnnnn");
  EXPECT_FALSE(popup->Claim(1));
  // Its countdown reaches the next midnight, but the press checks the date
  // again: still before the date of the last claim.
  lb::LocalClock::Advance(14 * 3600);
  // Seventy frames are a little over a second, enough for the open popup to refresh its countdown.
  engine.RunFrames(70);
  ASSERT_EQ(Shows(1), 0);
  Press(1);
  EXPECT_EQ(wallet->GetCrystal(), BigNumber(0));
  EXPECT_EQ(Shows(1), 1) << "refused: the cells are rebuilt";
  // Back past the date of the claim, the next day pays once.
  lb::LocalClock::Advance(3 * 24 * 3600);
  Close();
  Open();
  Press(1);
  EXPECT_EQ(wallet->GetCrystal(), BigNumber(20));
}

TEST_F(DailyLoginTest, AClaimInTheLastSecondOfADateLetsTheNextDateClaimAtMidnight) {
  lb::LocalClock::Set({2024, 5, 1, 23, 59, 58});
  Open();
  Press(0);
  EXPECT_EQ(Shows(1), 1);
  EXPECT_EQ(Cell(1).time_cd->text, "00:00:02") << "to midnight, not to 23:59:59";
  lb::LocalClock::Advance(1);
  // Frames run the popup's refresh but do not move the local clock: after 61 of them the text has
  // dropped by just the one second added by Advance.
  engine.RunFrames(61);
  EXPECT_EQ(Cell(1).time_cd->text, "00:00:01");
  lb::LocalClock::Advance(1);
  engine.RunFrames(61);
  ASSERT_EQ(Shows(1), 0) << "the open popup offers the new date's claim";
  Press(1);
  EXPECT_EQ(Shows(1), 2);
  // The claim date is stored as whole days since 1970, so 2 May 2024 is 19845. The time of day
  // drops out in the division.
  const lb::LocalDateTime nextDate{2024, 5, 2};
  EXPECT_EQ(CurrentTimeStatic::DayClaimed(), nextDate.SecondsSince1970() / 86400);
}

TEST_F(DailyLoginTest, ReopeningKeepsTheCountdownAtOneSecondASecond) {
  Open();
  Press(0);
  std::string first = Cell(1).time_cd->text;
  // The three rounds run 126 frames, about two seconds, so a countdown that kept its own tally of
  // ticks would show a smaller value.
  for (int i = 0; i < 3; ++i) {
    Close();
    Open();
  }
  EXPECT_EQ(Cell(1).time_cd->text, first) << "the clock did not move, so neither does the countdown";
}

TEST_F(DailyLoginTest, SavedStatusesThatDoNotFitFallBackToTheCalendar) {
  // In turn: text that does not parse, one item where the calendar has seven, a status outside 0
  // to 3, and items with a negative day and missing fields.
  const char* bad[] = {
      "not json",
      R"({"items":[{"status":0,"totalDay":1,"isClaim":true}]})",
      R"({"items":[{"status":9},{"status":1},{"status":1},{"status":1},{"status":1},{"status":1},{"status":1}]})",
      R"({"items":[{"totalDay":-4},{},{},{},{},{},{}]})",
  };
  const int today = CurrentTimeStatic::CurrenTimeInDay();
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    GamePrefs::Store().SetString(StaticVariable::dailyloginDayStatus, text);
    // A claim date of today is stored beside the broken statuses, to show that the fallback resets
    // the statuses and leaves the date alone.
    CurrentTimeStatic::SetDayClaimed(today);
    StatusJson s = DailyLoginCalendar::ReadSaved(Calendar());
    EXPECT_EQ(Statuses(s), "C-nnnnn");
    EXPECT_EQ(CurrentTimeStatic::DayClaimed(), today) << "today's claim cannot be taken again";
    EXPECT_EQ(StaticVariable::GetPlayerPrefString(StaticVariable::dailyloginDayStatus), s.ToJson());
  }
  // And the popup then refuses the first day until the next date.
  Open();
  // ReadSaved gave this day back as claimable; it is the stored date, equal to today, that turns
  // it into a countdown on opening.
  EXPECT_EQ(Shows(0), 1);
  EXPECT_FALSE(popup->Claim(0));
}

}  // namespace
