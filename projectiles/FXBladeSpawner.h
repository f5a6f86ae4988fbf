#pragma once
// Spawner of the spinning-blade skill: places N blades evenly round the player at a radius set
// by the range bonus, replacing the blades of its previous firing.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class FX转刀旋转生成控制器 : public wl::Component {
 public:
  std::string Prefab预制体;  // resource path of the blade
  float dir间距 = 0.75f;
  int number生成数量 = 8;
  int maxNum最大数量 = 0;
  float cdtimer = 0;
  float jxtimer = 0;
  float AddJn技能伤害加成 = 0;
  std::vector<wl::Ref<wl::GameObject>> list;

  void Init初始化导入信息(int num, float jc);

 private:
  wl::Routine 生成携程();
};
