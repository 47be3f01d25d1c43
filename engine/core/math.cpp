/*
 * Reads a hex colour text digit by digit into one number and splits that into channels from 0 to
 * 1.
 */
#include "engine/core/math.h"

namespace lb {

Color Color::Hex(const std::string& hex) {
  std::string h = (!hex.empty() && hex[0] == '#') ? hex.substr(1) : hex;
  if (h.size() != 6 && h.size() != 8) return White();
  uint32_t v = 0;
  for (char c : h) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return White();
    v = v * 16 + static_cast<uint32_t>(d);
  }
  if (h.size() == 6) return Rgb(v);
  // With eight digits red sits in the top byte: FF000080 gives r = 1 and a = 128/255.
  return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f};
}

}  // namespace lb
