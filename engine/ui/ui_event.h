#pragma once
// A list of listeners, as UI controls raise them (a button's click, a
// toggle's or slider's change). Listeners are called in the order added; a
// listener added or removed during a call takes effect from the next call.
// A listener given as target + member function can be removed by the same
// pair; every listener can be removed by the id AddListener returned.
#include <algorithm>
#include <cstring>
#include <memory>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace lb {

template <class... Args>
class UiEvent {
 public:
  using Id = int;

  Id AddListener(std::function<void(Args...)> fn) { return Add(std::move(fn), nullptr, {}); }

  template <class T>
  Id AddListener(T* target, void (T::*method)(Args...)) {
    Ref<T> ref(target);
    return Add([ref, method](Args... a) { (ref.Get().*method)(a...); }, static_cast<const Object*>(target),
               MethodKey(method));
  }

  void RemoveListener(Id id) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                   entries_.end());
  }
  template <class T>
  void RemoveListener(T* target, void (T::*method)(Args...)) {
    auto key = MethodKey(method);
    const void* t = static_cast<const Object*>(target);
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.target == t && e.method == key; });
    if (it != entries_.end()) entries_.erase(it);
  }
  void RemoveAllListeners() { entries_.clear(); }
  // Drops every listener and adds this one.
  Id SetListener(std::function<void(Args...)> fn) {
    RemoveAllListeners();
    return AddListener(std::move(fn));
  }
  size_t ListenerCount() const { return entries_.size(); }

  // A failing listener's exception reaches the caller; later listeners are
  // not called.
  void Invoke(Args... args) {
    auto copy = entries_;
    for (auto& e : copy) {
      if (e.target && !TargetAlive(e)) continue;
      e.fn(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    std::function<void(Args...)> fn;
    const void* target;
    std::vector<unsigned char> method;
    std::shared_ptr<ObjectHandle> handle;
  };
  template <class M>
  static std::vector<unsigned char> MethodKey(M method) {
    std::vector<unsigned char> bytes(sizeof(M));
    std::memcpy(bytes.data(), &method, sizeof(M));
    return bytes;
  }
  Id Add(std::function<void(Args...)> fn, const Object* target, std::vector<unsigned char> method) {
    Id id = next_++;
    entries_.push_back({id, std::move(fn), target, std::move(method), target ? target->Handle() : nullptr});
    return id;
  }
  static bool TargetAlive(const Entry& e) { return e.handle && e.handle->target; }

  std::vector<Entry> entries_;
  Id next_ = 1;
};

}  // namespace lb
