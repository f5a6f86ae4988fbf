#pragma once
// What a cell shows: a piece of equipment or a skill book, one of the two. Both records are
// shared with the lists they come from.
#include <memory>

#include "data/Jninfo.h"
#include "data/ZBinfo.h"

struct ItemCellInfo导入格子信息 {
  std::shared_ptr<::ZB装备信息info> ZB装备信息info;
  std::shared_ptr<::Jninfo玩家成长技能信息> Jninfo玩家成长技能信息;
};
