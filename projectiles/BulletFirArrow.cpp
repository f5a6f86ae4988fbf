/*
 * Flies the arrow by tracking a point on the straight chord to the target and drawing the arrow
 * above it. Init resets the flight state and starts the coroutine, which ends in the pool after a
 * hit or a lost target.
 */
#include "projectiles/BulletFirArrow.h"

#include <cmath>

#include "combat/ZDManger.h"
#include "core/PoolMgr.h"
#include "engine/Time.h"
#include "projectiles/BulletMotion.h"

void BulletFir弓箭::Init初始化导入数据(wl::GameObject* target) {
  timer = 0;
  speed开始速度 = 20;
  Target = target;
  wl::Vec2 here = transform().position().xy();
  firpos子弹发射位置 = Position最后一帧位置 = pos当前位置 = here;
  // The aim starts where the arrow is, so a target lost before the first step ends the flight.
  pos子弹最后需要到达的位置 = target ? target->transform().position().xy() : here;
  // A relaunched arrow must not keep its earlier flight running beside the new one.
  StopAllCoroutines();
  StartCoroutine(Fir飞行携程());
}

wl::Routine BulletFir弓箭::Fir飞行携程() {
  co_await wl::NextFrame{};
  for (;;) {
    if (!Target || !Target->activeInHierarchy()) {
      // A lost target means no damage; the active test avoids pushing an arrow that is already
      // hidden.
      if (gameObject().activeInHierarchy()) PoolMgr::GetInstance().PushObject(&gameObject());
      co_return;
    }
    timer += wl::Time::fixedDeltaTime();
    speed开始速度 += wl::Time::fixedDeltaTime() * 0.5f;
    pos子弹最后需要到达的位置 = Target->transform().position().xy();

    float L = wl::Vec2::Distance(pos子弹最后需要到达的位置, firpos子弹发射位置);
    // The lift uses the chord point of the previous frame.
    float r = wl::Vec2::Distance(pos子弹最后需要到达的位置, pos当前位置);
    // With L = 5, timer 0.5 and speed 20 the fraction is 10 / 25 = 0.4. L = 0 counts as arrived.
    float fraction = L > 0 ? timer * speed开始速度 / L / L : 1;
    pos当前位置 = wl::Vec2::Lerp(firpos子弹发射位置, pos子弹最后需要到达的位置, fraction);

    // Zero at launch, where r equals L, and greatest halfway: L = 4 and r = 2 lift by 2 at the
    // default 0.5.
    float lift = L > 0 ? std::sin((L - r) / L * wl::kPi) * L * 弹道偏移 : 0;
    wl::Vec2 next = pos当前位置 + wl::Vec2(0, lift);
    wl::Vec3 position = transform().position();
    transform().SetPosition({next.x, next.y, position.z});

    wl::Vec2 motion = next - Position最后一帧位置;
    // Without motion there is no heading, so the old angle stays.
    if (motion.SqrMagnitude() > 0) BulletMotion::SetAngleZ(transform(), std::atan2(motion.y, motion.x) * BulletMotion::kRad2Deg);
    Position最后一帧位置 = next;

    if (wl::Vec2::Distance(next, pos子弹最后需要到达的位置) <= 0.5f) {
      if (auto* combat = ZDManger玩家战斗数据控制器::GetInstance())
        combat->Get_PVE_玩家对敌伤害计算(Target.get(), E_Damge伤害类型::弓箭伤害, 1);
      if (gameObject().activeInHierarchy()) PoolMgr::GetInstance().PushObject(&gameObject());
      co_return;
    }
    co_await wl::NextFrame{};
  }
}
