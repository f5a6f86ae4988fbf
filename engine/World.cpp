/*
 * Drives components through their lifecycle and objects out of the graph. Wake runs Awake and then
 * OnEnable, RunStarts runs Start, and the per-frame passes call hooks only on components that are
 * live and started. Destroy only marks and queues; FlushDestroyed later runs the closing hooks,
 * takes the objects out of their lists and lets go of them last. Hooks may create or destroy more
 * while these passes run, which is why the passes work on indexes, moved-out batches and flags.
 */
#include "engine/World.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_set>

namespace wl {

World& World::Get() {
  static World w;
  return w;
}

void World::Register(Component* c, uint8_t h) {
  c->hooks_ = h;
  if (h & hooks::Update) updaters_.push_back(c);
  if (h & hooks::LateUpdate) lateUpdaters_.push_back(c);
  if (h & hooks::FixedUpdate) fixedUpdaters_.push_back(c);
  // Any hook at all puts a component in the start queue, since RunList skips those not started.
  // One without hooks has nothing to wait for.
  if (h) pendingStart_.emplace_back(c);
  else c->started_ = true;
}

void World::Wake(Component* c) {
  if (c->IsDestroyed() || !c->go_->activeInHierarchy()) return;
  if (!c->awoken_) {
    // Set before the call, so a nested Wake does not run Awake a second time.
    c->awoken_ = true;
    c->Awake();
  }
  // Everything is checked again because Awake may have destroyed, disabled or deactivated the
  // component.
  if (c->enabled_ && !c->live_ && !c->IsDestroyed() && c->go_->activeInHierarchy()) SetLive(c, true);
}

void World::SetLive(Component* c, bool live) {
  if (c->live_ == live) return;
  // Changed before the hook runs, so a nested call asking for the same state returns at once.
  c->live_ = live;
  if (live) c->OnEnable();
  else c->OnDisable();
}

void World::RunStarts() {
  // The count is fixed here: components registered by a Start wait for the next RunStarts. Access
  // is by index because such a registration can reallocate the vector.
  size_t n = pendingStart_.size();
  std::vector<Ref<Component>> keep;
  for (size_t i = 0; i < n; ++i) {
    Component* c = pendingStart_[i].get();
    if (!c) continue;
    // Not enabled or not active yet: it keeps its place ahead of newer arrivals until it goes
    // live.
    if (!c->live_) {
      keep.push_back(c);
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  for (size_t i = n; i < pendingStart_.size(); ++i) keep.push_back(pendingStart_[i]);
  pendingStart_ = std::move(keep);
}

void World::RunList(std::vector<Component*>& list, void (Component::*hook)()) {
  // Components lie scattered over the heap: ask for the flags of the ones a few ahead while
  // this one runs, so the walk does not wait on each in turn.
  constexpr size_t kAhead = 6;
  // The size is read on every turn because a hook may register components and grow the list. Those
  // are not started yet, so they are passed over. Nothing is removed here; that waits for
  // FlushDestroyed.
  for (size_t i = 0; i < list.size(); ++i) {
    if (i + kAhead < list.size()) __builtin_prefetch(list[i + kAhead]);
    Component* c = list[i];
    if (c->live_ && c->started_ && !c->IsDestroyed()) (c->*hook)();
  }
}

void World::RunFixedUpdates() { RunList(fixedUpdaters_, &Component::FixedUpdate); }
void World::RunUpdates() { RunList(updaters_, &Component::Update); }
void World::RunLateUpdates() { RunList(lateUpdaters_, &Component::LateUpdate); }

void World::Queue(std::shared_ptr<Object> o) { destroyQueue_.push_back(std::move(o)); }

// Runs the closing hooks once, in the order OnDisable, coroutines stopped, OnDestroy. A component
// that never awoke gets no OnDestroy. The per-frame lists still hold its raw pointer afterwards,
// which listsDirty_ records.
void World::Finalize(Component& c) {
  if (c.finalized_) return;
  if (c.live_) SetLive(&c, false);
  c.StopAllCoroutines();
  if (c.awoken_) c.OnDestroy();
  c.finalized_ = true;
  listsDirty_ = true;
}

void World::Finalize(GameObject& g) {
  // Disable the whole subtree first, then tear down, so OnDestroy sees siblings already quiet.
  if (g.activeInHierarchy_) {
    g.activeSelf_ = false;
    g.RefreshActive(false);
  }
  // An object's own components are torn down before those of its children.
  for (auto& c : g.components_) Finalize(*c);
  for (auto& ch : g.children_) Finalize(*ch);
}

void World::FlushDestroyed() {
  // Hooks run below may destroy more objects, so batches are taken until none is queued.
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& o : batch) {
      if (auto g = std::dynamic_pointer_cast<GameObject>(o)) {
        if (!g->parent_ && FindIn(roots_, g.get()) < 0) continue;  // already gone
        MarkDestroyed(*g);  // children placed under it since it was destroyed go with it
        // A child queued ahead of its parent is reached twice, here and through the parent;
        // finalized_ makes the second visit do nothing.
        Finalize(*g);
        if (g->parent_) {
          // The flag lists an object for DetachLeaving only once.
          if (!g->leavingParent_) {
            g->leavingParent_ = true;
            leaving_.push_back(g.get());
            graveyard_.push_back(g);
          }
        } else if (const std::ptrdiff_t at = FindIn(roots_, g.get()); at >= 0) {  // hooks may have moved it
          // Moving the pointer out leaves a null slot, so the other roots keep their indexes.
          graveyard_.push_back(std::move(roots_[at]));
          ++rootGaps_;
        }
      } else if (auto c = std::static_pointer_cast<Component>(o); !c->finalized_) {
        Finalize(*c);
        auto& list = c->go_->components_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        graveyard_.push_back(c);
      }
    }
    DetachLeaving();
  }
  if (listsDirty_) {
    auto gone = [](Component* c) { return c->finalized_; };
    // This reads finalized_ through raw pointers, so it has to come before the graveyard is
    // cleared.
    for (auto* l : {&updaters_, &lateUpdaters_, &fixedUpdaters_}) l->erase(std::remove_if(l->begin(), l->end(), gone), l->end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), [](auto& r) { return !r; }),
                        pendingStart_.end());
    listsDirty_ = false;
  }
  CloseRootGaps();
  graveyard_.clear();
}

void World::DetachLeaving() {
  for (GameObject* g : leaving_) {
    if (!g->leavingParent_) continue;  // went with an earlier sibling
    if (GameObject* parent = g->parent_) {
      // The first leaver of a parent sweeps out all its marked siblings and clears their flags, so
      // their own entries are skipped above: 1,000 children leaving one parent cost one pass.
      std::erase_if(parent->children_, [](const std::shared_ptr<GameObject>& child) {
        if (!child->leavingParent_) return false;
        child->leavingParent_ = false;
        child->parent_ = nullptr;
        return true;
      });
    } else {  // a hook made it a root
      g->leavingParent_ = false;
      if (const std::ptrdiff_t at = FindIn(roots_, g); at >= 0) {
        // The graveyard still holds a reference, so dropping this one does not end the object.
        roots_[at] = nullptr;
        ++rootGaps_;
      }
    }
  }
  leaving_.clear();
}

// Searches outwards from the index remembered for this list. A stale index costs only time, since
// the search still covers the whole list.
std::ptrdiff_t World::FindIn(const std::vector<std::shared_ptr<GameObject>>& list, const GameObject* g) {
  const auto n = static_cast<std::ptrdiff_t>(list.size());
  Hint* hint = nullptr;
  for (Hint& h : hints_)
    if (h.list == &list) hint = &h;
  if (!hint) {
    // With four lists already remembered, the slots are reused in turn.
    hint = &hints_[nextHint_];
    nextHint_ = static_cast<uint8_t>((nextHint_ + 1) % hints_.size());
    *hint = {&list, 0};
  }
  // From 5 the order is 5, 4, 6, 3, 7 and so on. If the object at 5 was just erased, its successor
  // now stands at 5 and is found first; if it left a gap, the successor is the third try.
  const std::ptrdiff_t from = std::min(static_cast<std::ptrdiff_t>(hint->index), n);
  // Outwards from there, so siblings going in either order are found next to the last one.
  for (std::ptrdiff_t d = 0; d <= std::max(from, n - from); ++d)
    for (const std::ptrdiff_t i : {from + d, from - d - 1})
      if (i >= 0 && i < n && list[i].get() == g) {
        hint->index = static_cast<size_t>(i);
        return i;
      }
  return -1;
}

void World::CloseRootGaps() {
  if (rootGaps_ == 0) return;
  std::erase(roots_, nullptr);
  rootGaps_ = 0;
}

void World::InsertRoot(std::shared_ptr<GameObject> g, int index) {
  // Gaps are closed first so that index counts real roots. A negative index or one past the end
  // appends.
  CloseRootGaps();
  if (index < 0 || index > static_cast<int>(roots_.size())) roots_.push_back(std::move(g));
  else roots_.insert(roots_.begin() + index, std::move(g));
}

// Unlinks g and hands its ownership to the caller, who must put it in a list again or let it go.
// Returns null, with nothing changed for g, when its list does not hold it. parent_ is cleared, so
// a caller that needs the old parent saves it beforehand.
std::shared_ptr<GameObject> World::TakeFromParent(GameObject* g) {
  if (!g->parent_) CloseRootGaps();
  auto& list = g->parent_ ? g->parent_->children_ : roots_;
  const std::ptrdiff_t at = FindIn(list, g);
  if (at < 0) return nullptr;
  auto keep = std::move(list[at]);
  list.erase(list.begin() + at);
  g->parent_ = nullptr;
  return keep;
}

// Destroy only marks and queues, so the roots stay listed until the next FlushDestroyed.
void World::DestroyRoots(bool includeSurvivors) {
  CloseRootGaps();
  auto snapshot = roots_;
  for (auto& g : snapshot)
    if (includeSurvivors || !g->survivesSceneLoad()) Destroy(g.get());
}

// --- Validate ---

namespace {
struct GraphCensus {
  std::unordered_set<const GameObject*> objects;
  std::unordered_set<const Component*> components;
};
}  // namespace

// Walks the graph first and then compares the counter, the hook lists and the start queue with
// what the walk found. Returns the first problem met.
std::string World::Validate() const {
  GraphCensus seen;
  std::string problem;
  auto fail = [&problem](const GameObject& g, const char* what) {
    if (problem.empty()) problem = "scene object '" + g.name() + "': " + what;
  };
  auto visit = [&](auto& self, const GameObject& g, const GameObject* parent) -> void {
    // Not descending into an object already seen also ends the walk if the graph contains a cycle.
    if (!seen.objects.insert(&g).second) return fail(g, "listed twice in the graph");
    if (g.parent_ != parent) fail(g, "its parent does not list it as a child");
    const bool parentActive = parent ? parent->activeInHierarchy_ : true;
    // Active flags are not held to this rule while a ConstructionScope is open.
    if (constructionDepth_ == 0 && g.activeInHierarchy_ != (parentActive && g.activeSelf_))
      fail(g, "active in the hierarchy does not follow its parent and its own flag");
    for (auto& c : g.components_) {
      if (!seen.components.insert(c.get()).second) fail(g, "a component is attached twice");
      if (c->go_ != &g) fail(g, "a component belongs to another object");
      if (c->live_ && (!c->enabled_ || !c->awoken_ || c->finalized_ || !g.activeInHierarchy_))
        fail(g, "a component is live while disabled, asleep, finalized or inactive");
    }
    for (auto& ch : g.children_) self(self, *ch, &g);
  };
  for (auto& root : roots_)
    if (root) visit(visit, *root, nullptr);  // a flush under way leaves gaps
  if (!problem.empty()) return problem;
  const auto live = static_cast<size_t>(std::count_if(seen.objects.begin(), seen.objects.end(),
                                                      [](const GameObject* g) { return !g->IsDestroyed(); }));
  if (live != liveObjects_)
    return "the live object count is " + std::to_string(liveObjects_) + ", the graph holds " + std::to_string(live);

  // Finalized components leave the lists at the end of the flush that finalized them.
  auto checkList = [&](const std::vector<Component*>& list, uint8_t hook, const char* name) {
    std::unordered_set<const Component*> listed;
    for (const Component* c : list) {
      if (!listed.insert(c).second) return std::string(name) + " list holds a component twice";
      // Pointers are compared before anything is read through them; only components found in the
      // graph are looked into below.
      if (!seen.components.count(c)) {
        if (!listsDirty_) return std::string(name) + " list holds a component outside the scene";
        continue;
      }
      if (!(c->hooks_ & hook)) return std::string(name) + " list holds a component without that hook";
    }
    for (const Component* c : seen.components)
      if ((c->hooks_ & hook) && !c->finalized_ && !listed.count(c))
        return "a component with a " + std::string(name) + " hook is missing from its list";
    return std::string();
  };
  for (auto [list, hook, name] : {std::tuple{&updaters_, hooks::Update, "Update"},
                                  std::tuple{&lateUpdaters_, hooks::LateUpdate, "LateUpdate"},
                                  std::tuple{&fixedUpdaters_, hooks::FixedUpdate, "FixedUpdate"}})
    if (std::string found = checkList(*list, hook, name); !found.empty()) return found;

  std::unordered_set<const Component*> waiting;
  for (auto& r : pendingStart_)
    if (const Component* c = r.get()) waiting.insert(c);
  for (const Component* c : seen.components)
    // A component destroyed this frame has left the start queue (its reference reads as gone).
    if (c->hooks_ && !c->started_ && !c->finalized_ && !c->IsDestroyed() && !waiting.count(c))
      return "a component that has not started is not waiting for Start";
  return std::string();
}

// --- ConstructionScope ---

ConstructionScope::ConstructionScope() { ++World::Get().constructionDepth_; }

// Only the outermost scope wakes what was queued, so components created in nested scopes wait for
// the whole construction. The queue is moved out first because an Awake may open a scope of its
// own. Components destroyed in the meantime read as null and are skipped.
ConstructionScope::~ConstructionScope() {
  auto& w = World::Get();
  if (--w.constructionDepth_ > 0) return;
  auto queue = std::move(w.constructionQueue_);
  w.constructionQueue_.clear();
  for (auto& r : queue)
    if (Component* c = r.get()) w.Wake(c);
}

// --- Destroy ---

void World::MarkDestroyed(GameObject& g) {
  // Counted once per object: destroying a parent after its child subtracts only the parent.
  if (!g.destroyed_) --liveObjects_;
  g.destroyed_ = true;
  for (auto& c : g.components_) c->destroyed_ = true;
  for (auto& ch : g.children_) MarkDestroyed(*ch);
}

// The object reads as destroyed at once and a second call does nothing, but its hooks run at the
// flush. The queued shared pointer keeps it until then.
void Destroy(GameObject* g) {
  if (!g || g->IsDestroyed()) return;
  World::Get().MarkDestroyed(*g);
  World::Get().Queue(g->shared_from_this());
}

void Destroy(Component* c) {
  if (!c || c->IsDestroyed()) return;
  World::Get().MarkDestroyed(*c);
  World::Get().Queue(c->shared_from_this());
}

}  // namespace wl
