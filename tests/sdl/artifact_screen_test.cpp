// The artifact tab in the real window: a scripted mouse opens the tab, takes
// the free artifact and watches its cinematic to the done button, levels the
// new card and opens the prestige popup. Each step is checked in its shot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"
#include "engine/ui/ui_points.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/tabs_builder.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/artifacts/artifact_builder.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"

namespace lb {
namespace {

class ArtifactScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_artifact_screen", "artifact-screen-test", [] {
      StaticVariable::SavePlayerPref(MenuUIControl::ARTIFACT, 1);
      // A run past the prestige stage with crystals to spend.
      SaveStage(212);
      PrestigeCoinData coins;
      coins.SetupData(BigNumber(40), 0);
      RuntimeStorage::SaveData(DataPersistantType::PRESTIGE_DATA, coins);
    });
    WaitForFirstWave();
    Step(150);  // the loader leaves and the canvases come on
    CloseStarterOffer();
  }
  ArtifactUITabControl& Tab() { return ArtifactManager::Instance()->artifactUITab.Get(); }
};

TEST_F(ArtifactScreenTest, FreeArtifactItsCinematicALevelAndThePrestigePopup) {
  // The artifact button of the menu bar, then the handle: full screen.
  Click({TabsBuilder::kButtonWidth * 3.5f, 1830});
  Step(40);
  ArtifactUITabControl& tab = Tab();
  {
    // MINI: the header's prestige button and the add button below it.
    Shot mini(Save("artifact_tab_mini"));
    ASSERT_TRUE(mini.s);
    Rect button = Inner(tab.prestigeBtn->Owner(), 16);
    EXPECT_GT(button.y, 1320);
    EXPECT_GT(CountNear(mini, button, Palette::Secondary, 50), Samples(button) / 3);
  }
  Click({540, 1368});
  Step(40);
  ASSERT_TRUE(tab.Owner().ActiveInHierarchy());
  std::string tabPath = Save("artifact_tab");
  Shot tabShot(tabPath);
  ASSERT_TRUE(tabShot.s) << tabPath;
  Rect add = Inner(*tab.addArtifactBtn, 24);
  EXPECT_GT(CountNear(tabShot, add, Palette::Primary, 50), Samples(add) / 3) << "the free add button is green";
  Rect prestige = Inner(tab.prestigeBtn->Owner(), 16);
  EXPECT_GT(CountNear(tabShot, prestige, Palette::Secondary, 50), Samples(prestige) / 3)
      << "stage 212: the prestige button is open";

  // The free artifact: its cinematic, with the new line under the pedestal.
  ClickObject(tab.addArtifactBtn);
  Step(90);
  std::string strikePath = Save("artifact_unlock_strike");
  Shot strike(strikePath);
  ASSERT_TRUE(strike.s);
  Rect stage{240, 300, 600, 700};
  EXPECT_GT(ColourCount(strike, stage), 12) << "the pedestal and the relic are drawn";
  ArtifactEffectCanvasControl* cinematic = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    Scene* s = app->GetEngine().Scenes().Active();
    cinematic = s ? s->FindComponent<ArtifactEffectCanvasControl>(true) : nullptr;
    return cinematic && cinematic->_doneBtn->Owner().ActiveInHierarchy();
  }, 60 * 12));
  Step(40);
  std::string donePath = Save("artifact_unlock_done");
  Shot done(donePath);
  ASSERT_TRUE(done.s);
  Rect doneFace = Inner(cinematic->_doneBtn->Owner(), 20);
  EXPECT_GT(CountNear(done, doneFace, Palette::Primary, 50), Samples(doneFace) / 3) << "the done button";
  Rect line = Inner(cinematic->_newArtifactText->Owner(), 8);
  EXPECT_GT(CountNear(done, line, Color{0, 1, 0, 1}, 120) + CountNear(done, line, Palette::White, 60), 20)
      << "the new line under the pedestal";
  EXPECT_LT(CountNear(done, Rect{60, 1760, 960, 140}, Palette::MenuBarShade, 20), 200) << "the cinematic covers the game";

  ClickObject(cinematic->_doneBtn->Owner());
  Step(150);  // the card comes 2 s after the purchase
  ASSERT_EQ(tab.Cards().size(), 1u);
  ArtifactContainerControl& card = *tab.Cards().front();
  std::string cardPath = Save("artifact_card");
  Shot cardShot(cardPath);
  ASSERT_TRUE(cardShot.s);
  Rect face = Inner(card.btnUpgrade->Owner(), 20);
  EXPECT_GT(CountNear(cardShot, face, Palette::Primary, 50), Samples(face) / 3) << "40 crystals pay level 2";
  Rect icon = Inner(card.icon->Owner(), 20);
  EXPECT_GT(ColourCount(cardShot, icon), 6) << "the relic's picture";

  ClickObject(card.btnUpgrade->Owner());
  Step(10);
  EXPECT_EQ(card.artifactConnect->level, 2);
  EXPECT_EQ(CoinSystem::Instance()->crystal, BigNumber(36));
  std::string levelPath = Save("artifact_card_level2");
  Shot level(levelPath);
  ASSERT_TRUE(level.s);
  EXPECT_GT(RegionDifference(cardShot, level, Inner(card.Owner(), 4)), 20) << "the card shows its new level and price";

  // The prestige popup over the tab.
  ClickObject(tab.prestigeBtn->Owner());
  Step(60);
  PrestigePopup* popup = BackgroundPopup::Instance()->GetPopup<PrestigePopup>(PopupType::PRESTIGE_POPUP);
  ASSERT_TRUE(popup && popup->IsOpen());
  std::string popupPath = Save("prestige_popup");
  Shot popupShot(popupPath);
  ASSERT_TRUE(popupShot.s);
  Rect prestigeFace = Inner(*popup->prestigeBtn, 20);
  Rect videoFace = Inner(*popup->videoBtn, 20);
  EXPECT_GT(CountNear(popupShot, prestigeFace, Palette::Primary, 50), Samples(prestigeFace) / 3);
  EXPECT_GT(CountNear(popupShot, videoFace, Palette::Secondary, 50), Samples(videoFace) / 3);
  EXPECT_FALSE(popup->lockText->ActiveInHierarchy());
  EXPECT_EQ(popup->timeplayed->text.substr(0, 8), "0d 1h 2m");
}

// The tenth level: the old picture cracks into fragments that fly out and
// merge into the next band's picture; the done button sits under both lines.
TEST_F(ArtifactScreenTest, TheTenthLevelBreaksTheRelicIntoItsNextBand) {
  Click({TabsBuilder::kButtonWidth * 3.5f, 1830});
  Step(40);
  ClickObject(Tab().addArtifactBtn);
  ArtifactEffectCanvasControl* cinematic = nullptr;
  auto doneShown = [&] {
    Scene* s = app->GetEngine().Scenes().Active();
    cinematic = s ? s->FindComponent<ArtifactEffectCanvasControl>(true) : nullptr;
    return cinematic && cinematic->_doneBtn->Owner().ActiveInHierarchy();
  };
  ASSERT_TRUE(StepUntil(doneShown, 60 * 12));
  ClickObject(cinematic->_doneBtn->Owner());
  Step(150);
  ArtifactContainerControl& card = *Tab().Cards().front();
  card.artifactConnect->level = 9;
  CoinSystem::Instance()->ChangeCrystal(BigNumber(200));
  card.Setup();
  Click({540, 1368});  // full screen, the card at the top
  Step(40);
  ClickObject(card.btnUpgrade->Owner());
  Step(60 * 2 + 40);
  std::string flyPath = Save("artifact_upgrade_fragments");
  Shot fly(flyPath);
  ASSERT_TRUE(fly.s);
  EXPECT_GT(ColourCount(fly, Rect{200, 250, 680, 700}), 12) << "fragments around the pedestal";
  ASSERT_TRUE(StepUntil(doneShown, 60 * 12));
  Step(40);
  std::string donePath = Save("artifact_upgrade_done");
  Shot done(donePath);
  ASSERT_TRUE(done.s);
  Rect face = Inner(cinematic->_doneBtn->Owner(), 20);
  EXPECT_GT(CountNear(done, face, Palette::Primary, 50), Samples(face) / 3);
  for (int j = 0; j < 2; ++j) {
    Rect line = Inner(cinematic->_upgradeArtifactTexts[static_cast<size_t>(j)]->Owner(), 6);
    EXPECT_GT(CountNear(done, line, Palette::White, 60), 10) << "line " << j;
  }
  EXPECT_EQ(card.artifactConnect->list.size(), 2u);
}

}  // namespace
}  // namespace lb
