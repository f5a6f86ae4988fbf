#pragma once
// The player's live combat attributes and every rule by which the player's health changes.
// Sits on the player object: its position is the player's, and enemies chase it.
#include <functional>
#include <memory>

#include "combat/DamageInfo.h"
#include "combat/Player_Date.h"
#include "combat/Zb_Date.h"
#include "core/Action.h"
#include "core/MonoMgrAuoto.h"
#include "engine/GameObject.h"

class ZDManger玩家战斗数据控制器 : public MonoMgrAuoto自动挂载继承单例<ZDManger玩家战斗数据控制器> {
 public:
  std::shared_ptr<Player_Date战斗数据信息> PlayerDate初始化数据信息 = std::make_shared<Player_Date战斗数据信息>();
  bool is完成数据初始化 = false;
  伤害计算参数info Add伤害计算参数info;  // reused for every hit the player deals

  // Shows the death panel on the top layer; the panel (which pauses the game as it opens) sets
  // this when it exists. Unset, a death is only logged.
  // Bound to a scene object, it is dropped when that object is destroyed.
  inline static Action<> Show死亡面板;
  // The worn-equipment totals; the equipping manager sets this when it exists. Unset, the
  // player fights with its base attributes.
  inline static std::function<Zb_Date角色装备加成_合计信息()> Get装备加成合计;

  const std::shared_ptr<Player_Date战斗数据信息>& GetPlayerDate玩家战斗数据() const { return PlayerDate初始化数据信息; }

  // First computation with health refilled; runs once (the equipping manager calls it).
  void Init初始化更新玩家战斗属性();
  // Recomputation during play; lowers current health to the maximum but never raises it.
  void 战斗中实时更新玩家战斗数据信息();

  // The player hits one enemy; a missing or inactive target is ignored.
  void Get_PVE_玩家对敌伤害计算(wl::GameObject* Target, E_Damge伤害类型 e_Damge伤害类型, float Add技能伤害加成);
  // An enemy hits the player (dodge, resistances, clamps).
  void Get_EVP_敌人对玩家伤害计算(const 伤害计算参数info& info);
  // Negative: damage; zero or positive: healing. Ignored while the player is dead.
  void Change玩家气血事件(float 真实伤害);
  void 更新血条显示();
  void FH复活玩家();
  void Kill杀死玩家();
  void 更新玩家坐标(float x, float y);
  void 更新Fir_发射角度();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The attribute table shared by both computations.
  void SetAttributes(const Zb_Date角色装备加成_合计信息& Z);
  void PublishAfterUpdate();
  static Zb_Date角色装备加成_合计信息 WornTotals();
  static void 显示死亡面板();
  wl::Vec3 显示位置() const;
};
