#pragma once
// A locked plain singleton with a set-up hook run once right after construction. T may keep its
// constructor private and befriend Singleton<T>. A throwing constructor leaves the instance empty.
#include <mutex>

template <class T>
class Singleton {
 public:
  static T& Instance() {
    std::lock_guard<std::recursive_mutex> hold(_lock);
    if (!_instance) {
      _instance = new T();
      _instance->InitInstance();
    }
    return *_instance;
  }

  virtual void InitInstance() {}

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  inline static T* _instance = nullptr;
  inline static std::recursive_mutex _lock;
};
