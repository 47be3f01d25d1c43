/*
 * Checks MD5 digests against the standard's test strings, then the JSON wrapper's errors and round
 * trip. Bad input of either kind, text that does not parse or a string that is not UTF-8, must
 * surface as JsonError.
 */
#include <gtest/gtest.h>

#include "engine/storage/json.h"
#include "engine/storage/md5.h"

namespace lb {
namespace {

TEST(Md5, Rfc1321Suite) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, hex] : cases) {
    EXPECT_EQ(Md5Hex(text), hex) << '"' << text << '"';
    std::string_view t(text);
    // The byte overload must agree with Md5Hex; the view's length leaves out the closing zero
    // byte.
    EXPECT_EQ(ToHex(Md5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(t.data()), t.size()))), hex);
  }
}

TEST(Json, ParseErrorNamesTheSourceAndByte) {
  try {
    JsonParse("{\"a\": [1, 2,, 3]}", "heroes.json");
    FAIL() << "no error";
  } catch (const JsonError& e) {
    // Counting from 1, the opening brace is byte 1 and the second comma of the pair is byte 13.
    EXPECT_NE(std::string(e.what()).find("heroes.json: invalid JSON at byte 13"), std::string::npos) << e.what();
  }
  EXPECT_THROW(JsonParse("", "empty.json"), JsonError);
}

TEST(Json, DumpRoundTripsAndRefusesBadUtf8) {
  Json j = JsonParse(R"({"name": "h\u00e9ro", "n": [1, 2.5, true, null]})", "x");
  EXPECT_EQ(JsonParse(JsonDump(j, 2), "again"), j);
  EXPECT_EQ(JsonDump(Json{{"k", 1}}), R"({"k":1})");
  // The bytes ff and fe cannot occur in UTF-8.
  EXPECT_THROW(JsonDump(Json("\xff\xfe")), JsonError);
}

}  // namespace
}  // namespace lb
