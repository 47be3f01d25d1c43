#pragma once
// MD5 digests (through libcrypto), for checksums the data formats call for.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lb {

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest Md5(std::span<const uint8_t> bytes);
Md5Digest Md5(std::string_view text);
// Lowercase hexadecimal, two digits a byte.
std::string ToHex(std::span<const uint8_t> bytes);
std::string Md5Hex(std::string_view text);

}  // namespace lb
