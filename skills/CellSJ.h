#pragma once
// One card of the level-up choice: the skill's icon, name with level, description with price
// and type. "btn选择" buys it with merit, "btn切换" shows another skill (once per card),
// "btn锁定" locks the skill so that the next choice offers it first.
#include <memory>
#include <string>

#include "data/Jninfo.h"
#include "ui/BaseUI.h"

class Cell随机成长技能 : public BaseUI基类 {
 public:
  std::shared_ptr<Jninfo玩家成长技能信息> Addinfo;
  bool is已经再次随机 = false;
  std::string 默认图标;  // shown when the skill's own icon is missing

  // Merit price of a skill at level lv: 1.5 x (lv - 1)^1.5 + 15.
  static float Get技能价格(float lv);

  void Awake() override;
  void OnEnable() override;

  void InitDate导入信息(const std::shared_ptr<Jninfo玩家成长技能信息>& info);
  void 点击购买技能方法();
  void 点击再次随机方法();
  void 点击锁定技能方法();
  // Writes the card's record over the table entry with the same id.
  void 更新保存技能信息();
  // Gold frame, a little larger, for skill books; none for talents.
  void chang切换选择框显示();

 private:
  void 刷新锁定显示();
};
