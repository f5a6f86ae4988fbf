/*
 * Waits for the player's entrance event, then snaps the camera over the player's anchor and
 * records the offset. From then on LateUpdate eases toward the anchor, with the goal clamped if
 * limiting is on. Setting a target or a new size through these methods also computes the limits
 * again.
 */
#include "world/CameraManger.h"

#include "combat/PlayerManger.h"
#include "core/EventCenter.h"
#include "engine/Log.h"
#include "world/CameraFollow.h"

void CameraManger跟随相机::Awake() {
  MonoMgrAuoto自动挂载继承单例::Awake();
  camera = GetComponent<wl::Camera>();
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::玩家出场, {this, &CameraManger跟随相机::更新相机跟随目标});
  if (!自适应对象spr) wl::Log::Error("自适应对象spr");
}

void CameraManger跟随相机::OnDestroy() {
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::玩家出场, {this, &CameraManger跟随相机::更新相机跟随目标});
}

void CameraManger跟随相机::更新相机跟随目标() {
  if (PlayerManger* player = PlayerManger::GetInstance()) Set跟随目标(player->PosPlayer.get());
}

void CameraManger跟随相机::Set跟随目标(wl::GameObject* target) {
  if (!target) return;
  target跟随目标 = target;
  dir初始偏移 = CameraFollow::Begin(transform(), *target);
  is是否开启相机跟随玩家移动 = true;
  Set更新范围根据适应对象得到范围();
}

void CameraManger跟随相机::Set更新范围根据适应对象得到范围() {
  CameraFollow::Recompute(camera, 自适应对象spr.get(), minPos, maxPos);
}

void CameraManger跟随相机::直接更新相机缩放大小(float 缩放比例) {
  if (camera) camera->orthographicSize = 缩放比例;
  // The limits lie half a view inside the picture's edges, so a new size makes the old ones stale.
  Set更新范围根据适应对象得到范围();
}

void CameraManger跟随相机::LateUpdate() {
  if (!target跟随目标) return;
  wl::Vec3 t = target跟随目标->transform().position();
  wl::Vec3 here = transform().position();
  // Begin leaves an offset with zero x and y, so equal x and y mean the camera has arrived.
  if (here.x == t.x && here.y == t.y) return;
  CameraFollow::Step(transform(), t, dir初始偏移, is是否开启相机范围限制, {minPos, maxPos}, smoothSpeed平滑移动速度);
}
