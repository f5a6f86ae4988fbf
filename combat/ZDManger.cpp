/*
 * Combines the saved base values with the worn totals into one attribute record, then publishes
 * the results to the health bar, attack range, movement and attack cycle. Outgoing hits are packed
 * into a reused parameter record and handed to the enemy; incoming ones pass a dodge roll and the
 * damage formula before they reach Change玩家气血事件. SetAttributes and PublishAfterUpdate use the
 * record without a null test, so their callers must check it first.
 */
#include "combat/ZDManger.h"

#include <algorithm>
#include <string>

#include "combat/DamageFormula.h"
#include "combat/IDamageTarget.h"
#include "combat/Player_.h"
#include "combat/Player_Attack.h"
#include "combat/SkillTrigger.h"
#include "combat/TipsMgr.h"
#include "core/EventCenter.h"
#include "data/GameDateMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
Playerinfo& Save() { return GameDateMgr玩家数据管理::GetInstance().Playerinfo(); }
}  // namespace

Zb_Date角色装备加成_合计信息 ZDManger玩家战斗数据控制器::WornTotals() {
  return Get装备加成合计 ? Get装备加成合计() : Zb_Date角色装备加成_合计信息{};
}

void ZDManger玩家战斗数据控制器::OnEnable() {
  auto& ec = EventCenter事件监听::GetInstance();
  ec.AddEventListener<>(EventName::更新Fir_发射角度, {this, &ZDManger玩家战斗数据控制器::更新Fir_发射角度});
  ec.AddEventListener<>(EventName::更新玩家战斗数据信息, {this, &ZDManger玩家战斗数据控制器::战斗中实时更新玩家战斗数据信息});
}

void ZDManger玩家战斗数据控制器::OnDisable() {
  auto& ec = EventCenter事件监听::GetInstance();
  ec.RemoveEventListener<>(EventName::更新Fir_发射角度, {this, &ZDManger玩家战斗数据控制器::更新Fir_发射角度});
  ec.RemoveEventListener<>(EventName::更新玩家战斗数据信息, {this, &ZDManger玩家战斗数据控制器::战斗中实时更新玩家战斗数据信息});
}

void ZDManger玩家战斗数据控制器::Init初始化更新玩家战斗属性() {
  // With no record the flag stays false, so a later call can still do the first fill.
  if (is完成数据初始化 || !PlayerDate初始化数据信息) return;
  is完成数据初始化 = true;
  const auto Z = WornTotals();
  auto& D = *PlayerDate初始化数据信息;
  D.HP_max = Save().HP_for_技能加成属性 + Z.HP_;
  // Set before publishing, so the first bar drawn is already full.
  D.HP_当前生命 = D.HP_max;
  SetAttributes(Z);
  PublishAfterUpdate();
}

void ZDManger玩家战斗数据控制器::战斗中实时更新玩家战斗数据信息() {
  if (!PlayerDate初始化数据信息) return;
  const auto Z = WornTotals();
  auto& D = *PlayerDate初始化数据信息;
  // Before the first initialisation both health values stay untouched.
  if (is完成数据初始化) {
    D.HP_max = Save().HP_for_技能加成属性 + Z.HP_;
    // Needs the new maximum first. At 80 health, a maximum falling to 60 gives 60, and one rising
    // to 150 leaves 80.
    D.HP_当前生命 = std::min(D.HP_当前生命, D.HP_max);
  }
  SetAttributes(Z);
  PublishAfterUpdate();
}

void ZDManger玩家战斗数据控制器::SetAttributes(const Zb_Date角色装备加成_合计信息& Z) {
  const Playerinfo& P = Save();
  auto& D = *PlayerDate初始化数据信息;
  D.GJ_攻击 = P.GJ_攻击for_技能加成属性 + Z.GJ_攻击;
  D.LL_灵力 = P.LL_灵力for_技能加成属性 + Z.LL_灵力;
  D.FY_防御 = P.FY_防御for_技能加成属性 + Z.FY_防御;
  D.MK_魔抗 = P.MK_魔抗for_技能加成属性 + Z.MK_魔抗;
  // A larger worn bonus lowers this figure: 0.5 gives 2.5.
  D.GS_攻速 = 3 - Z.GSCD_攻速CD;
  D.FW_攻击范围 = P.Buff_FW_玩家攻击范围加成 + Z.GJFW_攻击范围;
  D.sb闪避加成 = P.sb_闪避for_技能加成属性 + Z.sb闪避加成;
  D.moveSpeed = P.SD_玩家移动速度加成;
  D.Fir_攻击目标数量 = P.Fir_技能弹道数量for_技能加成属性;
  D.Fir_发射角度 = P.Fir_技能发射角度_SZ玩家设置;
}

void ZDManger玩家战斗数据控制器::PublishAfterUpdate() {
  auto& D = *PlayerDate初始化数据信息;
  // Replaces a cleared weapon with an empty record, because the next line dereferences it.
  if (!D.Add主武器信息) D.Add主武器信息 = std::make_shared<ZB装备信息info>();
  const ZB装备信息info& weapon = *D.Add主武器信息;
  更新血条显示();
  auto& ec = EventCenter事件监听::GetInstance();
  ec.EventTrigger事件触发<int, float>(EventName::更新攻击范围, weapon.type_攻击类型_int, D.FW_攻击范围);
  ec.EventTrigger事件触发<float>(EventName::更新移动速度, D.moveSpeed);
  // The attack interval follows the main weapon's own bonus, not the worn total.
  if (auto* attack = GetComponent<Player_Attack战斗管理器>()) attack->更新装备攻击速度加成(weapon.GSCD_攻速CD);
}

void ZDManger玩家战斗数据控制器::Get_PVE_玩家对敌伤害计算(wl::GameObject* Target, E_Damge伤害类型 e_Damge伤害类型,
                                                         float Add技能伤害加成) {
  if (!PlayerDate初始化数据信息 || !Target || Target->IsDestroyed() || !Target->activeInHierarchy()) return;
  // The parents are searched as well, so the target may be a child part of the enemy.
  auto* enemy = Target->GetComponentInParent<IDamageTarget受击目标>();
  if (!enemy) return;
  const auto& D = *PlayerDate初始化数据信息;
  if (e_Damge伤害类型 == E_Damge伤害类型::中毒伤害) {
    // Poison skips level, critical roll and skill bonus. An attack of 250 passes 3.5.
    enemy->isBUFF_中毒(D.GJ_攻击 / 100 + 1);
    return;
  }
  // This is a reference to the member, so a field not assigned below keeps its value from the
  // previous hit.
  auto& info = Add伤害计算参数info;
  info.GJ攻击方攻击力 = D.GJ_攻击;
  info.LV攻击方等级 = Save().Lv_;
  info.E_Damge伤害类型 = e_Damge伤害类型;
  info.Add技能伤害加成 = Add技能伤害加成;
  DamageFormula伤害公式::Set暴击(info, DamageFormula伤害公式::Roll暴击骰子(), DamageFormula伤害公式::k玩家暴击阈值);
  enemy->Get敌人受到伤害计算公式(info);
}

void ZDManger玩家战斗数据控制器::Get_EVP_敌人对玩家伤害计算(const 伤害计算参数info& info) {
  if (!PlayerDate初始化数据信息) return;
  const auto& D = *PlayerDate初始化数据信息;
  const float C = DamageFormula伤害公式::闪避概率(D.sb闪避加成);
  // C is a percentage: at 20, a roll of 13 dodges and a roll of 20 is hit. A dodge returns before
  // health is touched.
  if (wl::Random::Range(0.0f, 100.0f) < C) {
    wl::Log::Info(std::to_string(C));
    TipsMgr::GetInstance().PZ_ImgeNumber图片数字飘血伤害显示(0, 显示位置(), E_color::橙色, "闪避");
    return;
  }
  wl::Log::Info("+++" + info.strName伤害物体的名字);
  // The formula's result is negated because Change玩家气血事件 takes damage as a negative amount.
  Change玩家气血事件(-DamageFormula伤害公式::玩家受到伤害(info, D.MK_魔抗, D.FY_防御));
}

void ZDManger玩家战斗数据控制器::Change玩家气血事件(float 真实伤害) {
  if (!PlayerDate初始化数据信息) return;
  auto& D = *PlayerDate初始化数据信息;
  // Exact comparison works because a survivor keeps a value above 0 and death stores a plain 0.
  // Health is also 0 before the first initialisation, so changes are ignored then too.
  if (D.HP_当前生命 == 0) return;
  if (真实伤害 < 0) {
    const float N = D.HP_当前生命 + 真实伤害;
    // At 30 health, a hit of 12 leaves 18, while a hit of exactly 30 is fatal.
    if (N > 0) {
      D.HP_当前生命 = N;
      // The number shown is at least 1: a loss of 0.4 is subtracted as 0.4 but displayed as 1.
      TipsMgr::GetInstance().PZ_ImgeNumber图片数字飘血伤害显示(真实伤害 < -1 ? -真实伤害 : 1, 显示位置(), E_color::橙色, "");
      SkillTrigger技能触发::Get触发技能(&gameObject(), E_技能触发状态::玩家受伤触发);
    } else {
      Save().is玩家死亡_状态 = true;
      // The death skills see the health from before the fatal hit.
      SkillTrigger技能触发::Get触发技能(&gameObject(), E_技能触发状态::玩家死亡触发);
      // Written after the trigger, so any health a handler sets during it is overwritten.
      D.HP_当前生命 = 0;
      显示死亡面板();
      wl::Log::Info(">>>10001");
      // Saved last, so the stored file already carries the death flag.
      GameDateMgr玩家数据管理::GetInstance().SaveWJ保存玩家存档方法();
    }
  } else if (D.HP_当前生命 < D.HP_max) {
    // From 90 of 100, healing 20 stores 110; the bar still reads 1 because its fill is clamped.
    D.HP_当前生命 += 真实伤害;  // the next recomputation lowers it to the maximum
    TipsMgr::GetInstance().PZ_ImgeNumber图片数字飘血伤害显示(真实伤害, 显示位置(), E_color::绿色, "");
  }
  更新血条显示();
}

void ZDManger玩家战斗数据控制器::更新血条显示() {
  if (!PlayerDate初始化数据信息) return;
  const auto& D = *PlayerDate初始化数据信息;
  // No maximum yet (before the first initialisation) reads as the smallest fill, not a division by 0.
  const float fill = D.HP_max > 0 ? std::clamp(D.HP_当前生命 / D.HP_max, 0.1f, 1.0f) : 0.1f;
  // The fill never drops below 0.1, even at zero health: 5 of 100 is sent as 0.1, and 50 as 0.5.
  EventCenter事件监听::GetInstance().EventTrigger事件触发<float>(EventName::更新血条显示, fill);
  if (auto* display = GetComponent<Player_显示控制器>()) display->更新玩家头顶血条显示(fill);
}

void ZDManger玩家战斗数据控制器::FH复活玩家() {
  if (!PlayerDate初始化数据信息) return;
  auto& D = *PlayerDate初始化数据信息;
  // A maximum of 200 gives 150. Being above 0 again, health responds to damage and healing once
  // more.
  D.HP_当前生命 = D.HP_max * 0.75f;
  更新血条显示();
  if (auto* attack = GetComponent<Player_Attack战斗管理器>()) attack->死亡容错();
}

// Writes the death directly instead of going through Change玩家气血事件, so no death skill is triggered
// and no number floats up.
void ZDManger玩家战斗数据控制器::Kill杀死玩家() {
  auto& save = GameDateMgr玩家数据管理::GetInstance();
  save.ZT_Game_开始or暂停游戏方法(0);
  if (PlayerDate初始化数据信息) PlayerDate初始化数据信息->HP_当前生命 = 0;
  save.Playerinfo().is玩家死亡_状态 = true;
  save.SaveWJ保存玩家存档方法();
  显示死亡面板();
}

void ZDManger玩家战斗数据控制器::更新玩家坐标(float x, float y) { transform().SetPosition({x, y, 0}); }

void ZDManger玩家战斗数据控制器::更新Fir_发射角度() {
  // Rereads the angle alone, leaving the other attributes and the health as they are.
  if (PlayerDate初始化数据信息) PlayerDate初始化数据信息->Fir_发射角度 = Save().Fir_技能发射角度_SZ玩家设置;
}

void ZDManger玩家战斗数据控制器::显示死亡面板() {
  if (Show死亡面板) Show死亡面板();
  else wl::Log::Warning("没有死亡面板!!!!");
}

wl::Vec3 ZDManger玩家战斗数据控制器::显示位置() const { return transform().position(); }
