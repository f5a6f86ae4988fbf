#pragma once
// The nineteen skill classes. Each fires from whichever toolbar slot holds it; its effect places
// pooled projectiles and effect objects relative to the player and the target, passing on the
// skill's damage bonus, or heals the player, or stuns the target. The routines run on the
// update hub, so they go on across scene loads and while newer firings start.
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "skills/BaseSkill.h"

class Skill冥道残月 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

class Skill击退 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

class Skill剑荡四方 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

// Heals live attack x 0.1 + bonus + 1.
class Skill吸血 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

class Skill大河剑意 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

// N lasers, one per frame, each toward its own point 2-3 units from the firing point.
class Skill奔雷咒 : public BaseSkill技能基类 {
 public:
  std::string Str_FX激光射线 = "Prefabs预制体/FX特效/AFX弹道特效/FX激光射线/FX激光射线";
  void TODO触发事件() override;

 private:
  static wl::Routine 激光携程(std::shared_ptr<Skill奔雷咒> self);
};

class Skill弓箭连发 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

// Dashes through up to N of the enemies a casting range caught in half a second, 0.1 s apart.
class Skill无双乱舞 : public BaseSkill技能基类 {
 public:
  static constexpr const char* kPath施法范围 = "Range施法范围/Range施法范围";
  static constexpr const char* kPath雷动三千 = "Prefabs预制体/FX特效/VFXbuff特效/FX雷动三千/FX雷动三千";
  void TODO触发事件() override;

 private:
  static wl::Routine 触发携程(std::shared_ptr<Skill无双乱舞> self);
};

class Skill来回飞镖 : public BaseSkill技能基类 {
 public:
  std::string str_FX来回飞镖 = "Prefabs预制体/FX特效/AFX弹道特效/FX飞来骨飞刀/FX飞来骨飞刀";
  void TODO触发事件() override;
};

class Skill死亡射线 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

class Skill死亡爆炸 : public BaseSkill技能基类 {
 public:
  std::string strFX炸弹 = "Prefabs预制体/FX特效/VFXbuff特效/FX炸弹/FX炸弹";
  void TODO触发事件() override;
};

class Skill毒雾泥塘 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;

 private:
  static wl::Routine 毒雾携程(std::shared_ptr<Skill毒雾泥塘> self);
};

class Skill泡泡攻击 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

// clamp(N / 2, 1, 10) heals 0.5 s apart; cools for 4.56 s.
class Skill生命恢复 : public BaseSkill技能基类 {
 public:
  void Init初始化导入信息(wl::GameObject* NewTarget, const std::shared_ptr<Jninfo玩家成长技能信息>& Addinfo) override;
  void TODO触发事件() override;
  // Heals of one firing for a volley size N.
  static int 治疗次数(int N);
  // One heal for the regeneration bonus and the damage bonus.
  static float 单次治疗量(float 生命恢复提升, float AddJn);

 private:
  static wl::Routine 恢复携程(std::shared_ptr<Skill生命恢复> self);
};

class Skill疾风之刃 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

// 3 x N arrows 0.5 s of real time apart, so the volley goes on while the game is paused; cools
// for 5.85 s.
class Skill疾风之弓 : public BaseSkill技能基类 {
 public:
  void Init初始化导入信息(wl::GameObject* NewTarget, const std::shared_ptr<Jninfo玩家成长技能信息>& Addinfo) override;
  void TODO触发事件() override;

 private:
  static wl::Routine 弓箭携程(std::shared_ptr<Skill疾风之弓> self);
  wl::WaitRealSeconds 间隔_{0.5f};
};

// Stuns an enemy target for 1.5 s; does nothing on the player.
class Skill眩晕 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

class Skill转刀旋转 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};

class Skill飓风 : public BaseSkill技能基类 {
 public:
  void TODO触发事件() override;
};
