#pragma once
// Plain managers: one per type, made on first use and kept for the whole process. Main thread
// only, so no lock. Never deleted, so nothing runs during static teardown after the engine is gone.
// T may keep its constructor private and befriend BaseManager<T>.

template <class T>
class BaseManager {
 public:
  static T& GetInstance() {
    if (!_instance) _instance = new T();
    return *_instance;
  }

 protected:
  BaseManager() = default;
  ~BaseManager() = default;
  BaseManager(const BaseManager&) = delete;
  BaseManager& operator=(const BaseManager&) = delete;

 private:
  inline static T* _instance = nullptr;
};
