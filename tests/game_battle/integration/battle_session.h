#pragma once
// The whole game, headless: the composed main scene from a new game, the
// Archer hired the way the hire row does it, and the helpers the battle
// tests share (taps at enemies' screen points, stage jumps through the stage
// loop's own routine, frame-by-frame observation of bullets).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/projectiles/bullet_data.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/tap_tap_script.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/formulas.h"
#include "game/core/game_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/coin_system.h"
#include "tests/support/game_harness.h"
#include "tests/support/state_hash.h"

namespace battle_it {

namespace fs = std::filesystem;

inline constexpr int kFramesPerSecond = 60;

// A fresh data folder per test (and per run inside a test).
inline fs::path FreshDir(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = fs::temp_directory_path() /
                 ("lb_battle_it_" + std::to_string(::getpid()) + "_" + info->name() + "_" + tag);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

class Session {
 public:
  explicit Session(const fs::path& dir, uint64_t seed = 7, bool tutorial = false) : dir_(dir) {
    driver = game_test::StartGame(dir, seed, game_test::FirstScene::Main, tutorial);
    driver->Boot(GameScenes::kMain);
    ready = driver->StepUntil([] { return StaticVariable::isSceneAvailble() && LevelManager::Instance() &&
                                          LevelManager::Instance()->stageCurrent >= 1; },
                              10 * kFramesPerSecond);
  }
  ~Session() {
    driver.reset();
    lb::Time::SetTimeScale(1);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  LevelManager& Level() const { return *LevelManager::Instance(); }
  EnemyManager& Enemies() const { return *EnemyManager::Instance(); }
  HeroManager& Heroes() const { return *HeroManager::Instance(); }
  WeaponManager& Weapon() const { return *WeaponManager::Instance(); }
  CoinSystem& Wallet() const { return *CoinSystem::Instance(); }
  GameManager& Game() const { return *GameManager::Instance(); }
  int Stage() const { return Level().stageCurrent; }

  // A hire as the hero row does it: gold checked against the kind's price,
  // the hero added, the price paid. Returns whether it was affordable.
  bool Hire(HeroName kind) {
    const BigNumber price = Heroes().GetHeroCost(kind);
    if (Wallet().gold < price) return false;
    Heroes().AddHeroAction(*Heroes().GetHeroDataByID(kind).heroData, kind == HeroName::VAMPIRE ? 2 : 0);
    Wallet().ChangeMoney(Currency::GOLD, BigNumber(0) - price);
    return true;
  }
  // The first hire of a new game: the Archer's price is the player's first
  // gold.
  Hero* HireArcher() {
    Wallet().ChangeMoney(Currency::GOLD, Heroes().GetHeroCost(HeroName::ARCHER));
    if (!Hire(HeroName::ARCHER)) return nullptr;
    driver->StepUntil([this] { return Heroes().FindHero(HeroName::ARCHER) != nullptr; }, 5 * kFramesPerSecond);
    return Heroes().FindHero(HeroName::ARCHER);
  }

  lb::Vec2 ScreenOf(lb::Vec2 world) const { return Game().mainCam->WorldToScreen(world); }
  lb::Vec2 ScreenOf(const Entity& e) const { return ScreenOf(e.GetBodyPos()); }
  void TapAt(const Entity& e) { driver->Tap(ScreenOf(e)); }

  // The live enemy nearest to the dragon, or null.
  Enemy* NearestEnemy() const {
    Entity* e = Enemies().GetEnemyNear(Weapon().Owner().Position());
    return dynamic_cast<Enemy*>(e);
  }

  // Every live enemy (a copy: the registry reorders on removal).
  std::vector<Enemy*> LiveEnemies() const { return Enemies().GetEnemyArray(); }

  // The dragon's levels bought with gold credited for them.
  void RaiseWeaponTo(int level) {
    const int n = level - Weapon().level;
    if (n <= 0) return;
    BigNumber total = BigNumber::ZERO;
    for (int l = Weapon().level; l < level; ++l) total = total + Formulas::UpgradeWeaponCostPerLevel(l);
    Wallet().ChangeMoney(Currency::GOLD, total);
    ASSERT_TRUE(Weapon().LevelUp(n, total));
  }

  // Plays on to `stage` through the stage loop's own jump: it lands one
  // stage past the level it is given, with a freshly drawn pack.
  bool JumpTo(int stage) {
    Level().StartRoutine(Level().SetNextToStageCustom(stage - 1));
    return driver->StepUntil([this, stage] { return Stage() == stage && Enemies().HaveEnemy(); },
                             5 * kFramesPerSecond);
  }

  // Kills the wave on the field with the managers' own damage and waits for
  // the next one. False when the stage did not change in time.
  bool ClearWave() {
    const int stage = Stage();
    driver->StepUntil([this] { return AllOnScreen(); }, 10 * kFramesPerSecond);
    Enemies().TakeDamageAllEnemyByRatio(1.0f);
    return driver->StepUntil([this, stage] { return Stage() != stage && Enemies().HaveEnemy(); },
                             10 * kFramesPerSecond);
  }

  bool AllOnScreen() const {
    for (Enemy* e : LiveEnemies())
      if (e->Owner().Position().x > 3.0f) return false;
    return true;
  }

  // The shots on the field: heroes', the dragon's and the enemies'.
  std::vector<Bullet*> Bullets() const { return driver->Scenes().FindComponents<Bullet>(); }

  PersistantLevelData SavedLevel() const {
    return RuntimeStorage::ReadData<PersistantLevelData>(DataPersistantType::LEVEL_DATA);
  }

  std::unique_ptr<lb::Driver> driver;
  bool ready = false;

 private:
  fs::path dir_;
};

using game_test::StateHash;

inline uint64_t HashOf(const Session& s) {
  StateHash h;
  h.Add(s.Stage());
  h.Add(s.Wallet().gold);
  for (HeroName kind : HeroManager::RosterOrder())
    if (Hero* hero = s.Heroes().FindHero(kind)) {
      h.Add(kind);
      h.Add(hero->level);
      h.Add(hero->hpCurrent);
    }
  const std::vector<Enemy*> enemies = s.LiveEnemies();
  h.Add(enemies.size());
  for (Enemy* e : enemies) {
    h.Add(e->Owner().Position().x);
    h.Add(e->Owner().Position().y);
    h.Add(e->hpCurrent);
  }
  h.Add(s.Weapon().level);
  h.Add(lb::Random::Game().State());
  return h.Value();
}

// The fixed player: three taps a second on the enemy nearest the dragon,
// and once a second the cheapest affordable level: a hero's next level
// (paid first, then raised, as the hero rows do), the next hire while a
// slot is free, or the dragon's next level.
class Bot {
 public:
  explicit Bot(Session& s) : s_(s) {}

  // One second of play: 60 frames, taps on frames 0, 20 and 40 (unless the
  // bot is idle), the buy at the end.
  void PlaySecond() {
    for (int f = 0; f < kFramesPerSecond;) {
      Enemy* e = taps && f % 20 == 0 ? s_.NearestEnemy() : nullptr;
      if (e) {
        s_.TapAt(*e);  // down in this frame, up in the next
        f += 2;
      } else {
        s_.driver->Step();
        f += 1;
      }
      AfterFrame();
    }
    BuyCheapest();
  }

  std::function<void()> AfterFrame = [] {};
  // Off: a player who leaves the team to fight alone and only buys.
  bool taps = true;
  int purchases = 0;
  int hires = 0;

 private:
  void BuyCheapest() {
    HeroManager& heroes = s_.Heroes();
    CoinSystem& wallet = s_.Wallet();
    enum class Kind { NONE, HERO_LEVEL, HIRE, WEAPON } what = Kind::NONE;
    BigNumber best;
    Hero* bestHero = nullptr;
    HeroName bestHire = HeroName::NULL_;
    auto consider = [&](Kind k, const BigNumber& cost) {
      if (wallet.gold < cost) return false;
      if (what != Kind::NONE && !(cost < best)) return false;
      what = k;
      best = cost;
      return true;
    };
    for (Hero* hero : heroes.HeroesOnField())
      if (consider(Kind::HERO_LEVEL, Formulas::FormulaCostPerLevelUpHero(hero->level))) bestHero = hero;
    if (heroes.HeroesOnField().size() < 5 && !Arriving())
      if (HeroName next = NextHire(); next != HeroName::NULL_)
        if (consider(Kind::HIRE, heroes.GetHeroCost(next))) bestHire = next;
    if (WeaponManager* w = WeaponManager::Instance().TryGet(); w && !w->IsEvolving())
      consider(Kind::WEAPON, Formulas::UpgradeWeaponCostPerLevel(w->level));

    switch (what) {
      case Kind::NONE: return;
      case Kind::HERO_LEVEL: {
        const BigNumber before = wallet.gold;
        wallet.DecreaseGold(best, SOURCE_GOLD_SPEND::FROM_HERO_LEVEL_UP);
        if (wallet.gold == before) return;
        bestHero->UpLevel(1);
        break;
      }
      case Kind::HIRE:
        if (!s_.Hire(bestHire)) return;
        ++hires;
        break;
      case Kind::WEAPON:
        if (!s_.Weapon().LevelUp(1, best)) return;
        break;
    }
    ++purchases;
  }

  bool Arriving() const {
    for (HeroName k : HeroManager::RosterOrder())
      if (s_.Heroes().IsArriving(k)) return true;
    return false;
  }

  // The next kind in roster order that is not bought, needs no gate (the
  // daily login, the starter pack or a far stage) and has its projectile
  // in the pools (a kind whose shots do not exist yet cannot fight).
  HeroName NextHire() const {
    PoolManager* pools = PoolManager::Instance().TryGet();
    for (HeroName k : HeroManager::RosterOrder()) {
      if (k == HeroName::ZEUS || k == HeroName::VAMPIRE || k == HeroName::MONK || k == HeroName::THOR) continue;
      if (s_.Heroes().GetHeroBuyedByName(k)) continue;
      const auto& data = s_.Heroes().GetHeroDataByID(k).heroData;
      if (!pools || !data || !pools->GetTemplateByName(data->GetAttackBaseWeapon())) continue;
      return k;
    }
    return HeroName::NULL_;
  }

  Session& s_;
};

inline // Where a shot must be now, from its own start, target and curve.
lb::Vec2 OnCurve(const Bullet& b) {
  const float elapsed = lb::Time::TimeSinceStart() - b._timeStart;
  switch (b._bulletData->GetBallisticType()) {
    case BallisticType::LINE: return Curves::Line(b._fromPos, b._targetPos, elapsed * b._speed / b._distance);
    case BallisticType::BEZIER_2:
      return Curves::Quadratic(b._fromPos, b._targetPos, b.posMid1, elapsed * b._speed / b._distance);
    default: return Curves::Cubic(b._fromPos, b._targetPos, b.posMid1, b.posMid2, elapsed * b._speed);
  }
}

}  // namespace battle_it
