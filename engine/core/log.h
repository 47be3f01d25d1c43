#pragma once
// The engine's only log: plain lines of info, warning or error. Tests read the
// kept records back; echo to stderr can be turned off.
#include <string>
#include <vector>

namespace lb {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  static void Write(LogLevel level, const std::string& text);

  // Records kept since the last Clear (the newest 10,000).
  static const std::vector<LogRecord>& Records();
  static void Clear();
  static bool Contains(const std::string& fragment, LogLevel level);
  static bool Contains(const std::string& fragment);
  static void SetEcho(bool echo);
};

}  // namespace lb
