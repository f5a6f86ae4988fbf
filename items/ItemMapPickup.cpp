/*
 * Pushes its own object to PoolMgr on contact with a "Player" collider, unless it is inactive in
 * the hierarchy.
 */
#include "items/ItemMapPickup.h"

#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

void Item地图物品碰撞拾取组件::OnTriggerEnter2D(wl::Collider2D& other) {
  if (other.gameObject().CompareTag("Player") && gameObject().activeInHierarchy())
    PoolMgr::GetInstance().PushObject(&gameObject());
}
