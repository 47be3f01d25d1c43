/*
 * Holds the running totals and ties each kind of change to its events and its way of saving.
 * Crystal and gems are stored by listeners that OnCreate puts on their change events, while gold
 * waits for a progress save that a routine runs shortly after the request. OnStart replaces the
 * totals with the stored ones, so nothing should be credited before it. The pending save lives in
 * the session rather than in the wallet, and energy and chests go straight to ShopRecords.
 */
#include "game/core/wallet/coin_system.h"

#include "engine/core/random.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/wallet/coin_pickup.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/events/event_manager.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/shop_records.h"
#include "game/core/wallet/wallet_analytics.h"

namespace {
// The progress save still to run and the frame that asked for it: later
// requests of that frame ride along with it.
struct PendingSave {
  lb::RoutineHandle routine;
  int64_t frame = -1;
};
// Kept in the current session, so the static save functions reach it without a wallet.
PendingSave& Pending() { return GameSession::Current().Get<PendingSave>(); }

// Reads the record from storage on first use and then returns the same cached object, so gold
// written by SaveGoldProgress is what GetGoldDataPersistant sees next.
PersistantLevelData& LevelRecord() {
  if (!RuntimeStorage::persistantLevelData())
    RuntimeStorage::persistantLevelData() = std::make_unique<PersistantLevelData>(
        RuntimeStorage::ReadData<PersistantLevelData>(DataPersistantType::LEVEL_DATA));
  return *RuntimeStorage::persistantLevelData();
}

void RunProgressSave() {
  // Cleared before saving, so a request made while the save runs finds frame -1 and gets a save of
  // its own.
  Pending() = PendingSave{};
  CoinSystem::SaveProgressNow();
}
}  // namespace

void CoinSystem::OnCreate() {
  Singleton<CoinSystem>::OnCreate();
  // These two listeners are what stores crystal and gems: ChangeCrystal, ChangeGem and SetGem only
  // raise the event and do not save themselves.
  crystalListener_ = EventManager::AddListener(GameEvent::CHANGE_CRYSTAL, {this, &CoinSystem::SavingCoinPrestigeData});
  gemListener_ = EventManager::AddListener(GameEvent::CHANGE_GEM, {this, &CoinSystem::SavingCoinPrestigeData});
  // Clears the stage's sums, so the earn and spend ratios must be read before NEXT_STAGE is
  // raised.
  stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &CoinSystem::ResetGoldAnalystic});
  lb::Ref<CoinSystem> self(this);
  // The reference is tested at each call, and formulas get 0 gold when the wallet is gone.
  FormulaSources::Install().gold = [self] { return self ? self->gold : BigNumber(0); };
}

void CoinSystem::OnStart() {
  // The totals are loaded before SavingLoop starts, because its first pass already asks for a
  // save, and that save stores whatever gold holds.
  gold = LevelRecord().GetCoinTotal();
  crystal = RuntimeStorage::persistantCoinPrestigeData().GetGreenCrystalData();
  gem = RuntimeStorage::persistantCoinPrestigeData().GetGemData();
  RefreshMainTextCoin();
  multiplyEff = 1;
  StartRoutine(SavingLoop());
}

void CoinSystem::OnDestroy() {
  FormulaSources::Install().gold = nullptr;
  crystalListener_.Reset();
  gemListener_.Reset();
  stageListener_.Reset();
  Singleton<CoinSystem>::OnDestroy();
}

lb::Routine CoinSystem::SavingLoop() {
  while (true) {
    // The request comes before the wait, so saves are asked for at about 0, 20 and 40 seconds.
    ScheduleProgressSave();
    co_await WaitForSecondCache::GetWFSCache(20.0f);
  }
}

void CoinSystem::ScheduleProgressSave() {
  int64_t frame = lb::Time::FrameCount();
  PendingSave& p = Pending();
  // Both tests are needed. Three spends in frame 100 share one routine, and a spend in frame 101
  // starts another. If the routine of this frame has already finished, a later change in the frame
  // still needs a new save.
  if (p.frame == frame && p.routine.IsRunning()) return;
  p.routine = RoutineUtils::PlayRoutine(&RunProgressSave, 0);
  p.frame = frame;
}

void CoinSystem::SaveProgressNow() {
  lb::Ref<CoinSystem> wallet = Instance();
  // A bound link does the whole save and gold is not written separately. Without a wallet this
  // falls through to SaveGoldProgress, which then returns at once.
  if (wallet && wallet->links.savingDataProgress) wallet->links.savingDataProgress();
  else SaveGoldProgress();
}

void CoinSystem::SaveGoldProgress() {
  // Takes the cached pointer instead of calling LevelRecord, so a save never loads the record just
  // to write it back.
  PersistantLevelData* level = RuntimeStorage::persistantLevelData().get();
  lb::Ref<CoinSystem> wallet = Instance();
  if (!level || !wallet) return;
  level->SetupData(level->GetStage(), wallet->gold, level->GetTimeplayed());
  RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, *level);
}

void CoinSystem::RefreshMainTextCoin() {
  if (links.updateMainTextCoin) links.updateMainTextCoin();
}

// Asks for no save and does not refresh the main text. ChangeMoney adds the save itself; coins
// from AddGoldFromCoin wait for the next progress save, from the loop or from another change.
void CoinSystem::ChangeGold(BigNumber val) {
  gold = gold + val;
  EventManager::CallEvent(GameEvent::CHANGE_GOLD);
  EventManagerWithParam<BigNumber>::CallEvent(GameEvent::CHANGE_GOLD, val);
}

void CoinSystem::IncreaseGold(BigNumber amount, bool saving) {
  gold = gold + amount;
  if (saving) ScheduleProgressSave();
  RefreshMainTextCoin();
  // Only the plain event is raised here. Listeners that want the amount hear of gold through
  // ChangeGold alone.
  EventManager::CallEvent(GameEvent::CHANGE_GOLD);
}

void CoinSystem::DecreaseGold(BigNumber amount, SOURCE_GOLD_SPEND sourceSpend) {
  // Having exactly the price is enough: 100 gold pays 100 and leaves 0. A refusal is only logged
  // and nothing is returned, so a caller that hands out goods must compare the gold beforehand.
  if (gold < amount) {
    lb::Log::Warning("Gold not enough");
    return;
  }
  gold = gold - amount;
  EventManager::CallEvent(GameEvent::CHANGE_GOLD);
  RefreshMainTextCoin();
  ScheduleProgressSave();
  AddGoldSpendAnalytic(sourceSpend, amount);
}

void CoinSystem::ChangeCrystal(BigNumber val) {
  crystal = crystal + val;
  EventManager::CallEvent(GameEvent::CHANGE_CRYSTAL);
  // The property called blueGems carries the crystal count, and greenGems carries the gems.
  SetWalletUserProperty(UserProperty::blueGems, crystal.ToInt());
}

void CoinSystem::ChangeGem(int val) {
  gem += val;
  EventManager::CallEvent(GameEvent::CHANGE_GEM);
  SetWalletUserProperty(UserProperty::greenGems, gem);
}

void CoinSystem::ChangeGemNotRefreshScreen(int val) {
  gem += val;
  // Saved as credited: the gem-fly effect only shows them arriving.
  SavingCoinPrestigeData();
  SetWalletUserProperty(UserProperty::greenGems, gem);
}

// Lets the labels catch up after ChangeGemNotRefreshScreen; the gem listener also saves the record
// again.
void CoinSystem::RefreshScreenGem() { EventManager::CallEvent(GameEvent::CHANGE_GEM); }

void CoinSystem::SetGem(int v) {
  gem = v;
  EventManager::CallEvent(GameEvent::CHANGE_GEM);
}

// Differs from ChangeGem only in leaving the user property as it was.
void CoinSystem::IncreaseOrDecreaseGem(int val) {
  gem += val;
  EventManager::CallEvent(GameEvent::CHANGE_GEM);
}

void CoinSystem::IncreaseOrDecreaseGemNoEvent(int val) {
  gem += val;
  SavingCoinPrestigeData();
}

namespace {
// AddChest has changed and saved the record before the chest event goes out, so listeners find the
// new count.
void CreditShopRecords(Currency c, BigNumber v) {
  switch (c) {
    case Currency::ENERGY:
      ShopRecords::ShopSpin().AddEnergy(v);
      return;
    case Currency::CHESTWOOD:
      ShopRecords::ShopChest().AddChest(ChestId::CHEST_COMMON, v);
      EventManager::CallEvent(GameEvent::CHANGE_CHEST_WOOD);
      return;
    case Currency::CHESTIRON:
      ShopRecords::ShopChest().AddChest(ChestId::CHEST_RARE, v);
      EventManager::CallEvent(GameEvent::CHANGE_CHEST_IRON);
      return;
    case Currency::CHESTGOLD:
      ShopRecords::ShopChest().AddChest(ChestId::CHEST_EPIC, v);
      EventManager::CallEvent(GameEvent::CHANGE_CHEST_GOLD);
      return;
    // Currencies without a shop record, such as VIDEO or FREE, are dropped silently. GOLD from the
    // whole-number ChangeMoney and GEM from the big-number one end here too.
    default:
      return;
  }
}
}  // namespace

void CoinSystem::ChangeMoney(Currency rewardCurrency, int v) {
  switch (rewardCurrency) {
    case Currency::CRYSTAL: ChangeCrystal(BigNumber(v)); return;
    case Currency::GEM: ChangeGem(v); return;
    default: CreditShopRecords(rewardCurrency, BigNumber(v)); return;
  }
}

void CoinSystem::ChangeMoney(Currency rewardCurrency, BigNumber v) {
  switch (rewardCurrency) {
    case Currency::GOLD:
      ChangeGold(v);
      ScheduleProgressSave();
      return;
    case Currency::CRYSTAL: ChangeCrystal(v); return;
    default: CreditShopRecords(rewardCurrency, v); return;
  }
}

void CoinSystem::AddGoldFromCoin(BigNumber _gold) {
  // The factor is applied before ChangeGold, so for a coin of 50 with multiplyEff at 2 the event
  // reports 100.
  ChangeGold(BigNumber(_gold.v * multiplyEff, _gold.m).Normalize());
}

void CoinSystem::AddGoldEarnAnalytic(SOURCE_GOLD_EARN sourceGold, BigNumber val) {
  // Other sources, such as FROM_SPIN, are not summed, so the earn ratio compares enemies with
  // mystery boxes only.
  if (sourceGold == SOURCE_GOLD_EARN::FROM_ENEMY) goldEarnEnemy = goldEarnEnemy + val;
  else if (sourceGold == SOURCE_GOLD_EARN::FROM_MYSTERY) goldEarnMystery = goldEarnMystery + val;
}

void CoinSystem::AddGoldSpendAnalytic(SOURCE_GOLD_SPEND sourceSpend, BigNumber val) {
  if (sourceSpend == SOURCE_GOLD_SPEND::FROM_HERO_LEVEL_UP) goldSpendHeroUp = goldSpendHeroUp + val;
  else if (sourceSpend == SOURCE_GOLD_SPEND::FROM_WEAPON_LEVEL_UP) goldSpendWeaponUp = goldSpendWeaponUp + val;
}

namespace {
std::pair<float, float> Shares(const BigNumber& a, const BigNumber& b) {
  // With a = 30 and b = 10 this gives 30 / 40 = 0.75, and the pair is (0.75, 0.25). The second
  // share is taken from the first so that they add up to 1.
  float r = static_cast<float>((a / (a + b)).ToDouble());
  return {r, 1 - r};
}
}  // namespace

std::pair<float, float> CoinSystem::GetRatioGoldEarn() const { return Shares(goldEarnEnemy, goldEarnMystery); }

std::pair<float, float> CoinSystem::GetRatioGoldSpend() const { return Shares(goldSpendHeroUp, goldSpendWeaponUp); }

void CoinSystem::ResetGoldAnalystic() {
  goldEarnEnemy = BigNumber();
  goldEarnMystery = BigNumber();
  goldSpendHeroUp = BigNumber();
  goldSpendWeaponUp = BigNumber();
}

void CoinSystem::ResetGold() {
  // Raises no CHANGE_GOLD and asks for no save; only the linked coin display is told.
  gold = BigNumber();
  if (links.updateCoinInfo) links.updateCoinInfo();
}

void CoinSystem::ResetCoinTotal() {
  // All three are zeroed before the first event, because CHANGE_CRYSTAL already stores crystal and
  // gems together and would otherwise write the old gem count. The zero gold is stored by the next
  // progress save.
  gold = BigNumber();
  crystal = BigNumber();
  gem = 0;
  EventManager::CallEvent(GameEvent::CHANGE_GOLD);
  EventManager::CallEvent(GameEvent::CHANGE_CRYSTAL);
  EventManager::CallEvent(GameEvent::CHANGE_GEM);
}

void CoinSystem::SetupRuntimeDataFromPD() { gold = GetGoldDataPersistant(); }

BigNumber CoinSystem::GetGoldDataPersistant() const { return LevelRecord().GetCoinTotal(); }

void CoinSystem::SavingCoinPrestigeData() { RuntimeStorage::SavingDataWhenChangeCoinPrestige(crystal, gem); }

void CoinSystem::SpawnManyCoin(lb::Vec2 pos, Currency currency, BigNumber valHolding, int emitNumber,
                               SOURCE_GOLD_EARN sourceGold) {
  auto pools = PoolManager::Instance();
  for (int i = 0; i < emitNumber && pools; ++i) {
    lb::SceneObject* pickup = nullptr;
    if (currency == Currency::CRYSTAL) {
      pickup = pools->PopPool(PoolName::CRYSTAL, pos, 0);
      pickup->SetLocalRotation(static_cast<float>(lb::Random::Range(0, 360)));
    } else {
      pickup = pools->PopPool(PoolName::COIN, pos, 0);
    }
    // Zero is set explicitly on the later pickups, since one reused from the pool may still hold
    // an earlier value. A drop of 500 over 5 pickups is 500, 0, 0, 0, 0.
    if (auto* holder = pickup->GetComponent<CoinPickup>()) holder->SetCoinHolding(i == 0 ? valHolding : BigNumber(0));
  }
  // Counted at the drop, not at the pickup, and even when no pickup was spawned.
  AddGoldEarnAnalytic(sourceGold, valHolding);
}
