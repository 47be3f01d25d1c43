#pragma once
// The main scene with its artifact screens, on a data folder seeded as a
// run: the level record at a stage, crystals in the wallet, heroes hired.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/balance/default_value.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/game_manager.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/artifacts/artifact_builder.h"
#include "tests/support/game_harness.h"

namespace artifact_test {

struct SeedHero {
  HeroName name;
  int slot;
  int level;
  int star;
};
inline constexpr SeedHero kSeedHeroes[] = {{HeroName::ARCHER, 0, 40, 1}, {HeroName::MAGE, 1, 25, 2}};

class ArtifactTest : public game_test::GameTest {
 protected:
  // Writes the run's files before the game starts: the stage, the crystals,
  // the heroes on the field and the owned artifacts.
  struct Seed {
    int stage = 5;
    int crystals = 0;
    std::vector<ArtifactDataEntity> artifacts;
  };

  void Start(const Seed& seed) {
    driver.reset();
    driver = game_test::StartGame(dir);
    PersistantLevelData level;
    level.SetupData(seed.stage, BigNumber(1000), 100.0f);
    RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, level);
    PrestigeCoinData coins;
    coins.SetupData(BigNumber(seed.crystals), 0);
    RuntimeStorage::SaveData(DataPersistantType::PRESTIGE_DATA, coins);
    PersistantHeroData heroes;
    const int32_t tree[HeroDataStruct::kSkillCount] = {};
    for (const SeedHero& h : kSeedHeroes) heroes.AddHeroToListData(h.name, h.slot, h.level, h.star, tree, {}, 0);
    for (HeroDataStruct& h : heroes.listHeroData) h.isHeroBattle = true;
    RuntimeStorage::SaveData(DataPersistantType::HERO_DATA, heroes);
    PersistantArtifactData owned;
    for (const ArtifactDataEntity& a : seed.artifacts) owned.AddArtifact(a);
    RuntimeStorage::SaveData(DataPersistantType::ARTIFACT_DATA, owned);
    // The menu bar's artifact button is open (its own unlock is not tested here).
    StaticVariable::SavePlayerPref(MenuUIControl::ARTIFACT, 1);
    driver->Boot(GameScenes::kMain);
    ASSERT_TRUE(driver->StepUntil([] { return StaticVariable::isSceneAvailble(); }, 60 * 10));
    driver->Step(30);
  }
  template <class T>
  T* Find() {
    lb::Scene* scene = driver->Scenes().Active();
    return scene ? scene->FindComponent<T>(true) : nullptr;
  }

  static CoinSystem& Wallet() { return *CoinSystem::Instance(); }
  static ArtifactManager& Manager() { return *ArtifactManager::Instance(); }
  ArtifactUITabControl& Tab() {
    auto* tab = Find<ArtifactUITabControl>();
    if (!tab) throw std::runtime_error("no artifact tab");
    return *tab;
  }
  static PersistantArtifactData& Saved() { return RuntimeStorage::persistantArtifactData(); }
  void SetCrystals(int crystals) {
    Wallet().ChangeCrystal(BigNumber(crystals) - Wallet().crystal);
    driver->Step(1);
  }
  // Opens the artifact panel from the menu bar, the way a player does.
  void OpenTab() {
    driver->Press("Canvas/MenuBar/ButtonArtifact");
    driver->Step(30);
    ASSERT_TRUE(Tab().Owner().ActiveInHierarchy());
  }
  // Presses a button through its click listeners.
  static void Click(lb::SceneObject& o) {
    auto* b = o.GetComponent<lb::Button>();
    if (!b) throw std::runtime_error("'" + o.Name() + "' is no button");
    b->onClick.Invoke();
  }
  static void PressUpgrade(ArtifactContainerControl& card) { Click(card.btnUpgrade->Owner()); }
  // The cinematic's canvas once the effect camera's scene has been loaded.
  ArtifactEffectCanvasControl* Cinematic() { return Find<ArtifactEffectCanvasControl>(); }
  // Waits for the cinematic's done button.
  void WaitForDone() {
    ASSERT_TRUE(driver->StepUntil([this] {
      ArtifactEffectCanvasControl* c = Cinematic();
      return c && c->_doneBtn && c->_doneBtn->Owner().ActiveInHierarchy();
    }, 60 * 15)) << "the cinematic reaches its done button";
  }
  // Plays the cinematic to its end and presses done: back to play at
  // normal speed.
  void FinishCinematic() {
    WaitForDone();
    Click(Cinematic()->_doneBtn->Owner());
    driver->Step(2);
    EXPECT_EQ(GameManager::Instance()->state, GameState::PLAYING);
    EXPECT_EQ(lb::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Cinematic()->Owner().ActiveInHierarchy());
  }
  // The cinematic's line texts on screen.
  int ShownLines() {
    int n = 0;
    for (auto& t : Cinematic()->_upgradeArtifactTexts) n += t->Owner().ActiveInHierarchy() ? 1 : 0;
    return n;
  }
  // The crystal amounts of the cash-flow events of a source, in order.
  std::vector<int64_t> CrystalSpends(const std::string& source) {
    std::vector<int64_t> values;
    for (const lb::AnalyticsEvent& e : driver->GetEngine().Service<lb::Analytics>().EventsNamed("e_inGameCashflow"))
      if (std::get<std::string>(e.params.at(0).value) == source && std::get<std::string>(e.params.at(1).value) ==
          "crystal" && std::get<std::string>(e.params.at(3).value) == "Spend")
        values.push_back(std::get<int64_t>(e.params.at(2).value));
    return values;
  }
  static ArtifactDataEntity Line(ArtifactType type, float value, int level) {
    return ArtifactDataEntity({{type, value}}, level);
  }
};

}  // namespace artifact_test
