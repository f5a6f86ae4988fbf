#pragma once
// One growth skill: a talent that raises an attribute per level, or a skill book ("1002") that
// goes to the bag and can be bound to a trigger slot of the toolbar.
#include <memory>
#include <string>
#include <vector>

#include "data/SharedRecordJson.h"
#include "engine/Json.h"

struct Jninfo玩家成长技能信息 {
  int id = 0;
  std::string id_str;      // lists are matched on it
  int E_加成枚举_int = 0;  // reward code: 1001-1010 name the Playerinfo field a level raises
  std::string sprite_str;
  std::string Lx技能类型_str;  // "1002" skill book, anything else a talent
  std::string type_str;
  std::string id_str技能触发id;  // skill object fired by the slot: "Skill" + name_str for books
  std::string name_str;
  std::string tips_str;
  int LvMax = 0;
  float MaxNum = 0;
  float jcNum加成 = 0;  // added to the attribute per learned level
  int Lv_int = 0;       // 0 = not learned
  bool isMax = false;
  std::string 触发状态string;
  int int触发位置编码 = 0;  // toolbar slot 0-7; -1 not placed
  float cdtemr冷却时间 = 0;
  float cxtime持续时间 = 0;
  bool is已经使用 = false;
  bool is锁定技能 = false;
};
WL_JSON_RECORD(Jninfo玩家成长技能信息, id, id_str, E_加成枚举_int, sprite_str, Lx技能类型_str, type_str,
               id_str技能触发id, name_str, tips_str, LvMax, MaxNum, jcNum加成, Lv_int, isMax, 触发状态string,
               int触发位置编码, cdtemr冷却时间, cxtime持续时间, is已经使用, is锁定技能)

struct Jninfo玩家成长技能信息s {
  std::vector<std::shared_ptr<Jninfo玩家成长技能信息>> Listinfo;
};
WL_JSON_RECORD(Jninfo玩家成长技能信息s, Listinfo)
