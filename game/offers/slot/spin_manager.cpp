/*
 * Works out what a spin pays and sums what has been credited since the scene started. Gold follows
 * a formula on the stage, other symbols the pay table, and OnStart sets the totals back to zero.
 */
#include "game/offers/slot/spin_manager.h"

#include <cmath>

namespace {
int GoldFactor(SpinName gold, int count) {
  // Rows: count 1 (also any count other than 2 or 3), 2, 3.
  int column = count == 2 ? 1 : count == 3 ? 2 : 0;
  static constexpr int kSmall[] = {25, 50, 100};
  static constexpr int kNormal[] = {30, 75, 150};
  static constexpr int kBig[] = {50, 100, 200};
  // Symbols other than gold get factor 0, which makes the whole reward zero.
  switch (gold) {
    case SpinName::SMALL_GOLD: return kSmall[column];
    case SpinName::NORMAL_GOLD: return kNormal[column];
    case SpinName::BIG_GOLD: return kBig[column];
    default: return 0;
  }
}
}  // namespace

BigNumber SpinManager::GoldReward(SpinName gold, int count, int stage) {
  // At stage 0 the base is 7, so three SMALL_GOLD pay 7 x 100 = 700. The float overflows at
  // roughly stage 1018.
  float f = 7.0f * std::pow(1.089f, static_cast<float>(stage));
  BigNumber base = std::isfinite(f) ? BigNumber::ParseFromFloat(f) : BigNumber(7) * BigNumber(1.089).pow(stage);
  return base * BigNumber(GoldFactor(gold, count));
}

const SpinDataStatic& SpinManager::Data() const {
  // Static, so the returned reference stays valid; its empty lists make each lookup answer with
  // the default row.
  static const SpinDataStatic kEmpty;
  return spinDataStatic ? *spinDataStatic : kEmpty;
}

BigNumber SpinManager::Reward(SpinName spinItem, int count) const {
  if (IsGoldSymbol(spinItem)) return GoldReward(spinItem, count, links.Stage());
  return Data().GetSpinStaticItem(spinItem, count).reward;
}

void SpinManager::AddReward(Currency cu, BigNumber v) {
  switch (cu) {
    case Currency::GOLD: itemRewardedGold.v = itemRewardedGold.v + v; break;
    case Currency::ENERGY: itemRewardedEnergy.v = itemRewardedEnergy.v + v; break;
    case Currency::GEM: itemRewardedGem.v = itemRewardedGem.v + v; break;
    case Currency::CRYSTAL: itemRewardedCrystal.v = itemRewardedCrystal.v + v; break;
    default: break;
  }
}

void SpinManager::OnCreate() {
  Singleton<SpinManager>::OnCreate();
  // An asset assigned beforehand is kept.
  if (!spinDataStatic) spinDataStatic = SpinDataStatic::Find();
}

void SpinManager::OnStart() {
  itemRewardedGold = {ItemType::GOLDBIG, 0};
  itemRewardedEnergy = {ItemType::ENERGYNORMAL, 0};
  itemRewardedGem = {ItemType::GEMBIG, 0};
  itemRewardedCrystal = {ItemType::CRYSTALBIG, 0};
}
