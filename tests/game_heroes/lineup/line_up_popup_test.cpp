// The line-up popup: opened from the hero tab, it sends a waiting hero onto
// the first free slot (and the battle takes it in) and takes a fighting hero
// off; with every slot taken a waiting hero shows its card instead.
#include <string>
#include <vector>

#include "game/heroes/select_hero_popup.h"
#include "tests/game_heroes/heroes_ui_fixture.h"

namespace heroes_ui_test {
namespace {

// Drives the line-up popup with real button clicks and compares three views of the same roster:
// the popup's slots, its waiting list and the heroes on the battlefield. Tests hire through the
// shared fixture first, then open the popup from the hero tab, since it closes when a hero is sent
// out. After each move the simulation is stepped, so that popup and battle have caught up before
// they are read.
class LineUpTest : public HeroesUiTest {
 protected:
  LineUpPopup& LineUp() { return tab.lineUp.Get(); }
  void OpenFromTheTab() {
    Click(*tab.tab->Owner().FindDeep("ButtonLineUp"));
    Settle();
    ASSERT_TRUE(LineUp().IsOpen());
  }
  std::vector<HeroName> Waiting() {
    std::vector<HeroName> out;
    for (HeroBuyedLineUp* w : LineUp().Waiting()) out.push_back(w->heroName);
    return out;
  }
  HeroBuyedLineUp& WaitingOf(HeroName kind) {
    for (HeroBuyedLineUp* w : LineUp().Waiting())
      if (w->heroName == kind) return *w;
    throw std::runtime_error(std::string("not waiting: ") + HeroAssets::Key(kind));
  }
  HeroIconBattleLineUp& Slot(int i) { return LineUp().heroIconBattleLineUps[static_cast<size_t>(i)].Get(); }
  // Per slot: the kind its icon shows (NULL_ when empty), checked against
  // the remove button and the figure.
  std::vector<HeroName> Slots() {
    // Checks while it collects: each call also makes sure that button and figure agree with the
    // icon. These are EXPECTs, so one bad slot does not stop the others from being looked at.
    std::vector<HeroName> out;
    for (int i = 0; i < LineUpPopup::kSlots; ++i) {
      HeroIconBattleLineUp& icon = Slot(i);
      const bool taken = icon.heroName != HeroName::NULL_;
      EXPECT_EQ(icon.gobButtonExit->ActiveSelf(), taken) << "slot " << i << ": remove button";
      EXPECT_EQ(LineUp().heroSkeletonLineUps[static_cast<size_t>(i)]->Owner().ActiveSelf(), taken)
          << "slot " << i << ": figure";
      out.push_back(icon.heroName);
    }
    return out;
  }
  void Remove(int slot) {
    Click(*Slot(slot).gobButtonExit);
    // Gives the removal time to reach the battlefield, which the tests look at next.
    driver->StepSeconds(0.5f);
  }
};

using H = HeroName;

TEST_F(LineUpTest, AWaitingHeroGoesOntoTheFirstFreeSlotAndFights) {
  Hire(H::ARCHER);
  Hire(H::MAGE);
  Hire(H::GUNNER);
  OpenFromTheTab();
  EXPECT_EQ(Slots(), (std::vector<H>{H::ARCHER, H::MAGE, H::GUNNER, H::NULL_, H::NULL_}));
  EXPECT_TRUE(Waiting().empty());

  Remove(0);
  Remove(1);
  EXPECT_TRUE(LineUp().IsOpen()) << "a removal keeps the popup open";
  // The gaps stay where they are: the gunner remains in slot 2 and does not move up to slot 0.
  EXPECT_EQ(Slots(), (std::vector<H>{H::NULL_, H::NULL_, H::GUNNER, H::NULL_, H::NULL_}));
  EXPECT_EQ(Waiting(), (std::vector<H>{H::ARCHER, H::MAGE})) << "in roster order";
  EXPECT_EQ(Manager().GetHeroBattleByID(H::ARCHER), nullptr) << "taken off the field";
  EXPECT_FALSE(Manager().CheckHeroBattle(H::ARCHER));

  Click(WaitingOf(H::MAGE).Owner());
  // As long as Hire waits, so that the mage has walked in before the field is read.
  driver->StepSeconds(2);
  EXPECT_FALSE(LineUp().IsOpen()) << "sending a hero closes the popups";
  Hero* mage = Manager().GetHeroBattleByID(H::MAGE);
  ASSERT_NE(mage, nullptr) << "the battle has it";
  EXPECT_EQ(mage->slotIndex, 0) << "the first free slot";
  EXPECT_TRUE(Manager().CheckHeroBattle(H::MAGE));
  const std::vector<Hero*> field = Manager().HeroesOnField();
  EXPECT_NE(std::find(field.begin(), field.end(), mage), field.end());
  // Mage and gunner. The archer is still off the field, waiting.
  EXPECT_EQ(Manager().GetHeroALive(), 2);

  OpenFromTheTab();
  EXPECT_EQ(Slots(), (std::vector<H>{H::MAGE, H::NULL_, H::GUNNER, H::NULL_, H::NULL_}));
  EXPECT_EQ(Waiting(), std::vector<H>{H::ARCHER});
}

TEST_F(LineUpTest, WithEverySlotTakenAWaitingHeroShowsItsCard) {
  // Five heroes for five slots. The sixth below is not bought through Hire, which throws when the
  // hero fails to appear on the field.
  for (H kind : {H::ARCHER, H::ASSASSIN, H::CYBORG, H::GUNNER, H::MAGE}) Hire(kind);
  Manager().AddHeroAction(DataOf(H::MONK), 0);  // bought, no slot left
  driver->StepSeconds(1);
  OpenFromTheTab();
  ASSERT_EQ(Waiting(), std::vector<H>{H::MONK});
  Click(WaitingOf(H::MONK).Owner());
  Settle();
  HeroInfoPopup& card = tab.heroInfo.Get();
  EXPECT_TRUE(card.IsOpen());
  ASSERT_NE(card.heroDataCurrent, nullptr);
  EXPECT_EQ(card.heroDataCurrent->heroName, H::MONK);
  EXPECT_FALSE(card.buyBtn->Owner().ActiveSelf()) << "information mode";
  EXPECT_EQ(Manager().GetHeroBattleByID(H::MONK), nullptr) << "nothing moved";
  EXPECT_TRUE(LineUp().IsOpen());
}

TEST_F(LineUpTest, RemovingTheOnlyFighterEmptiesEverySlot) {
  Hire(H::THOR);
  OpenFromTheTab();
  Remove(0);
  EXPECT_EQ(Slots(), std::vector<H>(5, H::NULL_));
  EXPECT_EQ(Waiting(), std::vector<H>{H::THOR});
  EXPECT_TRUE(Manager().HeroesOnField().empty());
}

TEST_F(LineUpTest, AHeroBoughtInAnEarlierRunWaitsWithItsSavedLevelAndStars) {
  // No earlier run exists in the fixture, whose records start empty, so the save is written by
  // hand. It must be complete before the popup opens and reads it. The 12 is the level, shown as
  // "Lv12".
  HeroDataStruct& saved = roster_test::RosterTest::SavedHero(H::SANTA, -1, 12, false);
  saved.star = 2;
  OpenFromTheTab();
  HeroBuyedLineUp& santa = WaitingOf(H::SANTA);
  EXPECT_EQ(santa.tmpLevel->text, "Lv12");
  // The texture name ends in the star count, so this checks that the icon follows the saved stars
  // and not only the kind.
  EXPECT_EQ(santa.rawIcon->texture, "hero_icon_santa_2");
  std::vector<std::string> stars;
  for (const auto& s : santa.starSetup->stars) stars.push_back(s->texture);
  // Two stars out of five: the first two places use the lit texture and the other three the dark
  // one, filled from the front.
  EXPECT_EQ(stars, (std::vector<std::string>{santa.starSetup->starShow, santa.starSetup->starShow,
                                             santa.starSetup->starHide, santa.starSetup->starHide,
                                             santa.starSetup->starHide}));
}

}  // namespace
}  // namespace heroes_ui_test
