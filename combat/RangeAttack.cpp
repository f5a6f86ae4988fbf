/*
 * Ties the range's clear handler to the component's enabled time; removal must name the same event
 * and method pair that registration used.
 */
#include "combat/RangeAttack.h"

#include "core/EventCenter.h"

void Range攻击范围::OnEnable() {
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::Claer清空玩家攻击范围敌人合集,
                                                        {this, &Range攻击范围::Claer清空玩家攻击范围敌人合集});
}

void Range攻击范围::OnDisable() {
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::Claer清空玩家攻击范围敌人合集,
                                                           {this, &Range攻击范围::Claer清空玩家攻击范围敌人合集});
}
