#pragma once
// Fits the camera to a picture (constant width, constant height, or as it is) and moves the view
// by mouse dragging or by requested steps without leaving the picture.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

class Camera相机自适应 : public wl::Component {
 public:
  enum class ControlType : int {
    ConstantWidth保持恒定的宽度 = 0,
    ConstantHeight保持恒定的高度 = 1,
    OriginCameraSize保持相机缩放 = 2,
  };

  wl::Vec3 dragOrigin拖动起始点;
  ControlType 自适应类型 = ControlType::ConstantWidth保持恒定的宽度;
  wl::Ref<wl::SpriteRenderer> 自适应对象;
  float X轴偏移 = 0.5f;
  float Y轴偏移 = 0.5f;
  float 拖动Speed = 0.3f;
  float maxX = 0, minX = 0, maxY = 0, minY = 0;
  float moveX = 0, moveY = 0;  // pending movement
  wl::Camera* 相机组件 = nullptr;
  float 原相机纵横比例 = 0;
  bool is相机移动 = false;
  wl::Vec3 初始位置;
  bool is开启视角移动 = false;
  wl::Vec2 dir相机移动距离;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void CameraSize更新相机大小();
  void change视角移动(wl::Vec2 dir);
  void MoveX水平位移(float distance) { moveX = distance; }
  void MoveY上下位移(float distance) { moveY = distance; }
};
