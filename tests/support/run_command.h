#pragma once
// Running the interop peers (mcs, mono) from tests: command lines made of
// fixed programs and our own quoted temp paths only.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace test_support {

// Runs the command line, collecting stdout and stderr; returns its exit code
// (-1 when it could not run or did not exit).
inline int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
  int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace test_support
