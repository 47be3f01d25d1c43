#pragma once
// The game's only door to the analytics service: the game's named events
// with their parameters, the user properties, the once-only events of
// reached stages and the launch counters. Callers give the ids (sources,
// offers, placements, buttons); the names of events and parameters, their
// types and how enumeration values are written are fixed here.
//
//   AnalyticsServices::Instance()->SendEventInGameCashFlow("enemy", Currency::GEM, 5, TypeUsed::Spend);
//
// Events go to the engine's analytics service (engine/platform/analytics.h).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/platform/analytics.h"
#include "engine/routine/routine.h"
#include "game/core/events/singleton.h"
#include "game/core/wallet/currency.h"

enum class UserProperty : int {
  maxStage = 0,
  blueGems = 1,
  greenGems = 2,
  slotEnergy = 3,
  gold = 4,
  prestigecount = 5,
  currentStage = 6,
  playDay = 7,
  adsCount = 8,
  sessionCount = 9,
};
enum class TypeUsed : int { Earn = 0, Spend = 1 };
enum class OfferType : int { RewardVideo = 0, IAP = 1 };
enum class OfferResult : int { Declined = 0, Accepted = 1, Ignored = 2, Timeout = 3 };
enum class AdsResult : int { Completed = 0, Cancel = 1, Error = 2 };
enum class GamePlayedResult : int { Win = 0, Lose = 1 };
enum class SCREENID : int {
  GAMEPLAY = 0,
  HERO_TAB = 1,
  QUEST_TAB = 2,
  MERCHANT_TAB = 3,
  ARTIFACT_TAB = 4,
  SHOP_TAB = 5,
  HERO_DETAIL_TAB = 6,
  SETTING_POPUP = 7,
};

// Enumeration values as the events write them: the value's name exactly,
// and a currency's name in lower case ("gold", "gem", "crystal" ...).
inline constexpr auto kUserPropertyNames = lb::MakeEnumNames<UserProperty>({
    {"maxStage", UserProperty::maxStage},
    {"blueGems", UserProperty::blueGems},
    {"greenGems", UserProperty::greenGems},
    {"slotEnergy", UserProperty::slotEnergy},
    {"gold", UserProperty::gold},
    {"prestigecount", UserProperty::prestigecount},
    {"currentStage", UserProperty::currentStage},
    {"playDay", UserProperty::playDay},
    {"adsCount", UserProperty::adsCount},
    {"sessionCount", UserProperty::sessionCount},
});
static_assert(kUserPropertyNames.NamesEachOnce(UserProperty::maxStage, UserProperty::sessionCount));
inline constexpr auto kTypeUsedNames = lb::MakeEnumNames<TypeUsed>({{"Earn", TypeUsed::Earn}, {"Spend", TypeUsed::Spend}});
static_assert(kTypeUsedNames.NamesEachOnce(TypeUsed::Earn, TypeUsed::Spend));
inline constexpr auto kOfferTypeNames =
    lb::MakeEnumNames<OfferType>({{"RewardVideo", OfferType::RewardVideo}, {"IAP", OfferType::IAP}});
static_assert(kOfferTypeNames.NamesEachOnce(OfferType::RewardVideo, OfferType::IAP));
inline constexpr auto kOfferResultNames = lb::MakeEnumNames<OfferResult>({
    {"Declined", OfferResult::Declined},
    {"Accepted", OfferResult::Accepted},
    {"Ignored", OfferResult::Ignored},
    {"Timeout", OfferResult::Timeout},
});
static_assert(kOfferResultNames.NamesEachOnce(OfferResult::Declined, OfferResult::Timeout));
inline constexpr auto kAdsResultNames = lb::MakeEnumNames<AdsResult>({
    {"Completed", AdsResult::Completed},
    {"Cancel", AdsResult::Cancel},
    {"Error", AdsResult::Error},
});
static_assert(kAdsResultNames.NamesEachOnce(AdsResult::Completed, AdsResult::Error));
inline constexpr auto kGamePlayedResultNames =
    lb::MakeEnumNames<GamePlayedResult>({{"Win", GamePlayedResult::Win}, {"Lose", GamePlayedResult::Lose}});
static_assert(kGamePlayedResultNames.NamesEachOnce(GamePlayedResult::Win, GamePlayedResult::Lose));
inline constexpr auto kScreenIdNames = lb::MakeEnumNames<SCREENID>({
    {"GAMEPLAY", SCREENID::GAMEPLAY},
    {"HERO_TAB", SCREENID::HERO_TAB},
    {"QUEST_TAB", SCREENID::QUEST_TAB},
    {"MERCHANT_TAB", SCREENID::MERCHANT_TAB},
    {"ARTIFACT_TAB", SCREENID::ARTIFACT_TAB},
    {"SHOP_TAB", SCREENID::SHOP_TAB},
    {"HERO_DETAIL_TAB", SCREENID::HERO_DETAIL_TAB},
    {"SETTING_POPUP", SCREENID::SETTING_POPUP},
});
static_assert(kScreenIdNames.NamesEachOnce(SCREENID::GAMEPLAY, SCREENID::SETTING_POPUP));

inline std::string_view ToString(UserProperty v) { return kUserPropertyNames.Name(v); }
inline std::string_view ToString(TypeUsed v) { return kTypeUsedNames.Name(v); }
inline std::string_view ToString(OfferType v) { return kOfferTypeNames.Name(v); }
inline std::string_view ToString(OfferResult v) { return kOfferResultNames.Name(v); }
inline std::string_view ToString(AdsResult v) { return kAdsResultNames.Name(v); }
inline std::string_view ToString(GamePlayedResult v) { return kGamePlayedResultNames.Name(v); }
inline std::string_view ToString(SCREENID v) { return kScreenIdNames.Name(v); }
std::string CurrencyEventName(Currency c);

class AnalyticsServices : public Singleton<AnalyticsServices> {
 public:
  using Params = std::vector<lb::AnalyticsParam>;

  inline static const std::string firstOpen = "first_open";
  inline static const std::string timeFormat = "dd/MM/yyyy HH:mm:ss";
  // Preference keys of the launch counters.
  static constexpr const char* kPlayDayKey = "playday";
  static constexpr const char* kSessionCountKey = "sessionCount";
  // How long after start the launch is counted.
  static constexpr float kLaunchCountDelay = 4.0f;

  // Stage -> name of its once-only event; filled when the wrapper starts.
  std::map<int, std::string> eventNameHeroOwened;

  // The stages with a once-only event and the event's name ("play_stage_010").
  static std::map<int, std::string> StageEventNames();

  // --- Events ---------------------------------------------------------------
  void SendEventInGameCashFlow(const std::string& sourceID, Currency currency, int value, TypeUsed type);
  void SendEventInGameCashFlowGold(const std::string& sourceID, Currency currency, float value, TypeUsed type);
  // `value` is a big number in its ToStringMain form.
  void SendEventInGameCashFlowGold(const std::string& sourceID, Currency currency, const std::string& value,
                                   TypeUsed type);
  void SendEventIAP(const std::string& sku, int price, Currency currencyCode, const std::string& sourceID);
  void SendEventOfferBox(const std::string& offerID, OfferType offerType, OfferResult offerResult);
  void SendEventVideoAds(const std::string& offerID, AdsResult result);
  // A rewarded video the service failed to show: the placement and its code.
  void SendEventShowFailedEvent(const std::string& eventID, int v);
  void SendEventGamePlayer(const std::string& gameType, int progressionValue, GamePlayedResult result,
                           int isFirstWin, const std::string& totalLoseOnFistWin, int totalTap, int time);
  void SendEventPressButton(const std::string& buttonID, SCREENID screenID);
  // The once-only event of a reached stage, with the number of heroes
  // bought; stages without one send nothing.
  void SendParamsHeroOwned(int stageCurrent);
  void SendNoParam(const std::string& e);
  void SendParam(const std::string& eventName, const std::string& k, float v);
  void SendParam(const std::string& eventName, const std::string& k, int v);
  void SendParam(const std::string& eventName, const std::string& k, const std::string& v);
  void SendParams(const std::string& eventName, Params parameters);
  // Sent only while the preference key `eventName` does not exist; the key
  // is then stored as 1 (and flushed), so it goes out once per device.
  void SendParamsOneTime(const std::string& eventName, Params parameters);

  // --- User properties ------------------------------------------------------
  void SetUserProperty(UserProperty key, const std::string& v);
  void SetUserProperty(UserProperty key, int v);

  // The launch count: "playday" and "sessionCount" both grow by one, and
  // the properties playDay and sessionCount follow them (a first launch
  // also sets prestigecount 0). Run by the start routine.
  void CountLaunch();

 protected:
  void OnStart() override;

 private:
  lb::Routine StartRoutineCount();
};

// The hook for the install-attribution service. Kept across scene loads.
class AttributionServices : public Singleton<AttributionServices> {
 public:
  // After each completed store purchase. The attribution service gets no
  // purchase data from this game, so nothing is passed on.
  void TrackPurchase(const std::string& purchaseId, double cost, const std::string& currency);

 protected:
  void OnCreate() override;
  void OnStart() override;
};

