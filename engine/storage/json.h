#pragma once
// JSON through nlohmann::json, with failures as JsonError naming the source.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace lb {

using Json = nlohmann::json;

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `source` names the text in errors (a file name, say).
inline Json JsonParse(std::string_view text, std::string_view source) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw JsonError(std::string(source) + ": invalid JSON at byte " + std::to_string(e.byte) + ": " + e.what());
  }
}

// Compact when indent < 0. Invalid UTF-8 in strings fails with JsonError.
inline std::string JsonDump(const Json& value, int indent = -1) {
  try {
    return value.dump(indent);
  } catch (const nlohmann::json::type_error& e) {
    throw JsonError(std::string("cannot write JSON: ") + e.what());
  }
}

}  // namespace lb
