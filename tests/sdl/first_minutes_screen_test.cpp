// The first minutes in the real window, played with the mouse from an empty
// data folder: the intro (when the game has it), taps on the field for the
// Archer's gold, the Archer hired from its row and levelled, the dragon
// levelled from its panel, then, past stage 12, the select-hero popup, the
// hero information card and the settings popup. Every screen is saved as a
// PNG and read back by region: the top bar band, the menu bar's five
// buttons, a battlefield that is not one colour, and each popup's frame
// over a dimmed backdrop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/render/camera.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_points.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/ui/settings/setting_popup.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/ui/ui_sprites.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/hero_list_ui.h"
#include "game/heroes/hero_ui_elem.h"
#include "game/heroes/hero_ui_tab_control.h"
#include "game/heroes/select_hero_popup.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"
#include "tests/support/game_harness.h"

namespace lb {
namespace {
namespace fs = std::filesystem;



// Mean brightness (0-765) of a rectangle.
double Brightness(const Shot& shot, Rect r) {
  double sum = 0;
  int n = 0;
  for (float y = r.y; y < r.y + r.h; y += 4)
    for (float x = r.x; x < r.x + r.w; x += 4, ++n) {
      SDL_Color c = shot.At(x, y);
      sum += c.r + c.g + c.b;
    }
  return n ? sum / n : 0;
}

bool Inside(const Rect& outer, const Rect& inner, float slack = 2) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + ")";
}

Color Dimmed(Color c, float light) { return Color(c.r * light, c.g * light, c.b * light, 1); }

// The top bar: y 0-170 mostly the panel colour, the gold digits on it.
// Behind a full-screen panel's backdrop it keeps its look, `light` times
// as bright.
void ExpectTopBar(const Shot& shot, const std::string& what, float light = 1) {
  int band = 0, total = 0;
  for (float y = 4; y < 170; y += 6)
    for (float x = 4; x < 1080; x += 12) {
      ++total;
      band += Shot::Distance(shot.At(x, y), Dimmed(Palette::PanelBackground, light)) < 70 * light;
    }
  EXPECT_GT(band, total * 6 / 10) << what << ": most of y 0-170 is the top bar's colour (" << band << "/" << total
                                  << ")";
  TopUIControl& bar = TopUIControl::Instance().Get();
  Rect digits = ScreenRectOf(bar.textCoin->Owner());
  EXPECT_LT(digits.y + digits.h, 171) << what << ": the gold counter sits in the top bar " << Describe(digits);
  EXPECT_GT(CountNear(shot, digits, Dimmed(Palette::Gold, light), 60 * light), 15)
      << what << ": gold digits at " << Describe(digits);
}

// The menu bar (y 1740-1920): five buttons side by side, each a framed tile
// with an icon or a padlock on it and the bar's dark strip between them.
void ExpectMenuBar(const Shot& shot, const std::string& what) {
  const float w = TabsBuilder::kButtonWidth;
  for (int i = 0; i < kMenuButtonCount; ++i) {
    Rect face{w * i + 20, 1770, w - 40, 130};
    int content = 0;
    for (float y = face.y; y < face.y + face.h; y += 2)
      for (float x = face.x; x < face.x + face.w; x += 2)
        content += Shot::Distance(shot.At(x, y), Palette::PanelBackground) > 90;
    EXPECT_GT(content, Samples(face) / 20) << what << ": button " << i << " has its icon or padlock";
    Rect frame{w * i + 8, 1760, w - 16, 150};
    int framed = CountNear(shot, frame, Palette::RowBackground, 40) + CountNear(shot, frame, Palette::RowSelected, 40) +
                 CountNear(shot, frame, Color::Rgb(0x232A3B), 20) + CountNear(shot, frame, Palette::PanelBorder, 30);
    EXPECT_GT(framed, Samples(frame) / 4) << what << ": button " << i << " is a framed tile";
  }
  for (int i = 1; i < kMenuButtonCount; ++i) {
    Rect gap{w * i - 2, 1790, 4, 100};
    int dark = CountNear(shot, gap, Palette::PanelBackground, 40) + CountNear(shot, gap, Color::Rgb(0x141D33), 40);
    EXPECT_GT(dark, Samples(gap) / 2) << what << ": the bar shows between buttons " << i - 1 << " and " << i;
  }
}

void ExpectBattlefield(const Shot& shot, const std::string& what, float bottom = 1180) {
  EXPECT_GT(ColourCount(shot, Rect{0, 170, 1080, bottom - 170}), 12) << what << ": the battlefield is drawn";
}

// Tap rounds of a short play before the wallet is topped up.
constexpr int kShortPlayTapRounds = 100;

// A full-screen panel's backdrop (black at 0.55) over the top bar.
constexpr float kBehindBackdrop = 0.45f;

class FirstMinutesScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = PrepareGameFolder("lb_first_minutes", "first-minutes-test");
    Start();
  }
  void TearDown() override {
    app.reset();
    DataFolder::Reset();
    std::error_code ec;
    fs::remove_all(dir / "data", ec);
  }

  // A new process on the data folder: the window and the boot scene.
  void Start() {
    DataFolder::SetPath(dir / "data");  // the save files too, whatever ran before
    app = OpenGameWindow({}, [this] { GamePrefs::UseFolder(dir / "data"); });
  }
  // The player closes the window; the game starts again on the same folder.
  void Restart() {
    GamePrefs::AppStop();
    app.reset();
    Start();
  }
  void WaitForMain() {
    ASSERT_TRUE(StepUntil([] { return StaticVariable::isSceneAvailble() && HeroManager::Instance(); }, 1800))
        << "the main scene and its first wave came up";
    ASSERT_EQ(ActiveIndex(), GameScenes::kMain);
    Step(150);  // the loader leaves and the canvases come on
  }

  int ActiveIndex() const {
    Scene* s = app->GetEngine().Scenes().Active();
    return s ? s->BuildIndex() : -1;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(app->Step());
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) { return StepWindowUntil(*app, done, maxFrames); }
  void Click(Vec2 screen) { ASSERT_TRUE(ClickWindow(*app, screen)); }
  std::string Save(const std::string& name) {
    std::string path = (dir / "shots" / (name + ".png")).string();
    app->Screenshot(path);
    return path;
  }

  // ---- The intro ----------------------------------------------------------

  // Active, pressable buttons of the intro scene, in hierarchy order.
  std::vector<Button*> IntroButtons() const {
    std::vector<Button*> out;
    Scene* s = app->GetEngine().Scenes().Active();
    if (!s || s->BuildIndex() != GameScenes::kIntro) return out;
    for (Button* b : s->FindComponents<Button>())
      if (b->Owner().ActiveInHierarchy() && b->IsInteractable()) out.push_back(b);
    return out;
  }

  // The egg screen's prompt once the egg has cracked, when it shows.
  Text* TapToPlay() const {
    Scene* s = app->GetEngine().Scenes().Active();
    if (!s || s->BuildIndex() != GameScenes::kIntro) return nullptr;
    for (Text* t : s->FindComponents<Text>())
      if (t->text == "tap to play" && t->Owner().ActiveInHierarchy()) return t;
    return nullptr;
  }

  // The start prompt, then the egg screen: whatever the intro offers to
  // press is pressed, as a player would, until the main scene loads.
  void PlayIntro() {
    ASSERT_TRUE(StepUntil([this] { return ActiveIndex() == GameScenes::kIntro && StaticVariable::isAgeDone(); }, 1800))
        << "the intro loads on a first start";
    EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::age_ShowAgeScene), 0) << "the intro is running";
    Step(60);  // the loading screen has gone
    ASSERT_TRUE(StepUntil([this] { return !IntroButtons().empty(); }, 600)) << "the start prompt is pressable";
    std::string introPath = Save("intro");
    Shot intro(introPath);
    ASSERT_TRUE(intro.s) << introPath;
    EXPECT_GT(ColourCount(intro, Rect{0, 0, 1080, 1920}), 16) << "the intro's battle is drawn, not one colour";

    std::string eggPath;
    Rect prompt;
    for (int round = 0; round < 600 && ActiveIndex() == GameScenes::kIntro; ++round) {
      if (eggPath.empty())
        if (Text* t = TapToPlay()) {
          Step(30);  // the prompt has faded in
          prompt = ScreenRectOf(t->Owner());
          eggPath = Save("intro_egg");
        }
      std::vector<Button*> buttons = IntroButtons();
      if (buttons.empty()) {
        Step(10);
        continue;
      }
      Click(ScreenCenter(RectOf(buttons.back()->Owner())));
      Step(20);
    }
    ASSERT_FALSE(eggPath.empty()) << "the cracked egg asks for the last tap";
    Shot egg(eggPath);
    ASSERT_TRUE(egg.s);
    EXPECT_GT(RegionDifference(intro, egg, Rect{0, 400, 1080, 1100}), 500) << "the egg screen replaced the fight";
    EXPECT_GT(ColourCount(egg, Rect{0, 0, 1080, 1920}), 8) << "the egg screen is drawn";
    int light = 0;
    for (float y = prompt.y; y < prompt.y + prompt.h; y += 2)
      for (float x = prompt.x; x < prompt.x + prompt.w; x += 2) {
        SDL_Color c = egg.At(x, y);
        light += c.r + c.g + c.b > 450;
      }
    EXPECT_GT(light, 100) << "\"tap to play\" is drawn light on the dark at " << Describe(prompt);
    ASSERT_TRUE(StepUntil([this] { return ActiveIndex() == GameScenes::kMain; }, 1800))
        << "the last press loads the main scene";
    EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::age_ShowAgeScene), 1) << "the intro is done";
  }

  // ---- The battle ---------------------------------------------------------

  std::vector<Enemy*> Enemies() const {
    lb::Ref<EnemyManager> m = EnemyManager::Instance();
    return m ? m->GetEnemyArray() : std::vector<Enemy*>{};
  }
  Vec2 OnScreen(Vec2 world) const { return GameManager::Instance()->mainCam->WorldToScreen(world); }
  BigNumber Gold() const { return CoinSystem::Instance()->gold; }

  // Clicks on the first enemy in sight until the wallet holds `target`.
  // A short play taps for a while, checks that the taps paid, and credits
  // the rest to the wallet as a kill's coins would.
  void TapUntilGold(const BigNumber& target, int maxRounds = 900) {
    const BigNumber start = Gold();
    const int rounds = ShortWindowPlay() ? std::min(maxRounds, kShortPlayTapRounds) : maxRounds;
    for (int round = 0; round < rounds && Gold() < target; ++round) {
      std::vector<Enemy*> es = Enemies();
      if (!es.empty()) {
        Vec2 p = OnScreen(es.front()->Owner().Position() + Vec2{0, 0.4f});
        if (p.y > 180 && p.y < 1300 && p.x > 0 && p.x < 1080) Click(p);
      }
      Step(6);
    }
    if (ShortWindowPlay() && Gold() < target) {
      ASSERT_GT(Gold(), start) << "taps on the field earned gold";
      CoinSystem::Instance()->IncreaseGold(target - Gold() + BigNumber(1.0), true);
      Step(1);
    }
    ASSERT_GE(Gold(), target) << "taps on the field earned " << target.ToString() << " gold (" << Gold().ToString()
                              << ")";
  }

  // ---- The hero tab -------------------------------------------------------

  TabMenuControl& Tabs() const { return TabMenuControl::Instance().Get(); }
  HeroUITabControl& HeroTab() const {
    auto tabs = app->GetEngine().Scenes().FindComponents<HeroUITabControl>(true);
    if (tabs.empty()) throw std::runtime_error("no hero tab");
    return *tabs.front();
  }
  HeroUIElem& Row(HeroName kind) const {
    HeroUIElem* row = HeroTab().heroListUI->RowOf(kind);
    if (!row) throw std::runtime_error("no hero row");
    return *row;
  }
  Rect ListArea() const { return ScreenRectOf(HeroTab().scrollTab->Owner()); }
  void OpenHeroTab() {
    Vec2 button{TabsBuilder::kButtonWidth * 0.5f, 1830};
    Click(button);
    ASSERT_TRUE(StepUntil([this] { return Tabs().GetIndexCurrentTab() == 0 && !Tabs().isOpening; }, 120));
    Step(20);
  }
  // The handle at the panel's top: MINI <-> full screen.
  void TogglePanelSize(OpenPanelType want) {
    SceneObject* handle = Tabs().tabs[0]->Owner().Find("Handle");
    ASSERT_NE(handle, nullptr);
    ClickObject(*app, *handle);
    ASSERT_TRUE(StepUntil([want] { return TabMenuControl::openType() == want; }, 60));
    ASSERT_TRUE(StepUntil([this] { return !Tabs().isOpening; }, 120));
    Step(20);
  }
  // A row's button must lie whole inside the list's visible area to be
  // pressed the way a player would.
  void ClickInList(SceneObject& o, const std::string& what) {
    Rect r = ScreenRectOf(o);
    ASSERT_TRUE(Inside(ListArea(), r)) << what << " " << Describe(r) << " inside the list " << Describe(ListArea());
    ClickObject(*app, o);
  }

  // ---- Popups -------------------------------------------------------------

  // The popup's panel is drawn in the panel colours, and what lies outside
  // it is darker than the same place without the popup.
  void ExpectPopupOverBackdrop(const Shot& shot, const Shot& before, SceneObject& popupRoot, const std::string& what) {
    SceneObject* panel = popupRoot.Find("ComonPopup");
    ASSERT_NE(panel, nullptr) << what;
    Rect frame = ScreenRectOf(*panel);
    EXPECT_NEAR(frame.x + frame.w / 2, 540, 4) << what << ": centred " << Describe(frame);
    EXPECT_NEAR(frame.y + frame.h / 2, 960, 4) << what << ": centred " << Describe(frame);
    EXPECT_LE(frame.w, 962) << what;
    Rect inner{frame.x + 40, frame.y + 40, frame.w - 80, frame.h - 80};
    int panelPixels = CountNear(shot, inner, Palette::PanelBackground, 30) + CountNear(shot, inner, Palette::RowBackground, 30) +
                      CountNear(shot, inner, Palette::RowSelected, 30);
    EXPECT_GT(panelPixels, Samples(inner) / 4) << what << ": the frame's panel " << Describe(frame);
    // The border: the panel's edge colour along the frame's left side.
    Rect edge{frame.x + 2, frame.y + frame.h * 0.3f, 10, frame.h * 0.4f};
    EXPECT_GT(CountNear(shot, edge, Palette::PanelBorder, 40), Samples(edge) / 4) << what << ": the frame's border";
    std::vector<Rect> outside = {Rect{0, 0, 1080, frame.y - 8}, Rect{0, frame.y + frame.h + 8, 1080, 1912 - frame.y - frame.h}};
    if (frame.x > 24) outside.push_back(Rect{0, frame.y, frame.x - 8, frame.h});
    for (const Rect& r : outside) {
      if (r.w < 8 || r.h < 8) continue;
      double now = Brightness(shot, r), then = Brightness(before, r);
      EXPECT_LT(now, then * 0.6) << what << ": the backdrop dims " << Describe(r) << " (" << now << " vs " << then
                                 << " without the popup)";
    }
  }
  template <typename T>
  T& PopupOf() const {
    auto all = app->GetEngine().Scenes().FindComponents<T>(true);
    if (all.empty()) throw std::runtime_error("no such popup");
    return *all.front();
  }
  void WaitOpen(PopupUIComponent& p, const std::string& what) {
    ASSERT_TRUE(StepUntil([&p] { return p.IsOpen(); }, 60)) << what << " opens";
    Step(45);  // its scale and fade have run
  }
  void CloseWith(PopupUIComponent& p, SceneObject& button, const std::string& what) {
    ClickObject(*app, button);
    ASSERT_TRUE(StepUntil([&p] { return !p.Owner().ActiveInHierarchy(); }, 90)) << what << " closes";
    Step(10);
  }

  fs::path dir;
  std::unique_ptr<SdlWindowApp> app;
};

TEST_F(FirstMinutesScreenTest, FromTheIntroToTheSettings) {
  // 1. A first start plays the intro when the game has it.
  if (app->GetEngine().Scenes().IsRegistered(GameScenes::kIntro)) {
    PlayIntro();
    if (HasFatalFailure()) return;
  }
  WaitForMain();
  if (HasFatalFailure()) return;
  HeroManager& heroes = HeroManager::Instance().Get();
  ASSERT_EQ(heroes.GetHeroBattleByID(HeroName::ARCHER), nullptr) << "a new game starts without heroes";

  // 2. Taps on the field pay for the Archer.
  const BigNumber archerPrice = heroes.GetHeroCost(HeroName::ARCHER);
  TapUntilGold(archerPrice);
  if (HasFatalFailure()) return;
  std::string battlePath = Save("battle");
  Shot battle(battlePath);
  ASSERT_TRUE(battle.s) << battlePath;
  ExpectTopBar(battle, "battle");
  ExpectMenuBar(battle, "battle");
  ExpectBattlefield(battle, "battle");

  // 3. The hero tab in MINI over the battle, then full screen: the Archer's
  // row offers the hire.
  OpenHeroTab();
  if (HasFatalFailure()) return;
  std::string tabPath = Save("hero_tab");
  Shot tab(tabPath);
  ASSERT_TRUE(tab.s);
  ExpectTopBar(tab, "hero tab");
  ExpectMenuBar(tab, "hero tab");
  ExpectBattlefield(tab, "hero tab", 1300);
  SceneObject* weaponObj = HeroTab().weaponUpgradeBtn->Owner().Parent();
  ASSERT_NE(weaponObj, nullptr);
  Rect weaponPanel = ScreenRectOf(*weaponObj);
  EXPECT_TRUE(Inside(ListArea(), weaponPanel)) << "the dragon's panel shows whole in MINI " << Describe(weaponPanel);
  EXPECT_GT(CountNear(tab, weaponPanel, Palette::RowBackground, 30), Samples(weaponPanel) / 3)
      << "the dragon's panel in the rows' colour";

  TogglePanelSize(OpenPanelType::FULLSCREEN);
  if (HasFatalFailure()) return;
  HeroUIElem& archerRow = Row(HeroName::ARCHER);
  ASSERT_TRUE(archerRow.btnHire->ActiveInHierarchy()) << "the Archer's row offers the hire";
  Rect rowRect = ScreenRectOf(archerRow.Owner());
  EXPECT_TRUE(Inside(ListArea(), rowRect)) << "the Archer's row shows whole " << Describe(rowRect);
  SceneObject* modeBar = HeroTab().Owner().Find("Scroll/Content/ModeBar");
  ASSERT_NE(modeBar, nullptr);
  Rect modes = ScreenRectOf(*modeBar);
  EXPECT_LT(rowRect.y - (modes.y + modes.h), 40) << "no empty gap above the rows while the add-hero area is hidden";
  std::string rowsPath = Save("hero_rows");
  Shot rows(rowsPath);
  ASSERT_TRUE(rows.s);
  ExpectTopBar(rows, "hero rows", kBehindBackdrop);
  ExpectMenuBar(rows, "hero rows");
  EXPECT_GT(CountNear(rows, ScreenRectOf(archerRow.btnHire.Get()), Palette::Primary, 50), 100)
      << "the affordable hire button is the buying green";
  ClickInList(archerRow.btnHire.Get(), "the Archer's hire button");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return heroes.GetHeroBattleByID(HeroName::ARCHER) != nullptr; }, 300))
      << "the Archer is hired";
  EXPECT_LT(Gold(), archerPrice) << "the hire was paid";

  // 4. Back to MINI and the field, for the Archer's and the dragon's levels.
  TogglePanelSize(OpenPanelType::MINI);
  if (HasFatalFailure()) return;
  WeaponManager& dragon = WeaponManager::Instance().Get();
  const int dragonLevel = dragon.level;
  Step(5);
  const BigNumber levelPrice = Row(HeroName::ARCHER).upgradeData.total;
  const BigNumber dragonPrice = HeroTab().upgradeWeaponData.total;
  TapUntilGold(levelPrice + dragonPrice, 1800);
  if (HasFatalFailure()) return;
  TogglePanelSize(OpenPanelType::FULLSCREEN);
  if (HasFatalFailure()) return;
  Hero* archer = heroes.GetHeroBattleByID(HeroName::ARCHER);
  ASSERT_NE(archer, nullptr);
  const int archerLevel = archer->GetLevel();
  HeroUIElem& row = Row(HeroName::ARCHER);
  ASSERT_TRUE(StepUntil([&] { return row.btnUpgrade->ActiveInHierarchy(); }, 30)) << "the row offers the level";
  ClickInList(row.btnUpgrade.Get(), "the Archer's upgrade button");
  if (HasFatalFailure()) return;
  Step(5);
  EXPECT_EQ(archer->GetLevel(), archerLevel + 1) << "the Archer levelled from its row";
  SceneObject& weaponButton = HeroTab().weaponUpgradeBtn->Owner();
  ClickInList(weaponButton, "the dragon's upgrade button");
  if (HasFatalFailure()) return;
  Step(30);
  EXPECT_EQ(dragon.level, dragonLevel + 1) << "the dragon levelled from its panel";
  std::string levelledPath = Save("hero_levelled");
  Shot levelled(levelledPath);
  ASSERT_TRUE(levelled.s);
  ExpectTopBar(levelled, "levelled", kBehindBackdrop);
  ExpectMenuBar(levelled, "levelled");

  // 5. Past stage 12 the add-hero area comes (at once, or after a restart).
  LevelManager& level = LevelManager::Instance().Get();
  level.StartRoutine(level.SetNextToStageCustom(12));
  ASSERT_TRUE(StepUntil([&] { return level.GetStage() == 13; }, 900)) << "stage 13";
  Step(120);  // the wave is up and the progress saved
  auto areaShown = [this] {
    lb::CanvasGroup* g = HeroTab().buyHeroGroup.TryGet();
    return g && g->alpha > 0.99f && HeroTab().buyHeroContainer->ActiveInHierarchy();
  };
  if (!StepUntil(areaShown, 30)) {
    Restart();
    WaitForMain();
    if (HasFatalFailure()) return;
    EXPECT_GT(LevelManager::Instance()->GetStage(), 12) << "the restart keeps the stage";
    ASSERT_NE(HeroManager::Instance()->GetHeroBattleByID(HeroName::ARCHER), nullptr) << "and the Archer";
    if (Tabs().GetIndexCurrentTab() != 0) OpenHeroTab();
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(StepUntil(areaShown, 60)) << "the add-hero area shows past stage 12";
  if (TabMenuControl::openType() != OpenPanelType::FULLSCREEN) TogglePanelSize(OpenPanelType::FULLSCREEN);
  if (HasFatalFailure()) return;
  SceneObject* addHero = HeroTab().buyHeroContainer->Find("ButtonAddHero");
  ASSERT_NE(addHero, nullptr);
  Rect title = ScreenRectOf(*HeroTab().buyHeroContainer->Find("Title"));
  Rect plus = ScreenRectOf(*HeroTab().buyHeroContainer->Find("Plus"));
  EXPECT_GE(title.x, plus.x + plus.w) << "the add-hero title " << Describe(title) << " clears its badge " << Describe(plus);
  Rect area = ScreenRectOf(*HeroTab().buyHeroContainer->Parent());
  Rect firstRow = ScreenRectOf(Row(HeroName::ARCHER).Owner());
  EXPECT_GE(firstRow.y, area.y + area.h - 2) << "the rows follow the shown area " << Describe(area);
  EXPECT_NEAR(area.h, 150, 2) << "the area has opened out";
  std::string beforePath = Save("hero_tab_add_hero");
  Shot before(beforePath);
  ASSERT_TRUE(before.s);
  ExpectTopBar(before, "add hero", kBehindBackdrop);
  ExpectMenuBar(before, "add hero");

  // 6. The select-hero popup: the Archer in the first slot frame, the kinds
  // still to hire below.
  ClickInList(*addHero, "the add-hero button");
  if (HasFatalFailure()) return;
  SelectHeroPopup& select = PopupOf<SelectHeroPopup>();
  WaitOpen(select, "the select-hero popup");
  if (HasFatalFailure()) return;
  std::string selectPath = Save("select_hero");
  Shot selectShot(selectPath);
  ASSERT_TRUE(selectShot.s);
  ExpectPopupOverBackdrop(selectShot, before, select.Owner(), "select hero");
  SceneObject* slot0 = select.selectedList[0].TryGet();
  ASSERT_TRUE(slot0 && slot0->ChildCount() > 0) << "the Archer's button in its slot frame";
  SceneObject& archerItem = *slot0->Child(0);
  Rect scrollArea = ScreenRectOf(*select.availableList->Parent());
  int available = 0;
  for (size_t i = 0; i < select.availableList->ChildCount(); ++i) {
    SceneObject* c = select.availableList->Child(i);
    if (c->IsDestroying() || !c->ActiveInHierarchy()) continue;
    Rect r = ScreenRectOf(*c);
    if (r.y + r.h <= scrollArea.y + scrollArea.h + 2) {
      ++available;
      EXPECT_TRUE(Inside(scrollArea, r)) << c->Name() << " " << Describe(r) << " in the list " << Describe(scrollArea);
    }
  }
  EXPECT_GE(available, 4) << "a full first row of kinds to hire";
  // The stage-locked kinds (the Monk's and Thor's gates, as their rows
  // say): the lock's text sits below the portrait's face, inside the card.
  int locks = 0;
  for (size_t i = 0; i < select.availableList->ChildCount(); ++i) {
    auto* item = select.availableList->Child(i)->GetComponent<PrestigeHeroItem>();
    if (!item || !item->gobLockByStage->ActiveInHierarchy()) continue;
    ++locks;
    Rect card = ScreenRectOf(item->Owner()), text = ScreenRectOf(item->tmpLevelUnlock->Owner());
    Rect face = ScreenRectOf(item->icon->Owner());
    EXPECT_TRUE(Inside(card, text)) << item->tmpLevelUnlock->text << " " << Describe(text) << " in " << Describe(card);
    EXPECT_GT(text.y, face.y + face.h / 2) << "below the face of " << item->tmpLevelUnlock->text;
    EXPECT_GT(CountNear(selectShot, text, Palette::DisabledText, 40), 20) << item->tmpLevelUnlock->text << " is drawn";
  }
  EXPECT_EQ(locks, 2) << "the Monk and Thor wait for their stages; every other kind is open";

  // 7. The hero information card of the Archer.
  ClickObject(*app, archerItem);
  HeroInfoPopup& card = PopupOf<HeroInfoPopup>();
  WaitOpen(card, "the hero information popup");
  if (HasFatalFailure()) return;
  std::string cardPath = Save("hero_info");
  Shot cardShot(cardPath);
  ASSERT_TRUE(cardShot.s);
  ExpectPopupOverBackdrop(cardShot, before, card.Owner(), "hero information");
  EXPECT_EQ(card.nameHero->text, "ARCHER");
  EXPECT_GT(CountNear(cardShot, ScreenRectOf(card.nameHero->Owner()), Color::White(), 40), 40) << "the name is drawn";
  EXPECT_GT(CountNear(cardShot, ScreenRectOf(card.hpText->Owner()), Palette::Crystal, 60), 10) << "the HP is drawn";
  ASSERT_TRUE(card.closeBtn->ActiveInHierarchy()) << "the Archer's card is for information";
  CloseWith(card, card.closeBtn.Get(), "the card");
  if (HasFatalFailure()) return;
  SceneObject* selectClose = select.Owner().Find("ComonPopup/ButtonClose");
  ASSERT_NE(selectClose, nullptr);
  CloseWith(select, *selectClose, "the select-hero popup");
  if (HasFatalFailure()) return;

  // 8. The panel closed by its menu button, the settings popup from the
  // top bar.
  Click({TabsBuilder::kButtonWidth * 0.5f, 1830});
  ASSERT_TRUE(StepUntil([this] { return Tabs().GetIndexCurrentTab() == -1 && !Tabs().isOpening; }, 120))
      << "the hero button closes its panel";
  Step(30);
  std::string topPath = Save("before_settings");
  Shot top(topPath);
  ASSERT_TRUE(top.s);
  SceneObject* gear = TopUIControl::Instance()->Owner().Find("ButtonSetting");
  ASSERT_NE(gear, nullptr);
  ClickObject(*app, *gear);
  SettingPopup& settings = PopupOf<SettingPopup>();
  WaitOpen(settings, "the settings popup");
  if (HasFatalFailure()) return;
  std::string settingsPath = Save("settings");
  Shot settingsShot(settingsPath);
  ASSERT_TRUE(settingsShot.s);
  ExpectTopBar(top, "battle again");
  ExpectPopupOverBackdrop(settingsShot, top, settings.Owner(), "settings");
  SceneObject* settingsClose = settings.Owner().Find("ComonPopup/ButtonClose");
  ASSERT_NE(settingsClose, nullptr);
  CloseWith(settings, *settingsClose, "the settings popup");
}

}  // namespace
}  // namespace lb
