#pragma once
// Sum of the attributes of everything worn. The equipping manager builds and replaces it; the
// combat controller adds it to the player's base attributes. All zero before the first count.

struct Zb_Date角色装备加成_合计信息 {
  float HP_ = 0;
  float GJ_攻击 = 0;
  float LL_灵力 = 0;
  float FY_防御 = 0;
  float MK_魔抗 = 0;
  float GSCD_攻速CD = 0;
  float GJFW_攻击范围 = 0;
  float sb闪避加成 = 0;
};
