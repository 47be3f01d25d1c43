// The battle in the real window, played the way a player would: boot to the
// main scene, hire the Archer, tap the enemies with the mouse, and read the
// saved frames back by region: the top bar with the gold counter, a busy
// battlefield, the health bars over the fighters, the damage numbers after
// hits, the coins on their way to the gold icon, and the boss countdown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sdl_window.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/health_bar.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/hud/coin.h"
#include "game/battle/hud/top_ui_control.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/timer_boss_control.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/game_manager.h"
#include "game/core/ui/ui_sprites.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"
#include "tests/support/game_harness.h"

namespace lb {
namespace {
namespace fs = std::filesystem;

constexpr Color kHeroBar = Color::Rgb(0x3CB371);
constexpr Color kEnemyBar = Color::Rgb(0xE52828);

class BattleScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    // One folder for the process: the save layer keeps the first data folder
    // it was given. Each test starts from an empty save in it.
    testName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    OpenMainScene("lb_battle_screen", "screen-test");
    WaitForFirstWave();
  }

  // Screen points (reference pixels) of world and canvas points.
  Vec2 OnScreen(Vec2 world) const { return GameManager::Instance()->mainCam->WorldToScreen(world); }
  Vec2 OnUi(Vec2 canvasWorld) const { return GameManager::Instance()->uiCam->WorldToScreen(canvasWorld); }

  // A mouse click at a reference point: down in one frame, up in the next.
  void Click(Vec2 screen) { ASSERT_TRUE(ClickWindow(*app, screen)); }

  std::vector<Enemy*> Enemies() const {
    lb::Ref<EnemyManager> m = EnemyManager::Instance();
    return m ? m->GetEnemyArray() : std::vector<Enemy*>{};
  }
  Vec2 BodyOf(const Enemy& e) const { return OnScreen(e.Owner().Position() + Vec2{0, 0.4f}); }

  // Clicks on the first enemy every 8 frames, for `frames` frames.
  void TapEnemies(int frames) {
    for (int i = 0; i < frames; i += 10) {
      std::vector<Enemy*> es = Enemies();
      if (!es.empty()) Click(BodyOf(*es.front()));
      Step(8);
    }
  }

  std::string Save(const std::string& name) { return MainSceneWindowTest::Save(testName + "_" + name); }

  Hero* HireArcher() {
    HeroManager& heroes = HeroManager::Instance().Get();
    heroes.AddHeroAction(*heroes.GetHeroDataByID(HeroName::ARCHER).heroData, 0);
    EXPECT_TRUE(StepUntil([&] { return heroes.GetHeroBattleByID(HeroName::ARCHER) != nullptr; }, 300));
    Step(90);  // walks to its slot
    return heroes.GetHeroBattleByID(HeroName::ARCHER);
  }

  // The top bar is the panel colour with the gold counter on it.
  void ExpectTopBar(const Shot& shot, const std::string& what) {
    int band = 0, total = 0;
    for (float y = 4; y < 170; y += 6)
      for (float x = 4; x < 1080; x += 12) {
        ++total;
        band += Shot::Distance(shot.At(x, y), Palette::PanelBackground) < 70;
      }
    SDL_Color sample = shot.At(40, 150);
    EXPECT_GT(band, total * 6 / 10) << what << ": most of y 0-170 is the top bar's colour (" << band << "/" << total
                                    << "; at 40,150 it is " << int(sample.r) << "," << int(sample.g) << ","
                                    << int(sample.b) << ")";
    TopUIControl& bar = TopUIControl::Instance().Get();
    Vec2 text = OnUi(bar.textCoin->Owner().Position());
    EXPECT_LT(text.y, 170) << what;
    EXPECT_GT(CountNear(shot, Rect{text.x - 110, text.y - 30, 220, 60}, Palette::Gold), 20)
        << what << ": gold digits at the counter " << text.x << "," << text.y;
  }

  std::string testName;
};

TEST_F(BattleScreenTest, TappedFightShowsBarsNumbersAndCoins) {
  Hero* archer = HireArcher();
  ASSERT_NE(archer, nullptr);
  ASSERT_FALSE(Enemies().empty()) << "the first wave stands on the field";

  // A few clicks on the front enemy; the shot comes a few frames after the
  // last hit, while its number still rises.
  TapEnemies(60);
  std::vector<TextDamageScript*> texts;
  ASSERT_TRUE(StepUntil(
      [&] {
        texts = app->GetEngine().Scenes().FindComponents<TextDamageScript>();
        return !texts.empty() && !Enemies().empty();
      },
      120));
  Step(4);
  texts = app->GetEngine().Scenes().FindComponents<TextDamageScript>();
  // The enemy the last taps were aimed at.
  Enemy* tapped = Enemies().empty() ? nullptr : Enemies().front();
  std::string fightPath = Save("fight");
  Shot fight(fightPath);
  ASSERT_TRUE(fight.s) << fightPath;

  ExpectTopBar(fight, "fight");
  EXPECT_GT(ColourCount(fight, Rect{0, 170, 1080, 1010}), 12) << "the battlefield is drawn, not one colour";

  // Bars just above the Archer and an enemy, in their colours.
  ASSERT_TRUE(archer->healthBar);
  Vec2 heroBar = OnScreen(archer->healthBar->Owner().Position());
  EXPECT_GT(CountNear(fight, Around(heroBar, 40, 12), kHeroBar), 8) << "hero bar at " << heroBar.x << "," << heroBar.y;
  EXPECT_LT(heroBar.y, OnScreen(archer->Owner().Position()).y) << "the bar is over the hero";
  std::vector<Enemy*> es = Enemies();
  ASSERT_FALSE(es.empty());
  int enemyBars = 0;
  for (Enemy* e : es) {
    if (!e->healthBarControl || !e->healthBarControl->Owner().ActiveInHierarchy()) continue;
    Vec2 p = OnScreen(e->healthBarControl->Owner().Position());
    enemyBars += CountNear(fight, Around(p, 40, 12), kEnemyBar) > 4;
    EXPECT_LT(p.y, OnScreen(e->Owner().Position()).y) << "the bar is over the enemy";
  }
  EXPECT_GT(enemyBars, 0) << "an enemy's red bar is drawn";

  // The damage numbers: light glyphs with the dark outline where they rise,
  // over the front enemy the taps were aimed at and clear of its bar.
  ASSERT_FALSE(texts.empty());
  int numbersSeen = 0, overTheFront = 0;
  for (TextDamageScript* t : texts) {
    Vec2 p = OnScreen(t->Owner().Position());
    Rect r = Around(p, 50, 24);
    const bool drawn = CountNear(fight, r, Color::White(), 90) + CountNear(fight, r, Palette::Gold, 90) > 4 &&
                       CountNear(fight, r, Palette::TextOutline, 40) > 4;
    numbersSeen += drawn;
    if (drawn && tapped && tapped->healthBarControl) {
      Vec2 bar = OnScreen(tapped->healthBarControl->Owner().Position());
      overTheFront += std::abs(p.x - bar.x) < 120 && p.y < bar.y - 20;
    }
  }
  EXPECT_GT(numbersSeen, 0) << "a damage number is drawn where it rises";
  EXPECT_GT(overTheFront, 0) << "a damage number rises over the tapped enemy, above its health bar";

  // Keep tapping until an enemy falls and its coins head for the gold icon.
  Coin* flying = nullptr;
  auto coinFlying = [&] {
    for (Coin* c : app->GetEngine().Scenes().FindComponents<Coin>())
      if (c->isHolding) flying = c;
    return flying != nullptr;
  };
  for (int round = 0; round < 60 && !coinFlying(); ++round) TapEnemies(20);
  ASSERT_NE(flying, nullptr) << "an enemy fell and dropped coins";
  Vec2 icon = OnUi(TopUIControl::Instance()->coinImg->Owner().Position());
  Vec2 a = OnScreen(flying->Owner().Position());
  Step(6);
  std::string coinsPath = Save("coins");
  Vec2 b = OnScreen(flying->Owner().Position());
  EXPECT_LT((b - icon).Length(), (a - icon).Length()) << "the coin closes on the gold icon";
  EXPECT_LT((OnScreen(Coin::coinUIPos()) - icon).Length(), 80)
      << "coins fly to the gold icon (" << icon.x << "," << icon.y << "), not to "
      << OnScreen(Coin::coinUIPos()).x << "," << OnScreen(Coin::coinUIPos()).y;
  Shot coins(coinsPath);
  ASSERT_TRUE(coins.s);
  if (flying->Owner().ActiveInHierarchy()) {
    EXPECT_GT(CountNear(coins, Around(b, 30, 30), Palette::Gold, 90), 3)
        << "the coin is drawn at " << b.x << "," << b.y;
  }
  ExpectTopBar(coins, "coins");
}

TEST_F(BattleScreenTest, BossStageShowsTheCountdown) {
  ASSERT_NE(HireArcher(), nullptr);
  LevelManager& level = LevelManager::Instance().Get();
  level.StartRoutine(level.SetNextToStageCustom(9));
  ASSERT_TRUE(StepUntil([&] { return level.GetStage() == 10; }, 600));
  Step(120);  // the boss walks in; the countdown has run two seconds
  TopUIControl& bar = TopUIControl::Instance().Get();
  ASSERT_TRUE(bar.timerBoss);
  TimerBossControl& timer = bar.timerBoss.Get();
  ASSERT_TRUE(timer.Owner().ActiveInHierarchy()) << "the countdown is on at a boss stage";
  TapEnemies(30);
  std::string path = Save("boss");
  Shot boss(path);
  ASSERT_TRUE(boss.s);
  ExpectTopBar(boss, "boss");
  Vec2 at = OnUi(timer.Owner().Position());
  EXPECT_LT(at.y, 170) << "the countdown is in the top bar";
  EXPECT_GT(CountNear(boss, Around(at, 180, 13), Palette::Gold), 30)
      << "the countdown's gold fill is drawn at " << at.x << "," << at.y;
  ASSERT_TRUE(bar.bossIcon);
  EXPECT_TRUE(bar.bossIcon->ActiveInHierarchy()) << "the boss icon shows beside the countdown";
  EXPECT_GT(ColourCount(boss, Rect{0, 170, 1080, 1010}), 12);
  // The boss stands on the field with its bar.
  std::vector<Enemy*> es = Enemies();
  ASSERT_FALSE(es.empty()) << "the boss is on the field";
  // Its bar is as much larger than a normal enemy's as the boss is: the red
  // runs well past a normal bar's width (0.6 world units, about 100 px).
  auto theBoss = std::find_if(es.begin(), es.end(), [](Enemy* e) { return e->IsBoss(); });
  ASSERT_NE(theBoss, es.end());
  ASSERT_TRUE((*theBoss)->healthBarControl);
  Vec2 bossBar = OnScreen((*theBoss)->healthBarControl->Owner().Position());
  float left = 1e9f, right = -1e9f;
  for (float x = bossBar.x - 260; x <= bossBar.x + 260; x += 2)
    if (Shot::Distance(boss.At(x, bossBar.y), kEnemyBar) < 60) left = std::min(left, x), right = std::max(right, x);
  EXPECT_GT(right - left, 160) << "the boss's bar at " << bossBar.x << "," << bossBar.y;
  // The whole boss stands inside the window.
  EXPECT_LT(OnScreen((*theBoss)->Owner().Position()).x + 120, 1080) << "the boss stands on screen";
}

}  // namespace
}  // namespace lb
