#pragma once
// What an enemy asks of the rest of the battle, behind one narrow seam: the
// heroes it shoots at, the price of a hero's or the dragon's hit, the
// stage's bonuses, the gold it drops, the top bar, the stage loop and the
// achievements. A bound hook wins; an unbound one asks the game's own
// manager when it exists, and otherwise answers neutrally (no hero, no
// bonus, nothing dropped), so enemies also run in small test scenes.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/core/balance/big_number.h"
#include "game/core/storage/save_enums.h"

class Enemy;

struct EnemyHit {
  BigNumber damage;
  bool isCrit = false;
  bool isStun = false;
};

struct EnemyLinks {
  // The game acts (heroes, enemies, the tap weapon) only while PLAYING.
  std::function<bool()> isPlaying;
  // Body points of the living heroes, in the roster's alive-list order.
  std::function<std::vector<lb::Vec2>()> heroAliveBodyPoints;
  // The skill tree of the hero kind that fired: the hit's price, or none
  // when that kind has no tree on the field.
  std::function<std::optional<EnemyHit>(HeroName hero, Enemy& enemy)> heroHit;
  // The tap weapon's price of a hit (dragon shots and the summoner's pet).
  std::function<EnemyHit()> weaponHit;
  std::function<BigNumber()> heroHpTotal;
  std::function<float()> heroGoldDropBonus;
  // 0.5 to the power of the running first-aid stacks, 1 without.
  std::function<float()> firstAidEffect;
  // The top bar's stage health bar falls by the amount.
  std::function<void(const BigNumber& amount)> stageBarDamaged;
  // Drops `count` gold pickups at `pos`, the first carrying all of `value`.
  std::function<void(lb::Vec2 pos, const BigNumber& value, int count)> dropGold;
  // The stage loop: the last enemy died; whether the next wave may start.
  std::function<void()> setCanNextStage;
  std::function<bool()> canNextStage;
  // DEFEAT_ENEMIES: whether every tier is done, and the progress report.
  std::function<bool()> defeatEnemiesAllComplete;
  std::function<void(int kills)> reportDefeatEnemies;

  // In the running game session.
  static EnemyLinks& Hooks();

  // Unbound-safe calls.
  static bool IsPlaying();
  static std::vector<lb::Vec2> HeroAliveBodyPoints();
  static int HeroAliveCount();
  static std::optional<EnemyHit> HeroHit(HeroName hero, Enemy& enemy);
  static EnemyHit WeaponHit();
  static BigNumber HeroHpTotal();
  static float HeroGoldDropBonus();
  static float FirstAidEffect();
  static void StageBarDamaged(const BigNumber& amount);
  static void DropGold(lb::Vec2 pos, const BigNumber& value, int count);
  static void SetCanNextStage();
  static bool CanNextStage();
  static void ReportDefeatEnemies(int kills);
};
