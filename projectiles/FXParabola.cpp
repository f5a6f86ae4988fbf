/*
 * Draws a line to an enemy, applies the spell damage in the same call and leaves the line visible
 * until a delayed return to the pool. Both drawing methods end in the same hit step and differ in
 * the points they give the line renderer. The damage does not depend on having a renderer.
 */
#include "projectiles/FXParabola.h"

#include "combat/ZDManger.h"
#include "core/PoolMgr.h"
#include "engine/render/LineRenderer.h"
#include "projectiles/BaseBullet.h"

void FX抛物线::Awake() {
  line_ = GetComponent<wl::LineRenderer>();
  if (line_) line_->SetPositionCount(LineNum);
}

void FX抛物线::DrawLine(wl::Vec3 start, wl::GameObject* other, float f) {
  Add技能伤害加成 = f;
  if (!other) return;
  if (line_) {
    const wl::Vec3 points[] = {start, other->transform().position()};
    line_->SetPositions(points);
  }
  Hit伤害并回收(other);
}

void FX抛物线::DrawParabola(wl::Vec3 start, wl::GameObject* other) {
  if (!other) return;
  wl::Vec3 end = other->transform().position();
  listLines.clear();
  int count = line_ ? line_->positionCount() : LineNum;
  // With 10 positions this adds nine curve points, at 0 to 0.8, and the end point becomes the
  // tenth, so the line finishes exactly on the enemy.
  for (int i = 0; i <= count - 2; ++i)
    listLines.push_back(BaseBullet_基类::GetParabola获得抛物线点(start, end, static_cast<float>(i) / LineNum, lineheigh));
  listLines.push_back(end);
  if (line_) line_->SetPositions(listLines);
  Hit伤害并回收(other);
}

void FX抛物线::Hit伤害并回收(wl::GameObject* other) {
  if (auto* combat = ZDManger玩家战斗数据控制器::GetInstance())
    combat->Get_PVE_玩家对敌伤害计算(other, E_Damge伤害类型::法术伤害, Add技能伤害加成);
  // The wait delays only the removal; the damage is already done.
  StartCoroutine(Remove回收携程());
}

wl::Routine FX抛物线::Remove回收携程() {
  co_await wl::WaitSeconds{k显示时间};
  PoolMgr::GetInstance().PushObject(&gameObject());
}
