#pragma once
// A listener of the event buses: a method bound to a target object, or a
// plain function. Two actions are equal when they name the same method on the
// same target (or the same function); a payload bus lists an action once:
//
//   goldListener_ = EventManager::AddListener(GameEvent::CHANGE_GOLD, {this, &GoldLabel::Refresh});
//
// The target is held through a Ref: once it is destroyed the action is dead,
// and the buses skip it instead of calling into a freed object.
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

template <class... Args>
class EventAction {
 public:
  EventAction() = default;

  template <class C, class M>
    requires std::is_base_of_v<lb::Object, C> && std::is_member_function_pointer_v<M> &&
             std::is_invocable_v<M, C*, const Args&...>
  EventAction(C* target, M method)
      : target_(static_cast<lb::Object*>(target)),
        identity_(target ? target->Handle().get() : nullptr),
        raw_(target),
        kind_(&typeid(M)),
        equal_(&Equal<M>),
        invoke_(&InvokeMember<C, M>) {
    Store(method);
  }

  template <class F>
    requires std::is_function_v<F> && std::is_invocable_v<F*, const Args&...>
  EventAction(F* function) : kind_(&typeid(F*)), equal_(&Equal<F*>), invoke_(&InvokeFree<F*>) {
    free_ = function != nullptr;
    Store(function);
  }

  // Bound and, for a method, its target still exists.
  bool IsAlive() const { return invoke_ && (free_ || target_.TryGet() != nullptr); }
  explicit operator bool() const { return IsAlive(); }

  // Calls the listener; a dead action does nothing.
  void operator()(const Args&... args) const {
    if (IsAlive()) invoke_(*this, args...);
  }

  friend bool operator==(const EventAction& a, const EventAction& b) {
    if (!a.invoke_ || !b.invoke_) return !a.invoke_ && !b.invoke_;
    return a.identity_ == b.identity_ && *a.kind_ == *b.kind_ && a.equal_(a.fn_.data(), b.fn_.data());
  }

 private:
  // Member pointers are at most two words on the compilers we use; the
  // static_assert in Store keeps that honest.
  using Buffer = std::array<std::byte, 4 * sizeof(void*)>;

  template <class M>
  void Store(M m) {
    static_assert(sizeof(M) <= sizeof(Buffer) && std::is_trivially_copyable_v<M>);
    std::memcpy(fn_.data(), &m, sizeof(M));
  }
  template <class M>
  static M Load(const std::byte* p) {
    M m;
    std::memcpy(&m, p, sizeof(M));
    return m;
  }
  template <class M>
  static bool Equal(const std::byte* a, const std::byte* b) {
    return Load<M>(a) == Load<M>(b);
  }
  template <class C, class M>
  static void InvokeMember(const EventAction& self, const Args&... args) {
    M m = Load<M>(self.fn_.data());
    (static_cast<C*>(self.raw_)->*m)(args...);
  }
  template <class F>
  static void InvokeFree(const EventAction& self, const Args&... args) {
    Load<F>(self.fn_.data())(args...);
  }

  lb::Ref<lb::Object> target_;
  // The target's handle outlives the target (target_ keeps it), so it tells
  // objects apart even after one is gone and another takes its address.
  const lb::ObjectHandle* identity_ = nullptr;
  void* raw_ = nullptr;
  bool free_ = false;
  const std::type_info* kind_ = nullptr;
  bool (*equal_)(const std::byte*, const std::byte*) = nullptr;
  void (*invoke_)(const EventAction&, const Args&...) = nullptr;
  Buffer fn_{};
};
