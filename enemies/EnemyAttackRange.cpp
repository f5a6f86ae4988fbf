#include "enemies/EnemyAttackRange.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

void Enemy攻击范围检测::OnEnable() { isOn玩家进入攻击范围 = false; }

void Enemy攻击范围检测::OnTriggerEnter2D(wl::Collider2D& other) {
  if (other.gameObject().CompareTag(玩家标签Tag)) isOn玩家进入攻击范围 = true;
}

void Enemy攻击范围检测::OnTriggerExit2D(wl::Collider2D& other) {
  if (other.gameObject().CompareTag(玩家标签Tag)) isOn玩家进入攻击范围 = false;
}
