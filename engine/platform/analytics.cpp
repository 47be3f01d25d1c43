/*
 * Each recording call reads the clock, updates its in-memory store, builds one ordered JSON object
 * and hands it to Append, which adds the time and writes the line. The store is updated before the
 * write, so an entry stays readable in memory even when the file cannot be written. Append opens
 * the file anew for each line, so a changed data folder takes effect at the next one.
 */
#include "engine/platform/analytics.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/storage/json.h"

namespace lb {
namespace {

using Line = nlohmann::ordered_json;

void Append(Line line, const LocalDateTime& time) {
  static bool warned = false;
  // ordered_json keeps insertion order, so a fresh object is needed to put the time ahead of the
  // caller's keys.
  Line out;
  out["time"] = time.ToString();
  for (auto& [k, v] : line.items()) out[k] = v;
  // Resolving the data folder and dump() (on invalid UTF-8) can throw too, so both belong inside
  // the try.
  try {
    std::string text = out.dump();
    std::ofstream file(AnalyticsFilePath(), std::ios::app | std::ios::binary);
    file << text << '\n';
    // A buffered write may fail only when flushed, so the stream is tested afterwards.
    file.flush();
    if (!file) throw std::runtime_error("write failed");
  } catch (const std::exception& e) {
    if (!warned) Log::Warning(std::string("analytics line not written: ") + e.what());
    warned = true;
  }
}

}  // namespace

std::filesystem::path AnalyticsFilePath() { return DataFolder::Path() / "analytics.jsonl"; }

void Analytics::LogEvent(const std::string& name, std::vector<AnalyticsParam> params) {
  LocalDateTime now = LocalClock::Now();
  Line line;
  line["event"] = name;
  // Starting from an object makes an event without parameters write {} rather than null. A
  // repeated parameter name keeps its last value here, while events_ keeps both.
  Line p = Line::object();
  for (const AnalyticsParam& a : params) std::visit([&](const auto& v) { p[a.name] = v; }, a.value);
  line["params"] = std::move(p);
  events_.push_back(AnalyticsEvent{name, std::move(params), now});
  Append(std::move(line), now);
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  LocalDateTime now = LocalClock::Now();
  properties_[name] = value;
  Line line;
  line["user_property"] = name;
  line["value"] = value;
  Append(std::move(line), now);
}

std::vector<AnalyticsEvent> Analytics::EventsNamed(const std::string& name) const {
  std::vector<AnalyticsEvent> out;
  for (const AnalyticsEvent& e : events_)
    if (e.name == name) out.push_back(e);
  return out;
}

void Attribution::TrackPurchase(const std::string& purchaseId, double cost, const std::string& currency) {
  LocalDateTime now = LocalClock::Now();
  purchases_.push_back(TrackedPurchase{purchaseId, cost, currency, now});
  Line line;
  line["attribution"] = "purchase";
  line["id"] = purchaseId;
  line["cost"] = cost;
  line["currency"] = currency;
  Append(std::move(line), now);
}

}  // namespace lb
