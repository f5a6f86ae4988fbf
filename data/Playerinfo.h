#pragma once
// The character record of the save, with the values a new character starts with. Fields that
// no rule reads are still written to and read from the file.
#include <memory>
#include <string>

#include "data/SharedRecordJson.h"
#include "data/ZBinfo.h"
#include "engine/Json.h"

struct Playerinfo {
  bool is加载游戏数据成功 = false;
  bool is第一次加载游戏数据 = true;  // the new-character set-up has not run yet
  bool is玩家死亡_状态 = false;
  // The merit balance is the sum of the two shares.
  float gx杀敌功勋点0 = 100;
  float gx杀敌功勋点1 = 0;
  float SZ背景音量 = 0.01f;
  float SZ音效音量 = 0.1f;
  bool is开启自动拾取 = false;
  float issq拾取物概率加成 = 0.15f;
  bool is键盘控制 = false;
  bool is开启键盘控制 = false;
  bool is开启敌人攻击控制 = false;
  bool is开启敌人气血控制 = false;
  bool is开启敌人数量控制 = false;
  bool is开启游戏加速控制 = false;
  float is设置当前游戏速度 = 1;  // resuming uses it when it is above 1
  float SZ相机视角缩放 = 6;
  float sz自动回收设置成长数值 = 1.01f;
  float Day_jyz今天获取的经验值统计 = 0;  // all experience ever awarded to this character
  std::string id_ = "ID10001";
  std::string name_ = "NAME";
  float Lv_ = 1;
  float jyz_ = 0;  // experience towards the next level
  float HP_max = 0;
  float HP_for_技能加成属性 = 15;
  float GJ_攻击for_技能加成属性 = 10;
  float LL_灵力for_技能加成属性 = 10;
  float FY_防御for_技能加成属性 = 10;
  float MK_魔抗for_技能加成属性 = 10;
  float sb_闪避for_技能加成属性 = 0.1f;
  float BJ_暴击for_技能加成属性 = 0;
  float SD_玩家移动速度加成 = 0;
  float Fir_技能弹道数量for_技能加成属性 = 1;
  float Fir_技能发射角度_SZ玩家设置 = 1;
  float Fir_技能范围系数for_技能加成属性 = 0.1f;
  float Buff_FW_玩家攻击范围加成 = 0.0301f;
  float Buff_减少敌人攻击力 = 0;
  float Buff_减少敌人魔抗 = 0;
  float Buff_拾取范围 = 0;
  float Buff_吸取敌人 = 0;
  float Buff_HP生命恢复提升 = 1;
  float Fir_Speed_发射弹道飞行时间 = 0.1f;
  float Fir_技能伤害加成 = 0.1f;
  float cs冲刺冷却加成 = 0.15f;
  std::shared_ptr<ZB装备信息info> WQZB玩家装备的武器;
  float JC敌人数量加成 = 1;
  float JC敌人攻击加成 = 1;
  float JC敌人气血加成 = 1;
  std::string Add当前锁定的技能;
  int EnmeyLV当前关卡怪物等级 = 1;
};
WL_JSON_RECORD(Playerinfo, is加载游戏数据成功, is第一次加载游戏数据, is玩家死亡_状态, gx杀敌功勋点0, gx杀敌功勋点1,
               SZ背景音量, SZ音效音量, is开启自动拾取, issq拾取物概率加成, is键盘控制, is开启键盘控制,
               is开启敌人攻击控制, is开启敌人气血控制, is开启敌人数量控制, is开启游戏加速控制, is设置当前游戏速度,
               SZ相机视角缩放, sz自动回收设置成长数值, Day_jyz今天获取的经验值统计, id_, name_, Lv_, jyz_, HP_max,
               HP_for_技能加成属性, GJ_攻击for_技能加成属性, LL_灵力for_技能加成属性, FY_防御for_技能加成属性,
               MK_魔抗for_技能加成属性, sb_闪避for_技能加成属性, BJ_暴击for_技能加成属性, SD_玩家移动速度加成,
               Fir_技能弹道数量for_技能加成属性, Fir_技能发射角度_SZ玩家设置, Fir_技能范围系数for_技能加成属性,
               Buff_FW_玩家攻击范围加成, Buff_减少敌人攻击力, Buff_减少敌人魔抗, Buff_拾取范围, Buff_吸取敌人,
               Buff_HP生命恢复提升, Fir_Speed_发射弹道飞行时间, Fir_技能伤害加成, cs冲刺冷却加成, WQZB玩家装备的武器,
               JC敌人数量加成, JC敌人攻击加成, JC敌人气血加成, Add当前锁定的技能, EnmeyLV当前关卡怪物等级)
