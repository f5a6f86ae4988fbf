/*
 * Builds the object tree, attaches components and carries activity changes down through parents
 * and children. Waking goes through the World and is held back while a construction scope is open.
 * Component lookups use a small cache in each object, and tags are ids into one shared table.
 * Destroyed objects can remain in the lists until the World flushes them, so searches skip them.
 */
#include "engine/GameObject.h"

#include <deque>
#include <unordered_map>


#include "engine/World.h"

namespace wl {

Object::Object() {
  // Ids start at 1 and only rise, so 0 belongs to no object.
  static uint64_t next = 1;
  id_ = next++;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::shared_ptr<GameObject> g(new GameObject(std::move(name)));
  GameObject* raw = g.get();
  ++World::Get().liveObjects_;
  // A destroyed parent takes no new children; the object becomes a root instead.
  if (parent && !parent->IsDestroyed()) {
    raw->parent_ = parent;
    // Copied directly, without RefreshActive, because there are no components to wake yet.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(g));
  } else {
    World::Get().InsertRoot(std::move(g));
  }
  return raw;
}

void GameObject::Attach(std::shared_ptr<Component> c, uint8_t h, const void* type) {
  Component* raw = c.get();
  // The owner links must be in place before Wake, since hooks reach their object through them.
  raw->go_ = this;
  raw->transform_ = &transform_;
  raw->type_ = type;
  // Makes every cached "not found" answer stale, as the new component may be the one looked for.
  ++attaches_;
  if (destroyed_) raw->destroyed_ = true;
  components_.push_back(std::move(c));
  auto& w = World::Get();
  w.Register(raw, h);
  if (w.constructionDepth_ > 0) w.constructionQueue_.emplace_back(raw);
  else w.Wake(raw);
}

void* GameObject::Lookup(const void* type, void* (*cast)(Component*)) const {
  // A cached hit is trusted only if the same live component still sits at its index. A cached miss
  // holds while attaches_ is unchanged: one noted at 3 answers null without a walk until the next
  // attach makes it 4.
  for (const Found& f : found_) {
    if (f.type != type) continue;
    if (f.component) {
      // Components only join at the end, so the first match stays first while it is live.
      if (f.index < components_.size() && components_[f.index].get() == f.component && !f.component->IsDestroyed())
        return f.result;
    } else if (f.attaches == attaches_) {
      return nullptr;
    }
  }
  Found now{type, nullptr, nullptr, 0, attaches_};
  for (uint32_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyed()) continue;
    if (void* t = cast(c)) {
      now.result = t;
      now.component = c;
      now.index = i;
      break;
    }
  }
  // A stale entry of the same type is overwritten in place, so a type never fills two slots;
  // otherwise the slots are replaced in turn.
  Found* slot = nullptr;
  for (Found& f : found_)
    if (f.type == type) slot = &f;
  if (!slot) {
    slot = &found_[nextFound_];
    nextFound_ = static_cast<uint8_t>((nextFound_ + 1) % found_.size());
  }
  *slot = now;
  return now.result;
}

namespace {
// Every tag text ever set, in the order first seen; ids index it. A deque keeps names in place.
struct TextHash {
  using is_transparent = void;
  // Together with is_transparent this lets find take a string_view without building a string.
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
struct TagTable {
  // A name's id is its position here, so both members start with "Untagged" at 0.
  std::deque<std::string> names{"Untagged"};
  std::unordered_map<std::string, int, TextHash, std::equal_to<>> ids{{"Untagged", 0}};
};
TagTable& Tags() {
  static TagTable table;
  return table;
}
}  // namespace

int GameObject::TagId(std::string_view tag) {
  auto& t = Tags();
  if (auto found = t.ids.find(tag); found != t.ids.end()) return found->second;
  // Taken before the name is added, so the first new tag gets 1. Names are never removed, which
  // keeps ids valid.
  const int id = static_cast<int>(t.names.size());
  t.names.emplace_back(tag);
  t.ids.emplace(t.names.back(), id);
  return id;
}

const std::string& GameObject::tag() const { return Tags().names[tag_]; }

// Compares text rather than ids, so asking about an unknown tag does not add it to the table.
bool GameObject::CompareTag(std::string_view tag) const { return Tags().names[tag_] == tag; }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  // A root is treated as if it had an active parent.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // The children's state follows from this one, so if it is unchanged the whole subtree is already
  // right.
  if (now == activeInHierarchy_) return;
  // Set before the hooks run, so they see the new state and a hook that switches the object back
  // is noticed by the loop below.
  activeInHierarchy_ = now;
  auto& w = World::Get();
  // Work on a snapshot: hooks may add components or children. Plain pointers are enough, as
  // nothing is freed before the frame's flush ends; the walk keeps them on one stack, read by
  // index since hooks deeper down push and pop their own.
  auto& comps = w.walkComponents_;
  const size_t firstComp = comps.size();
  for (auto& c : components_) comps.push_back(c.get());
  const size_t endComp = comps.size();
  if (now) {
    for (size_t i = firstComp; i < endComp; ++i) {
      if (!activeInHierarchy_) break;  // a hook switched us off again
      Component* c = comps[i];
      if (w.constructionDepth_ > 0 && !c->awoken_) continue;  // the scope wakes it
      w.Wake(c);
    }
  } else {
    for (size_t i = firstComp; i < endComp; ++i) {
      Component* c = comps[i];
      w.SetLive(c, false);
      c->StopAllCoroutines();
    }
  }
  // Gives the stack back as an outer walk left it: starting at 5 with three components, this walk
  // used 5 to 7 and cuts back to 5.
  comps.resize(firstComp);
  auto& kids = w.walkChildren_;
  const size_t firstKid = kids.size();
  for (auto& ch : children_) kids.push_back(ch.get());
  const size_t endKid = kids.size();
  // A hook may have moved a child to another parent, so that child is skipped. The current state
  // is passed on rather than now, as a hook may have changed it too.
  for (size_t i = firstKid; i < endKid; ++i)
    if (GameObject* ch = kids[i]; ch->parent_ == this) ch->RefreshActive(activeInHierarchy_);
  kids.resize(firstKid);
}

void GameObject::MarkSurviveSceneLoad() {
  // Only a root carries the mark, so a child leaves its parent first.
  if (parent_) transform_.SetParent(nullptr, true);
  survives_ = true;
}

namespace {
template <class Pred>
GameObject* FindIn(const std::vector<std::shared_ptr<GameObject>>& list, Pred& pred) {
  for (auto& g : list) {
    // An inactive object hides its whole subtree from the search.
    if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
    if (pred(*g)) return g.get();
    // Depth first: a match below an earlier sibling wins over a later sibling.
    if (auto* f = FindIn(g->children(), pred)) return f;
  }
  return nullptr;
}
template <class Pred>
void FindAllIn(const std::vector<std::shared_ptr<GameObject>>& list, Pred& pred, std::vector<GameObject*>& out) {
  for (auto& g : list) {
    if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
    // Unlike FindIn, the walk goes on below a match, so nested matches are collected too.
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

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  auto& w = World::Get();
  if (!e) {
    w.SetLive(this, false);
    return;
  }
  // The flag alone is kept here; RefreshActive deals with the component once its object becomes
  // active.
  if (IsDestroyed() || !go_->activeInHierarchy()) return;
  if (!awoken_) {
    // A component that has not awoken needs Wake, not just SetLive; inside a construction scope
    // that is left to the scope.
    if (w.constructionDepth_ == 0) w.Wake(this);
    return;
  }
  w.SetLive(this, true);
}

RoutineHandle Component::StartCoroutine(Routine r) { return Routines::Start(std::move(r), this); }

void Component::StopAllCoroutines() { Routines::StopAllOf(this); }

}  // namespace wl
