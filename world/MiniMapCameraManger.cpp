/*
 * Takes its target from the player's entrance event and snaps over it, then computes the limits
 * from the bounding picture. Following is a separate matter: LateUpdate moves the camera only once
 * the follow flag is on. Showing or hiding switches the whole object and leaves the target and
 * limits as they were.
 */
#include "world/MiniMapCameraManger.h"

#include "combat/PlayerManger.h"
#include "core/EventCenter.h"
#include "world/CameraFollow.h"

void MiniMapCameraManger::Awake() {
  MonoMgrAuoto自动挂载继承单例::Awake();
  camera = GetComponent<wl::Camera>();
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::玩家出场, {this, &MiniMapCameraManger::更新相机跟随目标});
  // Comes last, so the base set-up and the subscription are done before the object is switched
  // off.
  gameObject().SetActive(false);
}

void MiniMapCameraManger::OnDestroy() {
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::玩家出场, {this, &MiniMapCameraManger::更新相机跟随目标});
}

void MiniMapCameraManger::更新相机跟随目标() {
  if (PlayerManger* player = PlayerManger::GetInstance()) Set跟随目标(player->PosPlayer.get());
}

void MiniMapCameraManger::Set跟随目标(wl::GameObject* followed) {
  if (!followed) return;
  target = followed;
  dir初始偏移 = CameraFollow::Begin(transform(), *followed);
  Set更新范围根据适应对象得到范围();
}

void MiniMapCameraManger::Set更新范围根据适应对象得到范围() {
  CameraFollow::Recompute(camera, 自适应对象spr.get(), minPos, maxPos);
}

void MiniMapCameraManger::Change更新世界地图显示(int t) { gameObject().SetActive(t == 1); }

void MiniMapCameraManger::LateUpdate() {
  // Setting a target does not raise the flag, so without it the camera stays where the snap put
  // it.
  if (!target || !is是否开启相机跟随玩家移动) return;
  wl::Vec3 t = target->transform().position();
  if (transform().position() == t) return;
  CameraFollow::Step(transform(), t, dir初始偏移, is是否开启相机范围限制, {minPos, maxPos}, smoothSpeed平滑移动速度);
}
