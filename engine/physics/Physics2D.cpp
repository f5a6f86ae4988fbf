#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WorkerThreads.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace wl {

// Reaches the physics fields of colliders; only this file uses it.
struct PhysicsAccess {
  static int& Slot(Collider2D& c) { return c.slot_; }
  static int Slot(const Collider2D& c) { return c.slot_; }
  static uint64_t& Joined(Collider2D& c) { return c.joined_; }
  static int& Contacts(Collider2D& c) { return c.contacts_; }
  static int& Listed(Rigidbody2D& b) { return b.listed_; }
  static int Listed(const Rigidbody2D& b) { return b.listed_; }
  static Rigidbody2D* Body(const Collider2D& c, uint64_t version) {
    return c.bodyVersion_ == version ? c.body_ : c.attachedRigidbody();
  }
  // Whether the collider's own note of its body holds under this version.
  static bool BodyKnown(const Collider2D& c, uint64_t version) { return c.bodyVersion_ == version; }
  // Fills the collider's note with what attachedRigidbody would find now.
  static void SetBody(const Collider2D& c, Rigidbody2D* body, uint64_t version) {
    c.body_ = body;
    c.bodyVersion_ = version;
  }
};

namespace {

using PA = PhysicsAccess;

struct PairKey {
  uint64_t a, b;  // instance ids, a < b
  bool operator==(const PairKey&) const = default;
  bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};

uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  return x;
}

// A trigger pair. Each contact sits in the contact lists of both colliders (side 0 for `a`,
// side 1 for `b`), so a collider leaving finds its pairs without a look at every contact. The
// side whose lookup finds the pair owns it.
struct Contact {
  Collider2D* a = nullptr;  // the lower instance id
  Collider2D* b = nullptr;
  PairKey key{};
  int next[2] = {-1, -1};
  int prev[2] = {-1, -1};
  int slot[2] = {-1, -1};  // of a and b, kept as colliders change slots
  uint8_t owner = 0;
  bool delivered = false;
  bool live = false;
};

// Contact index by pair, open addressing with linear probing; erasing shifts the run back, so
// no tombstones pile up. Grows only past the most pairs seen at once.
class PairIndex {
 public:
  int Find(const PairKey& k) const {
    if (cells_.empty()) return -1;
    for (size_t i = Home(k);; i = (i + 1) & mask_) {
      const Cell& c = cells_[i];
      if (c.value < 0) return -1;
      if (c.key == k) return c.value;
    }
  }
  void Insert(const PairKey& k, int value) {
    if ((count_ + 1) * 2 > cells_.size()) Grow();
    size_t i = Home(k);
    while (cells_[i].value >= 0) i = (i + 1) & mask_;
    cells_[i] = {k, value};
    ++count_;
  }
  void Erase(const PairKey& k) {
    if (cells_.empty()) return;
    size_t i = Home(k);
    while (cells_[i].value >= 0 && !(cells_[i].key == k)) i = (i + 1) & mask_;
    if (cells_[i].value < 0) return;
    --count_;
    // Pull later members of the run back into the hole when their home allows it.
    for (size_t hole = i, j = (i + 1) & mask_;; j = (j + 1) & mask_) {
      if (cells_[j].value < 0) {
        cells_[hole].value = -1;
        return;
      }
      size_t home = Home(cells_[j].key);
      if (((j - home) & mask_) >= ((j - hole) & mask_)) {
        cells_[hole] = cells_[j];
        hole = j;
      }
    }
  }
  size_t size() const { return count_; }

 private:
  struct Cell {
    PairKey key{};
    int value = -1;
  };
  size_t Home(const PairKey& k) const { return Mix(k.a * 0x9E3779B97F4A7C15ull ^ k.b) & mask_; }
  void Grow() {
    std::vector<Cell> old = std::move(cells_);
    cells_.assign(std::max<size_t>(64, old.size() * 2), Cell{});
    mask_ = cells_.size() - 1;
    count_ = 0;
    for (const Cell& c : old)
      if (c.value >= 0) Insert(c.key, c.value);
  }
  std::vector<Cell> cells_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

// The cells a box covers. Empty for boxes that are not finite.
struct CellRange {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool operator==(const CellRange&) const = default;
  int64_t Count() const { return x1 < x0 ? 0 : (int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1); }
};

enum class Filed : uint8_t { None, Cells, Big };
// Only triggers and solids are filed: a pair needs a trigger in it, and only solids stop bodies.
// Moving bodies (an enemy crowd) look up the triggers near them and are never filed.
enum class Kind : uint8_t { Body, Trigger, Solid };

// What a pair test and a lookup's visit read of each collider, in one cache line apart from
// the rest: a lookup reads nothing else of the colliders it passes.
struct alignas(64) Probe {
  Aabb box;
  Vec2 center;  // of a circle
  float radius = 0;
  int8_t layer = 0;  // the entry's, as filed
  bool circle = false;
  CellRange cells;             // the entry's, as filed
  GameObject* body = nullptr;  // object of the attached rigidbody, or the collider's own
  uint64_t joined = 0;         // the entry's
};
static_assert(sizeof(Probe) == 64);

// Three cache lines: what a collider's own lookup reads, then what the step's refresh reads,
// then its shape.
struct alignas(64) Entry {
  CellRange cells;  // where it is filed, or would be
  int layer = 0;
  Kind kind = Kind::Body;
  Filed filed = Filed::None;
  int8_t ownedHere = 0;
  bool dynamic = false;  // a solid on a dynamic body
  // The triggers near it at its last lookup, kept while it stays in its cells and no filing on
  // the layers it meets changes near them (a move to other cells forgets them): nearCount slots
  // from nearAt in the world's near list, after its slot and their count.
  int nearCount = -1;  // -1: look them up
  int nearAt = 0;
  uint64_t nearVersion = 0;
  uint32_t nearLayers = 0;
  // The first few contacts it owns, with their partners' slots: a pair found again is known
  // from here without touching the contact. More are looked up by pair.
  static constexpr int kOwnedHere = 5;
  int ownedSlot[kOwnedHere];
  int ownedContact[kOwnedHere];
  int bigAt = -1;  // its place in the big list
  Collider2D* c = nullptr;
  GameObject* go = nullptr;  // the collider's, for good
  Rigidbody2D* rb = nullptr;
  GameObject* bodyObject = nullptr;  // the body's object, or the collider's
  uint64_t bodyVersion = 0;          // the world's body version rb was found under
  uint64_t joined = 0;
  const CircleCollider2D* round = nullptr;
  Shape2D shape;
};
static_assert(sizeof(Entry) <= 192);

// Where an entry's collider would be filed now.
struct Filing {
  int slot;
  Kind kind;
  int layer;
  CellRange cells;
};

// What a part of the step's measuring found: the entries to refile or refresh after, in slot
// order, and the dynamic ones among those it measured.
struct Measured {
  std::vector<Filing> later;
  std::vector<int> dynamic;
};

// A collider a lookup passes in the cell it looks at.
struct Passing {
  int slot, x, y;
};

bool Finite(const Aabb& b) { return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y); }

constexpr float kCell = 2;
constexpr int64_t kMostCells = 64;  // larger boxes go to the big list

int CellOf(float v) {
  const float f = std::clamp(v * (1 / kCell), -1e9f, 1e9f);
  const int i = static_cast<int>(f);
  return i - (f < static_cast<float>(i));  // rounds down, below zero too
}

// One cell's colliders: a few in place, so a look at a cell usually reads one cache line, and
// the rest in a list of their own.
class Bucket {
 public:
  static constexpr int kHere = 5;
  int size() const { return count_; }
  bool Contains(int v) const {
    bool found = false;
    ForEach([&](int x) { found = found || x == v; });
    return found;
  }
  void Add(int v) {
    if (count_ < kHere) {
      here_[count_] = v;
    } else {
      if (!more_) more_ = std::make_unique<std::vector<int>>();
      more_->push_back(v);
    }
    ++count_;
  }
  void Remove(int v) {
    At(v) = Last();
    if (count_ > kHere) more_->pop_back();
    --count_;
  }
  void Replace(int from, int to) { At(from) = to; }
  void Clear() {
    count_ = 0;
    if (more_) more_->clear();
  }
  template <class Each>
  void ForEach(Each&& each) const {
    for (int i = 0, n = std::min(count_, kHere); i < n; ++i) each(here_[i]);
    if (count_ > kHere)
      for (int x : *more_) each(x);
  }

 private:
  int& At(int v) {
    for (int i = 0, n = std::min(count_, kHere); i < n; ++i)
      if (here_[i] == v) return here_[i];
    return *std::find(more_->begin(), more_->end(), v);
  }
  int Last() const { return count_ > kHere ? more_->back() : here_[count_ - 1]; }
  int count_ = 0;
  int here_[kHere];
  std::unique_ptr<std::vector<int>> more_;
};
CellRange RangeOf(const Aabb& b) {
  constexpr float kNear = 1e9f;  // beyond, cells are clamped and infinities are not filed
  if (b.min.x > -kNear && b.min.y > -kNear && b.max.x < kNear && b.max.y < kNear) {
    auto cell = [](float v) {
      const float f = v * (1 / kCell);
      const int i = static_cast<int>(f);
      return i - (f < static_cast<float>(i));  // rounds down, below zero too
    };
    return {cell(b.min.x), cell(b.min.y), cell(b.max.x), cell(b.max.y)};
  }
  if (!Finite(b)) return {};
  return {CellOf(b.min.x), CellOf(b.min.y), CellOf(b.max.x), CellOf(b.max.y)};
}

// Uniform cells of a fixed size over the whole plane, hashed into buckets per layer. A collider
// stays filed under its cells from step to step and is refiled only when its range of cells
// changes. Boxes over many cells (a wall round the stage) go to a short list every query reads.
struct Grid {
  std::vector<Bucket> buckets;
  int shift = 64;
  int64_t filedCells = 0;
  std::vector<int> big;
  std::array<int, 32> perLayer{};  // filed colliders on each layer
  uint32_t layers = 0;             // layers with any
  // Raised by every filing change: per layer; per layer in the big list; and per layer and
  // region of cells, hashed into a small table (regions sharing a counter only cost lookups).
  // A collider's kept near triggers stay good while the counters under its cells stand.
  std::array<uint64_t, 32> versions{};
  std::array<uint64_t, 32> bigVersions{};
  static constexpr int kRegionShift = 2;  // regions of 4 x 4 cells
  static constexpr int kMostRegions = 4;  // a collider over more reads the per-layer counters
  std::array<uint64_t, 4096> regionVersions{};
  // Filings per layer and region, hashed as the counters above (regions sharing a count only
  // add): a lookup skips the buckets of a layer that has no filing in its regions, which spares
  // a crowd's many lookups for the few triggers of other layers a look into a table of megabytes.
  std::array<int, 4096> regionFilings{};

  Bucket& At(int x, int y, int layer) {
    uint64_t k = (uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y)) + uint64_t(layer) * 0x5851F42D4C957F2Dull;
    return buckets[(k * 0x9E3779B97F4A7C15ull) >> shift];
  }
  template <class Each>
  void EachCell(const CellRange& r, int layer, Each&& each) {
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) each(At(x, y, layer));
  }
  static size_t Region(int x, int y, int layer) {
    const uint64_t k = (uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y)) ^ uint64_t(layer) << 59;
    return (k * 0x9E3779B97F4A7C15ull) >> 52;
  }
  uint64_t& RegionVersion(int x, int y, int layer) { return regionVersions[Region(x, y, layer)]; }
  template <class Each>
  static void EachRegion(const CellRange& cells, Each&& each) {
    for (int y = cells.y0 >> kRegionShift; y <= cells.y1 >> kRegionShift; ++y)
      for (int x = cells.x0 >> kRegionShift; x <= cells.x1 >> kRegionShift; ++x) each(x, y);
  }
  void CountRegions(const CellRange& cells, int layer, int delta) {
    EachRegion(cells, [&](int x, int y) { regionFilings[Region(x, y, layer)] += delta; });
  }
  bool AnyFiledNear(const CellRange& cells, int layer) const {
    bool any = false;
    EachRegion(cells, [&](int x, int y) { any = any || regionFilings[Region(x, y, layer)] != 0; });
    return any;
  }
  // A filing of `cells` on `layer` came or went, or its slot changed.
  void Changed(const CellRange& cells, int layer, Filed filed) {
    ++versions[layer];
    if (filed == Filed::Big) {
      ++bigVersions[layer];
      return;
    }
    EachRegion(cells, [&](int x, int y) { ++RegionVersion(x, y, layer); });
  }
  // Sums the counters a lookup over `cells` on `layers` depends on; it grows with any change
  // that could alter what the lookup finds.
  uint64_t VersionNear(const CellRange& cells, uint32_t layers) {
    uint64_t sum = 0;
    const int x0 = cells.x0 >> kRegionShift, x1 = cells.x1 >> kRegionShift;
    const int y0 = cells.y0 >> kRegionShift, y1 = cells.y1 >> kRegionShift;
    if ((int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1) > kMostRegions) {
      for (; layers; layers &= layers - 1) sum += versions[std::countr_zero(layers)];
      return sum;
    }
    for (; layers; layers &= layers - 1) {
      const int layer = std::countr_zero(layers);
      sum += bigVersions[layer];
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) sum += RegionVersion(x, y, layer);
    }
    return sum;
  }
  void Count(int layer, int delta) {
    perLayer[layer] += delta;
    if (perLayer[layer]) layers |= 1u << layer;
    else layers &= ~(1u << layer);
  }
};

struct PhysicsWorld {
  std::vector<Entry> entries;  // one per listed collider; a collider's slot is its index
  std::vector<Probe> probes;   // by slot too
  // Enabled bodies in the order they came; one that leaves leaves a hole until the next step
  // closes them up, so a crowd leaving at once costs one pass.
  std::vector<Rigidbody2D*> bodies;
  size_t bodyHoles = 0;
  std::vector<Contact> contacts;  // live ones and free ones
  std::vector<uint64_t> stamps;   // per contact: the last step that found it, 0 when free
  std::vector<int> freeContacts;
  PairIndex pairs;
  Grid triggers, solids;
  std::array<uint32_t, 32> ignore{};
  std::array<std::string, 32> names{};
  uint64_t step = 0;
  uint64_t ignoreVersion = 0;
  uint64_t joinings = 0;
  uint64_t bodyVersion = 1;
  bool installed = false;
  // Scratch kept between steps so a step allocates nothing once warm.
  std::vector<PairKey> enters, exits;
  std::vector<int> dynamic, near;
  // The entries' near triggers, each entry's in one run headed by its slot (-1 once forgotten)
  // and length; forgotten runs stay until the list is packed again. nearKept counts the rest.
  std::vector<int> nearList;
  size_t nearKept = 0;
  std::vector<Rigidbody2D*> pushed;
  std::vector<Passing> passing;  // what a lookup's buckets hold, before it reads them
  std::vector<Measured> later;  // per part of the step's measuring
  uint64_t bodiesFound = 0;                // the body version every entry's body was found under
  std::vector<Component*> notifying;  // a stack: hooks may set off notices of their own

  PhysicsWorld() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
  }
  Grid* GridOf(Kind k) { return k == Kind::Trigger ? &triggers : k == Kind::Solid ? &solids : nullptr; }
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
  auto& stack = W().notifying;
  const size_t base = stack.size();
  for (auto& c : self.gameObject().components()) stack.push_back(c.get());
  const size_t end = stack.size();
  for (size_t i = base; i < end; ++i) {
    Component* c = stack[i];
    if (!c->isActiveAndEnabled()) continue;
    if (enter) c->OnTriggerEnter2D(other);
    else c->OnTriggerExit2D(other);
  }
  stack.resize(base);
}

void Deliver(const Contact& k, bool enter) {
  Collider2D* a = k.a;
  Collider2D* b = k.b;
  Notify(*a, *b, enter);
  Notify(*b, *a, enter);
}

int SideOf(const Contact& k, const Collider2D* c) { return k.a == c ? 0 : 1; }

void LinkInto(PhysicsWorld& w, int index, Collider2D* c) {
  Contact& k = w.contacts[index];
  const int side = SideOf(k, c);
  int& head = PA::Contacts(*c);
  k.prev[side] = -1;
  k.next[side] = head;
  if (head >= 0) w.contacts[head].prev[SideOf(w.contacts[head], c)] = index;
  head = index;
}

void UnlinkFrom(PhysicsWorld& w, int index, Collider2D* c) {
  Contact& k = w.contacts[index];
  const int side = SideOf(k, c);
  const int prev = k.prev[side], next = k.next[side];
  if (prev >= 0) w.contacts[prev].next[SideOf(w.contacts[prev], c)] = next;
  else PA::Contacts(*c) = next;
  if (next >= 0) w.contacts[next].prev[SideOf(w.contacts[next], c)] = prev;
}

// A new pair found by the collider in slot x.
int AddContact(PhysicsWorld& w, int x, int y, uint64_t stamp) {
  int index;
  if (w.freeContacts.empty()) {
    index = static_cast<int>(w.contacts.size());
    w.contacts.emplace_back();
    w.stamps.push_back(0);
  } else {
    index = w.freeContacts.back();
    w.freeContacts.pop_back();
  }
  Collider2D* cx = w.entries[x].c;
  Collider2D* cy = w.entries[y].c;
  const bool xFirst = cx->instanceId() < cy->instanceId();
  Contact& k = w.contacts[index];
  k = Contact{};
  k.a = xFirst ? cx : cy;
  k.b = xFirst ? cy : cx;
  k.slot[0] = xFirst ? x : y;
  k.slot[1] = xFirst ? y : x;
  k.key = KeyOf(cx, cy);
  k.owner = xFirst ? 0 : 1;
  k.live = true;
  w.stamps[index] = stamp;
  LinkInto(w, index, k.a);
  LinkInto(w, index, k.b);
  w.pairs.Insert(k.key, index);
  if (Entry& owner = w.entries[x]; owner.ownedHere < Entry::kOwnedHere) {
    owner.ownedSlot[owner.ownedHere] = y;
    owner.ownedContact[owner.ownedHere++] = index;
  }
  return index;
}

// Erases the contact and its list links; returns a copy for the notices.
Contact Forget(PhysicsWorld& w, int index) {
  Contact k = w.contacts[index];
  UnlinkFrom(w, index, k.a);
  UnlinkFrom(w, index, k.b);
  w.pairs.Erase(k.key);
  w.contacts[index].live = false;
  w.stamps[index] = 0;
  w.freeContacts.push_back(index);
  // An owner that already left took its list with it.
  if (const int slot = PA::Slot(*(k.owner == 0 ? k.a : k.b)); slot >= 0) {
    Entry& owner = w.entries[slot];
    for (int j = 0; j < owner.ownedHere; ++j)
      if (owner.ownedContact[j] == index) {
        --owner.ownedHere;
        owner.ownedSlot[j] = owner.ownedSlot[owner.ownedHere];
        owner.ownedContact[j] = owner.ownedContact[owner.ownedHere];
        break;
      }
  }
  return k;
}

bool Registered(const Collider2D* c) { return c->isActiveAndEnabled() && !c->IsDestroyed(); }

// Sizes the buckets to about two per filing, refiling all of the grid's colliders.
void GrowGrid(PhysicsWorld& w, Grid& g) {
  const size_t want = std::max<size_t>(1024, static_cast<size_t>(g.filedCells) * 2);
  size_t size = 1;
  int bits = 0;
  while (size < want) size <<= 1, ++bits;
  for (auto& b : g.buckets) b.Clear();
  g.buckets.resize(size);
  g.shift = 64 - bits;
  for (int slot = 0; slot < static_cast<int>(w.entries.size()); ++slot)
    if (Entry& e = w.entries[slot]; e.filed == Filed::Cells && w.GridOf(e.kind) == &g)
      g.EachCell(e.cells, e.layer, [slot](Bucket& b) { b.Add(slot); });
}

void File(PhysicsWorld& w, int slot) {
  Entry& e = w.entries[slot];
  Grid* g = w.GridOf(e.kind);
  const int64_t count = e.cells.Count();
  if (!g || count == 0) {
    e.filed = Filed::None;
    return;
  }
  g->Count(e.layer, 1);
  if (count > kMostCells) {
    e.filed = Filed::Big;
    e.bigAt = static_cast<int>(g->big.size());
    g->big.push_back(slot);
    g->Changed(e.cells, e.layer, e.filed);
    return;
  }
  e.filed = Filed::Cells;
  g->Changed(e.cells, e.layer, e.filed);
  g->CountRegions(e.cells, e.layer, 1);
  g->filedCells += count;
  if (static_cast<size_t>(g->filedCells) > g->buckets.size()) {
    GrowGrid(w, *g);  // files this one too
    return;
  }
  g->EachCell(e.cells, e.layer, [slot](Bucket& b) { b.Add(slot); });
}

void Unfile(PhysicsWorld& w, int slot) {
  Entry& e = w.entries[slot];
  if (e.filed == Filed::None) return;
  Grid& g = *w.GridOf(e.kind);
  g.Count(e.layer, -1);
  g.Changed(e.cells, e.layer, e.filed);
  if (e.filed == Filed::Big) {
    const int last = g.big.back();
    g.big[e.bigAt] = last;
    w.entries[last].bigAt = e.bigAt;
    g.big.pop_back();
  } else {
    g.filedCells -= e.cells.Count();
    g.CountRegions(e.cells, e.layer, -1);
    g.EachCell(e.cells, e.layer, [slot](Bucket& b) { b.Remove(slot); });
  }
  e.filed = Filed::None;
}

// The grids and contacts name colliders by slot; a collider moving to another slot renames
// itself there.
void Renumber(PhysicsWorld& w, int from, int to) {
  Entry& e = w.entries[from];
  if (e.filed != Filed::None) w.GridOf(e.kind)->Changed(e.cells, e.layer, e.filed);  // lookups kept its old slot
  if (e.filed == Filed::Big) w.GridOf(e.kind)->big[e.bigAt] = to;
  else if (e.filed == Filed::Cells)
    w.GridOf(e.kind)->EachCell(e.cells, e.layer,
                               [from, to](Bucket& b) { b.Replace(from, to); });
  for (int at = PA::Contacts(*e.c); at >= 0;) {
    Contact& k = w.contacts[at];
    const int side = SideOf(k, e.c);
    k.slot[side] = to;
    if (k.owner != side) {
      Entry& owner = w.entries[k.slot[k.owner]];
      for (int j = 0; j < owner.ownedHere; ++j)
        if (owner.ownedContact[j] == at) owner.ownedSlot[j] = to;
    }
    at = k.next[side];
  }
  PA::Slot(*e.c) = to;
}

// The collider's shape now.
const Shape2D& ShapeNow(const Entry& e, Shape2D& scratch) {
  e.c->FillWorldShape(scratch);
  return scratch;
}

void Reshaped(Probe& p, const Shape2D& shape) {
  p.box = shape.Bounds();
  p.circle = shape.circle;
  p.center = shape.center;
  p.radius = shape.radius;
}

void ForgetNear(PhysicsWorld& w, Entry& e) {
  if (e.nearCount < 0) return;
  w.nearList[e.nearAt - 2] = -1;
  w.nearKept -= e.nearCount + 2;
  e.nearCount = -1;
}

// Drops the forgotten runs, in place, once they fill about half of the near list; keeps room
// for as many again, so that a steady crowd's lookups do not grow it.
void PackNear(PhysicsWorld& w) {
  auto& list = w.nearList;
  const size_t most = 2 * w.nearKept + 1024;
  if (list.size() > most) {
    size_t to = 0;
    for (size_t from = 0; from < list.size();) {
      const int slot = list[from];
      const size_t run = static_cast<size_t>(list[from + 1]) + 2;
      if (slot >= 0) {
        std::copy(list.begin() + from, list.begin() + from + run, list.begin() + to);
        w.entries[slot].nearAt = static_cast<int>(to + 2);
        to += run;
      }
      from += run;
    }
    list.resize(to);
  }
  if (list.capacity() < most + w.nearKept) list.reserve(2 * (most + w.nearKept));
}

// The body a collider moves with, looked up again only when bodies came or went.
void FindBody(PhysicsWorld& w, Entry& e) {
  if (e.bodyVersion == w.bodyVersion) return;
  e.rb = PA::Body(*e.c, w.bodyVersion);
  e.bodyObject = e.rb ? &e.rb->gameObject() : e.go;
  e.bodyVersion = w.bodyVersion;
}

// The entry's shape, pair-test fields and filing from its collider and body as they are now.
// For a circle whose body is known this only reads what it does not own, so entries may be
// measured on several threads at once; other shapes read their transforms' caches.
Filing Measure(PhysicsWorld& w, int slot) {
  Entry& e = w.entries[slot];
  const Collider2D* c = e.c;
  if (e.round) e.round->FillCircle(e.shape, e.go->transform().PeekWorld(), e.go->transform().lossyScale());
  else c->FillWorldShape(e.shape);
  Probe& probe = w.probes[slot];
  Reshaped(probe, e.shape);
  probe.body = e.bodyObject;
  const Kind kind = c->isTrigger ? Kind::Trigger
                    : (!e.rb || e.rb->bodyType == BodyType::Static || !e.rb->isActiveAndEnabled()) ? Kind::Solid
                                                                                                  : Kind::Body;
  e.dynamic = kind == Kind::Body && e.rb->bodyType == BodyType::Dynamic;
  return {slot, kind, e.go->layer() & 31, RangeOf(probe.box)};
}

bool Moved(const Entry& e, const Filing& f) { return f.kind != e.kind || f.layer != e.layer || !(f.cells == e.cells); }

// Refiles an entry that changed cells, layer or kind.
void Refile(PhysicsWorld& w, const Filing& f) {
  Entry& e = w.entries[f.slot];
  if (!Moved(e, f)) return;
  ForgetNear(w, e);
  Probe& probe = w.probes[f.slot];
  probe.layer = static_cast<int8_t>(f.layer);
  probe.cells = f.cells;
  if (f.kind == Kind::Body && e.kind == Kind::Body) {  // never filed
    e.layer = f.layer;
    e.cells = f.cells;
    return;
  }
  Unfile(w, f.slot);
  e.kind = f.kind;
  e.layer = f.layer;
  e.cells = f.cells;
  File(w, f.slot);
}

// The entry from the collider as it is now; refiled when it changed cells, layer or kind.
void Refresh(PhysicsWorld& w, int slot) {
  FindBody(w, w.entries[slot]);
  Refile(w, Measure(w, slot));
}

void Prefetch(const void* from, size_t bytes) {
  for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(static_cast<const char*>(from) + at);
}

// The grid cells a refiling reads and writes, asked for a few filings ahead: the buckets lie
// scattered over a table of megabytes.
constexpr size_t kRefileAhead = 4;
void PrefetchFiling(PhysicsWorld& w, const Filing& f) {
  constexpr int64_t kMostAhead = 6;  // cells; wider ones are rare
  const Entry& e = w.entries[f.slot];
  auto cells = [&w](Kind kind, const CellRange& r, int layer) {
    Grid* g = w.GridOf(kind);
    if (!g || g->buckets.empty() || r.Count() > kMostAhead) return;
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) __builtin_prefetch(&g->At(x, y, layer));
  };
  if (f.layer < 0 || !Moved(e, f)) return;
  if (e.filed == Filed::Cells) cells(e.kind, e.cells, e.layer);
  cells(f.kind, f.cells, f.layer);
}

// Every entry's body after bodies came or went. A collider's body is the first in its object or
// up its parents; a child's search goes on in its parent, which the entry before (an enemy's
// body, then its reach) has often just searched: that answer is taken instead of a second walk.
void FindBodies(PhysicsWorld& w) {
  constexpr int kAhead = 8;
  const GameObject* searched = nullptr;  // the object last searched from, and what it found
  Rigidbody2D* found = nullptr;
  for (int i = 0, n = static_cast<int>(w.entries.size()); i < n; ++i) {
    if (i + kAhead < n) {
      const Entry& ahead = w.entries[i + kAhead];
      Prefetch(ahead.c, sizeof(CircleCollider2D));
      Prefetch(ahead.go, sizeof(GameObject));
    }
    Entry& e = w.entries[i];
    if (e.bodyVersion == w.bodyVersion) continue;
    if (!PA::BodyKnown(*e.c, w.bodyVersion)) {
      Rigidbody2D* rb = e.go->GetComponent<Rigidbody2D>();
      if (!rb) {
        const GameObject* parent = e.go->parent();
        rb = !parent ? nullptr : parent == searched ? found : parent->GetComponentInParent<Rigidbody2D>();
      }
      PA::SetBody(*e.c, rb, w.bodyVersion);
      searched = e.go;
      found = rb;
    }
    FindBody(w, e);
  }
  w.bodiesFound = w.bodyVersion;
}

// Measures the circles of entries [from, to) and notes those to refile, and every other shape
// to be refreshed after, in slot order. Each entry's collider, body and objects lie scattered
// over the heap, and a crowd's moved every step: their lines are asked for some entries ahead
// (the parent's once the object's own line holding it has come), so the misses overlap.
void MeasureCircles(PhysicsWorld& w, int from, int to, Measured& out) {
  constexpr int kAhead = 8;
  auto object = [](const GameObject* go) {
    // From the object's own fields (parent, layer) through its local placement.
    const char* t = reinterpret_cast<const char*>(&go->transform());
    Prefetch(t - 32, 96);
  };
  for (int i = from; i < to; ++i) {
    if (i + 3 * kAhead < to) {
      Prefetch(&w.entries[i + 3 * kAhead], sizeof(Entry));
      Prefetch(&w.probes[i + 3 * kAhead], sizeof(Probe));
    }
    if (i + 2 * kAhead < to) {
      const Entry& ahead = w.entries[i + 2 * kAhead];
      Prefetch(ahead.c, sizeof(CircleCollider2D));
      object(ahead.go);
      if (ahead.rb) Prefetch(ahead.rb, sizeof(Rigidbody2D));
    }
    if (i + kAhead < to)
      if (const GameObject* parent = w.entries[i + kAhead].go->parent()) object(parent);
    if (!w.entries[i].round) {
      out.later.push_back({i, Kind::Body, -1, {}});  // layer -1: refresh it whole
      continue;
    }
    const Filing f = Measure(w, i);
    if (Moved(w.entries[i], f)) out.later.push_back(f);
    if (w.entries[i].dynamic) out.dynamic.push_back(i);
  }
}

// Bodies are found first, on this thread (a lookup keeps notes in the objects); then the
// circles are measured in parts, on the engine's threads when there are enough parts to pay
// for waking them (on a busy machine three did not: 5,000 enemies measure faster here alone);
// then, in slot order, the entries that moved are refiled and the other shapes refreshed.
void RefreshAll(PhysicsWorld& w) {
  const int n = static_cast<int>(w.entries.size());
  if (w.bodiesFound != w.bodyVersion) FindBodies(w);
  constexpr int kPart = 4096, kFewestShared = 5;
  const int parts = std::max(1, (n + kPart - 1) / kPart);
  if (static_cast<int>(w.later.size()) < parts) w.later.resize(parts);
  auto measure = [&w, n](int part) {
    w.later[part].later.clear();
    w.later[part].dynamic.clear();
    MeasureCircles(w, part * kPart, std::min(n, (part + 1) * kPart), w.later[part]);
  };
  if (parts < kFewestShared)
    for (int part = 0; part < parts; ++part) measure(part);
  else
    WorkerThreads::Get().Run(parts, measure);
  w.dynamic.clear();
  for (int part = 0; part < parts; ++part) {
    const std::vector<Filing>& later = w.later[part].later;
    for (size_t at = 0; at < later.size(); ++at) {
      if (at + 2 * kRefileAhead < later.size()) {
        const int slot = later[at + 2 * kRefileAhead].slot;
        __builtin_prefetch(&w.entries[slot], 1);
        __builtin_prefetch(&w.probes[slot], 1);
      }
      if (at + kRefileAhead < later.size()) PrefetchFiling(w, later[at + kRefileAhead]);
      const Filing& f = later[at];
      if (f.layer < 0) {
        Refresh(w, f.slot);
        if (w.entries[f.slot].dynamic) w.dynamic.push_back(f.slot);
      } else {
        Refile(w, f);
      }
    }
    w.dynamic.insert(w.dynamic.end(), w.later[part].dynamic.begin(), w.later[part].dynamic.end());
  }
}

void CloseBodyHoles(PhysicsWorld& w) {
  if (w.bodyHoles == 0) return;
  std::erase(w.bodies, nullptr);
  for (int i = 0, n = static_cast<int>(w.bodies.size()); i < n; ++i) PA::Listed(*w.bodies[i]) = i;
  w.bodyHoles = 0;
}

void MoveBodies(PhysicsWorld& w, float dt) {
  CloseBodyHoles(w);
  constexpr size_t kAhead = 8;  // bodies lie scattered over the heap
  for (size_t i = 0, n = w.bodies.size(); i < n; ++i) {
    if (i + kAhead < n) Prefetch(w.bodies[i + kAhead], sizeof(Rigidbody2D));
    Rigidbody2D* rb = w.bodies[i];
    if (rb->isActiveAndEnabled() && rb->bodyType != BodyType::Static && rb->velocity.SqrMagnitude() > 0)
      rb->transform().Translate(Vec3(rb->velocity * dt));
  }
}

// Calls visit(k) for every collider filed in `g` on one of `layers` whose cells meet `r`,
// once each: a collider over several of these cells is taken in the first they share.
template <class Visit>
void ForEachNear(PhysicsWorld& w, Grid& g, const CellRange& r, uint32_t layers, Visit&& visit) {
  layers &= g.layers;
  if (!layers || r.Count() == 0) return;
  for (int k : g.big)
    if (layers & (1u << w.probes[k].layer)) visit(k);
  if (r.Count() > kMostCells * 4) {
    // Wider than a crowd's cells: reading the list is cheaper than hashing every cell.
    for (int k = 0, n = static_cast<int>(w.entries.size()); k < n; ++k)
      if (const Entry& e = w.entries[k]; e.filed == Filed::Cells && &g == w.GridOf(e.kind) && (layers & (1u << e.layer)))
        visit(k);
    return;
  }
  if (g.buckets.empty()) return;
  // The buckets, then the colliders in them, are asked for before any is read: the misses of a
  // lookup in a crowd overlap instead of following one another.
  auto& passing = w.passing;
  for (uint32_t rest = layers; rest; rest &= rest - 1) {
    const int layer = std::countr_zero(rest);
    if (!g.AnyFiledNear(r, layer)) continue;
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) __builtin_prefetch(&g.At(x, y, layer));
    passing.clear();
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x)
        g.At(x, y, layer).ForEach([&](int k) {
          __builtin_prefetch(&w.probes[k]);
          passing.push_back({k, x, y});
        });
    for (const Passing& p : passing) {
      // Buckets are shared by chance between cells and layers.
      const Probe& e = w.probes[p.slot];
      if (e.layer != layer || std::max(r.x0, e.cells.x0) != p.x || std::max(r.y0, e.cells.y0) != p.y ||
          p.x > e.cells.x1 || p.y > e.cells.y1)
        continue;
      visit(p.slot);
    }
  }
}

// Pushes each dynamic body's solid colliders out of the solids they sank into, in the order
// the colliders joined, against the solids in the same order. Pushed bodies carry their child
// colliders along; those are refreshed after.
void ResolveDynamic(PhysicsWorld& w) {
  if (w.dynamic.empty() || !w.solids.layers) return;
  auto byJoining = [&w](int x, int y) { return w.entries[x].joined < w.entries[y].joined; };
  std::sort(w.dynamic.begin(), w.dynamic.end(), byJoining);
  w.pushed.clear();
  for (int i : w.dynamic) {
    Entry& mine = w.entries[i];
    Rigidbody2D* rb = mine.rb;
    Probe& probe = w.probes[i];
    // A few passes settle corners where two solids meet.
    for (int pass = 0; pass < 4; ++pass) {
      w.near.clear();
      ForEachNear(w, w.solids, RangeOf(probe.box), ~w.ignore[mine.layer], [&](int j) {
        if (w.probes[j].body != probe.body) w.near.push_back(j);
      });
      std::sort(w.near.begin(), w.near.end(), byJoining);
      bool moved = false;
      for (int j : w.near) {
        const Entry& solid = w.entries[j];
        if (!probe.box.Overlaps(w.probes[j].box)) continue;
        auto push = Separation(mine.shape, solid.shape);
        if (!push) continue;
        rb->transform().Translate(Vec3(*push));
        mine.c->FillWorldShape(mine.shape);
        Reshaped(probe, mine.shape);
        moved = true;
        // Stop pushing into the wall we slide along.
        Vec2 nrm = push->Normalized();
        float into = Vec2::Dot(rb->velocity, nrm);
        if (into < 0) rb->velocity -= nrm * into;
      }
      if (!moved) break;
      if (std::find(w.pushed.begin(), w.pushed.end(), rb) == w.pushed.end()) w.pushed.push_back(rb);
    }
  }
  // Every listed collider under a pushed body moved with it.
  auto refreshTree = [&w](auto& self, GameObject& g) -> void {
    for (auto& c : g.components())
      if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && PA::Slot(*col) >= 0) Refresh(w, PA::Slot(*col));
    for (auto& ch : g.children()) self(self, *ch);
  };
  for (Rigidbody2D* rb : w.pushed) refreshTree(refreshTree, rb->gameObject());
}

// A pair found again that its finder does not keep among its own contacts, or a new one.
[[gnu::noinline]] void MeetBeyondOwned(PhysicsWorld& w, int i, int k, uint64_t stamp) {
  const PairKey key = KeyOf(w.entries[i].c, w.entries[k].c);
  if (int found = w.pairs.Find(key); found >= 0) {
    w.stamps[found] = stamp;
    return;
  }
  AddContact(w, i, k, stamp);
  w.enters.push_back(key);
}

void DetectTriggers(PhysicsWorld& w) {
  auto& entries = w.entries;
  const int n = static_cast<int>(entries.size());
  const uint64_t stamp = ++w.step;
  w.enters.clear();
  w.exits.clear();
  PackNear(w);
  // What a collider on each layer meets, once per step.
  std::array<uint32_t, 32> meets;
  for (int layer = 0; layer < 32; ++layer) meets[layer] = ~w.ignore[layer] & w.triggers.layers;
  // Every collider looks up the triggers near it; a pair of triggers is taken once, by the one
  // that joined first.
  if (w.triggers.layers)
    for (int i = 0; i < n; ++i) {
      Entry& a = entries[i];
      const uint32_t layers = meets[a.layer];
      if (!layers || a.cells.Count() == 0) continue;
      const bool trigger = a.kind == Kind::Trigger;
      const Probe& pa = w.probes[i];
      auto meet = [&](int k) {
        const Probe& pb = w.probes[k];
        // Both tests at once when both are circles: which way a pair goes is hard to guess.
        bool touch = pa.box.Overlaps(pb.box);
        if (pa.circle & pb.circle) {
          const float r = pa.radius + pb.radius;
          touch &= (pa.center - pb.center).SqrMagnitude() <= r * r;
        } else if (touch) {
          const Shape2D& b = entries[k].shape;  // the trigger's shape first, as a trigger looking for partners saw it
          touch = trigger ? Overlap(a.shape, b) : Overlap(b, a.shape);
        }
        if (!touch || pa.body == pb.body) return;
        for (int j = 0; j < a.ownedHere; ++j)
          if (a.ownedSlot[j] == k) {
            w.stamps[a.ownedContact[j]] = stamp;
            return;
          }
        MeetBeyondOwned(w, i, k, stamp);
      };
      const uint64_t version = w.triggers.VersionNear(a.cells, layers) + w.ignoreVersion;
      if (a.nearCount < 0 || a.nearVersion != version || a.nearLayers != layers) {
        ForgetNear(w, a);
        a.nearVersion = version;
        a.nearLayers = layers;
        w.nearList.push_back(i);
        w.nearList.push_back(0);
        a.nearAt = static_cast<int>(w.nearList.size());
        ForEachNear(w, w.triggers, a.cells, layers, [&](int k) {
          if (k == i || (trigger && w.probes[k].joined < a.joined)) return;
          w.nearList.push_back(k);
          meet(k);
        });
        a.nearCount = static_cast<int>(w.nearList.size()) - a.nearAt;
        w.nearList[a.nearAt - 1] = a.nearCount;
        w.nearKept += a.nearCount + 2;
      } else {
        for (const int* k = w.nearList.data() + a.nearAt, *end = k + a.nearCount; k != end; ++k) meet(*k);
      }
    }
  for (int index = 0, count = static_cast<int>(w.stamps.size()); index < count; ++index)
    if (w.stamps[index] != 0 && w.stamps[index] != stamp) w.exits.push_back(w.contacts[index].key);
  std::sort(w.exits.begin(), w.exits.end());
  std::sort(w.enters.begin(), w.enters.end());

  // Hooks may disable colliders, which forgets their contacts: each is looked up again.
  for (const PairKey& key : w.exits) {
    const int index = w.pairs.Find(key);
    if (index < 0) continue;
    Contact k = Forget(w, index);
    if (k.delivered) Deliver(k, false);
  }
  for (const PairKey& key : w.enters) {
    const int index = w.pairs.Find(key);
    if (index < 0) continue;
    Contact& k = w.contacts[index];
    if (!Registered(k.a) || !Registered(k.b)) continue;
    k.delivered = true;
    Contact copy = k;
    Deliver(copy, true);
  }
}

// Queries see colliders where their transforms put them now, not where the last step left
// them, and answer in the order the colliders joined.
template <class Test>
std::vector<Collider2D*> Collect(int mask, Test&& test) {
  std::vector<Collider2D*> out;
  Shape2D s;
  for (const Entry& e : W().entries)
    if (InMask(e.c, mask) && test(ShapeNow(e, s))) out.push_back(e.c);
  std::sort(out.begin(), out.end(), [](Collider2D* x, Collider2D* y) { return PA::Joined(*x) < PA::Joined(*y); });
  return out;
}

}  // namespace

void Physics2D::Add(Collider2D* c) {
  auto& w = W();
  if (PA::Slot(*c) >= 0) return;
  const int slot = static_cast<int>(w.entries.size());
  PA::Slot(*c) = slot;
  PA::Joined(*c) = ++w.joinings;
  w.entries.emplace_back();
  w.probes.emplace_back();
  w.entries.back().c = c;
  w.entries.back().go = &c->gameObject();
  w.bodiesFound = 0;  // its body is found by the next step
  w.entries.back().joined = PA::Joined(*c);
  w.probes.back().joined = PA::Joined(*c);
  w.entries.back().round = dynamic_cast<const CircleCollider2D*>(c);
  // Filed by the next step, which sees its final shape.
}

void Physics2D::Remove(Collider2D* c) {
  auto& w = W();
  const int slot = PA::Slot(*c);
  if (slot < 0) return;
  Unfile(w, slot);
  ForgetNear(w, w.entries[slot]);
  const int last = static_cast<int>(w.entries.size()) - 1;
  if (slot != last) {
    Renumber(w, last, slot);
    std::swap(w.entries[slot], w.entries[last]);  // keeps the shapes' storage
    w.probes[slot] = w.probes[last];
    if (w.entries[slot].nearCount >= 0) w.nearList[w.entries[slot].nearAt - 2] = slot;
  }
  w.entries.pop_back();
  w.probes.pop_back();
  PA::Slot(*c) = -1;
  std::vector<PairKey> gone;
  for (int at = PA::Contacts(*c); at >= 0; at = w.contacts[at].next[SideOf(w.contacts[at], c)])
    gone.push_back(w.contacts[at].key);
  std::sort(gone.begin(), gone.end());
  for (const PairKey& key : gone) {
    const int index = w.pairs.Find(key);
    if (index < 0) continue;
    Contact k = Forget(w, index);
    if (k.delivered) Deliver(k, false);
  }
}

void Physics2D::AddBody(Rigidbody2D* b) {
  auto& w = W();
  if (PA::Listed(*b) < 0) {
    PA::Listed(*b) = static_cast<int>(w.bodies.size());
    w.bodies.push_back(b);
  }
  w.bodyVersion++;
}

void Physics2D::RemoveBody(Rigidbody2D* b) {
  auto& w = W();
  if (const int at = PA::Listed(*b); at >= 0) {
    w.bodies[at] = nullptr;
    PA::Listed(*b) = -1;
    ++w.bodyHoles;
  }
  w.bodyVersion++;
}

uint64_t Physics2D::BodyVersion() { return W().bodyVersion; }

void Physics2D::Step(float dt) {
  auto& w = W();
  MoveBodies(w, dt);
  RefreshAll(w);
  ResolveDynamic(w);
  DetectTriggers(w);
  WL_VALIDATE(Validate());
}

// Allocates nothing when all is sound (debug builds run it every step).
std::string Physics2D::Validate() {
  auto& w = W();
  const int n = static_cast<int>(w.entries.size());
  if (w.probes.size() != w.entries.size()) return "the pair-test list disagrees with the collider list";
  for (int i = 0; i < n; ++i)
    if (const Entry& e = w.entries[i]; w.probes[i].layer != e.layer || !(w.probes[i].cells == e.cells) || w.probes[i].joined != e.joined)
      return "the pair-test list disagrees with the collider list";
  size_t nearKept = 0;
  for (int i = 0; i < n; ++i) {
    const Entry& e = w.entries[i];
    if (e.nearCount < 0) continue;
    nearKept += e.nearCount + 2;
    if (e.nearAt < 2 || e.nearAt + e.nearCount > static_cast<int>(w.nearList.size()) ||
        w.nearList[e.nearAt - 2] != i || w.nearList[e.nearAt - 1] != e.nearCount)
      return "a collider's near triggers are not where it keeps them";
  }
  if (nearKept != w.nearKept) return "the near list miscounts what it keeps";
  for (int i = 0; i < n; ++i) {
    const Collider2D* c = w.entries[i].c;
    if (PA::Slot(*c) != i) return "a collider is listed twice or under a wrong slot";
    if (!c->isActiveAndEnabled()) return "a disabled collider is still listed: " + c->gameObject().name();
  }
  size_t holes = 0;
  for (int i = 0, count = static_cast<int>(w.bodies.size()); i < count; ++i) {
    if (!w.bodies[i]) ++holes;
    else if (PA::Listed(*w.bodies[i]) != i) return "a body is listed twice or under a wrong place";
  }
  if (holes != w.bodyHoles) return "the body list miscounts its holes";
  auto listed = [&w](const Collider2D* c) {
    const int slot = PA::Slot(*c);
    return slot >= 0 && slot < static_cast<int>(w.entries.size()) && w.entries[slot].c == c;
  };
  size_t live = 0;
  for (int index = 0; index < static_cast<int>(w.contacts.size()); ++index) {
    const Contact& k = w.contacts[index];
    if (!k.live) continue;
    ++live;
    if (!listed(k.a) || !listed(k.b)) return "a trigger contact holds a collider that left the world";
    if (k.slot[0] != PA::Slot(*k.a) || k.slot[1] != PA::Slot(*k.b)) return "a trigger contact names a wrong slot";
    if (!(k.key == KeyOf(k.a, k.b)) || k.a->instanceId() >= k.b->instanceId() || w.pairs.Find(k.key) != index)
      return "a trigger contact is stored under the wrong pair";
  }
  if (live != w.pairs.size() || live + w.freeContacts.size() != w.contacts.size())
    return "the pair index disagrees with the trigger contacts";
  size_t links = 0;
  for (const Entry& e : w.entries) {
    int prev = -1;
    for (int at = PA::Contacts(*e.c); at >= 0; at = w.contacts[at].next[SideOf(w.contacts[at], e.c)]) {
      const Contact& k = w.contacts[at];
      if (!k.live || (k.a != e.c && k.b != e.c) || k.prev[SideOf(k, e.c)] != prev || ++links > 2 * live)
        return "the partner lists disagree with the trigger contacts";
      prev = at;
    }
  }
  if (links != 2 * live) return "the partner lists disagree with the trigger contacts";
  for (int i = 0; i < n; ++i) {
    const Entry& e = w.entries[i];
    for (int j = 0; j < e.ownedHere; ++j) {
      const int at = e.ownedContact[j];
      if (at < 0 || at >= static_cast<int>(w.contacts.size())) return "a collider owns a contact that is not there";
      const Contact& k = w.contacts[at];
      if (!k.live || k.slot[k.owner] != i || k.slot[1 - k.owner] != e.ownedSlot[j] || w.stamps[at] == 0)
        return "a collider's own contacts disagree with the trigger contacts";
    }
  }
  for (Grid* g : {&w.triggers, &w.solids}) {
    int64_t cells = 0;
    std::array<int, 32> perLayer{};
    for (int i = 0; i < n; ++i) {
      const Entry& e = w.entries[i];
      if (e.filed == Filed::None || w.GridOf(e.kind) != g) continue;
      perLayer[e.layer]++;
      if (e.filed == Filed::Big) {
        if (e.bigAt < 0 || e.bigAt >= static_cast<int>(g->big.size()) || g->big[e.bigAt] != i)
          return "the broadphase lost a large collider";
        continue;
      }
      cells += e.cells.Count();
      bool found = true;
      g->EachCell(e.cells, e.layer, [&](Bucket& b) { found = found && b.Contains(i); });
      if (!found) return "the broadphase lost a collider from one of its cells";
    }
    std::array<int, 4096> regions{};
    for (int i = 0; i < n; ++i)
      if (const Entry& e = w.entries[i]; e.filed == Filed::Cells && w.GridOf(e.kind) == g)
        Grid::EachRegion(e.cells, [&](int x, int y) { ++regions[Grid::Region(x, y, e.layer)]; });
    if (regions != g->regionFilings) return "the broadphase miscounts its filings near a lookup";
    int64_t filings = 0;
    for (const auto& b : g->buckets) filings += b.size();
    if (cells != g->filedCells || filings != cells || perLayer != g->perLayer)
      return "the broadphase holds filings of colliders that moved or left";
  }
  return {};
}

int Physics2D::ColliderCount() { return static_cast<int>(W().entries.size()); }
int Physics2D::ContactCount() { return static_cast<int>(W().pairs.size()); }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  RaycastHit2D hit;
  Vec2 dir = direction.Normalized();
  if (dir.SqrMagnitude() == 0 || distance < 0) return hit;
  Shape2D s;
  float best = distance;
  uint64_t bestJoined = 0;
  for (const Entry& e : W().entries) {
    Collider2D* c = e.c;
    if (!InMask(c, layerMask)) continue;
    Vec2 normal;
    // The nearest wins; of equally near ones, the one that joined first.
    if (auto t = RayDistance(ShapeNow(e, s), origin, dir, best, &normal);
        t && (!hit.collider || *t < best || (*t == best && e.joined < bestJoined))) {
      best = *t;
      bestJoined = e.joined;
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
  ++w.ignoreVersion;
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
