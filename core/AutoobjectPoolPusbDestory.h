#pragma once
// Returns (or destroys) its object a lifetime after each enabling, or when an enemy touches it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class AutoobjectPoolPusbDestory自动销毁回收 : public wl::Component {
 public:
  wl::Ref<wl::GameObject> 回收指定物体;  // returned instead of this object when set (an effect's root)
  bool is是否销毁 = false;
  bool is是否检测碰撞回收 = false;
  float lifeTime = 3;

  void PoolPush回收销毁方法();

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(wl::Collider2D& other) override;

 private:
  wl::Routine Destory到期自动回收协程();
  wl::WaitSeconds lifeWait_{3};  // built once from lifeTime at creation
};
