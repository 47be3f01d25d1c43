/*
 * Computes MD5 digests through OpenSSL's one-shot call and formats bytes as hexadecimal; the text
 * overloads hash the raw bytes of the string.
 */
#include "engine/storage/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace lb {

Md5Digest Md5(std::span<const uint8_t> bytes) {
  Md5Digest out{};
  unsigned int size = 0;
  // The call can fail at run time, for instance where the OpenSSL configuration disables MD5.
  if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, EVP_md5(), nullptr) != 1 || size != out.size()) {
    throw std::runtime_error("MD5 digest failed");
  }
  return out;
}

Md5Digest Md5(std::string_view text) {
  return Md5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string ToHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // High half first: 0x3f becomes "3f".
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

std::string Md5Hex(std::string_view text) { return ToHex(Md5(text)); }

}  // namespace lb
