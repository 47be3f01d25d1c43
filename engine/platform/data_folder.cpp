/*
 * Resolves the data folder lazily and remembers the result in one process-wide state. Path() works
 * through the candidates only while nothing is chosen, so a later change to the environment goes
 * unnoticed until Reset() or SetPlatformDefault() clears the choice. SetPath() fills the same slot
 * and therefore wins over the environment variable.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>


namespace lb {
namespace {

struct FolderState {
  std::optional<std::filesystem::path> chosen;
  std::function<std::filesystem::path()> platform;
};
FolderState& State() {
  static FolderState s;
  return s;
}

// An empty variable counts as unset; the temp directory is the last resort when neither variable
// helps.
std::filesystem::path HeadlessDefault() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "LanternBrawl";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "LanternBrawl";
  return std::filesystem::temp_directory_path() / "LanternBrawl";
}

std::filesystem::path Resolve() {
  if (const char* env = std::getenv("LANTERNBRAWL_DATA_DIR"); env && *env) return env;
  if (State().platform) {
    // An empty answer from the provider falls through to the headless default.
    std::filesystem::path p = State().platform();
    if (!p.empty()) return p;
  }
  return HeadlessDefault();
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  FolderState& s = State();
  if (!s.chosen) {
    std::filesystem::path p = Resolve();
    std::error_code ec;
    // An existing folder is no error here, and a failure leaves nothing chosen, so the next call
    // tries again.
    std::filesystem::create_directories(p, ec);
    if (ec) throw std::runtime_error("cannot create the data folder '" + p.string() + "': " + ec.message());
    s.chosen = p;
  }
  return *s.chosen;
}

void DataFolder::SetPath(const std::filesystem::path& path) {
  // The folder is created before it is stored, so a failure keeps the previous choice.
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) throw std::runtime_error("cannot create the data folder '" + path.string() + "': " + ec.message());
  State().chosen = path;
}

void DataFolder::Reset() { State().chosen.reset(); }

void DataFolder::SetPlatformDefault(std::function<std::filesystem::path()> provider) {
  State().platform = std::move(provider);
  // Also drops a folder set through SetPath(), so the new provider gets asked.
  State().chosen.reset();
}

}  // namespace lb
