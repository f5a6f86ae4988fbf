#pragma once
// The player's live combat attributes: one instance, owned by ZDManger玩家战斗数据控制器 and
// read in place by every other system.
#include <memory>

#include "data/ZBinfo.h"

struct Player_Date战斗数据信息 {
  float HP_当前生命 = 0;  // 0 means dead
  float GJ_攻击 = 0;      // base of every hit the player deals
  float LL_灵力 = 0;
  float FY_防御 = 0;
  float MK_魔抗 = 0;
  float GS_攻速 = 0;  // shown only; the attack interval comes from the main weapon
  float Fir_攻击目标数量 = 0;  // volley size; readers use its integer part
  float Fir_发射角度 = 0;      // degrees between neighbouring projectiles of a volley
  float FW_攻击范围 = 0;       // scales the attack-range trigger
  float moveSpeed = 0;
  float sb闪避加成 = 0;
  float HP_max = 0;
  // Never missing: an empty record until a weapon is worn (its kind then matches no attack).
  std::shared_ptr<ZB装备信息info> Add主武器信息 = std::make_shared<ZB装备信息info>();
};
