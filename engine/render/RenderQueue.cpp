#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace wl {
namespace {
struct Item {
  Renderable* renderable;
  int layer, order;
  float z;
  uint64_t id;
  bool operator<(const Item& o) const {
    // Larger z is farther from the camera, so it draws first.
    return std::tuple(layer, order, -z, id) < std::tuple(o.layer, o.order, -o.z, o.id);
  }
};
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
  for (Renderable* r : Renderable::All()) {
    const int layer = r->gameObject().layer();
    if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
    Rect bounds;
    if (r->WorldBounds(bounds) && !bounds.Overlaps(view)) continue;
    items.push_back({r, r->sortingLayer, r->sortingOrder, r->transform().position().z, r->instanceId()});
  }
  std::sort(items.begin(), items.end());
  camera.FreezeMatrix();
  for (const Item& item : items) item.renderable->Draw(list, camera);
  camera.ThawMatrix();
  list.PopClip();
}

}  // namespace wl
