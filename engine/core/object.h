#pragma once
// Base of everything that lives in a scene, and Ref<T>: a handle that reads
// empty once its target is destroyed. Reading through an empty Ref throws.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace lb {

class Object;

class MissingObjectError : public std::runtime_error {
 public:
  explicit MissingObjectError(const std::string& what) : std::runtime_error(what) {}
};

struct ObjectHandle {
  Object* target = nullptr;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }
  uint64_t InstanceId() const { return id_; }
  virtual const std::string& Name() const = 0;

 protected:
  // From here on every Ref to this object reads empty.
  void ClearHandle() { handle_->target = nullptr; }

 private:
  std::shared_ptr<ObjectHandle> handle_;
  uint64_t id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->Handle() : nullptr) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : handle_(other.handle_) {}

  // The target, or nullptr when empty.
  T* TryGet() const { return handle_ && handle_->target ? static_cast<T*>(Cast(handle_->target)) : nullptr; }
  T& Get() const {
    T* p = TryGet();
    if (!p) throw MissingObjectError("reference to a missing object");
    return *p;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  explicit operator bool() const { return TryGet() != nullptr; }
  bool IsEmpty() const { return TryGet() == nullptr; }
  void Reset() { handle_.reset(); }

  // Equality follows the target: two empty Refs are equal, and a Ref whose
  // target is gone equals nullptr.
  template <class U>
  bool operator==(const Ref<U>& o) const { return Raw() == o.Raw(); }
  bool operator==(std::nullptr_t) const { return IsEmpty(); }
  bool operator==(const T* p) const { return TryGet() == p; }

  const void* Raw() const { return handle_ && handle_->target ? handle_->target : nullptr; }

 private:
  template <class U>
  friend class Ref;
  template <class To, class From>
  friend Ref<To> RefCast(const Ref<From>& from);

  static T* Cast(Object* o) {
    if constexpr (std::is_same_v<T, Object>) return o;
    else return static_cast<T*>(o);
  }
  std::shared_ptr<ObjectHandle> handle_;
};

// Checked down-cast; empty when the target is not a To.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  Ref<To> r;
  if (From* p = from.TryGet()) {
    if (dynamic_cast<To*>(p)) r.handle_ = from.handle_;
  }
  return r;
}

}  // namespace lb
