// The tutorial's pointer targets in the composed main scene: every target
// found once its screen is up, named as the screens name their buttons, and
// pressable the way the tutorial listens (a button's click or a toggle's
// change); nothing for a popup that is not open, a list without rows or a
// screen that is gone.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/storage/hero_data.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/ui/widgets/scroll_function_panel.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "game/heroes/inventory/inventory_popup.h"
#include "game/heroes/milestones/mile_stone_manager.h"
#include "game/heroes/select_hero_popup.h"
#include "game/offers/daily_login/daily_login_event.h"
#include "game/offers/offline/offline_reward_popup.h"
#include "game/scenes/tutorial_targets.h"
#include "tests/support/game_harness.h"

namespace {
using B = FollowButton;
using GameScenes::ResolveTutorialTarget;

// Builds the path from the object up to the root, putting each parent's name in front: a Button
// under Bar under Canvas gives "Canvas/Bar/Button". A null object gives an empty string. Siblings
// with the same name get the same path.
std::string PathOf(const lb::SceneObject* o) {
  std::string path;
  for (; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
  return path;
}

// As PathOf, with "#k" after a name its siblings share (rows made from one
// template), so the first row is told from the others.
std::string RowPathOf(const lb::SceneObject* o) {
  std::string path;
  for (; o; o = o->Parent()) {
    std::string segment = o->Name();
    // The root has no parent to count siblings in, so its name never gets a suffix.
    if (const lb::SceneObject* parent = o->Parent()) {
      int same = 0, index = 0;
      for (size_t i = 0; i < parent->ChildCount(); ++i) {
        const lb::SceneObject* c = parent->Child(i);
        // The index is taken before the object itself is counted, so it is the number of namesakes
        // in front of it. For the second of three rows, same is 1 when the row is reached, the
        // index becomes 1, and same ends at 3.
        if (c == o) index = same;
        if (c->Name() == o->Name()) ++same;
      }
      // A name that is unique among its siblings ends with same at 1 and stays bare, so only
      // repeated rows need "#k" in the table's paths.
      if (same > 1) segment += "#" + std::to_string(index);
    }
    path = path.empty() ? segment : segment + "/" + path;
  }
  return path;
}

// The helpers are public because the table's lambdas are not members of the fixture and call them
// through a reference to it.
class TutorialTargetsTest : public game_test::GameTest {
 public:
  // A started main scene with the archer fighting.
  void SetUp() override {
    GameTest::SetUp();
    driver = game_test::StartGame(dir);
    // The hero save has to be written before Boot, since the main scene builds its battle from the
    // stored data. The wait below would otherwise never find the archer fighting.
    PersistantHeroData heroes;
    const int32_t tree[HeroDataStruct::kSkillCount] = {};
    heroes.AddHeroToListData(HeroName::ARCHER, 0, 10, 1, tree, {}, 0);
    // AddHeroToListData has just appended the archer, so back() is that entry.
    heroes.listHeroData.back().isHeroBattle = true;
    RuntimeStorage::SaveData(DataPersistantType::HERO_DATA, heroes);
    driver->Boot(GameScenes::kMain);
    ASSERT_TRUE(driver->StepUntil(
        [] {
          // Each instance is tested before it is used, as the managers may still be missing in the
          // first frames. The archer comes last because the helpers below dereference that lookup
          // without a check.
          return StaticVariable::isSceneAvailble() && MileStoneManager::Instance() &&
                 MileStoneManager::Instance()->IsStarted() && HeroManager::Instance() &&
                 HeroManager::Instance()->GetHeroBattleByID(HeroName::ARCHER);
        },
        900));
    // The popup canvas comes on half a second after the first wave.
    ASSERT_TRUE(driver->StepUntil([] { return !BackgroundPopup::Instance().IsEmpty(); }, 120));
    Settle();
  }

  // The helpers end with this wait, so a target is resolved after its screen has had time to come
  // up. Callers pass a longer or different time where a screen needs it.
  void Settle(float seconds = 0.7f) { driver->StepSeconds(seconds); }
  void OpenPanel(MenuButtonName panel) {
    // The enum value is used directly as the tab index, so the order of MenuButtonName must match
    // the order of the tabs.
    TabMenuControl::Instance()->ActiveTabByIndex(static_cast<int>(panel));
    Settle();
  }
  // T must be the component class that belongs to the given popup type. The caller names both, and
  // a lookup that finds no such popup ends in the exception below.
  template <class T>
  T& ShowPopup(PopupType type) {
    T* p = BackgroundPopup::Instance()->ShowPopup<T>(type);
    // Throws because a function that returns a reference cannot use the fatal gtest assertions,
    // which need a void return type. GoogleTest reports the exception as a failure of the running
    // test.
    if (!p) throw std::runtime_error("no popup of that kind");
    Settle();
    return *p;
  }
  void OpenArcherDetail() {
    // Relies on SetUp having waited until the archer is in battle; the lookup's result is
    // dereferenced directly.
    TabMenuControl::Instance()->ShowHeroDetailTab(*HeroManager::Instance()->GetHeroBattleByID(HeroName::ARCHER));
    Settle();
  }
  // Clicks a target the way a finished press does.
  void Click(B target) {
    // The click event is invoked directly, without a pointer press, so it does not matter here
    // whether something covers the button or it is scrolled out of view. Use it only for targets
    // that carry a Button; a target that is just a Toggle has no onClick to invoke.
    lb::SceneObject* o = ResolveTutorialTarget(target);
    if (!o) throw std::runtime_error("target " + std::to_string(static_cast<int>(target)) + " does not resolve");
    o->GetComponent<lb::Button>()->onClick.Invoke();
    Settle();
  }
  // Goes through the top bar's own reference to the panel instead of a scene path, so it keeps
  // working if the panel is moved or renamed.
  ScrollFunctionPanel& SidePanel() { return *TopUIControl::Instance()->scrollFunctionPanel->GetComponent<ScrollFunctionPanel>(); }
};

// One row of the table. A null open means the target must resolve in the main scene as SetUp
// leaves it. The path is compared with RowPathOf, so a repeated name in it must carry its "#k".
struct TargetCase {
  const char* name;
  B target;
  std::function<void(TutorialTargetsTest&)> open;  // what the player has opened
  const char* path;  // of the object the target names, from the scene root
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

// Every row of the table runs as a test of its own with a freshly started game, so the screens one
// row opens cannot help or disturb another.
class TargetTable : public TutorialTargetsTest, public ::testing::WithParamInterface<TargetCase> {};


// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. A new target that needs a screen opened first gets a lambda that opens it and
// waits.
const TargetCase kCases[] = {
    {"HeroTab", B::HERO_TAB, nullptr, "Canvas/MenuBar/ButtonHero"},
    {"Quest", B::QUEST, nullptr, "Canvas/MenuBar/ButtonQuest"},
    {"Merchant", B::MERCHANT_BTN, nullptr, "Canvas/MenuBar/ButtonMerchant"},
    {"ArtifactTab", B::ARTIFACT_TAB, nullptr, "Canvas/MenuBar/ButtonArtifact"},
    {"Shop", B::SHOP_BTN, nullptr, "Canvas/MenuBar/ButtonShop"},
    {"ActiveSkill", B::ACTIVE_SKILL_BTN, nullptr, "Canvas/SkillButtons/Skill0"},
    {"UpgradeWeapon", B::UPGRADE_BTN, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::HERO); }, "Canvas/TabMenu/TabHero/Content/HeroTab/Scroll/Content/WeaponPanel/ButtonUpgradeWeapon"},
    {"AddHero", B::BUY_HERO_BTN, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::HERO); }, "Canvas/TabMenu/TabHero/Content/HeroTab/Scroll/Content/AddHeroArea/BuyHeroContainer/ButtonAddHero"},
    {"HeroPanelExpand", B::CHANGE_SIZE_DETAIL, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::HERO); },
     "Canvas/TabMenu/TabHero/Handle"},
    {"ArcherIcon", B::HERO_ICON_ARCHER, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::HERO); }, "Canvas/TabMenu/TabHero/Content/HeroTab/Scroll/Content/Rows/HeroRow_archer/IconHero"},
    {"ArcherHire", B::HIDE_ARCHER, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::HERO); }, "Canvas/TabMenu/TabHero/Content/HeroTab/Scroll/Content/Rows/HeroRow_archer/Btns/ButtonHire"},
    {"AssassinHire", B::HIDE_ASSASIN, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::HERO); }, "Canvas/TabMenu/TabHero/Content/HeroTab/Scroll/Content/Rows/HeroRow_assassin/Btns/ButtonHire"},
    {"AvailableHero", B::AVAILABLE_HERO_BTN,
     [](TutorialTargetsTest& t) { t.ShowPopup<SelectHeroPopup>(PopupType::SELECT_HERO_POPUP); }, "Canvas/PopupCanvas/SelectHeroPopup/ComonPopup/Main/Scroll/AvailableList/AvailableHero#0"},
    {"HireFromCard", B::BUY_BTN,
     [](TutorialTargetsTest& t) {
       // The card belongs to a second popup, which is reached by choosing the first available hero
       // in the list; hence two steps.
       t.ShowPopup<SelectHeroPopup>(PopupType::SELECT_HERO_POPUP);
       t.Click(B::AVAILABLE_HERO_BTN);
     },
     "Canvas/PopupCanvas/HeroInfoPopup/ComonPopup/Main/ButtonBuy"},
    {"Prestige", B::PRESTIGE_BTN, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::ARTIFACT); }, "Canvas/TabMenu/TabArtifact/Content/ArtifactTab/Header/ButtonPrestige"},
    {"AddArtifact", B::OPEN_ARTIFACT_BTN, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::ARTIFACT); }, "Canvas/TabMenu/TabArtifact/Content/ArtifactTab/Scroll/Content/ButtonAddArtifact"},
    {"ArtifactPanelExpand", B::EXPAND_BUTTON_ARTIFACT, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::ARTIFACT); },
     "Canvas/TabMenu/TabArtifact/Handle"},
    {"PrestigeAccept", B::PRESTIGE_ACCEPT, [](TutorialTargetsTest& t) { t.ShowPopup<PopupUIComponent>(PopupType::PRESTIGE_POPUP); },
     "Canvas/PopupCanvas/PrestigePopup/ComonPopup/Main/ButtonPrestige"},
    {"SimpleTab", B::SIMPLE_TAB, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::SHOP); }, "Canvas/TabMenu/TabShop/Content/ShopTab/SubTabs/ToggleSimple"},
    {"SpinTab", B::SPIN_TAB, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::SHOP); }, "Canvas/TabMenu/TabShop/Content/ShopTab/SubTabs/ToggleSpin"},
    {"SlotMachine", B::SPIN_SCENE, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::SHOP); }, "Canvas/TabMenu/TabShop/Content/ShopTab/DialogSpin/Scroll/Content/EnergyHead/ButtonPlay"},
    {"FirstChest", B::OPEN_BOX_SHOP,
     [](TutorialTargetsTest& t) {
       // Opening the shop is not enough: the chests lie in DialogShopSimple, so the simple tab is
       // switched on explicitly and given its own wait.
       t.OpenPanel(MenuButtonName::SHOP);
       TabMenuControl::Instance()->OpenTabSimpleShop();
       t.Settle();
     },
     "Canvas/TabMenu/TabShop/Content/ShopTab/DialogShopSimple/Scroll/Content/ShopChestItem0/ButtonOpen"},
    {"MilestoneTab", B::TAB_MILESTONE, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::QUEST); }, "Canvas/TabMenu/TabQuest/Content/QuestWindow/Tabs/TabMilestone"},
    {"FirstMilestone", B::UPGRADE_MILESTONE, [](TutorialTargetsTest& t) { t.OpenPanel(MenuButtonName::QUEST); }, "Canvas/TabMenu/TabQuest/Content/QuestWindow/PageMilestone/Scroll/Content/MilestoneRow#0/Btns/ButtonUpgrade"},
    {"FirstItemSlot", B::BTN_SLOT_ITEM, [](TutorialTargetsTest& t) { t.OpenArcherDetail(); }, "Canvas/TabMenu/HeroDetail/Content/HeroDetailUI/ItemPanel/Slots/Slot0"},
    {"ItemTab", B::ITEM_TAB, [](TutorialTargetsTest& t) { t.OpenArcherDetail(); }, "Canvas/TabMenu/HeroDetail/Content/HeroDetailUI/Tabs/TabItem"},
    {"SkillTab", B::SKILL_TAB, [](TutorialTargetsTest& t) { t.OpenArcherDetail(); }, "Canvas/TabMenu/HeroDetail/Content/HeroDetailUI/Tabs/TabSkill"},
    {"Evolve", B::EVOLVE_HERO, [](TutorialTargetsTest& t) { t.OpenArcherDetail(); }, "Canvas/TabMenu/HeroDetail/Content/HeroDetailUI/ItemPanel/ButtonEvolve"},
    {"ActiveSkillIcon", B::SKILL_ICON_UI,
     [](TutorialTargetsTest& t) {
       // The skill icons sit in SkillPanel, which is brought up by the detail screen's skill tab.
       // The tab is clicked through its own tutorial target, so this row also depends on SKILL_TAB
       // resolving.
       t.OpenArcherDetail();
       t.Click(B::SKILL_TAB);
     },
     "Canvas/TabMenu/HeroDetail/Content/HeroDetailUI/SkillPanel/Hexagon/Skill0"},
    {"UpgradeSkill", B::UPGRADE_SKILL_BUTTON,
     [](TutorialTargetsTest& t) {
       // Three steps, each needing the one before: the archer's detail, its skill tab, then the
       // first skill icon, which opens the popup that holds the upgrade button.
       t.OpenArcherDetail();
       t.Click(B::SKILL_TAB);
       t.Click(B::SKILL_ICON_UI);
     },
     "Canvas/PopupCanvas/SkillDetailPopup/ComonPopup/Main/Button"},
    {"OfflineFreeClaim", B::BUTTON_FREE_CLAIM,
     [](TutorialTargetsTest& t) {
       t.ShowPopup<OfflineRewardPopupUI>(PopupType::OFFLINE_REWARD);
       // ShowPopup has already waited 0.7 s; this adds the popup's own delay for the normal claim.
       // Using its constant keeps the wait right if the delay is changed.
       t.Settle(OfflineRewardPopupUI::kNormalClaimDelay);
     },
     "Canvas/PopupCanvas/OfflineRewardPopup/ComonPopup/Main/ButtonNormal"},
    {"SidePanelExpand", B::SCROLL_DOWN, [](TutorialTargetsTest& t) { t.SidePanel().ShowScrollPanel(); }, "Canvas/TopBar/ScrollFunctionPanel/BtnScroll1"},
    {"SidePanelDailyLogin", B::SHOTCUT_LOGIN_7DAYS,
     [](TutorialTargetsTest& t) {
       // The daily login entry is reached in two moves: the side panel is shown, then its expand
       // button is clicked.
       t.SidePanel().ShowScrollPanel();
       t.Click(B::SCROLL_DOWN);
     },
     "Canvas/TopBar/ScrollFunctionPanel/DailyLogin"},
    {"DailyLoginFirstDay", B::CHECKIN_FIRST_DAY, [](TutorialTargetsTest& t) { TopUIControl::Instance()->EventDailyLogin(); t.Settle(); },
     "Canvas/PopupCanvas/DailyLoginPopup/ComonPopup/Main/Days/DailyLoginItem1/Bot/ButtonClaim"},
};

TEST_P(TargetTable, ResolvesToTheNamedButtonOnceItsScreenIsUp) {
  const TargetCase& c = GetParam();
  // The screen must be opened before the target is resolved, since a target is looked up in the
  // scene as it stands at that moment.
  if (c.open) c.open(*this);
  lb::SceneObject* o = ResolveTutorialTarget(c.target);
  // Fatal, because the checks below dereference the object.
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(RowPathOf(o), c.path);
  // The tutorial switches the target itself on (a hire button of a hired
  // hero, a locked slot machine); what holds it must be up.
  EXPECT_TRUE(o->Parent()->ActiveInHierarchy()) << PathOf(o);
  EXPECT_TRUE(o->GetComponent<lb::Button>() || o->GetComponent<lb::Toggle>())
      << PathOf(o) << " takes no press the tutorial can hear";
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Each of these must give null even with the main scene fully up, so callers have to accept null
// as a normal answer. The cast to int makes a failure name the enum value.
TEST_F(TutorialTargetsTest, MarkersAndTargetsLeftToOthersGiveNothing) {
  // SPIN_PLAY is set by the tutorial's slot-machine step; until then there
  // is nothing to point at.
  for (B b : {B::NONE, B::NO_BUTTON, B::CHEST_BUTTON, B::SPIN_PLAY})
    EXPECT_EQ(ResolveTutorialTarget(b), nullptr) << static_cast<int>(b);
  // Compares addresses, so the stored reference must point to this very canvas and not merely to
  // one of the same name.
  EXPECT_EQ(StaticVariable::Instance()->uiCanvas.TryGet(), &driver->Get("Canvas"));
}

// Runs the same slot click twice, first with an empty inventory and then with one item in it, so
// the row is the only thing that differs between null and a target.
TEST_F(TutorialTargetsTest, EquipItemWaitsForTheInventorysFirstRow) {
  OpenArcherDetail();
  EquipmentManager& equipment = EquipmentManager::Instance().Get();
  // The slot of the tutorial's own item, still empty.
  const ItemSO* kind = equipment.GetDataItemSOByIndex(0);
  ASSERT_NE(kind, nullptr);
  // The slot is chosen from the item's own slotIndex, so the test follows the data: a slotIndex of
  // 2 would give ".../Slots/Slot2".
  lb::SceneObject& slot = driver->Get("Canvas/TabMenu/HeroDetail/Content/HeroDetailUI/ItemPanel/Slots/Slot" +
                                      std::to_string(kind->slotIndex));
  // Taken without showing the popup. The pointer is then used for both openings, to check that the
  // slot click opened it and to reach its rows.
  auto* inventory = BackgroundPopup::Instance()->GetPopup<InventoryPopup>(PopupType::INVENTORY_POPUP);
  slot.GetComponent<lb::Button>()->onClick.Invoke();
  Settle();
  // Must hold before the next check: with the popup closed, a null target would say nothing about
  // the missing row.
  ASSERT_TRUE(inventory->IsOpen());
  EXPECT_EQ(ResolveTutorialTarget(B::EQUIP_ITEM), nullptr) << "an empty inventory has no row";
  // Closed again so that the second slot click opens the inventory anew, now with the item in it.
  inventory->TurnoffPopup();
  Settle();

  // Prepares the following draw to give the tutorial's item. The check on the draw is fatal
  // because any other kind could belong to another slot, and the rest of the test would then look
  // in the wrong list.
  equipment.SetItemSpecialForTut();
  ASSERT_EQ(equipment.RandomAItem(), kind);
  slot.GetComponent<lb::Button>()->onClick.Invoke();
  Settle();
  lb::SceneObject* equip = ResolveTutorialTarget(B::EQUIP_ITEM);
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->Name(), "ButtonEquip");
  // The name alone would fit the button of any row; comparing the parent's address ties the target
  // to the first one.
  EXPECT_EQ(equip->Parent(), &inventory->Rows().front()->Owner());
  equip->GetComponent<lb::Button>()->onClick.Invoke();
  // Read without stepping a frame, so the click itself must write the key. Only its presence is
  // checked, not its value.
  EXPECT_TRUE(StaticVariable::HasPlayerPref(InventoryPopup::kFirstEquipItem)) << "the tutorial's next sequence reads it";
}

TEST_F(TutorialTargetsTest, APopupThatIsNotOpenOrAScreenThatIsGoneGivesNothing) {
  // Built but closed: its day-one button is out of reach.
  EXPECT_EQ(ResolveTutorialTarget(B::CHECKIN_FIRST_DAY), nullptr);
  // The hero list has not been opened in this test either, so its rows are out of reach as well.
  EXPECT_EQ(ResolveTutorialTarget(B::AVAILABLE_HERO_BTN), nullptr);
  TopUIControl::Instance()->EventDailyLogin();
  Settle();
  // Shows that the button does resolve while the popup is open, so the null results before and
  // after come from the closed popup and not from a wrong path.
  ASSERT_NE(ResolveTutorialTarget(B::CHECKIN_FIRST_DAY), nullptr);
  BackgroundPopup::Instance()->GetPopup<DailyLoginEvent>(PopupType::DAILY_LOGIN_POPUP)->TurnoffPopup();
  // A single frame instead of Settle: the target has to disappear as soon as the popup is closed,
  // without waiting for anything to play out.
  driver->Step();
  EXPECT_EQ(ResolveTutorialTarget(B::CHECKIN_FIRST_DAY), nullptr) << "closing is enough";

  // Resolves although this test never opened the quest panel: unlike a popup's button, a tab's
  // target does not need its panel open. This makes the null after the destruction meaningful.
  ASSERT_NE(ResolveTutorialTarget(B::TAB_MILESTONE), nullptr);
  lb::Destroy(&driver->Get("Canvas/TabMenu/TabQuest/Content/QuestWindow"));
  // Gives the destruction a frame to take effect before the target is looked up again, which must
  // then cope with the window being gone.
  driver->Step();
  EXPECT_EQ(ResolveTutorialTarget(B::TAB_MILESTONE), nullptr);
}

TEST_F(TutorialTargetsTest, APressOnAPanelHandleTogglesTheSizeOnceAndIsHeard) {
  OpenPanel(MenuButtonName::ARTIFACT);
  // The size is compared with its earlier value instead of a fixed one, so the test does not
  // depend on how the panel starts. A press handled twice would switch it there and back, and the
  // last check would fail.
  const OpenPanelType before = TabMenuControl::openType();
  lb::SceneObject* handle = ResolveTutorialTarget(B::EXPAND_BUTTON_ARTIFACT);
  ASSERT_NE(handle, nullptr);
  int heard = 0;
  // Listens on the button's click as the tutorial does, next to whatever the handle already does
  // with it. The counter is captured by reference, so it must outlive every press made here.
  handle->GetComponent<lb::Button>()->onClick.AddListener([&heard] { ++heard; });
  // A real press through the driver, unlike Click, so the handle must also be reachable by the
  // pointer.
  driver->Press(PathOf(handle));
  Settle();
  EXPECT_EQ(heard, 1);
  EXPECT_NE(TabMenuControl::openType(), before);
}

// Takes the same route as the table's SidePanelDailyLogin row, but with real presses, and goes on
// to what the last button does.
TEST_F(TutorialTargetsTest, TheSidePanelsDailyLoginOpensTheCalendarAndReleasesTheHold) {
  ScrollFunctionPanel& side = SidePanel();
  side.SetTheFirstTimeShow();
  side.ShowScrollPanel();
  Settle();
  // The target is resolved only now, after the panel has been shown and settled. PathOf accepts
  // null, so an unresolved target reaches Press as an empty path instead of being dereferenced.
  driver->Press(PathOf(ResolveTutorialTarget(B::SCROLL_DOWN)));
  Settle();
  driver->Press(PathOf(ResolveTutorialTarget(B::SHOTCUT_LOGIN_7DAYS)));
  Settle();
  EXPECT_TRUE(BackgroundPopup::Instance()->GetPopup<DailyLoginEvent>(PopupType::DAILY_LOGIN_POPUP)->IsOpen());
  // The press on the daily login entry has to clear this flag as well as open the calendar; a
  // panel that stayed held would fail here.
  EXPECT_FALSE(side.isForTutorials);
  // With the calendar opened from the side panel, the first day's claim button must resolve just
  // as it does when the top bar opens it.
  EXPECT_NE(ResolveTutorialTarget(B::CHECKIN_FIRST_DAY), nullptr);
}

}  // namespace
