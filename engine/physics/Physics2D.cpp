#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace wl {
namespace {

struct PairKey {
  uint64_t a, b;  // instance ids, a < b
  bool operator==(const PairKey&) const = default;
  bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};
struct PairHash {
  size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
};

struct Contact {
  Collider2D* a;
  Collider2D* b;
  uint64_t stamp;
  bool delivered;
};

struct Entry {
  Collider2D* c;
  Shape2D shape;
  Aabb box;
  Rigidbody2D* rb;
  GameObject* body;  // object of the attached rigidbody, or the collider's own
  int layer;
  bool trigger;
  bool solid;  // stops dynamic bodies
};

struct Grid {
  Vec2 origin;
  float cell = 2;
  int cols = 1, rows = 1;
  std::vector<int> start, fill, items;  // cell c holds items[start[c] .. start[c+1])
  void Range(const Aabb& b, int& x0, int& y0, int& x1, int& y1) const {
    auto cellOf = [this](float v, float o, int count) {
      float c = std::clamp((v - o) / cell, 0.0f, static_cast<float>(count - 1));
      return static_cast<int>(c);
    };
    x0 = cellOf(b.min.x, origin.x, cols);
    y0 = cellOf(b.min.y, origin.y, rows);
    x1 = cellOf(b.max.x, origin.x, cols);
    y1 = cellOf(b.max.y, origin.y, rows);
  }
};

struct PhysicsWorld {
  std::vector<Collider2D*> colliders;
  std::vector<Rigidbody2D*> bodies;
  std::unordered_map<PairKey, Contact, PairHash> contacts;
  // Each collider's partners in `contacts`, so a collider leaving finds its pairs without a
  // look at every contact (a stage clear removes thousands at once).
  std::unordered_map<const Collider2D*, std::vector<Collider2D*>> touching;
  std::array<uint32_t, 32> ignore{};
  std::array<std::string, 32> names{};
  uint64_t step = 0;
  uint64_t bodyVersion = 1;
  bool installed = false;
  // Scratch kept between steps so a step allocates nothing once warm.
  std::vector<Entry> entries;
  Grid grid;
  std::vector<int> seen;  // query stamp per collider, so a query visits each once
  int queryStamp = 0;
  std::vector<float> medianX, medianY;
  std::vector<PairKey> enters, exits;

  PhysicsWorld() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
  }
};

PhysicsWorld& W() {
  static PhysicsWorld w;
  if (!w.installed) {
    w.installed = true;
    Engine::Get().SetPhysicsStep(&Physics2D::Step);
  }
  return w;
}

PairKey KeyOf(const Collider2D* x, const Collider2D* y) {
  uint64_t a = x->instanceId(), b = y->instanceId();
  return a < b ? PairKey{a, b} : PairKey{b, a};
}

bool InMask(const Collider2D* c, int mask) {
  int layer = c->gameObject().layer();
  return layer >= 0 && layer < 32 && (mask & (1 << layer));
}

void Notify(Collider2D& self, Collider2D& other, bool enter) {
  // Hooks may add components; the list's objects stay alive until the end of the frame.
  std::vector<Component*> comps;
  for (auto& c : self.gameObject().components()) comps.push_back(c.get());
  for (Component* c : comps) {
    if (!c->isActiveAndEnabled()) continue;
    if (enter) c->OnTriggerEnter2D(other);
    else c->OnTriggerExit2D(other);
  }
}

void Deliver(Contact& k, bool enter) {
  Collider2D* a = k.a;
  Collider2D* b = k.b;
  Notify(*a, *b, enter);
  Notify(*b, *a, enter);
}

void Link(PhysicsWorld& w, Collider2D* a, Collider2D* b) {
  w.touching[a].push_back(b);
  w.touching[b].push_back(a);
}

void Unlink(PhysicsWorld& w, const Collider2D* a, const Collider2D* b) {
  auto drop = [&w](const Collider2D* from, const Collider2D* partner) {
    auto found = w.touching.find(from);
    if (found == w.touching.end()) return;
    auto& list = found->second;
    auto at = std::find(list.begin(), list.end(), partner);
    if (at == list.end()) return;
    *at = list.back();
    list.pop_back();
  };
  drop(a, b);
  drop(b, a);
}

// Erases the contact and its partner links; returns a copy for the notices.
Contact Forget(PhysicsWorld& w, std::unordered_map<PairKey, Contact, PairHash>::iterator it) {
  Contact k = it->second;
  w.contacts.erase(it);
  Unlink(w, k.a, k.b);
  return k;
}

bool Registered(const Collider2D* c) { return c->isActiveAndEnabled() && !c->IsDestroyed(); }

void BuildEntries(PhysicsWorld& w) {
  size_t n = w.colliders.size();
  if (w.entries.size() < n) w.entries.resize(n);
  for (size_t i = 0; i < n; ++i) {
    Entry& e = w.entries[i];
    e.c = w.colliders[i];
    e.c->FillWorldShape(e.shape);
    e.box = e.shape.Bounds();
    e.rb = e.c->attachedRigidbody();
    e.body = e.rb ? &e.rb->gameObject() : &e.c->gameObject();
    e.layer = e.c->gameObject().layer() & 31;
    e.trigger = e.c->isTrigger;
    e.solid = !e.trigger && (!e.rb || e.rb->bodyType == BodyType::Static || !e.rb->isActiveAndEnabled());
  }
}

void MoveBodies(PhysicsWorld& w, float dt) {
  for (Rigidbody2D* rb : w.bodies)
    if (rb->isActiveAndEnabled() && rb->bodyType != BodyType::Static && rb->velocity.SqrMagnitude() > 0)
      rb->transform().Translate(Vec3(rb->velocity * dt));
}

bool Finite(const Aabb& b) { return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y); }

// Buckets every collider's box into a uniform grid of fixed cells (counting sort, no allocation
// once warm). The grid covers a window around the median collider; stray colliders far away
// land in the edge cells instead of stretching every cell.
void BuildGrid(PhysicsWorld& w, size_t n) {
  auto& g = w.grid;
  constexpr int kCells = 256;
  auto& xs = w.medianX;
  auto& ys = w.medianY;
  xs.clear();
  ys.clear();
  for (size_t i = 0; i < n; ++i)
    if (const Aabb& b = w.entries[i].box; Finite(b)) {
      xs.push_back((b.min.x + b.max.x) * 0.5f);
      ys.push_back((b.min.y + b.max.y) * 0.5f);
    }
  Vec2 mid;
  Vec2 lo, hi;
  if (!xs.empty()) {
    const auto [xLo, xHi] = std::minmax_element(xs.begin(), xs.end());
    const auto [yLo, yHi] = std::minmax_element(ys.begin(), ys.end());
    lo = {*xLo, *yLo};
    hi = {*xHi, *yHi};
    std::nth_element(xs.begin(), xs.begin() + xs.size() / 2, xs.end());
    std::nth_element(ys.begin(), ys.begin() + ys.size() / 2, ys.end());
    mid = {xs[xs.size() / 2], ys[ys.size() / 2]};
  }
  g.cell = 2.0f;
  // As many cells as the colliders' centres span, at most kCells a side round the median; a
  // small stage then clears and counts a few hundred cells, not the whole window.
  const float half = kCells * g.cell * 0.5f;
  const Vec2 from{std::max(lo.x, mid.x - half), std::max(lo.y, mid.y - half)};
  const Vec2 to{std::min(hi.x, mid.x + half), std::min(hi.y, mid.y + half)};
  g.cols = std::clamp(static_cast<int>((to.x - from.x) / g.cell) + 1, 1, kCells);
  g.rows = std::clamp(static_cast<int>((to.y - from.y) / g.cell) + 1, 1, kCells);
  g.origin = from;
  g.start.assign(static_cast<size_t>(g.cols) * g.rows + 1, 0);
  // Two passes over the cells each box covers: count, then place.
  auto eachCell = [&](auto&& visit) {
    for (size_t i = 0; i < n; ++i) {
      const Aabb& b = w.entries[i].box;
      if (!Finite(b)) continue;
      int x0, y0, x1, y1;
      g.Range(b, x0, y0, x1, y1);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) visit(y * g.cols + x, static_cast<int>(i));
    }
  };
  eachCell([&](int cell, int) { g.start[cell + 1]++; });
  for (size_t c = 1; c < g.start.size(); ++c) g.start[c] += g.start[c - 1];
  g.items.resize(g.start.back());
  g.fill.assign(g.start.begin(), g.start.end() - 1);
  eachCell([&](int cell, int i) { g.items[g.fill[cell]++] = i; });
}

// Calls visit(k) once for every collider whose cells meet `box` (k != self).
template <class Visit>
void ForEachNear(PhysicsWorld& w, int self, const Aabb& box, Visit&& visit) {
  auto& g = w.grid;
  if (!Finite(box)) return;
  int x0, y0, x1, y1;
  g.Range(box, x0, y0, x1, y1);
  int query = ++w.queryStamp;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      for (int at = g.start[y * g.cols + x], end = g.start[y * g.cols + x + 1]; at < end; ++at) {
        int k = g.items[at];
        if (k == self || w.seen[k] == query) continue;
        w.seen[k] = query;
        visit(k);
      }
}

// Pushes each dynamic body's solid colliders out of the solids they sank into. Returns whether
// anything moved (the grid then needs rebuilding).
bool ResolveDynamic(PhysicsWorld& w) {
  size_t n = w.colliders.size();
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    Entry& mine = w.entries[i];
    if (mine.trigger || !mine.rb || mine.rb->bodyType != BodyType::Dynamic || !mine.rb->isActiveAndEnabled()) continue;
    Rigidbody2D* rb = mine.rb;
    // A few passes settle corners where two solids meet.
    for (int pass = 0; pass < 4; ++pass) {
      bool moved = false;
      ForEachNear(w, static_cast<int>(i), mine.box, [&](int j) {
        const Entry& solid = w.entries[j];
        if (!solid.solid || solid.body == mine.body || !mine.box.Overlaps(solid.box)) return;
        if (w.ignore[mine.layer] & (1u << solid.layer)) return;
        auto push = Separation(mine.shape, solid.shape);
        if (!push) return;
        rb->transform().Translate(Vec3(*push));
        mine.c->FillWorldShape(mine.shape);
        mine.box = mine.shape.Bounds();
        moved = true;
        // Stop pushing into the wall we slide along.
        Vec2 nrm = push->Normalized();
        float into = Vec2::Dot(rb->velocity, nrm);
        if (into < 0) rb->velocity -= nrm * into;
      });
      if (!moved) break;
      any = true;
    }
  }
  return any;
}

void DetectTriggers(PhysicsWorld& w) {
  auto& entries = w.entries;
  size_t n = w.colliders.size();
  uint64_t stamp = ++w.step;
  w.enters.clear();
  w.exits.clear();
  if (n == 0) {
    for (auto& [key, k] : w.contacts) w.exits.push_back(key);
  } else {
    // Only trigger volumes look for partners; a trigger pair is taken once, from its lower index.
    for (size_t i = 0; i < n; ++i) {
      const Entry& a = entries[i];
      if (!a.trigger) continue;
      ForEachNear(w, static_cast<int>(i), a.box, [&](int k) {
        const Entry& b = entries[k];
        if (b.trigger && static_cast<size_t>(k) < i) return;
        if (w.ignore[a.layer] & (1u << b.layer)) return;
        if (a.body == b.body || !a.box.Overlaps(b.box) || !Overlap(a.shape, b.shape)) return;
        PairKey key = KeyOf(a.c, b.c);
        bool aFirst = a.c->instanceId() < b.c->instanceId();
        auto [it, fresh] = w.contacts.try_emplace(key, Contact{aFirst ? a.c : b.c, aFirst ? b.c : a.c, stamp, false});
        it->second.stamp = stamp;
        if (fresh) {
          w.enters.push_back(key);
          Link(w, a.c, b.c);
        }
      });
    }
  }
  for (auto& [key, k] : w.contacts)
    if (k.stamp != stamp) w.exits.push_back(key);
  std::sort(w.exits.begin(), w.exits.end());
  std::sort(w.enters.begin(), w.enters.end());

  auto exits = w.exits;  // hooks may disable colliders, which edits the contact map
  for (const PairKey& key : exits) {
    auto it = w.contacts.find(key);
    if (it == w.contacts.end()) continue;
    Contact k = Forget(w, it);
    if (k.delivered) Deliver(k, false);
  }
  auto enters = w.enters;
  for (const PairKey& key : enters) {
    auto it = w.contacts.find(key);
    if (it == w.contacts.end()) continue;
    Contact& k = it->second;
    if (!Registered(k.a) || !Registered(k.b)) continue;
    k.delivered = true;
    Contact copy = k;
    Deliver(copy, true);
  }
}

template <class Test>
std::vector<Collider2D*> Collect(int mask, Test&& test) {
  std::vector<Collider2D*> out;
  Shape2D s;
  for (Collider2D* c : W().colliders) {
    if (!InMask(c, mask)) continue;
    c->FillWorldShape(s);
    if (test(s)) out.push_back(c);
  }
  return out;
}

}  // namespace

void Physics2D::Add(Collider2D* c) {
  auto& w = W();
  if (std::find(w.colliders.begin(), w.colliders.end(), c) != w.colliders.end()) return;
  w.colliders.push_back(c);
}

void Physics2D::Remove(Collider2D* c) {
  auto& w = W();
  auto it = std::find(w.colliders.begin(), w.colliders.end(), c);
  if (it == w.colliders.end()) return;
  w.colliders.erase(it);
  std::vector<PairKey> gone;
  if (auto mine = w.touching.find(c); mine != w.touching.end()) {
    for (const Collider2D* partner : mine->second) gone.push_back(KeyOf(c, partner));
    w.touching.erase(mine);
  }
  std::sort(gone.begin(), gone.end());
  for (const PairKey& key : gone) {
    auto found = w.contacts.find(key);
    if (found == w.contacts.end()) continue;
    Contact k = Forget(w, found);
    if (k.delivered) Deliver(k, false);
  }
}

void Physics2D::AddBody(Rigidbody2D* b) {
  auto& w = W();
  if (std::find(w.bodies.begin(), w.bodies.end(), b) == w.bodies.end()) w.bodies.push_back(b);
  w.bodyVersion++;
}

void Physics2D::RemoveBody(Rigidbody2D* b) {
  auto& w = W();
  w.bodies.erase(std::remove(w.bodies.begin(), w.bodies.end(), b), w.bodies.end());
  w.bodyVersion++;
}

uint64_t Physics2D::BodyVersion() { return W().bodyVersion; }

void Physics2D::Step(float dt) {
  auto& w = W();
  MoveBodies(w, dt);
  BuildEntries(w);
  size_t n = w.colliders.size();
  w.seen.assign(n, 0);
  w.queryStamp = 0;
  BuildGrid(w, n);
  if (ResolveDynamic(w)) {
    BuildEntries(w);  // pushed bodies carry their child colliders along
    BuildGrid(w, n);
  }
  DetectTriggers(w);
  WL_VALIDATE(Validate());
}

std::string Physics2D::Validate() {
  auto& w = W();
  std::unordered_set<const Collider2D*> listed;
  for (const Collider2D* c : w.colliders) {
    if (!listed.insert(c).second) return "a collider is listed twice";
    if (!c->isActiveAndEnabled()) return "a disabled collider is still listed: " + c->gameObject().name();
  }
  std::unordered_set<const Rigidbody2D*> bodies;
  for (const Rigidbody2D* b : w.bodies)
    if (!bodies.insert(b).second) return "a body is listed twice";
  size_t links = 0;
  for (const auto& [c, partners] : w.touching) links += partners.size();
  if (links != 2 * w.contacts.size()) return "the partner lists disagree with the trigger contacts";
  for (const auto& [key, k] : w.contacts) {
    if (!listed.count(k.a) || !listed.count(k.b)) return "a trigger contact holds a collider that left the world";
    if (!(key == KeyOf(k.a, k.b)) || k.a->instanceId() >= k.b->instanceId())
      return "a trigger contact is stored under the wrong pair";
  }
  return {};
}

int Physics2D::ColliderCount() { return static_cast<int>(W().colliders.size()); }
int Physics2D::ContactCount() { return static_cast<int>(W().contacts.size()); }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  RaycastHit2D hit;
  Vec2 dir = direction.Normalized();
  if (dir.SqrMagnitude() == 0 || distance < 0) return hit;
  Shape2D s;
  float best = distance;
  for (Collider2D* c : W().colliders) {
    if (!InMask(c, layerMask)) continue;
    c->FillWorldShape(s);
    Vec2 normal;
    if (auto t = RayDistance(s, origin, dir, best, &normal); t && (!hit.collider || *t < best)) {
      best = *t;
      hit.collider = c;
      hit.distance = *t;
      hit.point = origin + dir * *t;
      hit.normal = normal;
    }
  }
  return hit;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  return Collect(layerMask, [point](const Shape2D& s) { return s.Contains(point); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  Shape2D probe;
  probe.circle = true;
  probe.center = center;
  probe.radius = radius;
  return Collect(layerMask, [&probe](const Shape2D& s) { return Overlap(probe, s); });
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  auto& w = W();
  a &= 31;
  b &= 31;
  if (ignore) {
    w.ignore[a] |= 1u << b;
    w.ignore[b] |= 1u << a;
  } else {
    w.ignore[a] &= ~(1u << b);
    w.ignore[b] &= ~(1u << a);
  }
}

void Physics2D::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) {
    Log::Error("Layer out of range: " + std::to_string(layer));
    return;
  }
  W().names[layer] = std::move(name);
}

int Physics2D::NameToLayer(std::string_view name) {
  auto& names = W().names;
  for (int i = 0; i < 32; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return -1;
}

int Physics2D::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
  return mask;
}

}  // namespace wl
