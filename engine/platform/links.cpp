/*
 * Checks mailto links, records the accepted ones and hands them to a launcher. Links::Open()
 * passes on only the string rebuilt by CheckMailtoLink(), not the caller's text. That check goes
 * from left to right: scheme, comma-separated addresses, then header fields, refusing bad
 * structure but percent-encoding odd characters in header values. LaunchWithXdgOpen() has the
 * launcher's shape and starts the desktop's opener.
 */
#include "engine/platform/links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace lb {
namespace {

constexpr size_t kMaxLinkLength = 2000;

struct LinkState {
  std::vector<std::string> opened;
  Links::Launcher launcher;
};
LinkState& State() {
  static LinkState s;
  return s;
}

// The cast matters here and in IsAlnum: the ctype functions are undefined for negative char
// values.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Characters an address's local part may hold raw.
bool LocalChar(char c) { return IsAlnum(c) || std::strchr(".!#$&'*+/=^_`{|}~-", c) != nullptr; }

// Characters a header value may hold raw; '&' and '=' are separators there.
bool ValueChar(char c) { return IsAlnum(c) || std::strchr("-._~!$'()*+,;:@/?", c) != nullptr; }

// Takes an unsigned char so that the shift gives an index from 0 to 15. Text beyond ASCII is
// encoded byte by byte: C3 A9 becomes "%C3%A9".
void AppendEncoded(std::string& out, unsigned char c) {
  static const char* kHex = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

// Copies `in`, percent-encoding what `raw` refuses and keeping valid escapes.
std::string Encode(std::string_view in, bool (*raw)(char)) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    // An escape already present is kept so that it is not encoded twice. "a b%20c%zz" becomes
    // "a%20b%20c%25zz": the last '%' has no two hex digits after it and is encoded itself.
    if (c == '%' && i + 2 < in.size() && IsHex(in[i + 1]) && IsHex(in[i + 2])) {
      out.append(in.substr(i, 3));
      i += 2;
    } else if (raw(c)) {
      out += c;
    } else {
      AppendEncoded(out, static_cast<unsigned char>(c));
    }
  }
  return out;
}

bool ValidAddress(std::string_view a) {
  size_t at = a.find('@');
  // Requires exactly one '@' with text on both sides, which also makes front() and back() below
  // valid. A domain without a dot passes.
  if (at == std::string_view::npos || at == 0 || at + 1 >= a.size() || a.find('@', at + 1) != std::string_view::npos)
    return false;
  for (char c : a.substr(0, at))
    if (!LocalChar(c)) return false;
  std::string_view domain = a.substr(at + 1);
  if (domain.front() == '.' || domain.back() == '.' || domain.find("..") != std::string_view::npos) return false;
  for (char c : domain)
    if (!IsAlnum(c) && c != '.' && c != '-') return false;
  return true;
}

}  // namespace

std::optional<std::string> CheckMailtoLink(std::string_view link, std::string* whyNot) {
  // Gives callers one way out: the reason is stored only if they asked for it, and the result is
  // empty.
  auto refuse = [&](const char* why) -> std::optional<std::string> {
    if (whyNot) *whyNot = why;
    return std::nullopt;
  };
  if (link.size() > kMaxLinkLength) return refuse("link too long");
  // Has to run before the character checks: strchr also matches the terminating zero, so LocalChar
  // and ValueChar would accept a NUL byte.
  for (char c : link)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return refuse("control character in link");
  constexpr std::string_view kScheme = "mailto:";
  if (link.size() < kScheme.size()) return refuse("not a mailto: link");
  // The scheme matches in any case, but the result starts with the lower-case form.
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(link[i])) != kScheme[i]) return refuse("not a mailto: link");
  std::string_view rest = link.substr(kScheme.size());
  size_t q = rest.find('?');
  std::string_view to = rest.substr(0, q);
  if (to.empty()) return refuse("no address");
  std::string out(kScheme);
  size_t start = 0;
  while (true) {
    size_t comma = to.find(',', start);
    std::string_view one = to.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // An empty piece has no '@', so a leading, doubled or trailing comma refuses the link.
    if (!ValidAddress(one)) return refuse("invalid address");
    out += one;
    if (comma == std::string_view::npos) break;
    out += ',';
    start = comma + 1;
  }
  if (q != std::string_view::npos) {
    std::string_view query = rest.substr(q + 1);
    out += '?';
    size_t pos = 0;
    bool first = true;
    // The <= lets a trailing '&' yield one last empty field, which is refused, as is a bare '?'.
    while (pos <= query.size()) {
      size_t amp = query.find('&', pos);
      std::string_view field = query.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos);
      // Only the first '=' separates; later ones are part of the value and get encoded, so
      // "subject=a=b" becomes "subject=a%3Db".
      size_t eq = field.find('=');
      std::string_view name = field.substr(0, eq);
      if (name.empty()) return refuse("empty header name");
      for (char c : name)
        if (!IsAlnum(c) && c != '-' && c != '_') return refuse("invalid header name");
      if (!first) out += '&';
      first = false;
      out += name;
      if (eq != std::string_view::npos) {
        out += '=';
        out += Encode(field.substr(eq + 1), ValueChar);
      }
      if (amp == std::string_view::npos) break;
      pos = amp + 1;
    }
  }
  // Checked again because encoding turns one byte into three.
  if (out.size() > kMaxLinkLength) return refuse("link too long");
  return out;
}

bool Links::Open(std::string_view link) {
  std::string why;
  std::optional<std::string> checked = CheckMailtoLink(link, &why);
  if (!checked) {
    Log::Warning("refused to open a link: " + why);
    return false;
  }
  // Recorded before launching, so Opened() also lists links the launcher failed to open. With no
  // launcher, recording counts as success.
  State().opened.push_back(*checked);
  if (State().launcher && !State().launcher(*checked)) {
    Log::Warning("could not open the link " + *checked);
    return false;
  }
  return true;
}

const std::vector<std::string>& Links::Opened() { return State().opened; }

void Links::ClearOpened() { State().opened.clear(); }

void Links::SetLauncher(Launcher launcher) { State().launcher = std::move(launcher); }

bool LaunchWithXdgOpen(const std::string& link) {
  // argv needs writable strings, hence the local copies. The link is passed as a single argument
  // with no shell in between.
  std::string program = "xdg-open";
  std::string arg = link;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // Success means the opener was started, not that it managed to open the link.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // Reap the opener when it ends, without holding up the frame.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait, so it is retried; any other failure ends the thread.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace lb
