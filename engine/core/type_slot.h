#pragma once
// Small dense numbers for types, one numbering per `Family`: a table indexed
// by them finds a type's entry without comparing type names, which the
// frame would otherwise do many times over. A type takes its number on first
// use; the numbers are the same for every engine of the process.
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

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

// One object per type, owned by the table and found by the type's slot;
// destroyed in reverse order of making. Each leaves the lookup before it is
// destroyed: one that looks itself up while it goes finds nothing.
template <class Base>
class TypeSlotTable {
 public:
  TypeSlotTable() = default;
  TypeSlotTable(const TypeSlotTable&) = delete;
  TypeSlotTable& operator=(const TypeSlotTable&) = delete;
  ~TypeSlotTable() { Clear(); }

  template <class T>
  static size_t SlotOf() {
    return TypeSlot<Base>::template Of<T>();
  }
  Base* Find(size_t slot) const { return slot < bySlot_.size() ? bySlot_[slot] : nullptr; }
  Base& Add(size_t slot, std::unique_ptr<Base> made) {
    Base& ref = *made;
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
    bySlot_[slot] = &ref;
    made_.emplace_back(slot, std::move(made));
    return ref;
  }
  void Clear() {
    while (!made_.empty()) {
      std::unique_ptr<Base> last = std::move(made_.back().second);
      bySlot_[made_.back().first] = nullptr;
      made_.pop_back();
      last.reset();
    }
  }

 private:
  std::vector<std::pair<size_t, std::unique_ptr<Base>>> made_;  // in order of making
  std::vector<Base*> bySlot_;
};

}  // namespace lb
