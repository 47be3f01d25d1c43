#pragma once
// Opening links. Only "mailto:" links are opened: the link is checked and
// percent-encoded, then handed as one argument to the platform's opener
// (xdg-open through posix_spawn on the desktop, never a shell). Every link
// opened is recorded; until a launcher is installed nothing else happens.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lb {

// The link as it will be handed over (scheme in lower case, characters a
// URL may not hold raw percent-encoded), or nullopt when it is refused:
// not "mailto:", no valid address, control characters, over 2000 bytes.
// `whyNot` receives the reason.
std::optional<std::string> CheckMailtoLink(std::string_view link, std::string* whyNot = nullptr);

class Links {
 public:
  using Launcher = std::function<bool(const std::string& link)>;

  // False (with a warning) for a refused link or a launcher failure.
  static bool Open(std::string_view link);
  // The links opened, as handed over, oldest first.
  static const std::vector<std::string>& Opened();
  static void ClearOpened();
  // An empty launcher records only.
  static void SetLauncher(Launcher launcher);
};

// Starts `xdg-open <link>` without a shell and does not wait for it.
bool LaunchWithXdgOpen(const std::string& link);

}  // namespace lb
