#pragma once
// The character's own copy of the growth-skill table; levels, locks and caps change here.
#include <memory>
#include <vector>

#include "data/Jninfo.h"
#include "data/SharedRecordJson.h"
#include "engine/Json.h"

struct PlayerJninfo玩家成长技能信息 {
  std::vector<std::shared_ptr<Jninfo玩家成长技能信息>> list_info;
};
WL_JSON_RECORD(PlayerJninfo玩家成长技能信息, list_info)
