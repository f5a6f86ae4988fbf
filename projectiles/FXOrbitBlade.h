#pragma once
// One blade of the spinning-blade skill: swings round the player for 1.5 s, then flies off
// along its own y axis, ever faster, until it is returned to the pool.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class FX剑阵旋转 : public wl::Component {
 public:
  static constexpr float k环绕时间 = 1.5f;

  wl::Ref<wl::GameObject> target围绕目标;  // the player, taken when enabled
  float rotateSpeed = 180;               // degrees per second
  float rotatedis初始半径 = 3;
  wl::Vec3 dir方向向量;

  // The centre is always the player; the argument is not consulted.
  void Init初始化导入信息(wl::GameObject* target);

  void OnEnable() override;
  void OnDisable() override { StopAllCoroutines(); }

 private:
  wl::Routine 环绕携程();
  wl::Routine 发射携程();
};
