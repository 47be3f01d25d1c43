/*
 * Supplies the install's identifier from the environment, the in-memory cache or the id file, in
 * that order. The file is read or created at most once until Reset() clears the cache, and an id
 * is cached only after ReadOrCreate() has returned.
 */
#include "engine/platform/device_id.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/local_clock.h"
#include "engine/storage/atomic_file.h"

namespace lb {
namespace {

std::optional<std::string>& Cached() {
  static std::optional<std::string> id;
  return id;
}

// Accepts 1 to 128 printable ASCII characters without spaces, so an empty or binary file is
// rejected.
bool Plausible(const std::string& id) {
  if (id.empty() || id.size() > 128) return false;
  for (unsigned char c : id)
    if (c < 0x21 || c > 0x7e) return false;
  return true;
}

std::string MakeId() {
  std::random_device rd;
  static const char* kHex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 8; ++i) {
    uint32_t v = rd();
    // Takes the low 16 bits of each draw, lowest digit first: 0x1234abcd adds "dcba". Eight draws
    // give 32 hex digits.
    for (int k = 0; k < 4; ++k) id += kHex[(v >> (k * 4)) & 0xf];
  }
  return id;
}

std::string ReadOrCreate() {
  std::filesystem::path file = DataFolder::Path() / "device_id";
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string id = ss.str();
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
    if (in && Plausible(id)) return id;
    // Keep the damaged file for inspection rather than overwrite it.
    std::filesystem::path aside = file;
    // The time suffix keeps files set aside at different seconds apart.
    aside += ".unreadable-" + std::to_string(LocalClock::Now().SecondsSince1970());
    std::filesystem::rename(file, aside, ec);
    Log::Error("device id file '" + file.string() + "' is unreadable; moved aside, making a new id");
  }
  std::string id = MakeId();
  std::string text = id + "\n";
  // Written before it is returned, so later runs read the same id back.
  WriteFileAtomic(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return id;
}

}  // namespace

std::string DeviceId::Get() {
  // Checked on every call and neither cached nor tested by Plausible(), so the override leaves the
  // stored id untouched.
  if (const char* env = std::getenv("LANTERNBRAWL_DEVICE_ID"); env && *env) return env;
  if (!Cached()) Cached() = ReadOrCreate();
  return *Cached();
}

void DeviceId::Reset() { Cached().reset(); }

}  // namespace lb
