#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace wl {
namespace {
// The sorting key packed into integers: sorting layer and order, then depth (larger z is
// farther, drawn first). The list comes in creation order, which a stable sort keeps for ties.
struct Item {
  uint64_t key;
  uint32_t depth;
  Renderable* renderable;
};

// A stable sort by (key, depth), a byte at a time from the lowest, skipping the bytes every item
// shares (most of them: a stage uses a few layers and a narrow band of orders and z). Comparison
// sorting a crowd of thousands was the largest part of building the frame.
void SortItems(std::vector<Item>& items, std::vector<Item>& scratch) {
  constexpr int kBytes = 12;  // depth's four, then key's eight
  static std::array<std::array<uint32_t, 256>, kBytes> counts;  // main thread only
  for (auto& c : counts) c.fill(0);
  const auto byteOf = [](const Item& item, int b) {
    return static_cast<uint8_t>(b < 4 ? item.depth >> (8 * b) : item.key >> (8 * (b - 4)));
  };
  for (const Item& item : items)
    for (int b = 0; b < kBytes; ++b) ++counts[b][byteOf(item, b)];
  scratch.resize(items.size());
  for (int b = 0; b < kBytes; ++b) {
    std::array<uint32_t, 256>& c = counts[b];
    if (c[byteOf(items.front(), b)] == items.size()) continue;  // all alike: the order stands
    uint32_t at = 0;
    for (uint32_t& n : c) at += std::exchange(n, at);
    for (const Item& item : items) scratch[c[byteOf(item, b)]++] = item;
    items.swap(scratch);
  }
}

// Signed values in the order of their unsigned bits.
uint32_t Ordered(int v) { return static_cast<uint32_t>(v) ^ 0x80000000u; }
uint32_t Ordered(float v) {
  if (v == 0) v = 0;  // -0 ties with 0
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

// A renderable's own fields, then its object's and placement's: the walks over thousands of them
// would otherwise wait on memory for each one in turn.
constexpr int kAhead = 8;
void PrefetchOwn(const Renderable* r) {
  const char* at = reinterpret_cast<const char*>(r);
  for (int line = 0; line < 3; ++line) __builtin_prefetch(at + line * 64);
}
void PrefetchPlacement(const Renderable* r) {
  const char* from = reinterpret_cast<const char*>(&r->gameObject());
  const char* to = reinterpret_cast<const char*>(&r->transform()) + sizeof(Transform);
  for (const char* at = from; at < to; at += 64) __builtin_prefetch(at);
}
}  // namespace

void RenderQueue::BuildFrame(DrawList& list) {
  // Main thread only; reused every frame so a steady frame allocates nothing. Ties keep
  // creation order (both lists come in it): sorting by instance id after the key does that.
  static std::vector<Camera*> cameras;
  cameras.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return std::pair(a->depth, a->instanceId()) < std::pair(b->depth, b->instanceId());
  });
  if (cameras.empty())
    list.FillRect({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, Color::black);
  for (Camera* c : cameras) DrawCamera(list, *c);

  static std::vector<ScreenRenderable*> layers;
  layers.assign(ScreenRenderable::All().begin(), ScreenRenderable::All().end());
  std::sort(layers.begin(), layers.end(), [](const ScreenRenderable* a, const ScreenRenderable* b) {
    return std::pair(a->sortOrder, a->instanceId()) < std::pair(b->sortOrder, b->instanceId());
  });
  for (ScreenRenderable* s : layers) s->DrawScreen(list);
}

void RenderQueue::DrawCamera(DrawList& list, Camera& camera) {
  const Rect pixels = camera.pixelRect();
  if (pixels.w <= 0 || pixels.h <= 0 || camera.orthographicSize <= 0) return;
  list.PushClip(pixels);
  if (camera.clearBackground) list.FillRect(pixels, camera.backgroundColor);

  const Rect view = camera.WorldViewRect();
  static std::vector<Item> items, scratch;  // main thread only; reused every frame
  items.clear();
  const std::vector<Renderable*>& all = Renderable::All();
  const size_t count = all.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * kAhead < count) PrefetchOwn(all[i + 2 * kAhead]);
    if (i + kAhead < count) PrefetchPlacement(all[i + kAhead]);
    Renderable* r = all[i];
    const int layer = r->gameObject().layer();
    if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
    Rect bounds;
    if (r->WorldBounds(bounds) && !bounds.Overlaps(view)) continue;
    items.push_back({uint64_t{Ordered(r->sortingLayer)} << 32 | Ordered(r->sortingOrder),
                     Ordered(-r->transform().position().z), r});
  }
  if (!items.empty()) SortItems(items, scratch);
  camera.FreezeMatrix();
  for (size_t i = 0; i < items.size(); ++i) {
    if (i + 2 * kAhead < items.size()) PrefetchOwn(items[i + 2 * kAhead].renderable);
    if (i + kAhead < items.size()) PrefetchPlacement(items[i + kAhead].renderable);
    items[i].renderable->Draw(list, camera);
  }
  camera.ThawMatrix();
  list.PopClip();
}

}  // namespace wl
