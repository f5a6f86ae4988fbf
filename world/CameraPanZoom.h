#pragma once
// Touch panning with one finger (the touched world point stays under it), pinch zoom with two,
// and wheel zoom, within the follow camera's range.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"

class Camera相机滑动缩放 : public wl::Component {
 public:
  static constexpr float k捏合最小 = 4;
  static constexpr float k捏合最大 = 7.8f;

  wl::Camera* camera = nullptr;             // own, taken when created
  wl::Ref<wl::GameObject> Camera相机位置;  // the object that is moved
  wl::Vec3 手指点击位置;
  bool is手指按下 = false;
  float 双指距离 = -1;  // -1: no pinch running
  wl::Vec2 minPos{-5, -5};
  wl::Vec2 maxPos{5, 5};
  bool is是否开启单指拖动 = false;
  bool is是否开启双指缩放 = false;
  float 缩放min = 3;
  float 缩放max = 8;

  void Awake() override;
  void Update() override;

  void 鼠标滚轮缩放(float distance);
  void 缩放摄像机的视口(float 缩放比例);
  void 直接更新相机缩放大小(float 缩放比例);

 private:
  void 双指缩放();
  void 单指拖动(wl::Vec2 touchPosition);
  wl::Vec3 WorldPoint(wl::Vec2 screen) const;
};
