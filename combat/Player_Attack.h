#pragma once
// The automatic attack: every interval it attacks by the kind of the worn main weapon — a melee
// blow on the nearest enemy in range, a volley of arrows, or a fan of fireballs or knives.
#include <string>

#include "combat/RangeAttack.h"
#include "core/Action.h"
#include "core/ResourcePaths.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "data/Enums.h"

class Player_Attack战斗管理器 : public wl::Component {
 public:
  std::string Path_Fir火球 = ResourcePaths::kFir火球;
  std::string Path_Bullet暗器飞刀 = ResourcePaths::kBullet暗器飞刀;
  std::string Path_Bullet弓箭 = ResourcePaths::kBullet弓箭;
  std::string Path_JF飓风特效 = ResourcePaths::kJF飓风特效;
  static constexpr float k弹道速度 = 4.5f;

  // Plays an attack sound; the music manager sets this when it exists. Unset (or its owner
  // destroyed), attacks are silent.
  inline static Action<E_MusicName> Play攻击音效;

  wl::Ref<::Range攻击范围> Range攻击范围;
  bool isAttack正在攻击中 = false;
  float CD玩家攻击冷却 = 1.5f;
  float timer_Attack玩家攻击计时器 = 0;
  bool is无敌状态 = false;  // for 1.5 s after a revival; no damage rule reads it
  bool is触发攻击加速效果 = false;

  // Restarts the cycle: stops every routine, clears the attack flag, timer = interval.
  void init初始化设置();
  // Interval from the main weapon's speed bonus: clamp(1.55 - gl, 0.45, 1.55).
  void 更新装备攻击速度加成(float gl);
  void 死亡容错();
  // Offered to skills; gl is a chance in percent.
  void 更新攻击速度(float gl);
  void Get触发分裂攻击(float gl);
  bool Get暴击技能_伤害倍率(float gl);
  void Fri散射弹道(const std::string& Path, int is是否攻击朝向指示器方向);
  // N projectiles from Firpos, A degrees apart, symmetric about d.
  void 生成弹道子弹(int N, float A, wl::Vec3 d, const std::string& path);

  void Start() override;

 private:
  wl::Routine Attack玩家攻击计时携程();
  wl::Routine 执行攻击();
  wl::Routine 等待攻击动画播放完成(std::string name);
  wl::Routine FIR弓箭攻击特效();
  wl::Routine Fri散射弹道发射协程(std::string path);
  wl::Routine 攻击加速携程(float remembered);
  wl::Routine 无敌携程();
  void 更新玩家朝向和攻击指示器朝向目标(wl::Vec3 p);
  void 发射弓箭(wl::GameObject* enemy);
  wl::Vec3 FirposPosition() const;  // the player manager's firing point, or this object
  static bool 概率命中(float gl);  // gl > a uniform value in [0.01, 100.01]

  wl::WaitSeconds 动画等待_{0.4f};
};
