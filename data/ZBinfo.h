#pragma once
// One piece of equipment, made by ItemMgr and kept in the bag and worn lists of the save.
#include <memory>
#include <string>
#include <vector>

#include "data/SharedRecordJson.h"
#include "engine/Json.h"

struct ZB装备信息info {
  int id = 0;
  std::string id_str;  // GUID; the item's identity everywhere
  std::string sprite_str;
  int type物品类型_int = 0;
  std::string type物品类型_str;  // "剑" ... "暗器", "头盔" ... "靴子"
  std::string name_str;
  int E_穿戴索引 = 0;  // an E_BagCell类型 slot: 1001 weapon, 1002-1006 armour
  std::string is是否唯一穿戴str;
  std::string type_攻击类型_str;  // "近战", "远程", "法术"; empty for armour
  int type_攻击类型_int = 0;      // an E_ZB武器特效_类型 value; 0 for armour
  std::string type_icon_str;
  int lv装备等级_int = 0;
  float CZ成长加成 = 0;  // growth: decides the grade and scales the attributes
  std::string PZ_str;
  float HP_ = 0;
  float GJ_攻击 = 0;
  float LL_灵力 = 0;
  float FY_防御 = 0;
  float MK_魔抗 = 0;
  float GSCD_攻速CD = 0;
  float SB闪避 = 0;
  float GJFW_攻击范围 = 0;
  int is加锁 = 0;  // 1 locked
};
WL_JSON_RECORD(ZB装备信息info, id, id_str, sprite_str, type物品类型_int, type物品类型_str, name_str, E_穿戴索引,
               is是否唯一穿戴str, type_攻击类型_str, type_攻击类型_int, type_icon_str, lv装备等级_int, CZ成长加成,
               PZ_str, HP_, GJ_攻击, LL_灵力, FY_防御, MK_魔抗, GSCD_攻速CD, SB闪避, GJFW_攻击范围, is加锁)

struct ZB装备信息infos {
  std::vector<std::shared_ptr<ZB装备信息info>> Listinfo;
};
WL_JSON_RECORD(ZB装备信息infos, Listinfo)
