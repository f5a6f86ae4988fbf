/*
 * Fires a volley of swords from a coroutine, one per frame, all toward one random point near the
 * spawner. Each sword gets the skill mark and the bonus, then flies its own curve and returns
 * itself to the pool, along with the target marker if there is one. The holy sword is separate: it
 * swings in fixed angle steps until it meets its target angle.
 */
#include "projectiles/FXSwordRain.h"

#include <cmath>

#include "combat/SkillLedger.h"
#include "combat/SkillSource.h"
#include "core/PoolMgr.h"
#include "data/GameDateMgr.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "projectiles/BulletDamge.h"
#include "projectiles/BulletMotion.h"

namespace {
wl::GameObject* Take(const std::string& path) {
  wl::GameObject* g = nullptr;
  PoolMgr::GetInstance().GetObj_Load委托异步加载(path, [&g](wl::GameObject* got) { g = got; });
  return g;
}
}  // namespace

void FX大河剑意::init导入设置(wl::Vec3 target, int num, float jc) {
  AddJn技能伤害加成 = jc;
  targetpos目标点 = target;
  Firnum = num;
  // The settings are stored even while inactive, but a volley starts only on an active object.
  if (!gameObject().activeInHierarchy()) return;
  StopAllCoroutines();
  // The 0 means no target marker, so the swords of this volley receive a null one.
  StartCoroutine(齐射携程(targetpos目标点, 0));
}

wl::Routine FX大河剑意::齐射携程(wl::Vec3 /*target*/, int 显示指示器) {
  const float angle = wl::Random::Range(0.0f, 6.2831855f);
  const float distance = wl::Random::Range(3.0f, 5.0f);
  const wl::Vec3 origin = transform().position();
  // A point 3 to 5 units from the spawner in any direction, fixed for the whole volley.
  const wl::Vec3 A = origin + wl::Vec3(std::cos(angle), std::sin(angle), 0) * distance;
  // Cleared so that swords cannot be handed the marker of an earlier volley.
  回收目标点指示器 = nullptr;
  if (显示指示器 == 1)
    if (wl::GameObject* marker = Take(目标点指示器预制体)) {
      marker->transform().SetPosition(A);
      marker->transform().SetRotation({});
      回收目标点指示器 = marker;
    }
  const std::string skill = SkillLedger技能战绩::SourceOf(&gameObject());
  for (int i = 0; i < Firnum; ++i) {
    co_await wl::NextFrame{};
    wl::GameObject* sword = Take(Fir预制体);
    if (!sword) continue;
    // Read again for each sword, so a moving spawner launches from where it is now while the aim
    // point stays.
    const wl::Vec3 from = transform().position();
    sword->transform().SetPosition(from);
    sword->transform().SetRotation({});
    SkillSource技能来源::Mark(sword, skill);
    if (auto* flight = sword->GetComponent<FX飞剑>())
      flight->Init初始化导入((from - A).Normalized(), from, A, 回收目标点指示器.get());
    if (auto* carrier = sword->GetComponent<BulletDamge>()) carrier->Add技能伤害加成 = AddJn技能伤害加成;
  }
  co_await wl::NextFrame{};
}

void FX飞剑::Init初始化导入(wl::Vec3 dir, wl::Vec3 /*firpos*/, wl::Vec3 目标点位置, wl::GameObject* 指示器) {
  const float s = wl::Random::Range(0.33f, 0.68f);
  transform().SetLocalScale({s, s, s});
  目标指示器 = 指示器;
  targetPos = 目标点位置;
  dir移动向量 = dir;
  // The range bonus lengthens the flight: 0 gives 1, and 50 gives 1.5.
  flyTime = GameDateMgr玩家数据管理::GetInstance().Playerinfo().Fir_技能范围系数for_技能加成属性 / 100 + 1;
  StartCoroutine(曲线飞行携程(transform().position(), targetPos));
}

wl::Routine FX飞剑::曲线飞行携程(wl::Vec3 S, wl::Vec3 E) {
  // The random height of this control point gives each sword its own bend.
  const wl::Vec3 M((S - E).x, wl::Random::Range(-5.0f, 5.0f), 0);
  // The clock advances once per curve point reached, not once per frame, so a slow sword can fly
  // longer than flyTime.
  for (float t = 0; t <= flyTime; t += wl::Time::deltaTime()) {
    // Two blends blended again form a quadratic curve: at t = 0.5 the point is a quarter S, half M
    // and a quarter E.
    const wl::Vec3 point = wl::Vec3::Lerp(wl::Vec3::Lerp(S, M, t), wl::Vec3::Lerp(M, E, t), t);
    // One step toward the curve point, at least a frame long: face it with local y and close in.
    BulletMotion::TurnUpToward(transform(), (point - transform().position()).xy());
    // Testing after the step guarantees a frame's wait for every point, even one already within
    // 0.1.
    do {
      transform().SetPosition(wl::MoveTowards(transform().position(), point, speed * wl::Time::deltaTime()));
      co_await wl::NextFrame{};
    } while (wl::Vec3::Distance(transform().position(), point) > 0.1f);
  }
  // The swords of a volley share one marker. The first to finish returns it, and the active check
  // makes later ones leave an inactive marker alone.
  if (wl::GameObject* marker = 目标指示器.get(); marker && marker->activeInHierarchy()) PoolMgr::GetInstance().PushObject(marker);
  if (gameObject().activeInHierarchy()) PoolMgr::GetInstance().PushObject(&gameObject());
}

void FX圣剑劈砍::init导入信息(float 目标角度) {
  transform().SetRotation({});
  StartCoroutine(挥砍携程(目标角度));
}

wl::Routine FX圣剑劈砍::挥砍携程(float target) {
  float angle = 0;
  while (gameObject().activeInHierarchy()) {
    // The swing ends on exact equality, so the target must be a whole multiple of 15. For 90 it
    // takes six steps, shows the final angle for a frame and then goes back to the pool; 0 returns
    // it at once.
    if (angle == target) {
      PoolMgr::GetInstance().PushObject(&gameObject());
      co_return;
    }
    angle += target > angle ? 15 : -15;
    BulletMotion::SetAngleZ(transform(), angle);
    co_await wl::NextFrame{};
  }
}
