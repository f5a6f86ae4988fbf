#include "engine/GameObject.h"


#include "engine/World.h"

namespace wl {

Object::Object() {
  static uint64_t next = 1;
  id_ = next++;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::shared_ptr<GameObject> g(new GameObject(std::move(name)));
  GameObject* raw = g.get();
  ++World::Get().liveObjects_;
  if (parent && !parent->IsDestroyed()) {
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(g));
  } else {
    World::Get().InsertRoot(std::move(g));
  }
  return raw;
}

void GameObject::Attach(std::shared_ptr<Component> c, uint8_t h) {
  Component* raw = c.get();
  raw->go_ = this;
  if (destroyed_) raw->destroyed_ = true;
  components_.push_back(std::move(c));
  auto& w = World::Get();
  w.Register(raw, h);
  if (w.constructionDepth_ > 0) w.constructionQueue_.emplace_back(raw);
  else w.Wake(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  auto& w = World::Get();
  // Work on a snapshot: hooks may add components or children.
  auto comps = components_;
  if (now) {
    for (auto& c : comps) {
      if (!activeInHierarchy_) break;  // a hook switched us off again
      if (w.constructionDepth_ > 0 && !c->awoken_) continue;  // the scope wakes it
      w.Wake(c.get());
    }
  } else {
    for (auto& c : comps) {
      w.SetLive(c.get(), false);
      c->StopAllCoroutines();
    }
  }
  auto kids = children_;
  for (auto& ch : kids)
    if (ch->parent_ == this) ch->RefreshActive(activeInHierarchy_);
}

void GameObject::MarkSurviveSceneLoad() {
  if (parent_) transform_.SetParent(nullptr, true);
  survives_ = true;
}

namespace {
template <class Pred>
GameObject* FindIn(const std::vector<std::shared_ptr<GameObject>>& list, Pred& pred) {
  for (auto& g : list) {
    if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
    if (pred(*g)) return g.get();
    if (auto* f = FindIn(g->children(), pred)) return f;
  }
  return nullptr;
}
template <class Pred>
void FindAllIn(const std::vector<std::shared_ptr<GameObject>>& list, Pred& pred, std::vector<GameObject*>& out) {
  for (auto& g : list) {
    if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
    if (pred(*g)) out.push_back(g.get());
    FindAllIn(g->children(), pred, out);
  }
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  auto pred = [name](const GameObject& g) { return g.name() == name; };
  return FindIn(World::Get().roots(), pred);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto pred = [tag](const GameObject& g) { return g.CompareTag(tag); };
  return FindIn(World::Get().roots(), pred);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  auto pred = [tag](const GameObject& g) { return g.CompareTag(tag); };
  FindAllIn(World::Get().roots(), pred, out);
  return out;
}

// --- Component ---

Transform& Component::transform() const { return go_->transform(); }

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  auto& w = World::Get();
  if (!e) {
    w.SetLive(this, false);
    return;
  }
  if (IsDestroyed() || !go_->activeInHierarchy()) return;
  if (!awoken_) {
    if (w.constructionDepth_ == 0) w.Wake(this);
    return;
  }
  w.SetLive(this, true);
}

RoutineHandle Component::StartCoroutine(Routine r) { return Routines::Start(std::move(r), this); }

void Component::StopAllCoroutines() { Routines::StopAllOf(this); }

}  // namespace wl
