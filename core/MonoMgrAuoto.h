#pragma once
// Scene managers: components placed by the level designer that register themselves as the
// instance of their type when created. The last one created wins; once its object is destroyed
// the instance reads as absent (nullptr), never as a dangling pointer.
#include "core/TypeName.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

template <class T>
class MonoMgrAuoto自动挂载继承单例 : public wl::Component {
 public:
  bool is加载时是否保留 = false;  // keep the object (and the registration) across scene loads

  // No lazy creation: nullptr until a T has been created, and again once it is destroyed.
  static T* GetInstance() { return _Instance.get(); }

  // Derived managers that override this call the base first.
  void Awake() override {
    _Instance = static_cast<T*>(this);
    if (is加载时是否保留) gameObject().MarkSurviveSceneLoad();
  }

  static void Instance实例化自身单个物体() {
    if (_Instance) return;
    wl::GameObject::Create(TypeName<T>())->template AddComponent<T>();
  }

  void Destroy销毁() { wl::Destroy(&gameObject()); }

 private:
  inline static wl::Ref<T> _Instance;
};
