#pragma once
// Orthographic 2D camera centred on its transform's position, looking along +z (2D scenes put
// it at z = -10); rotation about z is honoured. Screen points are pixels, origin bottom-left.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace wl {

class Camera : public Component {
 public:
  float orthographicSize = 5;              // half the view height in world units
  Rect viewport{0, 0, 1, 1};               // fractions of the screen, origin bottom-left
  float depth = 0;                         // cameras draw in increasing depth
  Color backgroundColor = Color::FromRGBA8(49, 77, 121);
  bool clearBackground = true;             // false: draw over what earlier cameras left
  uint32_t cullingMask = 0xFFFFFFFFu;      // GameObject layers this camera draws

  static Camera* main();  // the first enabled camera tagged "MainCamera"
  static const std::vector<Camera*>& allCameras();  // enabled cameras in creation order

  Rect pixelRect() const;  // the viewport in screen pixels
  float aspect() const;    // width / height of pixelRect
  float pixelsPerUnit() const;
  Vec2 viewHalfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

  // Screen z is the distance in front of the camera (world z minus the camera's z).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  // The world box the camera sees (its bounding box when rotated).
  Rect WorldViewRect() const;
  // World to screen pixels, for drawing many points.
  Affine WorldToScreenMatrix() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderQueue;
  // While the queue draws what the camera sees nothing moves it: every renderable gets the
  // matrix worked out once.
  void FreezeMatrix() {
    frozen_ = WorldToScreenMatrix();
    isFrozen_ = true;
  }
  void ThawMatrix() { isFrozen_ = false; }
  Affine frozen_;
  bool isFrozen_ = false;
};

}  // namespace wl
