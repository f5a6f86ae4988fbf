#pragma once
// The status effects for any object that holds an enemy record, with empty hooks where an enemy
// would move, show its bar or lose health. Nothing in the game attaches it. Unlike the enemy's:
// its poison only shows the number, its stun and knockback switch no movement off, and its
// black-hole pull ends, three times in ten, in the death-explosion skill on the object.
#include <functional>
#include <memory>
#include <string>

#include "data/EnemyInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BuffBase物体附加buff基类 : public wl::Component {
 public:
  // Fires the death-explosion skill at an object; the skill registry sets it when it exists.
  inline static std::function<void(wl::GameObject*)> 触发死亡爆炸;

  std::shared_ptr<EnemyInfo> Addinfo;
  bool isbuff虚弱减少攻击力 = false;
  bool isbuff减少护甲 = false;
  bool isbuff减少魔抗 = false;
  bool is被黑洞吸取状态 = false;
  bool isBUFF_中毒状态 = false;
  bool is眩晕状态 = false;
  bool is正在击退状态 = false;
  wl::WaitSeconds 中毒间隔{0.5f};
  std::string str_Fx眩晕 = "Prefabs预制体/FX特效/VFXbuff特效/FX眩晕特效/FX眩晕特效";
  wl::Ref<wl::GameObject> fx眩晕特效;
  float moveSpeed = 0;
  wl::Ref<wl::GameObject> 目标位置;

  virtual void 更新移动速度moveSpeed() {}
  virtual void 更新移动和停止移动控制() {}
  virtual void 更新血条显示() {}
  virtual void 更新自身受伤扣血方法() {}

  void isBUFF_中毒(float Damge);
  void StopMove停止移动且被眩晕(float timer销毁);
  void isBUFF_击退();
  void buffFX黑洞吸取(wl::GameObject* targetPos);
  void buff虚弱减少攻击力();
  void buff减少护甲();
  void buff减少魔抗();
  void buff死亡移除();
  // Runs the action after the delay if the object is still there and active.
  void StartTimer执行恢事件复协程(float seconds, std::function<void()> action);

 private:
  wl::Routine 中毒携程(float damage);
  wl::Routine 眩晕恢复携程(float seconds);
  wl::Routine 击退携程();
  wl::Routine 黑洞吸取(wl::Ref<wl::GameObject> centre);
  static wl::Routine 延时携程(wl::Ref<wl::GameObject> object, float seconds, std::function<void()> action);
  void Start属性变化(float EnemyInfo::*attribute, bool& flag, float ratio);
};
