#pragma once
// The daily login's seven-day status, kept as JSON text under the preference
// "dailylogin_DayStatus": {"items":[{"status":1,"totalDay":2,"isClaim":false}, ...]}.
#include <string>
#include <string_view>
#include <vector>

enum class Daily : int { Claimed = 0, Claim = 1, Countdown = 2, Null = 3 };

struct StatusItem {
  Daily status = Daily::Claimed;
  int totalDay = 0;
  bool isClaim = false;
};

class StatusJson {
 public:
  std::vector<StatusItem> items;

  int Count() const { return static_cast<int>(items.size()); }
  // The index must be within the list (std::out_of_range otherwise).
  const StatusItem& GetItem(int index) const;
  int GetTotal(int index) const;
  Daily GetSatus(int index) const;
  bool GetClaim(int index) const;
  void SetStatus(int index, Daily daily);
  void SetTotal(int index, int value);

  std::string ToJson() const;
  // Missing members keep their defaults; text that is not this shape throws
  // lb::JsonError naming `source`.
  static StatusJson FromJson(std::string_view text, std::string_view source = "dailylogin_DayStatus");

 private:
  StatusItem& At(int index);
  const StatusItem& At(int index) const;
};
