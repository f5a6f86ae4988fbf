/*
 * Derives an orthographic size from a picture's bounds, then moves the view in two phases. Update
 * turns a held left button into a pending step in moveX and moveY; LateUpdate applies the step if
 * the picture still has room on that side, then clears it. Steps requested through the setters
 * take the same path, so the last one written before LateUpdate wins.
 */
#include "world/CameraFit.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"

void Camera相机自适应::Start() {
  相机组件 = GetComponent<wl::Camera>();
  初始位置 = transform().position();
  if (相机组件) 原相机纵横比例 = 相机组件->aspect();
  wl::Rect box;
  if (自适应对象 && 自适应对象->WorldBounds(box)) {
    minX = box.x;
    maxX = box.xMax();
    minY = box.y;
    maxY = box.yMax();
  }
  CameraSize更新相机大小();
}

void Camera相机自适应::CameraSize更新相机大小() {
  if (!相机组件) return;
  switch (自适应类型) {
    case ControlType::ConstantHeight保持恒定的高度: 相机组件->orthographicSize = (maxY - minY - Y轴偏移) * 0.5f; break;
    case ControlType::ConstantWidth保持恒定的宽度:
      // The orthographic size is half the view height, so the width is divided by twice the
      // aspect: 20.5 wide less 0.5 at aspect 2 gives 20 / 4 = 5.
      相机组件->orthographicSize = (maxX - minX - X轴偏移) / (2 * 相机组件->aspect());
      break;
    case ControlType::OriginCameraSize保持相机缩放: break;
  }
}

void Camera相机自适应::change视角移动(wl::Vec2 dir) {
  moveX = -dir.x;
  moveY = -dir.y;
}

void Camera相机自适应::Update() {
  if (!is开启视角移动) return;
  if (wl::Input::GetMouseButtonDown(0)) {
    is相机移动 = true;
    dragOrigin拖动起始点 = wl::Vec3(wl::Input::mousePosition());
  }
  if (wl::Input::GetMouseButtonUp(0)) is相机移动 = false;
  if (!is相机移动) return;
  const wl::Camera* main = wl::Camera::main();
  if (!main) return;
  wl::Rect pixels = main->pixelRect();
  if (pixels.w <= 0 || pixels.h <= 0) return;
  wl::Vec2 moved = wl::Input::mousePosition() - dragOrigin拖动起始点.xy();
  wl::Vec2 v{moved.x / pixels.w, moved.y / pixels.h};
  wl::Log::Info(">>>>>>>>>>>>>>>>>>>>" + std::to_string(dragOrigin拖动起始点.x) + "," + std::to_string(dragOrigin拖动起始点.y));
  wl::Log::Info(">>>>>>>鼠标滑动相机距离>>>" + std::to_string(v.x) + "," + std::to_string(v.y));
  change视角移动(v);
}

void Camera相机自适应::LateUpdate() {
  if (!相机组件) return;
  if (相机组件->aspect() != 原相机纵横比例) {
    CameraSize更新相机大小();
    原相机纵横比例 = 相机组件->aspect();
  }
  wl::Vec3 p = transform().position();
  float halfW = 相机组件->orthographicSize * 相机组件->aspect();
  float halfH = 相机组件->orthographicSize;
  if (moveX != 0) {
    // The view's edge is tested, not its centre: with half-width 10, maxX 20 and offset 0.5, steps
    // to the right are accepted while p.x is below 9.5.
    if ((moveX > 0 && p.x + halfW < maxX - X轴偏移) || (moveX < 0 && p.x - halfW > minX + X轴偏移)) p.x += moveX * 拖动Speed;
    moveX = 0;
  }
  if (moveY != 0) {
    if ((moveY > 0 && p.y + halfH < maxY - Y轴偏移) || (moveY < 0 && p.y - halfH > minY + Y轴偏移)) p.y += moveY * 拖动Speed;
    moveY = 0;
  }
  transform().SetPosition(p);
}
