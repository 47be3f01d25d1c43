#pragma once
// A store price as the offers write it: the decimal without trailing zeros,
// followed directly by the currency code ("2.99USD", "5.98USD", "1US").
#include <string>

inline std::string PriceText(double price, const std::string& isoCode) {
  std::string s = std::to_string(price);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s + isoCode;
}
