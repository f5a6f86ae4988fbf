/*
 * Starts a countdown at each enabling and, when it ends, returns or destroys an object; an enemy
 * contact can return it sooner.
 */
#include "core/AutoobjectPoolPusbDestory.h"

#include "core/PoolMgr.h"
#include "engine/physics/Collider2D.h"

void AutoobjectPoolPusbDestory自动销毁回收::Awake() { lifeWait_ = wl::WaitSeconds{lifeTime}; }

void AutoobjectPoolPusbDestory自动销毁回收::OnEnable() {
  // A countdown left from an earlier enabling would otherwise end this one early.
  StopAllCoroutines();
  StartCoroutine(Destory到期自动回收协程());
}

wl::Routine AutoobjectPoolPusbDestory自动销毁回收::Destory到期自动回收协程() {
  co_await lifeWait_;
  PoolPush回收销毁方法();
}

void AutoobjectPoolPusbDestory自动销毁回收::PoolPush回收销毁方法() {
  if (!gameObject().activeInHierarchy()) return;
  // A set 回收指定物体 wins even when is是否销毁 is true.
  if (回收指定物体) PoolMgr::GetInstance().PushObject(回收指定物体.get());
  else if (is是否销毁) wl::Destroy(&gameObject());
  else PoolMgr::GetInstance().PushObject(&gameObject());
}

void AutoobjectPoolPusbDestory自动销毁回收::OnTriggerEnter2D(wl::Collider2D& other) {
  if (is是否检测碰撞回收 && other.gameObject().CompareTag("Enemy")) PoolMgr::GetInstance().PushObject(&gameObject());
}
