#pragma once
// Stand-ins for the analytics and install-attribution services. Events (with
// parameters), user properties and tracked purchases are kept in memory and
// appended as JSON lines to analytics.jsonl in the data folder, one object a
// line:
//   {"time":"2024-05-01 10:00:00","event":"e_x","params":{"k":"v","n":3}}
//   {"time":...,"user_property":"maxStage","value":"12"}
//   {"time":...,"attribution":"purchase","id":"...","cost":0.99,"currency":"USD"}
// A failed write is logged once and never reaches the game.
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/local_clock.h"

namespace lb {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParam {
  std::string name;
  AnalyticsValue value;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParam> params;
  LocalDateTime time;
};

struct TrackedPurchase {
  std::string id;
  double cost = 0;
  std::string currency;
  LocalDateTime time;
};

// The file both services append to, in the data folder.
std::filesystem::path AnalyticsFilePath();

class Analytics : public EngineService {
 public:
  explicit Analytics(Engine&) {}

  void LogEvent(const std::string& name, std::vector<AnalyticsParam> params = {});
  void SetUserProperty(const std::string& name, const std::string& value);

  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  const std::map<std::string, std::string>& UserProperties() const { return properties_; }
  // The events of this name, oldest first.
  std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;

 private:
  std::vector<AnalyticsEvent> events_;
  std::map<std::string, std::string> properties_;
};

class Attribution : public EngineService {
 public:
  explicit Attribution(Engine&) {}

  void TrackPurchase(const std::string& purchaseId, double cost, const std::string& currency);
  const std::vector<TrackedPurchase>& Purchases() const { return purchases_; }

 private:
  std::vector<TrackedPurchase> purchases_;
};

}  // namespace lb
