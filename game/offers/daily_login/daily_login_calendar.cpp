/*
 * Holds the claim rules as free functions over a StatusJson. ReadSaved delivers a usable set of
 * statuses, Walk derives what each day shows from the claim flags and two day numbers, CanClaim
 * decides on a request, and Credit and Save carry it out. The claim flags and the day of the last
 * claim are what counts; the status values are recomputed from them. The caller sets the flags and
 * the claim day itself before it credits and saves.
 */
#include "game/offers/daily_login/daily_login_calendar.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/local_clock.h"
#include "game/core/prefs/current_time_static.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/services/analytics_services.h"
#include "game/core/storage/hero_data.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/chest_runtime.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"

namespace DailyLoginCalendar {
namespace {
constexpr const char* kZeusKey = "dailylogin_Day";

// Rejects saved data that would break indexing by day or the switch over statuses. The range test
// covers the whole enum only while Claimed is its lowest value and Null its highest.
bool Fits(const StatusJson& s, const DataLoginStatic& calendar) {
  if (s.Count() != calendar.Count()) return false;
  for (const StatusItem& item : s.items) {
    int v = static_cast<int>(item.status);
    if (v < static_cast<int>(Daily::Claimed) || v > static_cast<int>(Daily::Null) || item.totalDay < 0) return false;
  }
  return true;
}

void Coins(Currency currency, int value) {
  CoinSystem* wallet = CoinSystem::Instance().TryGet();
  if (!wallet) {
    lb::Log::Error("daily login: no wallet to credit");
    return;
  }
  wallet->ChangeMoney(currency, value);
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
    a->SendEventInGameCashFlow("daily_login", currency, value, TypeUsed::Earn);
}

void Cards(HeroName hero, int value) {
  PersistantHeroCardData& cards = RuntimeStorage::persistantHeroCardData();
  cards.AddCard(hero, value);
  cards.SavingData();
}
}  // namespace

// Ignores the old status values. With two days claimed, dayClaimed 9 and today 10, the row becomes
// Claimed, Claimed, Claim, Countdown, then Null. With dayClaimed 10 the third day is Countdown and
// all later ones are Null.
void Walk(StatusJson& status, int dayClaimed, int today) {
  bool firstSeen = false, afterClaim = false;
  for (StatusItem& item : status.items) {
    if (item.isClaim) {
      item.status = Daily::Claimed;
    } else if (!firstSeen) {
      firstSeen = true;
      item.status = dayClaimed < today ? Daily::Claim : Daily::Countdown;
      afterClaim = item.status == Daily::Claim;
    } else if (afterClaim) {
      item.status = Daily::Countdown;
      afterClaim = false;
    } else {
      item.status = Daily::Null;
    }
  }
}

StatusJson ReadSaved(const DataLoginStatic& calendar) {
  if (!StaticVariable::HasPlayerPref(StaticVariable::dailyloginDayStatus)) {
    GamePrefs::Store().SetString(StaticVariable::dailyloginDayStatus, calendar.statusJson.ToJson());
    // A last claim on day 0 lets the first day be claimed under any later day number.
    CurrentTimeStatic::SetDayClaimed(0);
    return calendar.statusJson;
  }
  std::string text = StaticVariable::GetPlayerPrefString(StaticVariable::dailyloginDayStatus);
  try {
    StatusJson saved = StatusJson::FromJson(text);
    if (Fits(saved, calendar)) return saved;
    lb::Log::Error("daily login: saved statuses do not fit the calendar; the calendar starts afresh");
  } catch (const std::exception& e) {
    lb::Log::Error(std::string("daily login: saved statuses unreadable (") + e.what() +
                   "); the calendar starts afresh");
  }
  // Reached both when the text cannot be parsed and when it parses but does not fit, so the next
  // read finds valid statuses.
  GamePrefs::Store().SetString(StaticVariable::dailyloginDayStatus, calendar.statusJson.ToJson());
  return calendar.statusJson;
}

void Save(const StatusJson& status) {
  GamePrefs::Store().SetString(StaticVariable::dailyloginDayStatus, status.ToJson());
  GamePrefs::Flush();
}

// Goes by the claim flag, not by the status, so the answer holds even if the statuses have not
// been walked since the date changed.
int FirstUnclaimed(const StatusJson& status) {
  for (int i = 0; i < status.Count(); ++i)
    if (!status.GetClaim(i)) return i;
  return -1;
}

bool CanClaim(const StatusJson& status, int index, int dayClaimed, int today) {
  // The test for a negative index matters once the calendar is done: FirstUnclaimed then returns
  // -1, and an index of -1 would match it.
  return index >= 0 && index == FirstUnclaimed(status) && dayClaimed < today;
}

int64_t NextMidnight() {
  lb::LocalDateTime now = lb::LocalClock::Now();
  lb::LocalDateTime midnight{now.year, now.month, now.day, 0, 0, 0, 0};
  // This is a point in time, not a duration: today's 00:00 plus 86400 seconds. The countdown
  // subtracts the current second from it on every pass.
  return midnight.SecondsSince1970() + 86400;
}

void Credit(const DataLogin& day) {
  // The amount is paid in full for each kind, not shared: a day with GEM and CRYSTAL and a value
  // of 50 gives 50 of both.
  for (TypeReward kind : day.typeReward) {
    switch (kind) {
      case TypeReward::GEM: Coins(Currency::GEM, day.value); break;
      case TypeReward::CRYSTAL: Coins(Currency::CRYSTAL, day.value); break;
      case TypeReward::ARCHER_CARD: Cards(HeroName::ARCHER, day.value); break;
      case TypeReward::ASSASSIN_CARD: Cards(HeroName::ASSASSIN, day.value); break;
      case TypeReward::RARE_CHEST: ShopRecords::ShopChest().AddChest(ChestId::CHEST_RARE, BigNumber(day.value)); break;
      case TypeReward::EPIC_CHEST: ShopRecords::ShopChest().AddChest(ChestId::CHEST_EPIC, BigNumber(day.value)); break;
      // The hero is recorded as a flag of 1; the day's amount plays no part.
      case TypeReward::ZEUS_HERO: StaticVariable::SavePlayerPref(kZeusKey, 1); break;
      case TypeReward::NONE: break;
    }
  }
}
}  // namespace DailyLoginCalendar
