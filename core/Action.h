#pragma once
// A callback that knows who it is, so listener lists can remove exactly what was added:
// the same method bound to the same object, or the same free function, compares equal.
// A lambda is its own identity; keep the Action to remove it later (copies compare equal).
// A method bound to a scene object belongs to it, and so does a lambda given its owner
// ({this, [this] { ... }}): once the owner is destroyed the Action is expired and never runs.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Listener.h"

template <class... Args>
class Action {
 public:
  Action() = default;

  Action(void (*function)(Args...))  // NOLINT: plain functions convert like delegates
      : call_(function) {
    if (function) SetCode(&typeid(function), nullptr, function);
  }

  template <class T, class Owner>
    requires std::is_base_of_v<Owner, T>
  Action(T* target, void (Owner::*method)(Args...)) : call_(target, method) {
    SetCode(&typeid(method), static_cast<const void*>(static_cast<Owner*>(target)), method);
  }

  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Action> && std::is_invocable_r_v<void, std::decay_t<F>&, Args...>)
  Action(F&& f)  // NOLINT: lambdas convert like delegates
      : call_(std::forward<F>(f)), serial_(NextSerial()) {}

  template <class F>
    requires std::is_invocable_r_v<void, std::decay_t<F>&, Args...>
  Action(const wl::Object* owner, F&& f) : call_(owner, std::forward<F>(f)), serial_(NextSerial()) {}

  void operator()(Args... args) const { call_.TryCall(std::forward<Args>(args)...); }
  // Calls and returns true, or returns false when the owner is gone.
  bool TryCall(Args... args) const { return call_.TryCall(std::forward<Args>(args)...); }
  bool expired() const { return call_.expired(); }
  explicit operator bool() const { return static_cast<bool>(call_); }

  bool operator==(const Action& o) const {
    if (serial_ != 0 || o.serial_ != 0) return serial_ == o.serial_;
    if (!kind_ || !o.kind_) return kind_ == o.kind_;
    return *kind_ == *o.kind_ && target_ == o.target_ && code_ == o.code_;
  }

 private:
  template <class Code>
  void SetCode(const std::type_info* kind, const void* target, Code code) {
    static_assert(sizeof(Code) <= sizeof(code_), "callable pointer larger than expected");
    kind_ = kind;
    target_ = target;
    std::memcpy(code_.data(), &code, sizeof(Code));
  }
  static uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }

  wl::Listener<Args...> call_;
  const std::type_info* kind_ = nullptr;  // pointer type of the bound function
  const void* target_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> code_{};
  uint64_t serial_ = 0;  // non-zero for lambdas
};
