#include "game/offers/slot/spin_ui_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"

namespace {
constexpr const char* kSource = "run_spin";

// Upper bounds (exclusive) of a draw in [0, 100), first match wins.
struct RollRow {
  int below;
  SpinName symbol;
};
constexpr RollRow kRollTable[] = {
    {5, SpinName::GEM},           {10, SpinName::ITEM},          {15, SpinName::BOSSTER},
    {25, SpinName::NORMAL_CRYSTAL}, {35, SpinName::SMALL_CRYSTAL}, {45, SpinName::NORMAL_ENERGY},
    {60, SpinName::SMALL_ENERGY}, {70, SpinName::BIG_GOLD},      {85, SpinName::NORMAL_GOLD},
    {100, SpinName::SMALL_GOLD},
};

struct Script {
  const char* text;
  SpinName reels[3];
};
constexpr Script kScripts[] = {
    {"medium_gold_2", {SpinName::NORMAL_GOLD, SpinName::GEM, SpinName::NORMAL_GOLD}},
    {"small_energy_2", {SpinName::SMALL_ENERGY, SpinName::SMALL_ENERGY, SpinName::NORMAL_GOLD}},
    {"item_3", {SpinName::ITEM, SpinName::ITEM, SpinName::ITEM}},
    {"gem_2", {SpinName::GEM, SpinName::GEM, SpinName::ITEM}},
};

void CashFlow(Currency c, int value) {
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
    a->SendEventInGameCashFlow(kSource, c, value, TypeUsed::Earn);
}
}  // namespace

void SpinUIManager::OnCreate() { spinTimeTotal = StaticVariable::GetPlayerPref(spin_time_total); }

SpinManager* SpinUIManager::Manager() const {
  if (SpinManager* m = spinManager.TryGet()) return m;
  return SpinManager::Instance().TryGet();
}

const SpinDataStatic& SpinUIManager::Data() const {
  static const SpinDataStatic kEmpty;
  SpinManager* m = Manager();
  return m ? m->Data() : kEmpty;
}

SpinItem SpinUIManager::GetIconRandom() const {
  int r = lb::Random::Range(0, 100);
  for (const RollRow& row : kRollTable)
    if (r < row.below) return Data().GetSpinItem(row.symbol);
  return {};
}

void SpinUIManager::RandomIconNormal() {
  for (LineProperty* line : Lines()) line->RepairToRun(GetIconRandom());
}

void SpinUIManager::IconFixed() {
  if (spinTimeTotal == 1) {
    std::vector<std::string> left;
    for (const Script& s : kScripts) left.emplace_back(s.text);
    for (int i = 0; i < kScriptedSpins; ++i) {
      int pick = lb::Random::Range(0, static_cast<int>(left.size()));
      StaticVariable::SavePlayerPref(kScriptKeyPrefix + std::to_string(i), left[pick]);
      left.erase(left.begin() + pick);
    }
  }
  std::string stored = StaticVariable::GetPlayerPrefString(kScriptKeyPrefix + std::to_string(spinTimeTotal - 1));
  const Script* script = nullptr;
  for (const Script& s : kScripts)
    if (stored == s.text) script = &s;
  if (!script) {
    RandomIconNormal();
    return;
  }
  std::array<LineProperty*, 3> lines = Lines();
  for (int i = 0; i < 3; ++i) lines[i]->RepairToRun(Data().GetSpinItem(script->reels[i]));
}

void SpinUIManager::AddPayLine(int reel) {
  const std::array<lb::Ref<lb::SceneObject>, 4>* lines[] = {&line1, &line2, &line3};
  transformSymboysReward.push_back((*lines[reel])[2]);
}

void SpinUIManager::CompareSymboys(SpinName name) {
  std::array<LineProperty*, 3> lines = Lines();
  for (int i = 0; i < 3; ++i)
    if (lines[i]->SpinItem.spinName == name) {
      AddPayLine(i);
      return;
    }
}

void SpinUIManager::CalculatorReward() {
  SpinName s1 = lineProperty1.SpinItem.spinName, s2 = lineProperty2.SpinItem.spinName,
           s3 = lineProperty3.SpinItem.spinName;
  const SpinDataStatic& data = Data();
  SpinManager* manager = Manager();
  auto reward = [manager](SpinName s, int count) { return manager ? manager->Reward(s, count) : BigNumber(); };
  spinStaticItem = {};
  BigNumber amount;
  if (s1 == s2 && s2 == s3) {
    spinStaticItem = data.GetSpinStaticItem(s1, 3);
    amount = reward(s1, 3);
    for (int i = 0; i < 3; ++i) AddPayLine(i);
  } else if (s1 != s2 && s2 != s3 && s1 != s3) {
    auto shows = [&](SpinName s) { return s1 == s || s2 == s || s3 == s; };
    SpinName paying = SpinName::NONE;
    for (SpinName g : {SpinName::BIG_GOLD, SpinName::NORMAL_GOLD, SpinName::SMALL_GOLD})
      if (paying == SpinName::NONE && shows(g)) paying = g;
    if (paying == SpinName::NONE && shows(SpinName::NORMAL_ENERGY)) paying = SpinName::NORMAL_ENERGY;
    if (paying != SpinName::NONE) {
      spinStaticItem = data.GetSpinStaticItem(paying, 1);
      amount = reward(paying, 1);
      CompareSymboys(paying);
    }
  } else {
    SpinName pair = s1 == s2 || s1 == s3 ? s1 : s2;
    if (IsGoldSymbol(pair) || pair == SpinName::NORMAL_ENERGY || pair == SpinName::SMALL_ENERGY ||
        pair == SpinName::GEM) {
      spinStaticItem = data.GetSpinStaticItem(pair, 2);
      amount = reward(pair, 2);
    }
    if (s1 == s2) {
      AddPayLine(0), AddPayLine(1);
    } else if (s1 == s3) {
      AddPayLine(0), AddPayLine(2);
    } else {
      AddPayLine(1), AddPayLine(2);
    }
  }
  spinStaticItem.reward = amount;
}

void SpinUIManager::Reward(SpinName spinName, BigNumber reward) {
  SpinManager* manager = Manager();
  CoinSystem* wallet = CoinSystem::Instance().TryGet();
  auto total = [manager](Currency c, const BigNumber& v) {
    if (manager) manager->AddReward(c, v);
  };
  switch (spinName) {
    case SpinName::SMALL_GOLD:
    case SpinName::NORMAL_GOLD:
    case SpinName::BIG_GOLD:
      CashFlow(Currency::GOLD, 1);
      if (wallet) wallet->ChangeMoney(Currency::GOLD, reward);
      total(Currency::GOLD, reward);
      break;
    case SpinName::SMALL_ENERGY:
    case SpinName::NORMAL_ENERGY:
      ShopRecords::ShopSpin().AddEnergy(reward);
      total(Currency::ENERGY, reward);
      break;
    case SpinName::SMALL_CRYSTAL:
    case SpinName::NORMAL_CRYSTAL:
      CashFlow(Currency::CRYSTAL, reward.ToInt());
      if (wallet) wallet->ChangeMoney(Currency::CRYSTAL, reward);
      total(Currency::CRYSTAL, reward);
      break;
    case SpinName::GEM:
      CashFlow(Currency::GEM, reward.ToInt());
      if (wallet) wallet->ChangeMoney(Currency::GEM, reward.ToInt());
      total(Currency::GEM, reward);
      break;
    default:
      // Boxes are granted by their popup when it opens.
      break;
  }
}

bool SpinUIManager::BeginSpin() {
  ShopSpinDataRuntime& energy = ShopRecords::ShopSpin();
  if (!(energy.GetEnergyTotal() > BigNumber(0))) return false;
  if (SpinManager* m = Manager()) m->links.UpdateQuest(QuestId::SPIN_8_TIME, 1);
  energy.SubEnergy(BigNumber(1));
  ++spinTimeTotal;
  StaticVariable::SavePlayerPref(spin_time_total, spinTimeTotal);
  for (LineProperty* line : Lines()) line->Reset();
  transformSymboysReward.clear();
  if (spinTimeTotal <= kScriptedSpins)
    IconFixed();
  else
    RandomIconNormal();
  CalculatorReward();
  return true;
}
