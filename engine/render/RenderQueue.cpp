#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace wl {
namespace {
// The sorting key packed into two words, so a comparison is two integer compares: sorting layer
// and order in the first, then depth (larger z is farther, drawn first) and the place in the
// list of renderables, which is creation order, in the second.
struct Item {
  uint64_t key;
  uint64_t depth;
  Renderable* renderable;
  bool operator<(const Item& o) const { return key != o.key ? key < o.key : depth < o.depth; }
};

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
  static std::vector<Item> items;  // main thread only; reused every frame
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
                     uint64_t{Ordered(-r->transform().position().z)} << 32 | i, r});
  }
  std::sort(items.begin(), items.end());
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
