#pragma once
// A two-way table between an enumeration's values and the names they go by
// as text (in logs, data files, analytics and save-file names). One shape
// for every such table, checked when it is compiled:
//
//   inline constexpr auto kKindNames = lb::MakeEnumNames<Kind>({
//       {"MELEE", Kind::Melee},
//       {"RANGED", Kind::Ranged},
//   });
//   static_assert(kKindNames.NamesEachOnce(Kind::Melee, Kind::Ranged));
//
// A name is kept letter for letter; the table never derives one from
// another.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace lb {

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

template <class E, size_t N>
class EnumNames {
  static_assert(std::is_enum_v<E>);

 public:
  using Entry = EnumName<E>;

  constexpr explicit EnumNames(const std::array<Entry, N>& entries) : entries_(entries) {}

  // The value's name; "" (a view of an empty literal) for a value the table
  // does not name.
  constexpr std::string_view Name(E value) const {
    // Most tables list the values in order from 0: their entry is found at once.
    const auto i = static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(value);
    if (i < N && entries_[i].value == value) return entries_[i].name;
    for (const Entry& e : entries_)
      if (e.value == value) return e.name;
    return "";
  }
  // The value of exactly this name (case counts); nothing for another text.
  constexpr std::optional<E> Parse(std::string_view name) const {
    for (const Entry& e : entries_)
      if (e.name == name) return e.value;
    return std::nullopt;
  }
  constexpr bool Has(E value) const {
    for (const Entry& e : entries_)
      if (e.value == value) return true;
    return false;
  }

  constexpr size_t size() const { return N; }
  constexpr const Entry* begin() const { return entries_.data(); }
  constexpr const Entry* end() const { return entries_.data() + N; }

  // True when the table names every value from `first` to `last` (by
  // number) exactly once, no value outside them, and no name twice.
  constexpr bool NamesEachOnce(E first, E last) const {
    using U = std::underlying_type_t<E>;
    const U lo = static_cast<U>(first), hi = static_cast<U>(last);
    if (hi < lo || static_cast<size_t>(hi - lo) + 1 != N) return false;
    for (size_t i = 0; i < N; ++i) {
      const U v = static_cast<U>(entries_[i].value);
      if (v < lo || v > hi) return false;
      for (size_t j = i + 1; j < N; ++j)
        if (entries_[j].value == entries_[i].value || entries_[j].name == entries_[i].name) return false;
    }
    return true;
  }

  // The same table without the given values, for text that may not name
  // them (a data file's field that must not hold NONE), in the same order.
  template <E... Dropped>
  constexpr EnumNames<E, N - sizeof...(Dropped)> Without() const {
    static_assert(sizeof...(Dropped) <= N);
    std::array<Entry, N - sizeof...(Dropped)> kept{};
    size_t n = 0;
    for (const Entry& e : entries_)
      if (((e.value != Dropped) && ...)) {
        if (n == kept.size()) throw "a dropped value is not in the table";
        kept[n++] = e;
      }
    if (n != kept.size()) throw "a value was dropped twice";
    return EnumNames<E, N - sizeof...(Dropped)>(kept);
  }

 private:
  std::array<Entry, N> entries_;
};

// The table of the entries given, in their order:
// MakeEnumNames<Kind>({{"MELEE", Kind::Melee}, ...}).
template <class E, size_t N>
constexpr EnumNames<E, N> MakeEnumNames(const EnumName<E> (&entries)[N]) {
  std::array<EnumName<E>, N> a{};
  for (size_t i = 0; i < N; ++i) a[i] = entries[i];
  return EnumNames<E, N>(a);
}

}  // namespace lb
