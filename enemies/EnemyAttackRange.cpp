/*
 * Trigger events from objects with the player's tag set the flag, Note passes each change on to
 * the owning controller, and enabling the volume starts it from false.
 */
#include "enemies/EnemyAttackRange.h"

#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

void Enemy攻击范围检测::Note(bool on) {
  isOn玩家进入攻击范围 = on;
  if (EnemyController显示控制器* enemy = owner.get()) enemy->NotePlayerInReach(on);
}

void Enemy攻击范围检测::OnEnable() { Note(false); }

void Enemy攻击范围检测::OnTriggerEnter2D(wl::Collider2D& other) {
  if (other.gameObject().CompareTag(玩家标签Tag)) Note(true);
}

void Enemy攻击范围检测::OnTriggerExit2D(wl::Collider2D& other) {
  if (other.gameObject().CompareTag(玩家标签Tag)) Note(false);
}
