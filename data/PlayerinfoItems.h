#pragma once
// The possessions record of the save: bag items, bag and worn equipment, skill books.
#include <memory>
#include <vector>

#include "data/Iteminfo.h"
#include "data/Jninfo.h"
#include "data/SharedRecordJson.h"
#include "data/ZBinfo.h"
#include "engine/Json.h"

struct Playerinfo玩家拥有的物品信息 {
  std::vector<std::shared_ptr<Iteminfo>> list_Iteminfo背包物品信息;
  std::vector<std::shared_ptr<ZB装备信息info>> list_BagZBinfo背包装备信息;
  std::vector<std::shared_ptr<ZB装备信息info>> listWJZBinfo玩家穿戴的装备;
  std::vector<std::shared_ptr<Jninfo玩家成长技能信息>> List_Jn背包技能书信息;
  std::vector<std::shared_ptr<Jninfo玩家成长技能信息>> list_Jn使用的技能信息;
};
WL_JSON_RECORD(Playerinfo玩家拥有的物品信息, list_Iteminfo背包物品信息, list_BagZBinfo背包装备信息,
               listWJZBinfo玩家穿戴的装备, List_Jn背包技能书信息, list_Jn使用的技能信息)
