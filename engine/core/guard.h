#pragma once
// Every call of the engine into game code runs in a guard: a failure is logged
// with the object's name and that one call is abandoned; the frame goes on.
#include <exception>
#include <string>
#include <type_traits>

#include "engine/core/log.h"

namespace lb {

inline void LogFailure(const char* step, const std::string& who, const char* what) {
  Log::Error(std::string(step) + " of '" + who + "' failed: " + what);
}

template <class F>
bool Guarded(const char* step, const std::string& who, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    LogFailure(step, who, e.what());
  } catch (...) {
    LogFailure(step, who, "unknown exception");
  }
  return false;
}

// As above, with the name worked out only when the call fails (naming
// costs more than most guarded calls).
template <class W, class F>
  requires std::is_invocable_r_v<const std::string&, W&>
bool Guarded(const char* step, W&& who, F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    LogFailure(step, who(), e.what());
  } catch (...) {
    LogFailure(step, who(), "unknown exception");
  }
  return false;
}

// The name of anything named (an object, a component), for the form above.
template <class T>
auto NameOf(const T& named) {
  return [&named]() -> const std::string& { return named.Name(); };
}

}  // namespace lb
