/*
 * Picks one gesture per frame from the touch count: two fingers zoom, and one finger pans if
 * panning is enabled. A press stores the touched world point, and each later move shifts the view
 * by the gap between that point and the one now under the finger. The wheel and direct size
 * changes also fire the event that asks for new follow limits.
 */
#include "world/CameraPanZoom.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "engine/input/Input.h"
#include "world/CameraManger.h"

void Camera相机滑动缩放::Awake() { camera = GetComponent<wl::Camera>(); }

wl::Vec3 Camera相机滑动缩放::WorldPoint(wl::Vec2 screen) const {
  return camera ? camera->ScreenToWorldPoint(wl::Vec3(screen)) : wl::Vec3(screen);
}

void Camera相机滑动缩放::Update() {
  int touches = wl::Input::touchCount();
  if (touches == 2) {
    双指缩放();
    return;
  }
  if (touches == 1 && is是否开启单指拖动) {
    wl::Touch touch = wl::Input::GetTouch(0);
    if (touch.phase == wl::TouchPhase::Began) {
      is手指按下 = true;
      手指点击位置 = WorldPoint(touch.position);
    } else if (touch.phase == wl::TouchPhase::Moved && is手指按下) {
      单指拖动(touch.position);
    }
  } else {
    is手指按下 = false;
  }
  // Frames with two touches return earlier, so a new pinch starts from a fresh distance and its
  // first frame adds no zoom.
  双指距离 = -1;
}

void Camera相机滑动缩放::双指缩放() {
  if (!camera) return;
  float d = wl::Vec2::Distance(wl::Input::GetTouch(0).position, wl::Input::GetTouch(1).position);
  if (双指距离 == -1) 双指距离 = d;
  // Spreading the fingers by 50 takes 0.5 off the size, say from 6 to 5.5, which zooms in.
  camera->orthographicSize = std::clamp(camera->orthographicSize - (d - 双指距离) * 0.01f, k捏合最小, k捏合最大);
  双指距离 = d;
}

void Camera相机滑动缩放::单指拖动(wl::Vec2 touchPosition) {
  // Read again on each move because the follow camera's limits change with its size and target;
  // without that camera the last limits stay in use.
  if (auto* follow = CameraManger跟随相机::GetInstance()) {
    minPos = follow->minPos;
    maxPos = follow->maxPos;
  }
  wl::GameObject* moved = Camera相机位置.get();
  if (!moved) return;
  // Pressed at world x 3 with x 1 now under the finger, the view must move by +2 to bring 3 back
  // there.
  wl::Vec3 delta = 手指点击位置 - WorldPoint(touchPosition);
  wl::Vec3 at = transform().position();
  wl::Vec3 current = moved->transform().position();
  moved->transform().SetPosition(
      {std::clamp(at.x + delta.x, minPos.x, maxPos.x), std::clamp(at.y + delta.y, minPos.y, maxPos.y), current.z});
}

void Camera相机滑动缩放::鼠标滚轮缩放(float distance) {
  if (distance != 0) 缩放摄像机的视口(distance);
}

void Camera相机滑动缩放::缩放摄像机的视口(float 缩放比例) {
  if (camera) camera->orthographicSize = std::clamp(camera->orthographicSize + 缩放比例 * -0.1f, 缩放min, 缩放max);
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::Set更新范围根据适应对象得到范围);
}

void Camera相机滑动缩放::直接更新相机缩放大小(float 缩放比例) {
  if (camera) camera->orthographicSize = 缩放比例;
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::Set更新范围根据适应对象得到范围);
}
