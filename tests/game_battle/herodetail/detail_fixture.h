#pragma once
// The composed main scene on a data folder seeded with hired heroes on the
// field, crystals and hero cards, and the hero detail screen opened the way
// the panels open it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/detail/hero_detail_ui.h"
#include "game/heroes/detail/skill_tree_ui.h"
#include "tests/support/game_harness.h"

namespace detail_test {

inline constexpr const char* kScreen = "Canvas/TabMenu/HeroDetail/Content/HeroDetailUI";

struct SeedHero {
  HeroName kind;
  int slot;
  int star = 0;
  int skillPoints = 0;
  int cards = 0;
  int level = 20;
};

// Writes the files a run with these heroes would have left.
inline void SeedFiles(const std::vector<SeedHero>& heroes, int crystals) {
  PersistantHeroData record;
  PersistantHeroCardData cards;
  const int32_t tree[HeroDataStruct::kSkillCount] = {1, 0, 0, 0, 0, 0, 0};
  for (const SeedHero& h : heroes) {
    record.AddHeroToListData(h.kind, h.slot, h.level, h.star, tree, {}, h.skillPoints);
    record.GetHeroStructBuyName(h.kind)->isHeroBattle = true;
    if (h.cards > 0) cards.AddCard(h.kind, h.cards);
  }
  RuntimeStorage::SaveData(DataPersistantType::HERO_DATA, record);
  RuntimeStorage::SaveData(DataPersistantType::HERO_CARD_DATA, cards);
  PrestigeCoinData coins;
  coins.SetupData(BigNumber(crystals), 0);
  RuntimeStorage::SaveData(DataPersistantType::PRESTIGE_DATA, coins);
}

class DetailTest : public game_test::GameTest {
 protected:
  void TearDown() override {
    lb::Time::SetTimeScale(1);
    GameTest::TearDown();
  }

  // Seeds, boots the main scene and waits for every seeded hero on the field.
  void Start(const std::vector<SeedHero>& heroes, int crystals) {
    driver = game_test::StartGame(dir);
    SeedFiles(heroes, crystals);
    driver->Boot(GameScenes::kMain);
    ASSERT_TRUE(driver->StepUntil(
        [&] {
          if (!StaticVariable::isSceneAvailble() || !HeroManager::Instance()) return false;
          for (const SeedHero& h : heroes)
            if (!HeroManager::Instance()->FindHero(h.kind)) return false;
          return true;
        },
        60 * 10));
  }

  Hero& HeroOf(HeroName kind) { return *HeroManager::Instance()->FindHero(kind); }
  HeroDetailUI& Screen() { return driver->Get<HeroDetailUI>(kScreen); }
  SkillTreeUIControl& Tree() { return *Screen().skillTreeUI; }
  CoinSystem& Wallet() { return *CoinSystem::Instance(); }
  GameManager& Game() { return *GameManager::Instance(); }

  void Open(HeroName kind) {
    TabMenuControl::Instance()->ShowHeroDetailTab(HeroOf(kind));
    driver->StepSeconds(0.5f);
  }
  HeroName Shown() {
    Hero* h = HeroDetailUI::heroCurrent().TryGet();
    return h ? h->Kind() : HeroName::NULL_;
  }
  // The saved hero record as a fresh start reads it.
  HeroDataStruct SavedHero(HeroName kind) {
    PersistantHeroData saved = RuntimeStorage::ReadData<PersistantHeroData>(DataPersistantType::HERO_DATA);
    HeroDataStruct* h = saved.GetHeroStructBuyName(kind);
    return h ? *h : HeroDataStruct{};
  }
};

}  // namespace detail_test
