#pragma once
// Creates every piece of equipment. One random growth value decides an item's grade: its star
// prefix and grade word, its colour, how many extra attributes it rolls and how large they are.
#include <array>
#include <memory>
#include <string>

#include "core/BaseManager.h"
#include "data/Enums.h"
#include "data/ZBinfo.h"
#include "engine/render/Color.h"

class ItemMgr : public BaseManager<ItemMgr> {
 public:
  // Growth boundaries, highest first.
  const std::array<float, 7> CZ_f装备成长{1.75f, 1.55f, 1.35f, 1.15f, 0.95f, 0.75f, 0.55f};
  // Star prefix and grade word by grade index.
  const std::array<std::string, 6> PzStr{"1★", "2★", "3★", "4★", "5★", "6★"};
  const std::array<std::string, 6> LXname{"普通", "一般", "优秀", "上品", "极品", "神器"};
  // Name word by generation level / 10; levels of 150 and above keep the last word.
  const std::array<std::string, 15> NameStr{"卓越", "不朽", "星钻", "冥王", "暗星", "月神", "血魔", "影刃",
                                            "暗影", "裁决", "圣光", "毁灭", "炼狱", "魔龙", "嗜血"};

  const std::array<float, 7>& GetCZ_f装备成长() const { return CZ_f装备成长; }

  // A weapon three times out of four (advert reward).
  std::shared_ptr<ZB装备信息info> Addinfo添加装备信息设置物品等级和品质(float 怪物等级);
  std::shared_ptr<ZB装备信息info> Addinfo添加装备信息forLv(float 怪物等级, int is生成装备);
  // is生成装备 1 always makes a weapon, anything else a weapon half of the time.
  std::shared_ptr<ZB装备信息info> Add生成装备信息forLv(int 装备等级, int is生成装备);
  // One item of each kind, weapons first, appended to the bag.
  void Add随机生成一套装备(int 装备等级);

  int Getitem品质Int(float cz) const;
  // The colour name of the grade: red from 1.55 (the top two grades share it) down to green.
  E_color Get品质颜色枚举(float cz) const;
  // The display colour of the grade.
  wl::Color Getcolor获得物品品质颜色(float cz) const;
  float 设置装备速度加成(int type物品类型_int, int 等级) const;

  // Bag lookups by the item's id_str.
  void GetChangeIteminfo_更新物品信息(const std::shared_ptr<ZB装备信息info>& info);
  std::shared_ptr<ZB装备信息info> Getinfo找到玩家的装备信息(const std::string& name);
  void Removeinfo移除装备信息(const std::string& id);

 private:
  friend class BaseManager<ItemMgr>;
  ItemMgr() = default;

  // kind: index into the kinds table, weapons first.
  std::shared_ptr<ZB装备信息info> Make(int kind, int 装备等级, bool fullSet) const;
  float 随机装备成长() const;
  void 随机装备属性(ZB装备信息info& info) const;
  static int IconTier(int 装备等级);
};
