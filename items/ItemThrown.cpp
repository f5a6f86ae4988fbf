/*
 * Resets the item's state for each throw, then moves object and icon frame by frame in one routine
 * that ends when the icon is down.
 */
#include "items/ItemThrown.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void Item丢出物品::Awake() {
  拾取触发器 = GetComponent<wl::BoxCollider2D>();
  icon = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

void Item丢出物品::initItem丢弃物品初始化(wl::Vec3 target, wl::Vec2 direction) {
  is是的到达抛出位置 = false;
  targetPos抛出到达位置 = target;
  direction抛出方向 = direction;
  if (拾取触发器) 拾取触发器->SetEnabled(false);
  distance抛出距离 = wl::Vec3::Distance(transform().position(), target);
  if (icon) icon->Translate({0, k图标抬高, 0});
  StopAllCoroutines();
  StartCoroutine(丢弃物品动画());
}

wl::Routine Item丢出物品::丢弃物品动画() {
  while (!is是的到达抛出位置) {
    float dt = wl::Time::deltaTime();
    if (!icon || icon->position().y <= transform().position().y) is是的到达抛出位置 = true;
    // Speed scales with distance: a throw of 2 units slides at 7 units a second and stops once
    // within 0.5.
    if (wl::Vec3::Distance(transform().position(), targetPos抛出到达位置) > 0.5f)
      transform().Translate(wl::Vec3(direction抛出方向) * distance抛出距离 * 3.5f * dt);
    if (!is是的到达抛出位置) icon->Translate({0, 下降速度 * dt, 0});
    if (is是的到达抛出位置) break;
    co_await wl::NextFrame{};
  }
  // Clears any leftover offset, which would otherwise add to the next throw's raise.
  if (icon) icon->SetPosition(transform().position());
  if (拾取触发器) 拾取触发器->SetEnabled(true);
}
