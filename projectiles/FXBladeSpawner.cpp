/*
 * Each firing stores its count and bonus, then a coroutine returns the old blades to the pool and
 * builds a new ring one frame later. Every new blade gets the spawner's skill mark, its orbit is
 * started and its damage carrier receives the bonus. The list remembers the ring so that the next
 * firing can clear it.
 */
#include "projectiles/FXBladeSpawner.h"

#include <algorithm>

#include "combat/SkillSource.h"
#include "combat/SkillLedger.h"
#include "core/PoolMgr.h"
#include "data/GameDateMgr.h"
#include "projectiles/BulletDamge.h"
#include "projectiles/FXOrbitBlade.h"
#include "projectiles/FXRingSpawners.h"

void FX转刀旋转生成控制器::Init初始化导入信息(int num, float jc) {
  AddJn技能伤害加成 = jc;
  transform().SetRotation({});
  number生成数量 = maxNum最大数量 = num;
  // Drops a spawn still waiting for its frame, so only the latest firing builds a ring.
  StopAllCoroutines();
  StartCoroutine(生成携程());
  // Setting the radius after the start is in time, because the routine waits a frame before it
  // reads it.
  dir间距 = std::clamp(GameDateMgr玩家数据管理::GetInstance().Playerinfo().Fir_技能范围系数for_技能加成属性 + 0.5f, 0.5f, 1.5f);
}

wl::Routine FX转刀旋转生成控制器::生成携程() {
  co_await wl::NextFrame{};
  for (const auto& blade : list)
    if (blade) PoolMgr::GetInstance().PushObject(blade.get());
  list.clear();
  wl::GameObject* player = wl::GameObject::FindWithTag("Player");
  const wl::Vec3 centre = player ? player->transform().position() : transform().position();
  const std::string skill = SkillLedger技能战绩::SourceOf(&gameObject());
  for (int i = 0; i < number生成数量; ++i) {
    wl::GameObject* blade = FX环生成器::取环成员(Prefab预制体, transform(), centre, i, number生成数量, dir间距);
    // The angle comes from i, so a missing blade leaves a gap and the others keep their places.
    if (!blade) continue;
    SkillSource技能来源::Mark(blade, skill);
    // Must follow the placement on the ring, as the blade takes its outward direction from its
    // current position.
    if (auto* orbit = blade->GetComponent<FX剑阵旋转>()) orbit->Init初始化导入信息(&gameObject());
    if (auto* carrier = blade->GetComponent<BulletDamge>()) carrier->Add技能伤害加成 = AddJn技能伤害加成;
    list.push_back(blade);
  }
}
