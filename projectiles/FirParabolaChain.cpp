/*
 * Runs a coroutine that walks from enemy to enemy. NearestInReach picks the next one from the
 * collector's list, DrawArc spawns the arc that hurts it, and the object then moves there, so
 * reach is measured anew from the enemy just struck.
 */
#include "projectiles/FirParabolaChain.h"

#include "combat/RangeAttack.h"
#include "combat/SkillLedger.h"
#include "combat/SkillSource.h"
#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "projectiles/BulletMotion.h"
#include "projectiles/FXParabola.h"

namespace {

// The nearest live enemy strictly closer than the hop reach; ties keep the earlier entry.
wl::GameObject* NearestInReach(const std::vector<wl::Ref<wl::GameObject>>& list, wl::Vec3 from) {
  wl::GameObject* best = nullptr;
  // Starting at the reach of 10 makes it the cut-off too: an enemy at 9.9 passes the strict test,
  // one at exactly 10 does not.
  float bestDistance = Fir抛物线::k最大跳跃距离;
  for (const auto& entry : list) {
    wl::GameObject* enemy = entry.get();
    if (!enemy || !enemy->activeInHierarchy()) continue;
    float d = wl::Vec3::Distance(enemy->transform().position(), from);
    if (d < bestDistance) {
      best = enemy;
      bestDistance = d;
    }
  }
  return best;
}

// The arc hurts the enemy as it is drawn, for the chain's skill.
void DrawArc(const wl::GameObject& source, const std::string& path, wl::Vec3 start, wl::GameObject* enemy, float bonus) {
  const std::string skill = SkillLedger技能战绩::SourceOf(&source);
  SkillLedger技能战绩::Scope scope(skill);
  PoolMgr::GetInstance().GetObj_Load委托异步加载(path, [&](wl::GameObject* arc) {
    SkillSource技能来源::Mark(arc, skill);
    if (auto* parabola = arc->GetComponent<FX抛物线>()) parabola->DrawLine(start, enemy, bonus);
  });
}

}  // namespace

void Fir抛物线::init导入信息(float Add技能伤害加成) {
  // An earlier chain still running on this object would keep hopping and push it to the pool a
  // second time.
  StopAllCoroutines();
  StartCoroutine(Fir连锁携程(Add技能伤害加成));
}

wl::Routine Fir抛物线::Fir连锁携程(float Add技能伤害加成) {
  co_await wl::NextFrame{};
  wl::Vec3 S = transform().position();
  for (int hop = 0; hop < k最大跳跃次数; ++hop) {
    if (!Range攻击范围) break;
    auto& list = Range攻击范围->GetList范围内的敌人();
    wl::GameObject* enemy = NearestInReach(list, transform().position());
    if (!enemy) continue;
    DrawArc(gameObject(), 抛物线预制体, S, enemy, Add技能伤害加成);
    S = enemy->transform().position();
    transform().SetPosition(S);
    // The list is the collector's own, held by reference; without this removal the enemy, now at
    // distance 0, would be picked again.
    std::erase_if(list, [enemy](const wl::Ref<wl::GameObject>& e) { return e.get() == enemy; });
    co_await wl::NextFrame{};
  }
  co_await wl::NextFrame{};
  PoolMgr::GetInstance().PushObject(&gameObject());
}
