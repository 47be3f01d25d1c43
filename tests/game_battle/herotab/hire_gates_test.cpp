// The hire gates of the gated kinds, on the hero rows and in the select-hero
// popup, with the notices they show (the authored stage gates, so both tell
// one story); and the add-hero area's first showing.
#include <map>

#include "game/core/ui/popups/warning_popups.h"
#include "tests/game_battle/herotab/herotab_fixture.h"

namespace herotab_test {
namespace {

// Walks one booted hero tab through a table of game states and checks that a kind's row and its
// button in the select-hero popup agree on whether it can be hired. Press names what the popup
// button should lead to, and the loop branches on it after the click. Prefs, saved stage, prestige
// count and popups outlive a pass, so each pass rewrites the state and closes the popups before
// the next. The add-hero area test boots again for each case instead, because that area is decided
// at the start of the scene.
enum class Press { BuyCard, ZeusNotice, VampireNotice, StarterPack, StageLock };

// The row and the popup have separate expectations because one locked row can match several popup
// answers: the Vampire's row is locked at stages 100 and 101, yet the first press shows a notice
// and the second the starter pack.
struct GateCase {
  const char* name;
  HeroName kind;
  std::map<std::string, int> prefs;
  int stage;
  int prestige;
  bool rowHireable;
  Press press;  // what the kind's button in the select-hero popup does
};

TEST_F(HeroTabTest, HireGatesAndTheirTexts) {
  // The cases sit on both sides of each limit: 29/30, 100/101, 399/400 and 599/600. Monk and Thor
  // keep the saved stage at 5 while "max_stage" varies, so their gate must follow the best stage
  // reached and not the current one.
  const GateCase cases[] = {
      {"archer always", HeroName::ARCHER, {}, 1, 0, true, Press::BuyCard},
      {"zeus before the daily login", HeroName::ZEUS, {}, 29, 0, false, Press::ZeusNotice},
      {"zeus at stage 30", HeroName::ZEUS, {}, 30, 0, false, Press::ZeusNotice},
      {"zeus after the daily login", HeroName::ZEUS, {{"dailylogin_Day", 1}}, 5, 0, true, Press::BuyCard},
      {"vampire at stage 100", HeroName::VAMPIRE, {}, 100, 0, false, Press::VampireNotice},
      {"vampire at stage 101", HeroName::VAMPIRE, {}, 101, 0, false, Press::StarterPack},
      {"vampire after a prestige", HeroName::VAMPIRE, {}, 5, 1, false, Press::StarterPack},
      {"vampire with the pack", HeroName::VAMPIRE, {{"buy_starter_pack", 1}}, 5, 0, true, Press::BuyCard},
      {"monk at 399", HeroName::MONK, {{"max_stage", 399}}, 5, 0, false, Press::StageLock},
      {"monk at 400", HeroName::MONK, {{"max_stage", 400}}, 5, 0, true, Press::BuyCard},
      {"thor at 599", HeroName::THOR, {{"max_stage", 599}}, 5, 0, false, Press::StageLock},
      {"thor at 600", HeroName::THOR, {{"max_stage", 600}}, 5, 0, true, Press::BuyCard},
      {"cyborg from the start", HeroName::CYBORG, {}, 1, 0, true, Press::BuyCard},
  };
  // The authored gates, as the game reads them.
  for (const auto& authored : HeroAssets::LoadHeroes(LB_SOURCE_DIR "/assets/data"))
    for (auto& d : datas)
      if (d->heroName == authored->heroName) d->levelUnlock = authored->levelUnlock;
  BootTab();
  OopsPopup& oops = popups.oops.Get();
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case wrote. Without this, the "dailylogin_Day" of the third Zeus
    // case would still be set in the cases after it.
    for (const char* key : {"dailylogin_Day", "buy_starter_pack", "max_stage"}) StaticVariable::DeletePlayerPref(key);
    for (const auto& [key, value] : c.prefs) StaticVariable::SavePlayerPref(key, value);
    SetSavedStage(c.stage);
    StaticVariable::prestigeCount() = c.prestige;
    // The counts are compared as exact numbers below, so they start at zero in each case.
    dailyLoginOpened = starterPackShown = 0;
    SetGold(BigNumber(1.0, 12));

    // The row: hire button or the kind's lock, with the fixed price.
    HeroUIElem& row = Row(c.kind);
    // Reloads by hand, so the checks do not depend on which of the changes above the row listens
    // to.
    row.LoadData();
    EXPECT_EQ(Shown(row.btnHire), c.rowHireable);
    EXPECT_EQ(Shown(row.imageLock), !c.rowHireable);
    // A kind without a lock button of its own gives an empty reference and skips this check.
    if (lb::Ref<lb::SceneObject> lock = row.LockButtonOf(c.kind); !lock.IsEmpty()) {
      EXPECT_EQ(Shown(lock), !c.rowHireable);
    }
    EXPECT_EQ(row.coinHireText->text, "Hire\n" + Manager().GetHeroCost(c.kind).ToString() + " <sprite=0>");
    EXPECT_EQ(row.levelText->text, "LV1");

    // The select-hero popup's button of the kind.
    OpenSelectHero();
    PrestigeHeroItem* item = AvailableButton(c.kind);
    ASSERT_NE(item, nullptr);
    // Only a stage gate puts the lock over the button. Locked Zeus and Vampire stay clickable and
    // answer the press with a notice or the pack.
    EXPECT_EQ(Shown(item->gobLockByStage), c.press == Press::StageLock);
    if (c.press == Press::StageLock) {
      // Only the Monk and Thor cases get here, so any kind but the Monk is taken as 600. Another
      // stage-locked kind in the table needs its own number here.
      const std::string gate = c.kind == HeroName::MONK ? "400" : "600";
      EXPECT_EQ(item->tmpLevelUnlock->text, "Stage " + gate) << "the row's own gate";
      EXPECT_FALSE(item->button->interactable);
      // The continue below skips the closing at the end of the loop, so the popup is closed here.
      // Click would throw on this disabled button.
      tab.tab->StartRoutine(BackgroundPopup::HideAllPopup());
      driver->StepSeconds(1);
      continue;
    }
    Click(item->Owner());
    driver->Step(2);
    HeroInfoPopup& card = tab.heroInfo.Get();
    switch (c.press) {
      case Press::BuyCard:
        EXPECT_TRUE(card.IsOpen());
        EXPECT_TRUE(Shown(card.cancelBtn));
        EXPECT_TRUE(card.buyBtn->Owner().ActiveInHierarchy()) << "a battle slot is free";
        EXPECT_FALSE(oops.IsOpen());
        break;
      case Press::ZeusNotice: {
        ASSERT_TRUE(oops.IsOpen());
        EXPECT_FALSE(card.IsOpen());
        EXPECT_EQ(oops.txtOosp->text, "You need to log in 3 days in a row to unlock Zeus!");
        Click(oops.button.Get());
        driver->Step(2);
        // At stage 29 the press leaves the count at 0 and the notice open; at stage 30 the count
        // becomes 1 and the notice closes.
        const bool opensLogin = c.stage >= 30;
        EXPECT_EQ(dailyLoginOpened, opensLogin ? 1 : 0);
        EXPECT_EQ(oops.IsOpen(), !opensLogin) << "below stage 30 the notice stays and flashes its warning";
        if (!opensLogin) {
          EXPECT_TRUE(oops.txtWarning->Owner().ActiveInHierarchy());
          // The warning must be gone after 0.8 s and its colour back at opaque red, so that
          // another flash would start fully visible.
          driver->StepSeconds(0.8f);
          EXPECT_FALSE(oops.txtWarning->Owner().ActiveInHierarchy());
          EXPECT_EQ(oops.txtWarning->color, lb::Color(1, 0, 0, 1));
        }
        break;
      }
      case Press::VampireNotice:
        ASSERT_TRUE(oops.IsOpen());
        EXPECT_EQ(oops.txtOosp->text, "You need to reach <color=red>Stage 101 and unlock Starter Pack</color>!");
        EXPECT_EQ(oops.tmeshButton->text, "OK");
        EXPECT_EQ(starterPackShown, 0);
        break;
      case Press::StarterPack:
        EXPECT_EQ(starterPackShown, 1);
        EXPECT_FALSE(oops.IsOpen());
        EXPECT_FALSE(card.IsOpen());
        break;
      // Such cases have already left through the continue above.
      case Press::StageLock: break;
    }
    // A card or notice left open would break the next case's checks that it is closed. The second
    // of game time lets the closing routine finish.
    tab.tab->StartRoutine(BackgroundPopup::HideAllPopup());
    driver->StepSeconds(1);
  }
}

TEST_F(HeroTabTest, ZeusLockOnTheRowShowsTheSameNotice) {
  // The stage is set before the boot because nothing reloads the row afterwards.
  SetSavedStage(12);
  BootTab();
  HeroUIElem& row = Row(HeroName::ZEUS);
  ASSERT_TRUE(Shown(row.btnLockZeus));
  Click(row.btnLockZeus.Get());
  driver->Step();
  EXPECT_TRUE(popups.oops->IsOpen());
  EXPECT_EQ(popups.oops->txtOosp->text, "You need to log in 3 days in a row to unlock Zeus!");
}

TEST_F(HeroTabTest, StageLockInTheSelectHeroPopup) {
  // The Cyborg is free from the start in the table above. Giving it a gate of 50 shows that the
  // lock follows levelUnlock and not the kind; the best stage of 49 is one short of it.
  for (auto& d : datas)
    if (d->heroName == HeroName::CYBORG) d->levelUnlock = 50;
  StaticVariable::SavePlayerPref(StaticVariable::MAX_STAGE, 49);
  BootTab();
  OpenSelectHero();
  PrestigeHeroItem* cyborg = AvailableButton(HeroName::CYBORG);
  ASSERT_NE(cyborg, nullptr);
  EXPECT_TRUE(Shown(cyborg->gobLockByStage));
  EXPECT_EQ(cyborg->tmpLevelUnlock->text, "Stage 50");
  EXPECT_FALSE(cyborg->button->interactable);
  EXPECT_TRUE(AvailableButton(HeroName::ARCHER)->button->interactable);
}

struct AreaCase {
  const char* name;
  int stage;
  int prestige;
  int pref;  // "active_button_hero" before the start, -1 missing
  bool shown;
};

TEST_F(HeroTabTest, AddHeroAreaShowsFromStage13OrAfterAPrestige) {
  const AreaCase cases[] = {
      {"fresh game", 1, 0, -1, false},
      {"stage 12", 12, 0, -1, false},
      {"a start past stage 12", 13, 0, -1, true},
      {"after a prestige", 1, 1, -1, true},
      {"shown once before", 1, 0, 1, true},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that shows the area leaves this pref at 1, which alone is enough to show it. Without
    // the delete, "after a prestige" would pass merely because the case before it had run.
    StaticVariable::DeletePlayerPref(HeroUITabControl::kActiveButtonHero);
    if (c.pref >= 0) StaticVariable::SavePlayerPref(HeroUITabControl::kActiveButtonHero, c.pref);
    SetSavedStage(c.stage);
    StaticVariable::prestigeCount() = c.prestige;
    BootTab();
    driver->StepSeconds(0.5f);
    // Fetched anew in each case, since BootTab rebuilds the scene and replaces the references in
    // tab.
    lb::CanvasGroup& group = tab.tab->buyHeroGroup.Get();
    EXPECT_FLOAT_EQ(group.alpha, c.shown ? 1.0f : 0.0f);
    // Hidden means alpha 0 on a group that still exists, so it must also stop blocking clicks.
    EXPECT_EQ(group.blocksRaycasts, c.shown);
    // In the hidden cases the pref was never written, and a missing one reads as 0.
    EXPECT_EQ(StaticVariable::GetPlayerPref(HeroUITabControl::kActiveButtonHero), c.shown ? 1 : 0);
    // Passing stage 12 during the run does not show it before the next start.
    SetSavedStage(20);
    driver->Step(2);
    EXPECT_FLOAT_EQ(group.alpha, c.shown ? 1.0f : 0.0f);
  }
}

}  // namespace
}  // namespace herotab_test
