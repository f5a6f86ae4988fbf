#pragma once
// A node of the scene: name, tag, layer, active state, a Transform, components and children.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace wl {

namespace hooks {
enum : uint8_t { Update = 1, LateUpdate = 2, FixedUpdate = 4, Start = 8 };
template <class T>
constexpr uint8_t Of() {
  uint8_t m = 0;
  if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= Update;
  if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= LateUpdate;
  if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= FixedUpdate;
  if (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) m |= Start;
  return m;
}
}  // namespace hooks

// One per component type; its address names the type.
template <class T>
inline constexpr char kTypeTag = 0;

class GameObject final : public Object {
 public:
  // New objects are roots of the current scene unless a parent is given.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Tags are interned: each object holds a small id, and a hot path can compare ids.
  const std::string& tag() const;
  void SetTag(std::string_view tag) { tag_ = TagId(tag); }
  bool CompareTag(std::string_view tag) const;
  bool CompareTag(int tagId) const { return tag_ == tagId; }
  static int TagId(std::string_view tag);  // the same id for the same text, for the program's life
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }

  // Scene loads keep roots marked here (a child is moved to the root first).
  void MarkSurviveSceneLoad();
  bool survivesSceneLoad() const { return survives_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), hooks::Of<T>(), &kTypeTag<T>);
    return raw;
  }
  // The first live component that is a T. A final type is matched by its tag alone; any other
  // is remembered per object, so a lookup repeated every frame casts only the first time.
  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_final_v<T>) {
      for (auto& c : components_)
        if (!c->IsDestroyed())
          if (T* t = As<T>(c.get())) return t;
      return nullptr;
    } else {
      return static_cast<T*>(Lookup(&kTypeTag<T>, [](Component* c) -> void* { return dynamic_cast<T*>(c); }));
    }
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (T* t = As<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (!ch->IsDestroyed())
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Searches of the current scene; like most engines they see only active, live objects.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  explicit GameObject(std::string name);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (T* t = As<T>(c.get())) out.push_back(t);
    for (auto& ch : children_)
      if (!ch->IsDestroyed()) ch->CollectInChildren(out, includeInactive);
  }
  // A component as a T, or null. Components are made only as their concrete type, so a final
  // type is recognised by its tag alone.
  template <class T>
  static T* As(Component* c) {
    if constexpr (std::is_final_v<T>) return c->type_ == &kTypeTag<T> ? static_cast<T*>(c) : nullptr;
    else return dynamic_cast<T*>(c);
  }
  void Attach(std::shared_ptr<Component> c, uint8_t hooks, const void* type);
  void* Lookup(const void* type, void* (*cast)(Component*)) const;
  void RefreshActive(bool parentActive);

  std::string name_;
  int tag_ = 0;  // "Untagged"
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool survives_ = false;
  bool leavingParent_ = false;  // flushed, still listed under its parent until the flush's batch ends
  GameObject* parent_ = nullptr;
  Transform transform_{*this};
  std::vector<std::shared_ptr<Component>> components_;
  std::vector<std::shared_ptr<GameObject>> children_;
  // Recent lookups: the component found (checked still in place and live before use) or none
  // found since the attach count `attaches`.
  struct Found {
    const void* type = nullptr;
    void* result = nullptr;
    const Component* component = nullptr;
    uint32_t index = 0;
    uint32_t attaches = 0;
  };
  mutable std::array<Found, 2> found_{};
  mutable uint8_t nextFound_ = 0;
  uint32_t attaches_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return go_->GetComponent<T>();
}

// Deferred to the end of the frame; references read as absent at once. Null and repeats are harmless.
void Destroy(GameObject* object);
void Destroy(Component* component);

// Builds object trees with creation hooks held back until the outermost scope closes, so
// designer-set fields are in place before Awake and OnEnable run. Templates and scene builders
// run inside one.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace wl
