// The first minutes of a new player, headless and through the screens the
// player touches: the intro (when the game has one), gold from taps on the
// field, the Archer hired and levelled from its row in each buy mode, the
// dragon levelled from its panel (its evolution closes the tab), a restart
// past stage 12 and a second hero through the add-hero area, the Archer's
// skill button, and the back key closing things in the order they opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "engine/platform/lifecycle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_points.h"
#include "engine/ui/ui_system.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/skill_cam_eff.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/skillui/skill_ui.h"
#include "game/battle/weapon/game_damage_info_ui.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/escape_control.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/hero_ui_elem.h"
#include "game/heroes/hero_ui_tab_control.h"
#include "game/heroes/select_hero_popup.h"
#include "tests/support/game_harness.h"

namespace flow_test {
namespace {

namespace fs = std::filesystem;
constexpr int kFps = 60;

// Where the hero tab's page lies in the main scene.
const std::string kHeroPage = "Canvas/TabMenu/TabHero/Content/HeroTab/Scroll/Content";
const std::string kArcherRow = kHeroPage + "/Rows/HeroRow_archer/Btns";

class FirstMinutes : public game_test::GameTest {
 protected:
  void TearDown() override {
    lb::Time::SetTimeScale(1);
    if (driver)
      for (const std::string& line : driver->LogLines(lb::LogLevel::Error)) ADD_FAILURE() << line;
    game_test::GameTest::TearDown();
  }

  // A start of the app on the test's data folder: the loader first.
  void StartApp() {
    driver.reset();
    driver = game_test::StartGame(dir, 7, game_test::FirstScene::AsSaved);
    firstStart = !StaticVariable::HasPlayerPref(StaticVariable::age_ShowAgeScene);
    driver->Boot(GameScenes::kBoot);
  }
  bool firstStart = false;
  bool InMain() const {
    lb::Scene* s = driver->Scenes().Active();
    return s && s->BuildIndex() == GameScenes::kMain && StaticVariable::isSceneAvailble() && LevelManager::Instance() &&
           LevelManager::Instance()->stageCurrent >= 1 && HeroManager::Instance() && !driver->Find("Loader");
  }
  bool WaitForMain() {
    return driver->StepUntil([this] { return InMain(); }, 20 * kFps);
  }

  // ---- The intro ------------------------------------------------------------
  // The intro plays when the game registers it. Its screens are driven by
  // their buttons as a player finds them: each round presses whichever of
  // the intro's buttons takes a press now (the start prompt, the fade
  // prompt, the egg before and after "tap to play"), until the loader has
  // moved on to the main scene. Returns whether the intro ran.
  bool PlayIntroIfThere() {
    const bool hasIntro = driver->Scenes().IsRegistered(GameScenes::kIntro);
    if (!hasIntro) return false;
    EXPECT_TRUE(driver->StepUntil([this] { return ActiveIs(GameScenes::kIntro) && StaticVariable::isAgeDone(); },
                                  20 * kFps))
        << "the loader opens the intro on a first start";
    bool sawZero = false;
    int presses = 0;
    for (int round = 0; round < 400 && !ActiveIs(GameScenes::kMain); ++round) {
      if (IntroPref() == 0) sawZero = true;
      if (PressAnyIntroButton()) ++presses;
      driver->StepSeconds(0.5f);
    }
    EXPECT_TRUE(sawZero) << "the egg screen stores \"ageScene\" 0";
    EXPECT_GE(presses, 3) << "the start prompt, then the egg twice";
    EXPECT_EQ(IntroPref(), 1) << "the last egg tap stores \"ageScene\" 1";
    return true;
  }
  bool ActiveIs(int index) const {
    lb::Scene* s = driver->Scenes().Active();
    return s && s->BuildIndex() == index;
  }
  static int IntroPref() { return StaticVariable::GetPlayerPref(StaticVariable::age_ShowAgeScene); }
  bool PressAnyIntroButton() {
    lb::Scene* intro = driver->Scenes().Active();
    if (!intro || intro->BuildIndex() != GameScenes::kIntro) return false;
    for (lb::Button* b : intro->FindComponents<lb::Button>()) {
      if (!b->IsInteractable()) continue;
      try {
        driver->Press(b->Owner().Path());
        return true;
      } catch (const lb::DriverError&) {
        // Covered, or one of several objects with that path: try the next.
      }
    }
    return false;
  }

  // ---- Helpers --------------------------------------------------------------
  CoinSystem& Wallet() const { return *CoinSystem::Instance(); }
  HeroManager& Heroes() const { return *HeroManager::Instance(); }
  WeaponManager& Dragon() const { return *WeaponManager::Instance(); }
  EscapeControl& Esc() const { return *EscapeControl::Instance(); }
  TabMenuControl& Tabs() const { return *TabMenuControl::Instance(); }
  HeroUITabControl& HeroPage() const { return *driver->FindComponent<HeroUITabControl>(); }
  int BackgroundRequests() const {
    return driver->GetEngine().Service<lb::AppLifecycle>().BackgroundRequests();
  }
  // The battle holds still while the test pays: no coin lands between the
  // press and the check.
  void Freeze() { lb::Time::SetTimeScale(0); }
  void Thaw() { lb::Time::SetTimeScale(1); }
  void SetGold(const BigNumber& gold) {
    Wallet().gold = gold;
    EventManager::CallEvent(GameEvent::CHANGE_GOLD);
  }
  // A tap at the centre of a UI object, where the player's finger lands
  // (with the layout as it will be drawn).
  void TapOn(lb::SceneObject& o) {
    driver->GetEngine().Service<lb::UiSystem>().Refresh();
    driver->Tap(lb::ScreenCenter(lb::RectOf(o)));
  }
  bool PanelOpen(int index) const { return Tabs().GetIndexCurrentTab() == index && Tabs().tabCurrent->Owner().ActiveSelf(); }
  void OpenHeroTab() {
    driver->StepSeconds(0.25f);  // the menu bar's press guard
    driver->Press("Canvas/MenuBar/ButtonHero");
    driver->StepSeconds(0.5f);
    ASSERT_TRUE(PanelOpen(0));
  }
  std::vector<std::string> AnalyticsLines(const std::string& name) const {
    std::vector<std::string> out;
    for (const lb::AnalyticsEvent& e : driver->GetEngine().Service<lb::Analytics>().EventsNamed(name)) {
      std::string line;
      for (const lb::AnalyticsParam& p : e.params)
        if (auto* s = std::get_if<std::string>(&p.value)) line += p.name + "=" + *s + " ";
      out.push_back(line);
    }
    return out;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& fragment) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
  }
};

TEST_F(FirstMinutes, FromAnEmptyFolderToTwoHeroesAndBack) {
  // 1. A new player: the intro when there is one, then the main scene.
  ASSERT_TRUE(fs::is_empty(dir));
  StartApp();
  EXPECT_TRUE(firstStart) << "no intro record yet";
  const bool introRan = PlayIntroIfThere();
  ASSERT_TRUE(WaitForMain()) << "the main scene starts";
  if (introRan) {
    EXPECT_EQ(IntroPref(), 1);
  }
  EXPECT_EQ(Heroes().HeroesOnField().size(), 0u);
  EXPECT_EQ(Esc().Count(), 0);

  // 2. Taps on the enemies earn the Archer's price.
  const BigNumber archerPrice = Heroes().GetHeroCost(HeroName::ARCHER);
  EXPECT_EQ(archerPrice, BigNumber(8));
  ASSERT_LT(Wallet().gold, archerPrice) << "a new game starts poorer than its first hero";
  int taps = 0;
  for (int frame = 0; frame < 90 * kFps && Wallet().gold < archerPrice; ++frame) {
    Entity* target = EnemyManager::Instance()->GetEnemyNear(Dragon().Owner().Position());
    if (frame % 10 == 0 && target && target->Owner().Position().x < 2.6f) {
      driver->Tap(GameManager::Instance()->mainCam->WorldToScreen(target->GetBodyPos()));
      ++taps;
    } else {
      driver->Step();
    }
  }
  ASSERT_GE(Wallet().gold, archerPrice) << "after " << taps << " taps";

  // 3. The Archer hired from its row, in the tab opened from the menu bar
  // and enlarged by its handle (the rows lie below the dragon's panel).
  OpenHeroTab();
  EXPECT_EQ(Esc().Count(), 1);
  driver->Press("Canvas/TabMenu/TabHero/Handle");
  driver->StepSeconds(0.5f);
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::FULLSCREEN);
  EXPECT_EQ(Esc().Count(), 2);
  Freeze();
  const BigNumber beforeHire = Wallet().gold;
  driver->Press(kArcherRow + "/ButtonHire");
  EXPECT_EQ(Wallet().gold, beforeHire - archerPrice);
  Thaw();
  ASSERT_TRUE(driver->StepUntil([this] { return Heroes().FindHero(HeroName::ARCHER) != nullptr; }, 5 * kFps));
  Hero& archer = *Heroes().FindHero(HeroName::ARCHER);
  EXPECT_EQ(archer.GetLevel(), 1);

  // 4. Levelling in the rows' modes: "ten" on a row buys what the gold pays
  // for, like "max"; the price is the formulas' to the unit.
  struct ModeCase {
    const char* button;
    UpgradeMode mode;
    int levels;  // with gold for 25 levels and one coin more
  };
  const ModeCase modes[] = {{"ButtonOne", UpgradeMode::ONE_TIME, 1},
                            {"ButtonTen", UpgradeMode::TEN_TIME, 25},
                            {"ButtonMax", UpgradeMode::MAX_TIME, 25}};
  for (const ModeCase& m : modes) {
    SCOPED_TRACE(m.button);
    driver->Press(kHeroPage + "/ModeBar/" + m.button);
    EXPECT_EQ(StaticVariable::UpgradeTime(), m.mode);
    Freeze();
    const int level = archer.GetLevel();
    // A press pays each level's own price.
    auto prices = [level](int count) {
      BigNumber total = BigNumber::ZERO;
      for (int i = 0; i < count; ++i) total = total + Formulas::FormulaCostPerLevelUpHero(level + i);
      return total;
    };
    const BigNumber gold = prices(25) + BigNumber(1);
    SetGold(gold);
    driver->Press(kArcherRow + "/ButtonUpgrade");
    EXPECT_EQ(archer.GetLevel(), level + m.levels);
    EXPECT_EQ(Wallet().gold, gold - prices(m.levels));
    Thaw();
    driver->Step();
  }
  EXPECT_EQ(RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER)->level, archer.GetLevel());
  // The tab's analytics go through the game's wrapper, under its names.
  EXPECT_TRUE(Has(AnalyticsLines("e_inGameCashflow"), "sourceID=hero_levelup currency=gold"));
  EXPECT_TRUE(Has(AnalyticsLines("i_buttonPressed"), "buttonID=hero_level_up_x10 screenID=HERO_TAB"));

  // 5. The dragon from its panel: "ten" buys at most ten levels there; the
  // tenth level evolves the dragon, which closes the tab with its back-key
  // entries and lifts the dragon over the dimmed screen.
  driver->Press(kHeroPage + "/ModeBar/ButtonTen");
  Freeze();
  const int weaponLevel = Dragon().level;
  BigNumber tenLevels = BigNumber::ZERO;
  for (int l = weaponLevel; l < weaponLevel + 10; ++l) tenLevels = tenLevels + Formulas::UpgradeWeaponCostPerLevel(l);
  const BigNumber weaponGold = tenLevels * BigNumber(3);
  SetGold(weaponGold);
  driver->Press(kHeroPage + "/WeaponPanel/ButtonUpgradeWeapon");
  EXPECT_EQ(Dragon().level, weaponLevel + 10);
  EXPECT_EQ(Wallet().gold, weaponGold - tenLevels);
  EXPECT_TRUE(Dragon().IsEvolving());
  EXPECT_EQ(Tabs().tabDetailCurrent, TabType::NULL_) << "the evolution closes the open tab";
  EXPECT_EQ(Esc().Count(), 0) << "and removes its back-key entries";
  Thaw();
  SkillCamEff* highlight = driver->FindComponent<SkillCamEff>();
  ASSERT_NE(highlight, nullptr);
  EXPECT_TRUE(driver->StepUntil([highlight] { return highlight->counter > 0; }, kFps));
  ASSERT_TRUE(driver->StepUntil([this] { return !Dragon().IsEvolving(); }, 15 * kFps));
  EXPECT_EQ(Dragon().evolutionLevel, 1);
  EXPECT_FALSE(Tabs().tabCurrent && Tabs().tabCurrent->Owner().ActiveSelf());

  // 6. Past stage 12, a restart shows the add-hero area; a second hero is
  // hired through it and the select-hero popup.
  LevelManager& level = *LevelManager::Instance();
  level.StartRoutine(level.SetNextToStageCustom(12));
  ASSERT_TRUE(driver->StepUntil([] { return LevelManager::Instance()->stageCurrent == 13; }, 10 * kFps));
  driver->StepSeconds(1);
  ASSERT_GE(RuntimeStorage::ReadData<PersistantLevelData>(DataPersistantType::LEVEL_DATA).GetStage(), 13);
  const int archerLevel = archer.GetLevel();
  StartApp();
  EXPECT_FALSE(driver->Scenes().Active() && driver->Scenes().Active()->BuildIndex() == GameScenes::kIntro);
  ASSERT_TRUE(WaitForMain());
  ASSERT_TRUE(driver->StepUntil([this] { return Heroes().FindHero(HeroName::ARCHER) != nullptr; }, 5 * kFps));
  EXPECT_GE(LevelManager::Instance()->stageCurrent, 13);
  EXPECT_EQ(Heroes().FindHero(HeroName::ARCHER)->GetLevel(), archerLevel) << "the saved Archer comes back";
  EXPECT_EQ(Dragon().level, weaponLevel + 10);

  // A new start of the app opens the panel small again; enlarged, the rows
  // lie below the dragon's panel.
  OpenHeroTab();
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::MINI);
  EXPECT_EQ(Esc().Count(), 1);
  driver->Press("Canvas/TabMenu/TabHero/Handle");
  driver->StepSeconds(0.5f);
  EXPECT_EQ(Esc().Count(), 2) << "close and shrink";
  const BigNumber slotPrice = Formulas::CoinBuyAddHero(2);
  Freeze();
  SetGold(slotPrice + BigNumber(3));
  Thaw();
  EXPECT_FLOAT_EQ(driver->Get<lb::CanvasGroup>(kHeroPage + "/AddHeroArea").alpha, 1);
  driver->Press(kHeroPage + "/AddHeroArea/BuyHeroContainer/ButtonAddHero");
  driver->StepSeconds(0.6f);
  ASSERT_NE(driver->FindComponent<SelectHeroPopup>(), nullptr) << "the add-hero button opens the hero list";
  SelectHeroPopup& select = *driver->FindComponent<SelectHeroPopup>();
  ASSERT_TRUE(select.IsOpen());
  // The first kind of the available list: the Assassin, next in the roster.
  const std::string available = "Canvas/PopupCanvas/SelectHeroPopup/ComonPopup/Main/Scroll/AvailableList/AvailableHero";
  ASSERT_EQ(driver->Get(available).GetComponent<PrestigeHeroItem>()->Kind(), HeroName::ASSASSIN);
  driver->Press(available);
  driver->StepSeconds(0.6f);
  HeroInfoPopup& card = select.infoHeroPopup.Get();
  ASSERT_TRUE(card.IsOpen()) << "the available kind opens its card";
  EXPECT_EQ(card.nameHero->text, "ASSASSIN");
  Freeze();
  SetGold(slotPrice + BigNumber(3));
  TapOn(card.buyBtn->Owner());
  EXPECT_EQ(Wallet().gold, BigNumber(3)) << "the next slot's price";
  Thaw();
  ASSERT_TRUE(driver->StepUntil([this] { return Heroes().FindHero(HeroName::ASSASSIN) != nullptr; }, 5 * kFps));
  EXPECT_EQ(Heroes().slotCount, 2);
  driver->StepSeconds(1);
  EXPECT_FALSE(card.IsOpen());
  EXPECT_FALSE(select.IsOpen());
  EXPECT_EQ(BackgroundPopup::PopupCounter(), 0);
  EXPECT_EQ(Esc().Count(), 2) << "each popup took its own entry with it";

  // 7. The Archer's skill button, once the tab is closed and the buttons
  // are back, casts the Archer's active skill.
  driver->StepSeconds(0.25f);
  driver->Press("Canvas/MenuBar/ButtonHero");
  driver->StepSeconds(0.6f);
  EXPECT_EQ(Esc().Count(), 0);
  Hero& archerNow = *Heroes().FindHero(HeroName::ARCHER);
  const std::string skillButton = "Canvas/SkillButtons/Skill" + std::to_string(archerNow.GetSlotIndex());
  auto& skill = driver->Get<SkillUI>(skillButton);
  ASSERT_TRUE(skill.activedSkill);
  ASSERT_TRUE(driver->StepUntil([&skill] { return skill.CooldownFill() <= 0; }, 5 * kFps));
  driver->Press(skillButton);
  EXPECT_EQ(archerNow.state, Entity::EntityState::USING_SKILL);
  EXPECT_GT(skill.timeCooldownSkill, 0);
  driver->StepSeconds(2.5f);
  EXPECT_GT(archerNow.SkillRef(InfoChange::INCREASE_DAMAGE_RUNTIME), 0) << "the volley's damage bonus runs";

  // 8. The back key: the open panel in FULLSCREEN shrinks, the auto-shoot
  // switch (locked below stage 50) opens the message popup over it; then
  // back closes the popup, then the panel, then sends the app away.
  OpenHeroTab();
  ASSERT_EQ(Esc().Count(), 2);
  driver->Back();
  driver->StepSeconds(0.5f);
  EXPECT_EQ(TabMenuControl::openType(), OpenPanelType::MINI);
  EXPECT_TRUE(PanelOpen(0));
  EXPECT_EQ(Esc().Count(), 1);

  ASSERT_NE(driver->FindComponent<GameDamageInfoUI>(), nullptr);
  GameDamageInfoUI& autoShoot = *driver->FindComponent<GameDamageInfoUI>();
  driver->Press(autoShoot.Owner().Path());
  driver->StepSeconds(0.6f);
  OopsPopup* shown = driver->FindComponent<OopsPopup>();
  ASSERT_NE(shown, nullptr) << "the locked switch explains itself";
  OopsPopup& oops = *shown;
  EXPECT_EQ(oops.txtOosp->text, "You need to reach Stage 50 to unlock this function!");
  EXPECT_EQ(oops.tmeshButton->text, "OK");
  EXPECT_TRUE(oops.button->ActiveSelf());
  EXPECT_FALSE(autoShoot.toggleAutoShoot->IsOn());
  EXPECT_EQ(Esc().Count(), 2);

  const int away = BackgroundRequests();
  driver->Back();
  driver->StepSeconds(0.6f);
  EXPECT_FALSE(oops.Owner().ActiveSelf()) << "first back: the popup";
  EXPECT_TRUE(PanelOpen(0));
  EXPECT_EQ(Esc().Count(), 1);
  driver->Back();
  driver->StepSeconds(0.5f);
  EXPECT_EQ(Tabs().tabDetailCurrent, TabType::NULL_) << "second back: the panel";
  EXPECT_EQ(Esc().Count(), 0);
  EXPECT_EQ(BackgroundRequests(), away);
  driver->Back();
  EXPECT_EQ(BackgroundRequests(), away + 1) << "third back: nothing left, the app goes to the background";
}

}  // namespace
}  // namespace flow_test
