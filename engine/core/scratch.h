#pragma once
// Short-lived lists of pointers that a frame makes many of (the components
// of a tree being shown, the canvases to line up) without a heap allocation
// each time. Every list of one element type lives on one stack: a list takes
// the top when made and gives it back when it goes, so lists nest as calls
// do (a show step that shows another tree). Only the newest list may grow;
// elements are read by index, as a nested list may move the stack.
#include <cassert>
#include <cstddef>
#include <vector>

namespace lb {

template <class T>
class ScratchList {
 public:
  ScratchList() : base_(Stack().size()), end_(base_) {}
  ~ScratchList() { Stack().resize(base_); }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  void push_back(T* v) {
    assert(Stack().size() == end_ && "only the newest scratch list grows");
    Stack().push_back(v);
    ++end_;
  }
  size_t size() const { return end_ - base_; }
  bool empty() const { return end_ == base_; }
  T* operator[](size_t i) const { return Stack()[base_ + i]; }
  bool contains(const T* v) const {
    for (size_t i = base_; i < end_; ++i)
      if (Stack()[i] == v) return true;
    return false;
  }
  // The elements in place, for sorting; valid until another list grows.
  T** begin() { return Stack().data() + base_; }
  T** end() { return Stack().data() + end_; }

 private:
  static std::vector<T*>& Stack() {
    thread_local std::vector<T*> stack;
    return stack;
  }
  size_t base_, end_;
};

}  // namespace lb
