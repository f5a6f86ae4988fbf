#pragma once
// The level-up choice: a few growth skills drawn from the player's table, one card each, to buy
// with merit, re-draw once, lock for next time, take all through an advert, or pass over
// ("BtnOne"). It pauses the game while open; closing recomputes the live attributes, lets the
// next pending level-up open it again, resumes and saves.
#include <memory>
#include <string>
#include <vector>

#include "data/Jninfo.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"

class PanelWJ随机成长技能面板 : public BaseUI基类 {
 public:
  // The growth skills by id.
  enum class E学习技能枚举 : int {
    Skill1001强身健体 = 1001,
    Skill1002神机百炼 = 1002,
    Skill1003灵能激发 = 1003,
    Skill1004罗汉金身 = 1004,
    Skill1005拘灵遣将 = 1005,
    Skill1006九阳神功 = 1006,
    Skill1007凌波微步 = 1007,
    Skill1008大罗洞观 = 1008,
    Skill1009斗转星移 = 1009,
    Skill1010化功大法 = 1010,
    Skill1011疾风之弓 = 1011,
    Skill1012死亡射线 = 1012,
    Skill1013疾风之刃 = 1013,
    Skill1014泡泡攻击 = 1014,
    Skill1015死亡爆炸 = 1015,
    Skill1016冥道残月 = 1016,
    Skill1017毒雾泥塘 = 1017,
    Skill1018生命恢复 = 1018,
    Skill1019转刀旋转 = 1019,
    Skill1020大河剑意 = 1020,
    Skill1021剑荡四方 = 1021,
    Skill1022吸血 = 1022,
    Skill1023飓风 = 1023,
    Skill1024无双乱舞 = 1024,
    Skill1025眩晕 = 1025,
    Skill1026击退 = 1026,
    Skill1027奔雷咒 = 1027,
    Skill1028弓箭连发 = 1028,
    Skill1029暗星 = 1029,
  };

  std::string Item预制体;                      // resource path of the card template (pooled)
  wl::Ref<wl::GameObject> content背包格子容器;  // parent of the cards
  std::vector<wl::Ref<wl::GameObject>> ListCell;
  // The skills offered, card by card (a skill drawn twice is listed twice).
  std::vector<std::shared_ptr<Jninfo玩家成长技能信息>> listinfo当前生成的多个技能信息;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Returns the cards to the pool and draws the offers: the first locked, unmaxed skill, then
  // three draws from the other unmaxed skills (all of them when three or fewer are left).
  void 随机刷新格子刷新显示格子信息();
  // A card was bought: one level of the skill, then close.
  void 点击学习技能方法(std::shared_ptr<Jninfo玩家成长技能信息> info);
  // The advert reward: one level of every offered skill, then close.
  void 选择多个技能提升属性方法();
  void 关闭面板执行();

  // The level reward of a record whose level the caller has just raised by one; lv is unused.
  static void 技能升级属性奖励(const std::shared_ptr<Jninfo玩家成长技能信息>& Addinfo, float lv);
  static void 更新玩家背包技能书信息(const std::shared_ptr<Jninfo玩家成长技能信息>& info);
  static void 更新玩家天赋基技能(const std::shared_ptr<Jninfo玩家成长技能信息>& info);

 private:
  void 生成格子(const std::shared_ptr<Jninfo玩家成长技能信息>& info);
  void 点击广告全部学习();
  void 居中排列格子();
};
