#include "projectiles/FXBladeSpawner.h"

#include <algorithm>
#include <cmath>

#include "combat/SkillSource.h"
#include "combat/SkillLedger.h"
#include "core/PoolMgr.h"
#include "data/GameDateMgr.h"
#include "projectiles/BulletDamge.h"
#include "projectiles/FXOrbitBlade.h"

void FX转刀旋转生成控制器::Init初始化导入信息(int num, float jc) {
  AddJn技能伤害加成 = jc;
  transform().SetRotation({});
  number生成数量 = maxNum最大数量 = num;
  StopAllCoroutines();
  StartCoroutine(生成携程());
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
    const float angle = 360.0f / static_cast<float>(number生成数量) * static_cast<float>(i) * wl::kDeg2Rad;
    wl::GameObject* blade = nullptr;
    PoolMgr::GetInstance().GetObj_Load委托异步加载(Prefab预制体, [&blade](wl::GameObject* g) { blade = g; });
    if (!blade) continue;
    blade->transform().SetParent(&transform());
    blade->transform().SetPosition(centre + wl::Vec3(std::cos(angle), std::sin(angle), 0) * dir间距);
    SkillSource技能来源::Mark(blade, skill);
    if (auto* orbit = blade->GetComponent<FX剑阵旋转>()) orbit->Init初始化导入信息(&gameObject());
    if (auto* carrier = blade->GetComponent<BulletDamge>()) carrier->Add技能伤害加成 = AddJn技能伤害加成;
    list.push_back(blade);
  }
}
