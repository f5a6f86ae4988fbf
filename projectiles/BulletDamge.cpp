/*
 * Filters trigger entries by tag and latch, then passes the hit to the ledger as spell damage.
 */
#include "projectiles/BulletDamge.h"

#include "combat/SkillLedger.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

void BulletDamge::OnTriggerEnter2D(wl::Collider2D& other) {
  if (!other.gameObject().CompareTag("Enemy") || is关闭碰撞) return;
  // Latched before the hit, so later entries are rejected.
  if (E_弹道伤害持续类型 == ::E_弹道伤害持续类型::单次碰撞) is关闭碰撞 = true;
  SkillLedger技能战绩::HitFrom(&gameObject(), &other.gameObject(), E_Damge伤害类型::法术伤害, Add技能伤害加成);
}
