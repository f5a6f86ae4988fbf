#pragma once
// One enemy's attributes, built by the wave spawner and read by the enemy controller.
#include <memory>
#include <string>
#include <vector>

#include "data/SharedRecordJson.h"
#include "engine/Json.h"

struct EnemyInfo {
  int id = 0;
  std::string id_str;
  std::string name_str;
  std::string type_类型str;  // "1001" normal, "1002" elite, "1003" boss
  std::string sprite_str;
  int Lv_等级_int = 0;
  float HP = 0;
  float HPmax = 0;
  float GJ攻击范围 = 0;
  float GJL攻击力 = 0;
  float LL灵力 = 0;
  float HJ护甲 = 0;
  float MK魔抗 = 0;
  float GJSD攻击速度 = 0;  // seconds between attacks
  float MoveSpeed移动速度 = 0;
  std::string lx敌人类型_str;
  std::string lx攻击类型_str;  // "1001近战", "1002法术", "1003弓箭", "1004飞行"
};
WL_JSON_RECORD(EnemyInfo, id, id_str, name_str, type_类型str, sprite_str, Lv_等级_int, HP, HPmax, GJ攻击范围, GJL攻击力,
               LL灵力, HJ护甲, MK魔抗, GJSD攻击速度, MoveSpeed移动速度, lx敌人类型_str, lx攻击类型_str)

struct EnemyInfos {
  std::vector<std::shared_ptr<EnemyInfo>> Listinfo;
};
WL_JSON_RECORD(EnemyInfos, Listinfo)
