/*
 * Keeps log lines in one process-wide list and echoes them to stderr. The level shorthands all go
 * through Write, which is where records are added and old ones dropped; the readers scan that same
 * list from oldest to newest.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace lb {
namespace {
std::vector<LogRecord>& Store() {
  static std::vector<LogRecord> records;
  return records;
}
bool& Echo() {
  // The environment is read once, on first use; a later change to it has no effect, while SetEcho
  // still overrides the result.
  static bool echo = std::getenv("LB_LOG_QUIET") == nullptr;
  return echo;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
  auto& records = Store();
  // Dropping half at once spares a shift of the whole list on each write: at 10,000 records the
  // oldest 5,000 go, leaving 5,001 after this one.
  if (records.size() >= 10000) records.erase(records.begin(), records.begin() + 5000);
  records.push_back({level, text});
  if (Echo()) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
}

const std::vector<LogRecord>& Log::Records() { return Store(); }
void Log::Clear() { Store().clear(); }
void Log::SetEcho(bool echo) { Echo() = echo; }

bool Log::Contains(const std::string& fragment, LogLevel level) {
  for (const auto& r : Store())
    if (r.level == level && r.text.find(fragment) != std::string::npos) return true;
  return false;
}
bool Log::Contains(const std::string& fragment) {
  for (const auto& r : Store())
    if (r.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace lb
