#pragma once
// Containers that save records are declared with. They keep the shapes the
// standard formatter writes (List`1, T[], Dictionary`2) and the guarantees the
// game relies on: elements of a StableList and values of an OrderedMap never
// move for as long as they are in their container.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lb {

// A `List`1` of class records: elements are owned one by one, so references
// to them stay valid while the list grows, shrinks or is reordered.
template <class T>
class StableList {
 public:
  using value_type = T;
  StableList() = default;
  StableList(StableList&&) noexcept = default;
  StableList& operator=(StableList&&) noexcept = default;

  T& push_back(T value) { return *items_.emplace_back(std::make_unique<T>(std::move(value))); }
  template <class... A>
  T& emplace_back(A&&... args) { return *items_.emplace_back(std::make_unique<T>(std::forward<A>(args)...)); }
  T& insert(size_t index, T value) {
    if (index > items_.size()) throw std::out_of_range("StableList::insert");
    return **items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::make_unique<T>(std::move(value)));
  }
  void erase(size_t index) {
    if (index >= items_.size()) throw std::out_of_range("StableList::erase");
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  void clear() { items_.clear(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T& operator[](size_t i) { return *items_[i]; }
  const T& operator[](size_t i) const { return *items_[i]; }
  T& at(size_t i) { return *items_.at(i); }
  const T& at(size_t i) const { return *items_.at(i); }
  T& back() { return *items_.back(); }
  const T& back() const { return *items_.back(); }

  template <class Base, class V>
  class Iter {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = std::remove_const_t<V>;
    using difference_type = std::ptrdiff_t;
    using pointer = V*;
    using reference = V&;
    Iter() = default;
    explicit Iter(Base it) : it_(it) {}
    V& operator*() const { return **it_; }
    V* operator->() const { return it_->get(); }
    Iter& operator++() { ++it_; return *this; }
    Iter operator++(int) { Iter old = *this; ++it_; return old; }
    Iter& operator--() { --it_; return *this; }
    difference_type operator-(const Iter& o) const { return it_ - o.it_; }
    Iter operator+(difference_type n) const { return Iter(it_ + n); }
    bool operator==(const Iter& o) const { return it_ == o.it_; }
   private:
    Base it_{};
  };
  using iterator = Iter<typename std::vector<std::unique_ptr<T>>::iterator, T>;
  using const_iterator = Iter<typename std::vector<std::unique_ptr<T>>::const_iterator, const T>;
  iterator begin() { return iterator(items_.begin()); }
  iterator end() { return iterator(items_.end()); }
  const_iterator begin() const { return const_iterator(items_.begin()); }
  const_iterator end() const { return const_iterator(items_.end()); }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

// A C# array `T[]` (a List`1 is a std::vector or a StableList).
template <class T>
class NrbfArray : public std::vector<T> {
 public:
  using std::vector<T>::vector;
};

namespace nrbf_detail {
// The standard dictionary's bucket sizes: the least prime from its table (or
// beyond it, the next suitable prime) that is at least `min`.
int32_t DictionaryPrime(int32_t min);
}  // namespace nrbf_detail

// A `Dictionary`2`: iterates in the standard dictionary's order, which is the
// insertion order except that an entry added after removals takes the most
// recently freed place. Keeps the dictionary's version and bucket count as
// the standard one does, because the format stores them (a dictionary that
// was never filled has no buckets and is written without its pairs).
template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<const K, V>;

  OrderedMap() = default;
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  bool contains(const K& key) const { return index_.count(key) != 0; }

  V* find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  V& at(const K& key) {
    if (V* v = find(key)) return *v;
    throw std::out_of_range("OrderedMap::at: no such key");
  }
  const V& at(const K& key) const {
    if (const V* v = find(key)) return *v;
    throw std::out_of_range("OrderedMap::at: no such key");
  }
  // Like C#'s indexer set: adds or replaces (both count as a change).
  V& insert_or_assign(const K& key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      ++version_;
      return slots_[it->second]->second = std::move(value);
    }
    return Add(key, std::move(value));
  }
  // Like C#'s Add, but an existing key is left alone; returns the value held.
  V& try_emplace(const K& key, V value = V()) {
    if (V* v = find(key)) return *v;
    return Add(key, std::move(value));
  }
  // Returns the value, adding a default one when the key is missing.
  V& operator[](const K& key) { return try_emplace(key); }
  bool erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    ++version_;
    return true;
  }
  void clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
    ++version_;  // Mono's dictionary counts every Clear, even of an empty one
  }

  // The format's bookkeeping: the change count and the bucket count.
  int32_t version() const { return version_; }
  int32_t bucket_count() const { return buckets_; }
  // Sets the state a deserialised dictionary starts with.
  void restore_shape(int32_t version, int32_t buckets) {
    version_ = version;
    if (buckets > buckets_) buckets_ = nrbf_detail::DictionaryPrime(buckets);
  }

  template <class S, class E>
  class Iter {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::pair<const K, V>;
    using difference_type = std::ptrdiff_t;
    using pointer = E*;
    using reference = E&;
    Iter() = default;
    Iter(S it, S end) : it_(it), end_(end) { Skip(); }
    E& operator*() const { return **it_; }
    E* operator->() const { return it_->get(); }
    Iter& operator++() { ++it_; Skip(); return *this; }
    Iter operator++(int) { Iter old = *this; ++*this; return old; }
    bool operator==(const Iter& o) const { return it_ == o.it_; }
   private:
    void Skip() { while (it_ != end_ && !*it_) ++it_; }
    S it_{}, end_{};
  };
  using Slots = std::vector<std::unique_ptr<value_type>>;
  using iterator = Iter<typename Slots::iterator, value_type>;
  using const_iterator = Iter<typename Slots::const_iterator, const value_type>;
  iterator begin() { return iterator(slots_.begin(), slots_.end()); }
  iterator end() { return iterator(slots_.end(), slots_.end()); }
  const_iterator begin() const { return const_iterator(slots_.begin(), slots_.end()); }
  const_iterator end() const { return const_iterator(slots_.end(), slots_.end()); }

 private:
  V& Add(const K& key, V value) {
    size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      if (buckets_ == 0) {
        buckets_ = nrbf_detail::DictionaryPrime(0);
      } else if (slots_.size() == static_cast<size_t>(buckets_)) {
        buckets_ = nrbf_detail::DictionaryPrime(static_cast<int32_t>(2 * slots_.size()));
      }
      slot = slots_.size();
      slots_.emplace_back();
    }
    slots_[slot] = std::make_unique<value_type>(key, std::move(value));
    index_.emplace(key, slot);
    ++version_;
    return slots_[slot]->second;
  }

  Slots slots_;
  std::vector<size_t> free_;
  std::unordered_map<K, size_t> index_;
  int32_t version_ = 0;
  int32_t buckets_ = 0;
};

}  // namespace lb
