#pragma once
// The app's persistent data folder: $LANTERNBRAWL_DATA_DIR when set, else
// the platform's preference folder (SDL's, once the desktop platform is
// installed), else $XDG_DATA_HOME/LanternBrawl or ~/.local/share/LanternBrawl.
// The folder is created on first use.
#include <filesystem>
#include <functional>

namespace lb {

class DataFolder {
 public:
  static std::filesystem::path Path();
  // Uses this folder from now on (tests and the headless driver).
  static void SetPath(const std::filesystem::path& path);
  // Forgets the chosen folder; the next Path() resolves it again.
  static void Reset();
  // The platform's own choice, asked when no override is set. It may return
  // an empty path when it has none.
  static void SetPlatformDefault(std::function<std::filesystem::path()> provider);
};

}  // namespace lb
