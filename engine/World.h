#pragma once
// The live scene graph and the lifecycle bookkeeping behind GameObject and Component:
// creation-ordered per-frame lists, pending Starts, deferred destruction.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace wl {

class World {
 public:
  static World& Get();

  const std::vector<std::shared_ptr<GameObject>>& roots() {
    CloseRootGaps();
    return roots_;
  }
  size_t LiveObjectCount() const { return liveObjects_; }  // objects not destroyed, in the whole graph

  // Frame phases (called by Engine in the documented order).
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();

  // Destroys every root (survivors too when asked); used by scene loads and engine resets.
  void DestroyRoots(bool includeSurvivors);

  // What is wrong with the object graph and the per-frame lists, empty when they agree: each
  // object listed once under its parent, active state inherited, each live component awake and
  // enabled, every component in the lists of the hooks it has and waiting for Start until it ran.
  std::string Validate() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class ConstructionScope;
  friend class Transform;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);

  void Register(Component* c, uint8_t hooks);
  void Wake(Component* c);
  void SetLive(Component* c, bool live);
  void Queue(std::shared_ptr<Object> o);
  void MarkDestroyed(GameObject& g);
  void MarkDestroyed(Component& c) { c.destroyed_ = true; }
  void Finalize(GameObject& g);
  void Finalize(Component& c);
  void InsertRoot(std::shared_ptr<GameObject> g, int index = -1);
  // Where g stands in a list of siblings, or -1; searched from where the last one was found in
  // the same list, since a restart destroys thousands of siblings in their order.
  std::ptrdiff_t FindIn(const std::vector<std::shared_ptr<GameObject>>& list, const GameObject* g);
  void CloseRootGaps();
  std::shared_ptr<GameObject> TakeFromParent(GameObject* g);
  // Takes the objects a flush batch finalized out of their parents' lists, one pass per parent.
  void DetachLeaving();
  void RunList(std::vector<Component*>& list, void (Component::*hook)());

  // Destroyed roots leave empty slots while a flush runs (closing each gap at once moved the
  // whole list for every one of thousands); every other use of the list closes them first.
  std::vector<std::shared_ptr<GameObject>> roots_;
  size_t rootGaps_ = 0;
  // Where FindIn last found something in a few recent lists (the lists are only compared):
  // a restart takes objects out of several long lists in turn.
  struct Hint {
    const void* list = nullptr;
    size_t index = 0;
  };
  std::array<Hint, 4> hints_{};
  uint8_t nextHint_ = 0;
  std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<std::shared_ptr<Object>> destroyQueue_;
  std::vector<std::shared_ptr<Object>> graveyard_;
  // Flushed children still under their parents: taken out one by one, thousands of siblings
  // (the enemies under the pool) moved the rest of the list for each.
  std::vector<GameObject*> leaving_;
  // What GameObject::RefreshActive walks, level by level on one stack each.
  std::vector<Component*> walkComponents_;
  std::vector<GameObject*> walkChildren_;
  bool listsDirty_ = false;
  size_t liveObjects_ = 0;  // counted as objects are created and destroyed, not by walking the graph
  int constructionDepth_ = 0;
  std::vector<Ref<Component>> constructionQueue_;
};

}  // namespace wl
