#pragma once
// Equipping: moves equipment between the bag and the worn set (one item per wear slot), tells
// the player which weapon to draw, names the main weapon for combat and sums the worn
// attributes into the totals that combat adds to the player's base attributes.
#include <memory>

#include "combat/Zb_Date.h"
#include "core/MonoMgrAuoto.h"
#include "data/ZBinfo.h"

class ItemCell;

class ZBmgr装备管理器 : public MonoMgrAuoto自动挂载继承单例<ZBmgr装备管理器> {
 public:
  static constexpr int k武器穿戴索引 = 1001;

  std::shared_ptr<ZB装备信息info> 替换装备;  // what the last wear took off, or none

  const Zb_Date角色装备加成_合计信息& Get_Zb_Date角色装备加成_合计信息() const { return totals_; }

  // Wears a bag item; `ItemCell` is the bag cell that showed it, or none (the tooltip).
  void 点击使用穿戴装备(std::shared_ptr<ZB装备信息info> Addinfo, ::ItemCell* ItemCell = nullptr);
  // The first worn item of that wear index, or none.
  std::shared_ptr<ZB装备信息info> Get当前穿带武器信息判断玩家是否装了同类型(int E_穿戴索引装备类型) const;
  void 更新_装备属性_合计统计属性();
  // Start of battle ("玩家出场"): draw the worn weapon, count the totals, initialise the combat
  // attributes.
  void init初始化_更新玩家装备数据统计信息();
  // For a weapon only: its picture in the right hand for bows, the left otherwise; main weapon.
  void 更新当前武器信息刷新武器显示(const std::shared_ptr<ZB装备信息info>& info);

  // Gives combat the worn totals and listens for the player from creation to destruction.
  void Awake() override;
  void OnDestroy() override;

 private:
  Zb_Date角色装备加成_合计信息 totals_;
};
