#pragma once
// Small dense numbers for types, one numbering per `Family`: a table indexed
// by them finds a type's entry without comparing type names, which the
// frame would otherwise do many times over. A type takes its number on first
// use; the numbers are the same for every engine of the process.
#include <atomic>
#include <cstddef>

namespace lb {

template <class Family>
class TypeSlot {
 public:
  template <class T>
  static size_t Of() {
    static const size_t slot = next_++;
    return slot;
  }

 private:
  static inline std::atomic<size_t> next_{0};
};

}  // namespace lb
