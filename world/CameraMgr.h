#pragma once
// The main camera's visible rectangle, recorded when first asked for, with random points inside
// it or just outside it (where things can appear unseen).
#include "core/BaseManager.h"
#include "engine/Math.h"

class CameraMgr主相机管理器 : public BaseManager<CameraMgr主相机管理器> {
 public:
  float Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
  float midX = 0;

  // Records the rectangle again (after the view moved or zoomed).
  void Update更新相机范围();
  wl::Vec3 Get范围内随机点() const;
  // A point in a band of the given width around the outside of the rectangle.
  wl::Vec3 Get范围外随机点(float 宽度) const;

 private:
  friend class BaseManager<CameraMgr主相机管理器>;
  CameraMgr主相机管理器() { Update更新相机范围(); }
};
