// The inventory and item popups: the four ways the inventory opens, equip,
// take off and change on one slot and across two heroes, the upgrade's
// prices and its guards, and the way to the chest shop.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/core/balance/default_value.h"
#include "game/core/ui/widgets/button_control.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/ui/widgets/widget_sprites.h"
#include "tests/game_heroes/heroes_ui_fixture.h"

namespace heroes_ui_test {
namespace {

using Mode = InventoryPopup::InventotyTypeShow;

// Kinds of the authored catalogue for equipment slot 0.
constexpr int kSword = 0;   // ADD_DMG
constexpr int kBow = 1;     // CRIT_CHANGE
constexpr int kAxe = 2;     // CRIT_DAMAGE

// Adds row clicks, list reads and expected item figures to the shared fixture. UpgradeUntilKilled
// is no member, so it works through the public methods at the top.
class InventoryTest : public HeroesUiTest {
 public:
  void StartOn(const std::filesystem::path& dir) { Start(dir); }
  Hero& HireHero(HeroName kind) { return Hire(kind); }
  CrystalWatch& Watch() { return *watch; }
  void SettleNow() { Settle(); }

 protected:
  // Clicks a row's equip button (the row's third child).
  void EquipRow(size_t index) {
    // The rows are fetched anew at each call, so an index means a place in the list as it stands
    // now: in the change test row 0 is first the sword and later, with the sword worn, the axe. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    std::vector<ItemBarUI*> rows = Inventory().Rows();
    ASSERT_LT(index, rows.size());
    Click(*rows[index]->Owner().Child(2));
  }
  // Collects item addresses rather than kinds, so two swords of the same kind can be told apart
  // and the order is compared as well.
  std::vector<const Item*> Listed() {
    std::vector<const Item*> out;
    for (ItemBarUI* row : Inventory().Rows()) out.push_back(row->itemConnect);
    return out;
  }
  void Close(PopupUIComponent& p) {
    p.TurnoffPopup();
    Settle();
  }
  // Current damage over the hero's own origin, which leaves the factor added by items: 1 without a
  // damage item, 1 + Value(kSword, 0) with a level-0 sword. Bow and axe affect crits and leave it
  // at 1.
  static double DamageFactor(const Hero& h) { return (h.dpsBase / h.dpsOrigin).ToDouble(); }
  // Levels count from 0 here, while the popups print level + 1, so Value(kSword, 0) belongs to
  // "Level 1". The key must exist in the installed catalogue, as the result of Find is used
  // unchecked.
  static float Value(int key, int level) { return EquipmentManager::Find(key)->levelInfo[static_cast<size_t>(level)]; }
};

TEST_F(InventoryTest, TheInventoryOpensInTheModeItsSlotCallsFor) {
  Hero& archer = Hire(HeroName::ARCHER);
  Hero& mage = Hire(HeroName::MAGE);
  struct Case {
    const char* what;
    std::function<void(InventoryTest&)> setup;
    Mode mode;
    bool wornArea, card, list, noOther, empty, getItem;
    size_t rows;
  };
  // Filled by the second case's setup and captured by reference, so the third case can equip the
  // very same item. It is still null in the first case, where no card is expected.
  Item* sword = nullptr;
  // The cases build on each other and must stay in this order. The archer starts with nothing,
  // then a sword and a bow are free (2 rows), then the sword is worn (1 row), then the mage takes
  // the bow, which is index 1 of slot 0, and no row is left.
  const Case cases[] = {
      {"nothing owned", nullptr, Mode::DONT_HAVE_ITEM_AND_DONT_USE, false, false, false, false, true, true, 0},
      {"two free items", [&](InventoryTest&) { sword = &Own(kSword); Own(kBow); }, Mode::DONT_USE_ITEM, true, false,
       true, false, false, false, 2},
      {"one worn, one free", [&](InventoryTest&) { archer.EquipItemToHero(*sword); }, Mode::HAVE_AND_USE_ITEM, true,
       true, true, false, false, false, 1},
      {"one worn, the other on another hero",
       [&](InventoryTest&) { mage.EquipItemToHero(RuntimeStorage::persistantInventoryData().GetAllItemBySlotIndex(0)[1]); },
       Mode::DONT_HAVE_ITEM, true, true, false, true, false, true, 0},
  };
  for (const Case& c : cases) {
    // The first case has an empty function, and calling that would throw.
    if (c.setup) c.setup(*this);
    InventoryPopup* p = InventoryPopup::Open(archer, 0);
    ASSERT_NE(p, nullptr);
    Settle();
    EXPECT_TRUE(p->IsOpen()) << c.what;
    EXPECT_EQ(p->TypeShown(), c.mode) << c.what;
    lb::SceneObject* worn = p->itemEquipContainer.TryGet();
    EXPECT_EQ(Shown(worn), c.wornArea) << c.what;
    if (c.wornArea) {
      // Child 0 is the look of no worn item, child 1 the worn item's card.
      EXPECT_EQ(worn->Child(0)->Name(), "NoItem");
      EXPECT_EQ(worn->Child(1)->Name(), "ItemCard");
      // ActiveSelf reads the child's own switch, not its parents'. The two children must be
      // opposites: one on, the other off.
      EXPECT_EQ(worn->Child(1)->ActiveSelf(), c.card) << c.what << ": the worn card";
      EXPECT_EQ(worn->Child(0)->ActiveSelf(), !c.card) << c.what << ": the look of no worn item";
    }
    EXPECT_EQ(Shown(p->itemListContainer), c.list) << c.what;
    EXPECT_EQ(Shown(p->dontItemContainer), c.noOther) << c.what;
    EXPECT_EQ(Shown(p->emptyContainer), c.empty) << c.what;
    EXPECT_EQ(Shown(p->getItemBtnContainer), c.getItem) << c.what;
    EXPECT_EQ(p->Rows().size(), c.rows) << c.what;
    EXPECT_EQ(p->itemEqipped, c.card ? sword : nullptr) << c.what;
    if (c.card) {
      EXPECT_EQ(p->itemNameText->text, "Iron Sword");
      EXPECT_EQ(p->itemLevelText->text, "Level 1");
      EXPECT_EQ(p->itemDetailText->text, EquipmentManager::Find(kSword)->GetDescriptionByLevel(0));
    }
    // Leaves the popup closed, so that IsOpen in the next case can only come from that case's own
    // Open.
    Close(*p);
  }
}

TEST_F(InventoryTest, EquipTakeOffAndChangeOnOneSlot) {
  Hero& hero = Hire(HeroName::ARCHER);
  // Makes the archer the hero that the currentHero link from Build returns. The two-hero test
  // moves it along with the hero whose popup it opens.
  current = lb::Ref<Hero>(&hero);
  // These references are used to the end of the test while further items join the same slot, so
  // the test counts on stored items keeping their addresses.
  Item& sword = Own(kSword);
  Item& axe = Own(kAxe);
  Item& sword2 = Own(kSword);  // two of one kind are two rows
  // Changing and taking off raise the event too: the count is 1 after the first equip and 3 once
  // the sword has been swapped for the axe and the axe taken off.
  EventCounter* equips = &EventCounter::On(GameEvent::EQUIP_ITEM, hero.Owner());

  InventoryPopup::Open(hero, 0);
  Settle();
  EXPECT_EQ(Listed(), (std::vector<const Item*>{&sword, &axe, &sword2})) << "in the order they were won";
  EquipRow(0);
  Settle();
  EXPECT_EQ(hero.itemDatas[0], &sword);
  EXPECT_EQ(sword.state, ItemState::EQUIPED);
  // The hero's record holds the catalogue index per slot, not a pointer. 0 is therefore a real
  // item, the sword, and an empty slot is -1, as checked after the take-off.
  EXPECT_EQ(RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER)->items[0], 0);
  EXPECT_NEAR(DamageFactor(hero), 1 + Value(kSword, 0), 1e-5);
  EXPECT_FALSE(Inventory().IsOpen()) << "equipping closes the inventory";
  EXPECT_EQ(equips->count, 1);
  EXPECT_EQ(StaticVariable::GetPlayerPref("_first_equip_item"), 1);
  EXPECT_EQ(redrawnSlots, std::vector<int>{0}) << "the detail screen redraws the slot";
  EXPECT_GE(statRefreshes, 1);

  // The item popup's change button: the worn sword above the two free items.
  ItemPopup* card = ItemPopup::Open(hero, 0);
  ASSERT_NE(card, nullptr);
  Settle();
  EXPECT_EQ(card->itemNameText->text, "Iron Sword");
  Click(ChildNamed(card->Owner(), "ComonPopup/Main/ButtonChange"));
  Settle();
  EXPECT_EQ(Inventory().TypeShown(), Mode::HAVE_AND_USE_ITEM);
  EXPECT_EQ(Listed(), (std::vector<const Item*>{&axe, &sword2}));
  // A marker value: if the pref were still 1, a second write of 1 by the next equip could not be
  // noticed.
  StaticVariable::SavePlayerPref("_first_equip_item", 2);
  EquipRow(0);
  Settle();
  EXPECT_EQ(hero.itemDatas[0], &axe);
  EXPECT_EQ(sword.state, ItemState::UNEQUIP) << "the sword is free again";
  EXPECT_EQ(axe.state, ItemState::EQUIPED);
  EXPECT_NEAR(DamageFactor(hero), 1, 1e-5) << "the sword's damage went with it";
  EXPECT_EQ(card->itemConnect, &axe) << "the open item popup shows the new item";
  EXPECT_EQ(card->itemNameText->text, "Giant Axe");
  EXPECT_EQ(StaticVariable::GetPlayerPref("_first_equip_item"), 2) << "only the first equip ever sets it";

  InventoryPopup::Open(hero, 0);
  Settle();
  EXPECT_EQ(Listed(), (std::vector<const Item*>{&sword, &sword2}));
  Close(Inventory());

  // Take it off.
  Click(ChildNamed(card->Owner(), "ComonPopup/Main/ButtonUnequip"));
  Settle();
  EXPECT_FALSE(card->IsOpen());
  EXPECT_EQ(hero.itemDatas[0], nullptr);
  EXPECT_EQ(axe.state, ItemState::UNEQUIP);
  EXPECT_EQ(RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER)->items[0], -1);
  EXPECT_EQ(equips->count, 3);
  // Reads the stored record back instead of the items in memory, so a take-off that forgot to save
  // would show up here.
  PersistentInventoryData saved = RuntimeStorage::ReadData<PersistentInventoryData>(DataPersistantType::EQUIPMENT_DATA);
  for (const Item& item : saved.GetAllItemBySlotIndex(0)) EXPECT_EQ(item.state, ItemState::UNEQUIP) << "saved free";
}

TEST_F(InventoryTest, TwoHeroesNeverShareAnItem) {
  Hero& archer = Hire(HeroName::ARCHER);
  Hero& mage = Hire(HeroName::MAGE);
  Item& sword = Own(kSword);
  Item& bow = Own(kBow);

  current = lb::Ref<Hero>(&archer);
  InventoryPopup::Open(archer, 0);
  Settle();
  EquipRow(0);
  Settle();
  current = lb::Ref<Hero>(&mage);
  InventoryPopup::Open(mage, 0);
  Settle();
  EXPECT_EQ(Listed(), std::vector<const Item*>{&bow}) << "the archer's sword is not offered";
  EquipRow(0);
  Settle();
  EXPECT_EQ(mage.itemDatas[0], &bow);
  EXPECT_NEAR(DamageFactor(archer), 1 + Value(kSword, 0), 1e-5);
  EXPECT_FLOAT_EQ(mage.ItemEff(ItemAffect::CRIT_CHANGE), Value(kBow, 0));
  EXPECT_FLOAT_EQ(archer.ItemEff(ItemAffect::CRIT_CHANGE), 0);

  InventoryPopup::Open(archer, 0);
  Settle();
  EXPECT_EQ(Inventory().TypeShown(), Mode::DONT_HAVE_ITEM) << "worn, and nothing else free";
  Close(Inventory());
  // Calls the hero directly because the list no longer offers the bow. This checks the refusal
  // inside EquipItemToHero itself, not just the filtering of the rows.
  archer.EquipItemToHero(bow);
  EXPECT_EQ(archer.itemDatas[0], &sword) << "an item worn by another hero is refused";
  EXPECT_TRUE(driver->LogContains("worn by another hero"));

  // Taking off through the archer's card must clear the archer's slot only. Both heroes wear
  // something in slot 0, so a removal that went by slot number alone would strip the mage too.
  ItemPopup::Open(archer, 0);
  Settle();
  Click(ChildNamed(ItemCard().Owner(), "ComonPopup/Main/ButtonUnequip"));
  Settle();
  EXPECT_EQ(mage.itemDatas[0], &bow) << "the other hero keeps its item";
  EXPECT_FLOAT_EQ(mage.ItemEff(ItemAffect::CRIT_CHANGE), Value(kBow, 0));
  EXPECT_NEAR(DamageFactor(archer), 1, 1e-5);
}

TEST_F(InventoryTest, AnUpgradeCostsFifteenTimesFiveToTheLevelUpToTheLast) {
  Hero& hero = Hire(HeroName::ARCHER);
  Item& sword = Own(kSword);
  hero.EquipItemToHero(sword);
  struct Case {
    int level;
    int crystals;
    bool upgrades;
    int price;  // shown on the button; 0 at the maximum look
    const char* face;
  };
  // The price is 15 * 5^level: 15, 75, 375, 1875. Levels 0 and 2 are paid with the exact sum, so
  // an equal amount must be enough, while 374 at level 2 is one short. At level 4 even 100000
  // crystals buy nothing.
  const Case cases[] = {
      {0, 15, true, 15, UiSprites::ButtonPrimary},
      {1, 100, true, 75, UiSprites::ButtonPrimary},
      {2, 375, true, 375, UiSprites::ButtonPrimary},
      {3, 2000, true, 1875, UiSprites::ButtonPrimary},
      {4, 100000, false, 0, WidgetSprites::ButtonMax},
      {2, 374, false, 375, UiSprites::ButtonDisabled},
  };
  for (const Case& c : cases) {
    // Setting the level by hand bypasses UpgradeEvent, so the worn effect has to be applied again
    // on the next line. The last case even goes down, from level 4 to 2.
    sword.level = c.level;
    hero.AddEffectByItem(&sword);
    // Must come before Open, since the popup decides between affordable and disabled when it is
    // set up and does not follow the wallet afterwards.
    Wallet().crystal = BigNumber(c.crystals);
    ItemPopup* card = ItemPopup::Open(hero, 0);
    Settle();
    ButtonControl& button = card->upgradeBtn.Get();
    EXPECT_EQ(button.image->sprite, c.face) << "level " << c.level;
    if (c.price > 0) {
      EXPECT_EQ(button.coinText->text, BigNumber(c.price).ToString() + DefaultValue::CRYSTAL_ICON);
    }
    EXPECT_EQ(card->levelText->text, "Level " + std::to_string(c.level + 1));
    card->UpgradeEvent();
    const int after = c.upgrades ? c.level + 1 : c.level;
    EXPECT_EQ(sword.level, after) << "level " << c.level;
    // With 2000 crystals at level 3 the wallet keeps 2000 - 1875 = 125. A refused upgrade must
    // leave the sum untouched.
    EXPECT_EQ(Wallet().crystal, BigNumber(c.upgrades ? c.crystals - c.price : c.crystals)) << "level " << c.level;
    EXPECT_NEAR(DamageFactor(hero), 1 + Value(kSword, after), 1e-5) << "the worn effect follows the level";
    if (c.upgrades) {
      // No frame is stepped between UpgradeEvent and these reads, so both records must be written
      // within the call itself.
      const PersistentInventoryData savedItems =
          RuntimeStorage::ReadData<PersistentInventoryData>(DataPersistantType::EQUIPMENT_DATA);
      EXPECT_EQ(savedItems.inventoryDic.find(0)->at(0).level, after) << "the item is saved";
      EXPECT_EQ(RuntimeStorage::ReadData<PrestigeCoinData>(DataPersistantType::PRESTIGE_DATA).GetGreenCrystalData(),
                Wallet().crystal)
          << "and the wallet";
    }
    Settle();
    EXPECT_EQ(card->levelText->text, "Level " + std::to_string(after + 1)) << "set up again";
    // Two cases get here: level 3, which has just been upgraded to 4, and level 4, which was
    // refused. In both the button must end on the maximum look.
    if (after == Item::kMaxLevel) {
      EXPECT_EQ(button.image->sprite, WidgetSprites::ButtonMax);
    }
    Close(*card);
  }
}

TEST_F(InventoryTest, APressWithinHalfASecondOfAnUpgradeOrAfterTheWalletEmptiedDoesNothing) {
  Hero& hero = Hire(HeroName::ARCHER);
  Item& sword = Own(kSword);
  hero.EquipItemToHero(sword);
  Wallet().crystal = BigNumber(1000);
  ItemPopup* card = ItemPopup::Open(hero, 0);
  Settle();
  card->UpgradeEvent();
  driver->StepSeconds(0.3f);
  card->UpgradeEvent();
  EXPECT_EQ(sword.level, 1) << "still locked";
  // One upgrade from level 0 was paid, 1000 - 15. A second one would have cost 75 more.
  EXPECT_EQ(Wallet().crystal, BigNumber(985));
  // Together with the first 0.3 s this makes 0.6 s since the upgrade, past the half-second lock.
  // The next press is thus refused for its price of 75 against 10 crystals, not for its timing.
  driver->StepSeconds(0.3f);
  // The popup does not follow the wallet: the crystals go elsewhere while
  // it still shows the upgrade as affordable.
  Wallet().crystal = BigNumber(10);
  card->UpgradeEvent();
  EXPECT_EQ(sword.level, 1) << "the spend comes first and is refused";
  EXPECT_EQ(Wallet().crystal, BigNumber(10));
  // Level and crystals would look the same if the press had still been locked. The changed face is
  // what proves that it got as far as the spend.
  EXPECT_EQ(card->upgradeBtn->image->sprite, UiSprites::ButtonDisabled) << "now shown as not affordable";
}

// Kills the process at a crystal change: before the wallet's own listener
// writes its record, or after it.
class KillAtCrystalChange : public lb::Component {
 public:
  Subscription listener;
  // SIGKILL cannot be caught, so no destructor or later save runs, and the folder holds just what
  // had been written by this moment.
  void Kill() { raise(SIGKILL); }
};

// The child: a hero wearing a level-0 sword, 1000 crystals on disk, and an
// upgrade pressed that the process does not survive. Exits with 3 when it
// was not killed.
[[noreturn]] void UpgradeUntilKilled(InventoryTest& t, const std::filesystem::path& dir, bool beforeWalletRecord) {
  // Nothing may escape from here, or the forked child would go on running the parent's tests.
  // _exit also skips the exit handlers and stream buffers inherited from the parent. Code 2 means
  // the setup failed.
  try {
    t.StartOn(dir);
    Hero& hero = t.HireHero(HeroName::ARCHER);
    Item& sword = HeroesUiTest::Own(kSword);
    hero.EquipItemToHero(sword);
    CoinSystem& wallet = CoinSystem::Instance().Get();
    wallet.crystal = BigNumber(1000);
    // Puts the 1000 on disk, so that a kill ahead of the wallet's own write leaves a known sum for
    // the parent to read.
    wallet.SavingCoinPrestigeData();
    if (beforeWalletRecord) {
      // Armed only now, after the 1000 are saved. The watch was built before the wallet, so its
      // listener is called first and the upgrade's new sum never reaches the disk.
      t.Watch().onChange = [] { raise(SIGKILL); };
    } else {
      auto* killer = hero.Owner().AddComponent<KillAtCrystalChange>();
      // Registered long after the wallet's listener and so called after it, when the reduced sum
      // has already been written.
      killer->listener = EventManager::AddListener(GameEvent::CHANGE_CRYSTAL, {killer, &KillAtCrystalChange::Kill});
    }
    ItemPopup* card = ItemPopup::Open(hero, 0);
    if (!card) _exit(2);
    t.SettleNow();
    card->UpgradeEvent();
  } catch (...) {
    _exit(2);
  }
  _exit(3);
}

TEST_F(InventoryTest, AKillBetweenTheItemAndTheWalletRecordsLosesNoCrystals) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lb-upgrade-kill-" + std::to_string(::getpid()));
  for (bool beforeWalletRecord : {true, false}) {
    SCOPED_TRACE(beforeWalletRecord ? "killed before the wallet's record" : "killed after the wallet's record");
    // The child must not share this process's open store.
    driver.reset();
    // The second pass must not find the sword and crystals left behind by the first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // fork returns 0 in the child, which never comes back from this call. Only the parent goes on
    // to waitpid.
    if (pid == 0) UpgradeUntilKilled(*this, dir, beforeWalletRecord);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // An exit code of 2 or 3 means that the upgrade was not cut off where intended, and the
    // records would then prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed at its point; status " << status;

    // Opens the dead child's folder in this process as a next start would. The reads below need
    // it, because Start points the storage there.
    Start(dir);
    const PersistentInventoryData items =
        RuntimeStorage::ReadData<PersistentInventoryData>(DataPersistantType::EQUIPMENT_DATA);
    const BigNumber crystal =
        RuntimeStorage::ReadData<PrestigeCoinData>(DataPersistantType::PRESTIGE_DATA).GetGreenCrystalData();
    ASSERT_EQ(items.inventoryDic.find(0)->size(), 1u);
    EXPECT_EQ(items.inventoryDic.find(0)->at(0).level, 1) << "the item's record is written first";
    // Killed early, the player has the level and still all 1000 crystals; killed late, the level
    // and 985. Level 0 with 985 is the loss that writing the item first rules out.
    EXPECT_EQ(crystal, BigNumber(beforeWalletRecord ? 1000 : 985)) << "crystals are only ever taken for an upgrade";
  }
  // The driver still uses the folder, so it is released before the folder is deleted.
  driver.reset();
  std::filesystem::remove_all(dir);
}

TEST_F(InventoryTest, TheWayToTheChestShopWaitsForTheShop) {
  Hero& hero = Hire(HeroName::ARCHER);
  InventoryPopup* p = InventoryPopup::Open(hero, 0);
  Settle();
  lb::SceneObject& get = ChildNamed(p->Owner(), "ComonPopup/Main/GetItem/ButtonGetItem");
  Click(get);
  // A single step, so that the warning is looked at before it has had time to fade.
  driver->Step();
  EXPECT_TRUE(Shown(&p->_warningText->Owner())) << "the shop is locked: the warning shows";
  EXPECT_EQ(chestShopOpened, 0);
  EXPECT_TRUE(p->IsOpen());
  driver->StepSeconds(1.3f);
  EXPECT_FALSE(p->_warningText->Owner().ActiveSelf()) << "and fades away";

  // Setting this pref to 1 opens the way: the same button now calls the openTabChest link and
  // closes the popup.
  StaticVariable::SavePlayerPref(StaticVariable::SHOTCUT_SHOP, 1);
  Click(get);
  Settle();
  EXPECT_EQ(chestShopOpened, 1);
  EXPECT_FALSE(p->IsOpen());
}

}  // namespace
}  // namespace heroes_ui_test
