/*
 * Three trigger handlers act on objects tagged Enemy: two book a spell hit with the bonus set at
 * init and use a closing flag to limit hits, the third books a status. The pulse has no trigger
 * and runs as a coroutine started on enabling.
 */
#include "projectiles/FXAreas.h"

#include <cmath>

#include "combat/SkillLedger.h"
#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"

void FX毒雾泥塘::OnTriggerEnter2D(wl::Collider2D& other) {
  if (is关闭碰撞 || !other.gameObject().CompareTag("Enemy")) return;
  // A single-hit pool closes before booking, so the first enemy is the only one until OnEnable
  // reopens it.
  if (E_弹道伤害持续类型 == ::E_弹道伤害持续类型::单次碰撞) is关闭碰撞 = true;
  SkillLedger技能战绩::HitFrom(&gameObject(), &other.gameObject(), E_Damge伤害类型::法术伤害, Add伤害加成);
}

void FX剑荡四方::init导入信息(bool 穿刺, float f) {
  Add技能伤害加成 = f;
  is武器拥有_穿刺技能 = 穿刺;
  is关闭碰撞 = false;
}

void FX剑荡四方::OnTriggerEnter2D(wl::Collider2D& other) {
  if (is关闭碰撞 || !other.gameObject().CompareTag("Enemy")) return;
  SkillLedger技能战绩::HitFrom(&gameObject(), &other.gameObject(), E_Damge伤害类型::法术伤害, Add技能伤害加成);
  if (!is武器拥有_穿刺技能) is关闭碰撞 = true;
}

void FX击退特效::OnTriggerEnter2D(wl::Collider2D& other) {
  if (!other.gameObject().CompareTag("Enemy")) return;
  auto* enemy = other.gameObject().GetComponent<EnemyController显示控制器>();
  if (!enemy) return;
  // The earlier state is kept so that a push on an enemy already in knock-back is not booked
  // again.
  const bool was = enemy->is正在击退状态;
  enemy->isBUFF_击退();
  if (!was && enemy->is正在击退状态) SkillLedger技能战绩::BookStatus(SkillLedger技能战绩::SourceOf(&gameObject()));
}

wl::Routine FX疾风领域::脉冲携程() {
  for (;;) {
    const float x = transform().localScale().x;
    // Easing slows near the target, so a gap under 0.03 counts as arrived. From 1 toward 1.3, a
    // 0.02 s frame covers a fifth of the gap and gives 1.06.
    if (std::fabs(x - 缩放目标值) < 0.03f) break;
    const float s = x + (缩放目标值 - x) * wl::Clamp01(speed * wl::Time::deltaTime());
    transform().SetLocalScale({s, s, transform().localScale().z});
    co_await wl::NextFrame{};
  }
  transform().SetLocalScale({初始比例_.x, 初始比例_.y, transform().localScale().z});
}
