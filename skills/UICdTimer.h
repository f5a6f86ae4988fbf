#pragma once
// Cooldown overlay of a toolbar cell: a filled copy of the cell's picture whose fill shows the
// cooldown left; the skill manager advances it on its 0.5 s tick.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "ui/BaseUI.h"

class UICdTimer冷却控制器 : public BaseUI基类 {
 public:
  wl::Ref<wl::Image> CdImage;
  float CdTime冷却时间 = 0;
  float timer计时器 = 0;
  bool is冷却完成 = true;
  std::function<void()> action事件;

  // 父对象 lends its picture; the count starts at once.
  void init初始化导入信息(wl::GameObject* 父对象, float tcd, std::function<void()> action);
  void Add点击使用后触发重新计时() { is冷却完成 = false; }
  void FixedUpdateTiemr计时器更新(float f);
};
