#pragma once
// The minimap camera: hidden until shown, follows the player when the scene switches its follow
// flag on, bounded like the battle camera.
#include "core/MonoMgrAuoto.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

class MiniMapCameraManger : public MonoMgrAuoto自动挂载继承单例<MiniMapCameraManger> {
 public:
  wl::Camera* camera = nullptr;  // own, taken when created
  bool is是否开启相机跟随玩家移动 = false;  // set by the scene
  bool is是否开启相机范围限制 = false;
  wl::Ref<wl::GameObject> target;
  float smoothSpeed平滑移动速度 = 0.5f;
  wl::Vec3 dir初始偏移;
  wl::Ref<wl::SpriteRenderer> 自适应对象spr;
  wl::Vec2 minPos;
  wl::Vec2 maxPos;

  // Listens for the player from creation to destruction, so a hidden camera still takes it.
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void 更新相机跟随目标();
  void Set跟随目标(wl::GameObject* target);
  void Set更新范围根据适应对象得到范围();
  // 1 shows the minimap camera, anything else hides it.
  void Change更新世界地图显示(int t);
};
