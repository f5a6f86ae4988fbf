#pragma once
// The battle camera: follows the player smoothly and, when limited, keeps the view inside the
// background picture of the map.
#include "core/MonoMgrAuoto.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

class CameraManger跟随相机 : public MonoMgrAuoto自动挂载继承单例<CameraManger跟随相机> {
 public:
  wl::Camera* camera = nullptr;  // own, taken when created
  bool is是否开启相机跟随玩家移动 = false;
  bool is是否开启相机范围限制 = false;
  wl::Ref<wl::GameObject> target跟随目标;
  float smoothSpeed平滑移动速度 = 0.5f;
  wl::Vec3 dir初始偏移;
  wl::Ref<wl::SpriteRenderer> 自适应对象spr;  // the background picture bounding the view
  wl::Vec2 minPos;
  wl::Vec2 maxPos;

  // Listens for the player from creation to destruction, so a hidden camera still takes it.
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // Follow the player manager's position anchor.
  void 更新相机跟随目标();
  // Follow any object (the player's anchor in the game).
  void Set跟随目标(wl::GameObject* target);
  void 直接更新相机缩放大小(float 缩放比例);
  void Set更新范围根据适应对象得到范围();
};
