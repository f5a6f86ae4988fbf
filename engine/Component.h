#pragma once
// Behaviour attached to a GameObject. The engine calls the hooks below; see Engine.h for the
// order within a frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace wl {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
 public:
  // Lifecycle. Awake runs once, when the object is first active in the hierarchy (for templates
  // and scenes: after the whole tree is built, so designer-set fields are in place).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}  // once, on the frame after creation, before the first Update
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Trigger notices, delivered to the enabled components of both objects.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  GameObject& gameObject() const { return *go_; }
  // Held beside the owner: the per-frame hooks of thousands of objects start by asking for it.
  Transform& transform() const { return *transform_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;

  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class World;
  friend struct RoutineState;
  friend class Routines;

  GameObject* go_ = nullptr;
  Transform* transform_ = nullptr;  // go_'s
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool finalized_ = false;
  uint8_t hooks_ = 0;  // which per-frame hooks the concrete type overrides
  const void* type_ = nullptr;  // the concrete type's tag, so a lookup of it needs no cast
  std::vector<std::weak_ptr<RoutineState>> routines_;
};

}  // namespace wl
