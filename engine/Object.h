#pragma once
// Base of everything that lives in a scene, and the weak reference that reads as absent once
// the object has been destroyed (from the moment Destroy is called, not only after it is freed).
#include <cstdint>
#include <memory>

namespace wl {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return destroyed_; }
  uint64_t instanceId() const { return id_; }

 protected:
  bool destroyed_ = false;

 private:
  friend class World;
  uint64_t id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: lets a field be reset with = nullptr
  Ref(T* p) {             // NOLINT: taking a reference to a live object is the common case
    if (p) {
      ptr_ = p;
      life_ = p->weak_from_this();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT

  T* get() const {
    if (!ptr_ || life_.expired() || ptr_->IsDestroyed()) return nullptr;
    return ptr_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const Object> life_;
};

}  // namespace wl
