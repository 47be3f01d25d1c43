// The bottom menu bar: unlocking by stage, presses and looks, red dots and
// the damage labels.
#include <gtest/gtest.h>

#include "game/core/prefs/static_variable.h"
#include "tests/game_core/ui/tabs/tabs_fixture.h"

namespace tabs_test {
namespace {

// The look helpers compare the border sprite: borders[0] is normal, borders[1] selected and
// borders[2] locked. LooksLocked and LooksUnlocked are therefore not opposites, as the button of
// an open panel is neither.
class MenuBarTest : public TabsTest {
 protected:
  bool LooksLocked(int i) {
    MenuButton& b = Menu().menuButtons[i];
    return b.borderButton->sprite == Menu().borders[2] && b.gobLock->ActiveSelf() && !b.gobIcon->ActiveSelf();
  }
  bool LooksUnlocked(int i) {
    MenuButton& b = Menu().menuButtons[i];
    return b.borderButton->sprite == Menu().borders[0] && !b.gobLock->ActiveSelf() && b.gobIcon->ActiveSelf();
  }
  // Reads only the dot's own alpha, which says nothing about a dot whose parent object is switched
  // off. DotShown also asks for the hierarchy to be active, which matters for a locked button.
  float Dot(int i) { return Menu().menuButtons[i].canvasNotification->alpha; }
  bool DotShown(int i) {
    lb::CanvasGroup& g = *Menu().menuButtons[i].canvasNotification;
    return g.Owner().ActiveInHierarchy() && g.alpha > 0.99f;
  }
};

TEST_F(MenuBarTest, ButtonsUnlockAtTheirStagesForGood) {
  struct Case {
    int stage;
    int button;
    std::vector<const char*> keys;
  };
  // Kept in rising order of stage, because the loop plays one run forward: stage 24 leaves the
  // merchant locked, 25 unlocks it, and then come 39 and 40. The artifact button stores two keys.
  const Case cases[] = {{25, 2, {"unlock_merchant"}},
                        {40, 1, {"unlock_quest"}},
                        {101, 4, {"unlock_shop"}},
                        {250, 3, {"unlock_artifact", "artifact_unlock"}}};
  EXPECT_TRUE(LooksUnlocked(0));
  // Starts at 1 because the hero button is unlocked from the beginning.
  for (int i = 1; i < kMenuButtonCount; ++i) EXPECT_TRUE(LooksLocked(i)) << i;
  for (const Case& c : cases) {
    ReachStage(c.stage - 1);
    EXPECT_TRUE(LooksLocked(c.button)) << "one stage before " << c.stage;
    ReachStage(c.stage);
    EXPECT_TRUE(Menu().IsUnlocked(c.button)) << c.stage;
    EXPECT_TRUE(LooksUnlocked(c.button)) << c.stage;
    for (const char* k : c.keys) EXPECT_TRUE(StaticVariable::HasPlayerPref(k)) << k;
  }
}

class MenuBarRestartTest : public MenuBarTest {
 protected:
  // The keys must be in the store before the game boots, since the bar reads them as it starts.
  void BeforeBoot() override {
    GamePrefs::Store().SetInt("unlock_merchant", 0);  // present counts, whatever the value
    GamePrefs::Store().SetInt("unlock_shop", 1);
  }
};

TEST_F(MenuBarRestartTest, StoredUnlocksShowAtStart) {
  EXPECT_TRUE(LooksUnlocked(2));
  EXPECT_TRUE(LooksUnlocked(4));
  EXPECT_TRUE(LooksLocked(1));
  EXPECT_TRUE(LooksLocked(3));
  // Two unlocks are stored and two are missing, so the bar still has to follow the stage and
  // unlock the quest button at 40.
  ReachStage(40);
  EXPECT_TRUE(LooksUnlocked(1)) << "the stage listener is on while keys are missing";
}

TEST_F(MenuBarTest, LockedButtonsAndQuickSecondPressesAreIgnored) {
  PressButton(2);
  EXPECT_EQ(Tabs().tabCurrent, nullptr) << "the merchant is locked";
  EXPECT_EQ(Esc().Count(), 0);

  driver.Press(kButtons[0]);
  // If the second press counted, it would close the panel again and tabCurrent would be null.
  driver.StepSeconds(0.1f);
  driver.Press(kButtons[0]);
  Settle();
  EXPECT_EQ(Tabs().tabCurrent, Panel(0)) << "the second press came 0.1 s later";
}

TEST_F(MenuBarTest, PressingTheOpenPanelsButtonTogglesItsLook) {
  UnlockAll();
  MenuButton& hero = Menu().menuButtons[0];
  lb::Image& heroIcon = *hero.gobIcon->GetComponent<lb::Image>();
  PressButton(0);
  EXPECT_EQ(hero.borderButton->sprite, Menu().borders[1]);
  EXPECT_EQ(heroIcon.sprite, Menu().iconOns[0]);
  // Both buttons change on one press, so the look follows the panel that is open and not just the
  // button that was pressed.
  PressButton(3);  // switching: the other button is selected, this one normal
  EXPECT_EQ(hero.borderButton->sprite, Menu().borders[0]);
  EXPECT_EQ(Menu().menuButtons[3].borderButton->sprite, Menu().borders[1]);
  PressButton(3);
  EXPECT_EQ(Menu().menuButtons[3].borderButton->sprite, Menu().borders[0]);
  EXPECT_EQ(Menu().menuButtons[3].gobIcon->GetComponent<lb::Image>()->sprite, Menu().iconOffs[3]);
  EXPECT_EQ(heroIcon.sprite, Menu().iconOffs[0]);
}

TEST_F(MenuBarTest, AButtonWithoutItsPanelDoesNothing) {
  UnlockAll();
  // Empties the bar's target for button 1. The button is unlocked, but it must not look selected
  // when no panel opened.
  Tabs().tabs[1].Reset();  // the quests are not built
  PressButton(1);
  EXPECT_EQ(Tabs().tabCurrent, nullptr);
  EXPECT_EQ(Menu().menuButtons[1].borderButton->sprite, Menu().borders[0]);
}

TEST_F(MenuBarTest, AnalyticsOnlyForPlayersMerchantAndShopPresses) {
  lb::Analytics& analytics = driver.GetEngine().Service<lb::Analytics>();
  // Taken before UnlockAll, so an event sent by unlocking would show up as well.
  size_t before = analytics.Events().size();
  UnlockAll();
  for (int i = 0; i < kMenuButtonCount; ++i) PressButton(i);
  // The loop above ends on the shop. These two direct presses go to the merchant and back to the
  // shop, and must switch panels without adding to the two events the real presses sent.
  Menu().PressBtnEventInDirect(2);
  Settle();
  Menu().PressBtnEventInDirect(4);
  Settle();
  std::vector<std::string> sent;
  for (size_t i = before; i < analytics.Events().size(); ++i) {
    const lb::AnalyticsEvent& e = analytics.Events()[i];
    std::string line = e.name;
    // Only text parameters are written into the line, so a number sent with an event does not show
    // in the comparison.
    for (const lb::AnalyticsParam& p : e.params)
      if (auto* text = std::get_if<std::string>(&p.value)) line += " " + p.name + "=" + *text;
    sent.push_back(line);
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"ads_offer_merchant_clickbutton",
                                            "i_buttonPressed buttonID=bottom_shop_btn screenID=GAMEPLAY"}));
  EXPECT_EQ(Tabs().tabCurrent, Panel(4)) << "the direct presses still switch panels";
}

TEST_F(MenuBarTest, QuestDotWaitsWhileQuestsAreLockedAndShowsOnceUnlocked) {
  Menu().PushNotificationToQuest(RedDotNotiType::ARCHIMENT, true);
  driver.StepSeconds(0.3f);
  EXPECT_FALSE(DotShown(1)) << "locked: no dot";
  ReachStage(40);
  driver.StepSeconds(0.3f);
  EXPECT_TRUE(DotShown(1)) << "the dot reported while locked appears with the button";

  // Any of the three sources keeps it on.
  Menu().PushNotificationToQuest(RedDotNotiType::MILESTONE, true);
  // The second source goes on before the first goes off, so the dot has a source throughout and
  // must not fade. Only when the last one is cleared does it reach 0.
  Menu().PushNotificationToQuest(RedDotNotiType::ARCHIMENT, false);
  driver.StepSeconds(0.3f);
  EXPECT_TRUE(DotShown(1));
  Menu().PushNotificationToQuest(RedDotNotiType::MILESTONE, false);
  driver.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Dot(1), 0);
  Menu().PushNotificationToQuest(RedDotNotiType::QUEST, true);
  driver.StepSeconds(0.3f);
  EXPECT_TRUE(DotShown(1));
}

TEST_F(MenuBarTest, ShopDotFollowsTheOwnedWoodenChests) {
  EXPECT_FLOAT_EQ(Dot(4), 0);
  ShopRecords::ShopChest().AddChest(ChestId::CHEST_COMMON, BigNumber(2));
  // The event carries no count, so the chests are changed first and the bar reads the records when
  // it is told. The wait lets the dot fade.
  EventManager::CallEvent(GameEvent::CHANGE_CHEST_WOOD);
  driver.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Dot(4), 1);
  ShopRecords::ShopChest().AddChest(ChestId::CHEST_COMMON, BigNumber(-2));
  EventManager::CallEvent(GameEvent::CHANGE_CHEST_WOOD);
  driver.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Dot(4), 0);
}

TEST_F(MenuBarTest, MerchantDotNeedsTheUnlockAndAStoredBooster) {
  bool stored = true;
  // Stands in for the merchant's own answer; changing the local flag changes what the next
  // PushNotiToTabMerchant finds.
  Menu().links.checkStoreTimeExits = [&] { return stored; };
  Menu().PushNotiToTabMerchant();
  EXPECT_FLOAT_EQ(Dot(2), 0) << "locked";
  ReachStage(25);
  Menu().PushNotiToTabMerchant();
  // No wait is needed before this check, because the merchant dot is set at once while the quest
  // dot fades.
  EXPECT_FLOAT_EQ(Dot(2), 1);
  stored = false;
  Menu().PushNotiToTabMerchant();
  EXPECT_FLOAT_EQ(Dot(2), 0);
}

class MenuBarMerchantStartTest : public MenuBarTest {
 protected:
  void BeforeBoot() override { GamePrefs::Store().SetInt("unlock_merchant", 1); }
  // Binds the links before the bar looks for the merchant. The first lambda reads the member on
  // each call, so a test can let the merchant appear later.
  void BindLinks() override {
    Menu().links.merchantReady = [this] { return merchantReady; };
    Menu().links.checkStoreTimeExits = [] { return true; };
  }
  bool merchantReady = false;
};

TEST_F(MenuBarMerchantStartTest, StartSetsTheMerchantDotOnceTheMerchantExists) {
  EXPECT_FLOAT_EQ(Dot(2), 0);
  merchantReady = true;
  // The bar keeps asking after its start, and two frames are enough for it to notice; the test
  // makes no push call itself.
  driver.Step(2);
  EXPECT_FLOAT_EQ(Dot(2), 1);
}

TEST_F(MenuBarTest, DamageLabelsEveryTwentiethFrame) {
  int reads = 0;
  Menu().links.readDps = [&](BigNumber& tap, BigNumber& heroes) {
    ++reads;
    tap = BigNumber(1500);
    heroes = BigNumber(250);
    return true;
  };
  driver.Step(40);
  // One read per 20 frames gives 40 / 20 = 2.
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(Menu()._tapDPS->text, BigNumber(1500).ToString());
  EXPECT_EQ(Menu()._heroesDPS->text, "250");
  // The total is the sum of the two values read, 1500 + 250. The larger numbers are compared
  // through ToString because BigNumber decides how they are shortened.
  EXPECT_EQ(Menu()._totalDPS->text, BigNumber(1750).ToString());
}

TEST_F(MenuBarTest, PointerTargetsForTheTutorial) {
  EXPECT_EQ(Menu().GetButtonMenuByIndex(3), &driver.Get("Canvas/MenuBar/ButtonArtifact"));
  EXPECT_EQ(Menu().GetSkillBtnByIndex(0), &driver.Get("Canvas/SkillButtons/Skill0")) << "the strip is no button";
  EXPECT_EQ(Menu().GetSkillBtnByIndex(2), &driver.Get("Canvas/SkillButtons/Skill2"));
  // An index past the last skill gives null, so callers can ask without knowing how many there
  // are.
  EXPECT_EQ(Menu().GetSkillBtnByIndex(7), nullptr);
}

}  // namespace
}  // namespace tabs_test
