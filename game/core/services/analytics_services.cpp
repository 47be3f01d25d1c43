/*
 * Sends the game's analytics events and user properties, and keeps one attribution object alive
 * across scene loads. The typed event methods turn their arguments into named parameters and pass
 * them to SendParams, the common way to the engine's analytics service. Once-only events go
 * through SendParamsOneTime, which remembers them in the preferences. After the start, a routine
 * fills the stage event names, waits, and then counts the launch.
 */
#include "game/core/services/analytics_services.h"

#include <cctype>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
// Null when no engine is running; callers test for it, so events and properties are then dropped
// quietly.
lb::Analytics* Service() {
  lb::Engine* engine = lb::Engine::TryCurrent();
  return engine ? &engine->Service<lb::Analytics>() : nullptr;
}

lb::AnalyticsParam Text(const char* name, std::string_view v) { return {name, std::string(v)}; }
lb::AnalyticsParam Int(const char* name, int v) { return {name, int64_t{v}}; }
// The braces widen the value to double without loss, as the helper above widens int to 64 bits.
lb::AnalyticsParam Float(const char* name, float v) { return {name, double{v}}; }
}  // namespace

// --- Enumeration names ----------------------------------------------------------

std::string CurrencyEventName(Currency c) {
  std::string s(kCurrencyNames.Name(c));
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// --- Start and launch count -------------------------------------------------------

std::map<int, std::string> AnalyticsServices::StageEventNames() {
  std::map<int, std::string> names;
  auto add = [&names](int stage) {
    char buf[32];
    // Pads the stage to three digits: 5 gives play_stage_005 and 100 gives play_stage_100.
    std::snprintf(buf, sizeof buf, "play_stage_%03d", stage);
    names[stage] = buf;
  };
  for (int s : {1, 5, 10, 11, 15, 20, 21, 25, 30, 31, 35, 40, 41, 45, 50}) add(s);
  // From 100 on there is one name every 50 stages, up to and including 800; stages between 50 and
  // 100 have none.
  for (int s = 100; s <= 800; s += 50) add(s);
  return names;
}

void AnalyticsServices::OnStart() { StartRoutine(StartRoutineCount()); }

lb::Routine AnalyticsServices::StartRoutineCount() {
  // The names are filled before the wait, so stage reports during those four seconds find them
  // ready.
  eventNameHeroOwened = StageEventNames();
  co_await WaitForSecondCache::WAIT_TIME_FOUR;
  CountLaunch();
}

// Keeps two counters under separate keys, each sent as a user property and then stored. A missing
// first counter reads as 0, which marks the first launch: it sends 1 and stores 1. With 3 stored,
// the next launch sends and stores 4.
void AnalyticsServices::CountLaunch() {
  int p = StaticVariable::GetPlayerPref(kPlayDayKey);
  if (p != 0) {
    p = p + 1;
    SetUserProperty(UserProperty::playDay, p);
  } else {
    SetUserProperty(UserProperty::playDay, 1);
    // Sent on the first-launch path only, so the property has a starting value; later launches do
    // not set it back to 0 here.
    SetUserProperty(UserProperty::prestigecount, 0);
    p = 1;
  }
  StaticVariable::SavePlayerPref(kPlayDayKey, p);

  // The key is tested for presence, so a missing one starts at 1 and a stored 7 becomes 8.
  int s = StaticVariable::HasPlayerPref(kSessionCountKey) ? StaticVariable::GetPlayerPref(kSessionCountKey) + 1 : 1;
  SetUserProperty(UserProperty::sessionCount, s);
  StaticVariable::SavePlayerPref(kSessionCountKey, s);
}

// --- Events ---------------------------------------------------------------------

void AnalyticsServices::SendEventInGameCashFlow(const std::string& sourceID, Currency currency, int value,
                                                TypeUsed type) {
  SendParams("e_inGameCashflow", {Text("sourceID", sourceID), Text("currency", CurrencyEventName(currency)),
                                  Int("value", value), Text("type", ToString(type))});
}

void AnalyticsServices::SendEventInGameCashFlowGold(const std::string& sourceID, Currency currency, float value,
                                                    TypeUsed type) {
  // Uses the same event name and parameter names as the integer version, but "value" goes out as a
  // floating-point number here and as text in the next overload.
  SendParams("e_inGameCashflow", {Text("sourceID", sourceID), Text("currency", CurrencyEventName(currency)),
                                  Float("value", value), Text("type", ToString(type))});
}

void AnalyticsServices::SendEventInGameCashFlowGold(const std::string& sourceID, Currency currency,
                                                    const std::string& value, TypeUsed type) {
  SendParams("e_inGameCashflow", {Text("sourceID", sourceID), Text("currency", CurrencyEventName(currency)),
                                  Text("value", value), Text("type", ToString(type))});
}

void AnalyticsServices::SendEventIAP(const std::string& sku, int price, Currency currencyCode,
                                     const std::string& sourceID) {
  // The price is sent as text, not as a number, and the currency name in lower case.
  SendParams("e_inAppPurchase", {Text("sku", sku), Text("price", std::to_string(price)),
                                 Text("currencyCode", CurrencyEventName(currencyCode)), Text("sourceID", sourceID)});
}

void AnalyticsServices::SendEventOfferBox(const std::string& offerID, OfferType offerType, OfferResult offerResult) {
  SendParams("i_offerBox",
             {Text("offerID", offerID), Text("offerType", ToString(offerType)), Text("offerResult", ToString(offerResult))});
}

void AnalyticsServices::SendEventVideoAds(const std::string& offerID, AdsResult result) {
  SendParams("i_videoAds", {Text("offerID", offerID), Text("result", ToString(result))});
}

void AnalyticsServices::SendEventShowFailedEvent(const std::string& eventID, int v) {
  // The event id goes out under the name "offerID", the same parameter name that SendEventVideoAds
  // uses.
  SendParams("i_videoAds_showErr", {Text("offerID", eventID), Int("errCode", v)});
}

void AnalyticsServices::SendEventGamePlayer(const std::string& gameType, int progressionValue,
                                            GamePlayedResult result, int isFirstWin,
                                            const std::string& totalLoseOnFistWin, int totalTap, int time) {
  SendParams("g_gamePlayed", {Text("gameType", gameType), Int("progressionValue", progressionValue),
                              Text("result", ToString(result)), Int("isFirstWin", isFirstWin),
                              Text("totalLoseOnFistWin", totalLoseOnFistWin), Int("totalTap", totalTap),
                              Int("time", time)});
}

void AnalyticsServices::SendEventPressButton(const std::string& buttonID, SCREENID screenID) {
  SendParams("i_buttonPressed", {Text("buttonID", buttonID), Text("screenID", ToString(screenID))});
}

// Reports the number of heroes once for each listed stage. Stage 20 sends play_stage_020 the first
// time and nothing afterwards; stage 12 is not in the map and sends nothing.
void AnalyticsServices::SendParamsHeroOwned(int stageCurrent) {
  // The stage loop may report before the start routine has filled the map.
  if (eventNameHeroOwened.empty()) eventNameHeroOwened = StageEventNames();
  auto it = eventNameHeroOwened.find(stageCurrent);
  if (it == eventNameHeroOwened.end()) return;
  SendParamsOneTime(it->second, {Text("hero_owned", std::to_string(FormulaSources::HeroNumber()))});
}

void AnalyticsServices::SendNoParam(const std::string& e) { SendParams(e, {}); }

void AnalyticsServices::SendParam(const std::string& eventName, const std::string& k, float v) {
  // The inner braces form one name and value pair; the explicit double picks the floating-point
  // kind of value, as int64_t picks the integer kind in the overload below.
  SendParams(eventName, {{k, double{v}}});
}

void AnalyticsServices::SendParam(const std::string& eventName, const std::string& k, int v) {
  SendParams(eventName, {{k, int64_t{v}}});
}

void AnalyticsServices::SendParam(const std::string& eventName, const std::string& k, const std::string& v) {
  SendParams(eventName, {{k, v}});
}

void AnalyticsServices::SendParams(const std::string& eventName, Params parameters) {
  if (lb::Analytics* a = Service()) a->LogEvent(eventName, std::move(parameters));
}

// The event name itself is the preference key that marks it as sent. An event must therefore not
// share its name with another preference, or it would count as already sent.
void AnalyticsServices::SendParamsOneTime(const std::string& eventName, Params parameters) {
  if (StaticVariable::HasPlayerPref(eventName)) return;
  SendParams(eventName, std::move(parameters));
  // Saving flushes at once, so the event stays marked after a restart.
  StaticVariable::SavePlayerPref(eventName, 1);
}

void AnalyticsServices::SetUserProperty(UserProperty key, const std::string& v) {
  if (lb::Analytics* a = Service()) a->SetUserProperty(std::string(ToString(key)), v);
}

// Numbers are sent as text, through the string overload.
void AnalyticsServices::SetUserProperty(UserProperty key, int v) { SetUserProperty(key, std::to_string(v)); }

// --- Attribution ------------------------------------------------------------------

void AttributionServices::OnCreate() {
  // One for the whole run: a later copy (the main scene is rebuilt by every
  // prestige) removes itself.
  if (HasInstance() && Instance().Raw() != static_cast<const lb::Object*>(this)) {
    // Destroys the whole scene object, not just this component, and returns before the base class
    // call so that the first instance stays registered.
    lb::Destroy(&Owner());
    return;
  }
  Singleton<AttributionServices>::OnCreate();
}

void AttributionServices::OnStart() {
  // Only the registered instance goes on; a surplus copy must not be detached or kept across
  // loads.
  if (Instance().Raw() != static_cast<const lb::Object*>(this)) return;
  lb::SceneObject& self = Owner();
  // The object leaves its parent first, so that it is kept on its own and not as part of a scene's
  // hierarchy.
  if (self.Parent()) self.SetParent(nullptr, true);
  lb::Engine::Current().Scenes().SurviveLoads(&self);
}

void AttributionServices::TrackPurchase(const std::string&, double, const std::string&) {}
