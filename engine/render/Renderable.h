#pragma once
// Things drawn into the world, once per camera that sees them, and screen-space layers (UI
// canvases) drawn over every camera. Order: sorting layer, then order in layer, then depth
// (larger z is farther, drawn first), then creation order.
#include <vector>

#include "engine/Component.h"
#include "engine/render/DrawList.h"

namespace wl {

class Camera;

class Renderable : public Component {
 public:
  int sortingLayer = 0;  // drawn in increasing order
  int sortingOrder = 0;  // order within the layer, increasing

  // Emits this object's drawing in screen pixels of the camera.
  virtual void Draw(DrawList& list, const Camera& camera) = 0;
  // World-space box that holds the drawing, for culling; false: always draw.
  virtual bool WorldBounds(Rect& /*bounds*/) const { return false; }

  // They put the renderable on and off the drawing lists: overrides must call them.
  void OnEnable() override;
  void OnDisable() override;

  // Live (enabled, active) renderables in creation order.
  static const std::vector<Renderable*>& All();
};

class ScreenRenderable : public Component {
 public:
  int sortOrder = 0;  // increasing; ties keep creation order

  virtual void DrawScreen(DrawList& list) = 0;

  // As for Renderable: overrides must call them.
  void OnEnable() override;
  void OnDisable() override;

  static const std::vector<ScreenRenderable*>& All();
};

}  // namespace wl
