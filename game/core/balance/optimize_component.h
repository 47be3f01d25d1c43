#pragma once
// Joins text pieces through one reused buffer, so building labels every frame
// makes no temporary strings along the way.
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/balance/big_number.h"

class OptimizeComponent {
 public:
  // Every piece in order, each by its text form (amounts by ToString).
  template <class... Pieces>
  static std::string GetStringOptimize(const Pieces&... pieces) {
    std::string& b = Builder();
    b.clear();
    (Append(b, pieces), ...);
    return b;
  }
  static std::string GetStringOptimize(const std::vector<std::string>& stringArr);

 private:
  static std::string& Builder();
  static void Append(std::string& b, std::string_view s) { b.append(s); }
  static void Append(std::string& b, const char* s) { b.append(s); }
  static void Append(std::string& b, const std::string& s) { b.append(s); }
  static void Append(std::string& b, char c) { b.push_back(c); }
  static void Append(std::string& b, const BigNumber& n) { b.append(n.ToString()); }
  template <class T>
    requires std::is_arithmetic_v<T>
  static void Append(std::string& b, T x) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x);
    b.append(buf, res.ptr);
  }
};
