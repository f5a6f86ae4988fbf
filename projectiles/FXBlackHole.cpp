/*
 * Runs two coroutines side by side once initialised: one scales the hole up, the other drifts it
 * for a set time. The collision flag ties them to the trigger: OnEnable closes it, init opens it
 * as its last step, and from then on entering enemies are told to start their own pull with this
 * hole as its source.
 */
#include "projectiles/FXBlackHole.h"

#include <cmath>

#include "data/GameDateMgr.h"
#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "projectiles/BulletMotion.h"

// A pooled hole starts small and harmless again.
void FX黑洞::OnEnable() {
  is关闭碰撞 = true;
  transform().SetLocalScale({1, 1, 1});
}

void FX黑洞::init导入信息(wl::Vec3 dir移动方向, float time初步飞行时间, float 伤害加成) {
  Add伤害加成 = 伤害加成;
  // A range bonus of 0 gives a target scale of 5, and a bonus of 50 gives 5.5.
  缩放目标 = GameDateMgr玩家数据管理::GetInstance().Playerinfo().Fir_技能范围系数for_技能加成属性 / 100 + 5;
  StartCoroutine(变大携程());
  StartCoroutine(漂移携程(dir移动方向, time初步飞行时间));
  is关闭碰撞 = false;
}

wl::Routine FX黑洞::漂移携程(wl::Vec3 dir, float time) {
  float clock = 0;
  while (clock <= time) {
    BulletMotion::LocalMove(transform(), dir * 3 * wl::Time::deltaTime());
    clock += wl::Time::deltaTime();
    co_await wl::NextFrame{};
  }
}

// From the size it was taken at, eased in real time like the pop-in of panels.
wl::Routine FX黑洞::变大携程() {
  co_await wl::NextFrame{};
  while (std::fabs(transform().localScale().x - 缩放目标) > 0.01f) {
    co_await 缩放间隔_;
    const float x = transform().localScale().x;
    // Each step closes 3 * 0.1 = 30% of the remaining gap: from 1 toward 5 the scale goes to 2.2,
    // then 3.04. The gap never quite closes, hence the 0.01 tolerance of the loop.
    const float s = x + (缩放目标 - x) * wl::Clamp01(k缩放速度 * 0.1f);
    transform().SetLocalScale({s, s, s});
  }
}

void FX黑洞::OnTriggerEnter2D(wl::Collider2D& other) {
  if (is关闭碰撞 || !other.gameObject().CompareTag("Enemy")) return;
  if (auto* enemy = other.gameObject().GetComponent<EnemyController显示控制器>())
    enemy->buffFX黑洞吸取(&gameObject(), Add伤害加成);
}
