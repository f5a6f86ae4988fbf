#pragma once
// A callback that may belong to a scene object. Once its owner is destroyed (from the moment
// Destroy is called, as with Ref) the callback is expired: calling it does nothing, and the
// lists holding it skip and drop it. So a component that forgets to unsubscribe is never
// called after its death. A method bound to a scene object is owned by it automatically; a
// lambda names its owner: {this, [this] { ... }}. Callbacks without an owner live until removed.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Object.h"

namespace wl {

class ListenerOwner {
 public:
  ListenerOwner() = default;
  // An object not held by the engine (no shared owner) cannot be watched; it counts as no owner.
  explicit ListenerOwner(const Object* owner) {
    if (!owner) return;
    life_ = owner->weak_from_this();
    if (!life_.expired()) object_ = owner;
  }
  template <class T>
  static ListenerOwner Of(T* target) {
    if constexpr (std::is_base_of_v<Object, T>)
      return ListenerOwner(static_cast<const Object*>(target));
    else
      return {};
  }

  bool expired() const { return object_ && (life_.expired() || object_->IsDestroyed()); }

 private:
  const Object* object_ = nullptr;
  std::weak_ptr<const Object> life_;
};

template <class... Args>
class Listener {
 public:
  Listener() = default;

  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Listener> && std::is_invocable_r_v<void, std::decay_t<F>&, Args...>)
  Listener(F&& f)  // NOLINT: lambdas and functions convert like delegates
      : call_(std::forward<F>(f)) {}

  template <class F>
    requires std::is_invocable_r_v<void, std::decay_t<F>&, Args...>
  Listener(const Object* owner, F&& f) : call_(std::forward<F>(f)), owner_(owner) {}

  template <class T, class Owner>
    requires std::is_base_of_v<Owner, T>
  Listener(T* target, void (Owner::*method)(Args...))
      : call_([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }),
        owner_(ListenerOwner::Of(target)) {}

  bool expired() const { return owner_.expired(); }
  explicit operator bool() const { return call_ && !expired(); }

  // Returns false, calling nothing, once the owner is gone.
  bool TryCall(Args... args) const {
    if (expired()) return false;
    if (call_) call_(std::forward<Args>(args)...);
    return true;
  }
  void operator()(Args... args) const { TryCall(std::forward<Args>(args)...); }

 private:
  std::function<void(Args...)> call_;
  ListenerOwner owner_;
};

}  // namespace wl
