#pragma once
// Enumerations shared by several parts of the game. Vocabulary enumerations name the numbers
// that records keep in plain int fields; nothing converts between the two. The panel layers
// live with the panel manager (ui/UILayer.h).
//
// "NULL" is a macro in C++, so the empty member of a few enumerations is spelled `Null`.

enum class E_技能触发状态 : int {
  Null = 0,
  玩家站立触发 = 1,
  玩家攻击触发 = 2,
  玩家受伤触发 = 3,
  玩家死亡触发 = 4,
  敌人受伤触发 = 5,
  敌人死亡触发 = 6,
};

enum class E_成长技能 : int {
  HP_1强身健体 = 10001,
  GJ_攻击_2大力金刚指 = 10002,
  LL_灵力_3灵能激发 = 10003,
  FY_防御_4亢龙有悔 = 10004,
  MK_魔抗_5北冥神功 = 10005,
  GS_攻速_6雷动三千 = 10006,
  FW_攻击范围_7大罗洞观 = 10007,
  Speed_移速_8凌波微步 = 10008,
  Buff_减少敌人双抗_9九阳神功 = 10009,
  Buff_减少敌人攻击力_10化功大法 = 10010,
  Buff_拾取范围_11吸星大法 = 10011,
  Buff_吸取敌人_12百分百龙爪手 = 10012,
  Buff_HPRegeneration生命恢复提升__13少林易筋经 = 10013,
  Fir_弹道数量_14降龙十八掌 = 10014,
  Fir_发射角度_15斗转星移 = 10015,
  Fir_激光数量_16六脉神剑 = 10016,
};

// Equipment quality grades, lowest first.
enum class E_PZ枚举 : int { 普通 = 1, 一般 = 2, 优秀 = 3, 上品 = 4, 极品 = 5, 神器 = 6 };

enum class E_装备类型 : int {
  剑 = 1001,
  刀 = 1002,
  棍 = 1003,
  弓 = 1004,
  法杖 = 1005,
  暗器 = 1006,
  头盔 = 1007,
  腰带 = 1008,
  项链 = 1009,
  衣服 = 1010,
  靴子 = 1011,
  法宝 = 1012,
};

// The same kinds in a second order: clothes before necklace and belt.
enum class E_lx装备类型 : int {
  剑 = 1001,
  刀 = 1002,
  棍 = 1003,
  弓 = 1004,
  法杖 = 1005,
  暗器 = 1006,
  头盔 = 1007,
  衣服 = 1008,
  项链 = 1009,
  腰带 = 1010,
  靴子 = 1011,
};

enum class E_伤害类型 : int {
  Null = 1000,
  物理 = 1001,
  法术 = 1002,
  剑 = 1003,
  刀 = 1004,
  棍 = 1005,
  弓箭 = 1006,
  法杖 = 1007,
  暗器 = 1008,
  技能 = 1009,
};

// Weapon attack kind, as stored in `type_攻击类型_int`.
enum class E_ZB武器特效_类型 : int { 近战 = 1001, 远程 = 1002, 法术 = 1003 };

enum class E_玩家装备技能 : int {
  is是否_发射弹道 = 1001,
  is是否_暴击 = 1002,
  is是否_使敌人中毒 = 1003,
  is是否_眩晕敌人 = 1004,
  is是否_冰冻敌人 = 1005,
  is是否_穿刺敌人 = 1006,
  is是否_击退敌人 = 1007,
};

// Whether a projectile hurts once or on every contact.
enum class E_弹道伤害持续类型 : int { Null = 0, 单次碰撞 = 1, 多次碰撞 = 2 };

// Item cells: the six worn-equipment slots (equal to the wear index of an item), then the bag's cells.
enum class E_BagCell类型 : int {
  Null = 1000,
  wq武器_装备栏格子 = 1001,
  tk头盔_装备栏格子 = 1002,
  yf衣服_装备栏格子 = 1003,
  xl项链_装备栏格子 = 1004,
  yd腰带_装备栏格子 = 1005,
  xz靴子_装备栏格子 = 1006,
  BagCellZB装备格子 = 1007,
  BagCellJNS技能书格子 = 1008,
  BagCell工具箱格子 = 1009,
  MiniCell = 1010,
  BagCell = 1011,
};

// Colour names of floating numbers and quality text.
enum class E_color : int {
  null透明 = 0,
  白色 = 1,
  绿色 = 2,
  蓝色 = 3,
  橙色 = 4,
  紫色 = 5,
  红色 = 6,
  黑灰 = 7,
  橘红 = 8,
};

enum class 广告奖励内容 : int {
  功勋奖励 = 0,
  装备奖励 = 1,
  角色奖励 = 2,
  拾取概率奖励 = 3,
  复活玩家 = 4,
  技能全拿 = 5,
};

enum class E_MusicName : int {
  Null = 0,
  背景音效 = 1,
  点击音效 = 2,
  升级音效 = 3,
  武器音效 = 4,
  弓箭音效 = 5,
  施法音效 = 6,
  拾取音效 = 7,  // a drop reaching the player
};
