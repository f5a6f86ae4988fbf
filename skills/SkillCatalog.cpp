/*
 * Defines what the active skills do when fired, and the table that creates skill objects by type
 * name. A typical skill runs the base trigger step, takes an effect object, places it at the
 * target, the player or the fire point, and hands it the damage bonus; others heal, stun or shoot
 * a fan of projectiles. Skills that take several frames run as coroutines on MonoMgr and hold a
 * shared pointer to their skill. After a wait they fetch scene positions again or test their Refs,
 * since things may have moved or vanished.
 */
#include "skills/SkillCatalog.h"

#include <algorithm>
#include <cmath>

#include "combat/PlayerManger.h"
#include "combat/Player_.h"
#include "combat/RangeCast.h"
#include "combat/SkillLedger.h"
#include "combat/ZDManger.h"
#include "core/MonoMgr.h"
#include "core/PoolMgr.h"
#include "data/GameDateMgr.h"
#include "enemies/EnemyController.h"
#include "projectiles/FXAreas.h"
#include "projectiles/FXBlackHole.h"
#include "projectiles/FXBladeSpawner.h"
#include "projectiles/FXBomb.h"
#include "projectiles/FXLaser.h"
#include "projectiles/FXSwordRain.h"
#include "projectiles/FirParabolaChain.h"
#include "projectiles/FixedModeBullet.h"
#include "skills/SkillManager.h"

namespace {

template <class T>
std::shared_ptr<T> Self(T* skill) {
  // The skill must already be owned by a shared_ptr, as the make_shared factories below arrange;
  // otherwise shared_from_this throws.
  return std::static_pointer_cast<T>(skill->shared_from_this());
}

template <class T>
std::pair<std::string, SkillManager技能触发管理器::SkillFactory> Entry() {
  // The key is the type's name, and each call of the factory builds a fresh skill with its own
  // state.
  return {TypeName<T>(), [] { return std::make_shared<T>(); }};
}

// Flattens a position to z = 0, so (3, 4, 5) becomes (3, 4, 0) and a jump onto an enemy does not
// change the player's depth.
wl::Vec3 At(wl::Vec3 p) { return {p.x, p.y, 0}; }

}  // namespace

const std::map<std::string, SkillManager技能触发管理器::SkillFactory, std::less<>>& SkillManager技能触发管理器::SkillClasses() {
  // Built once, on the first call. A new skill class needs an entry here before it can be created
  // by name.
  static const std::map<std::string, SkillFactory, std::less<>> classes = {
      Entry<Skill冥道残月>(), Entry<Skill击退>(),     Entry<Skill剑荡四方>(), Entry<Skill吸血>(),
      Entry<Skill大河剑意>(), Entry<Skill奔雷咒>(),   Entry<Skill弓箭连发>(), Entry<Skill无双乱舞>(),
      Entry<Skill来回飞镖>(), Entry<Skill死亡射线>(), Entry<Skill死亡爆炸>(), Entry<Skill毒雾泥塘>(),
      Entry<Skill泡泡攻击>(), Entry<Skill生命恢复>(), Entry<Skill疾风之刃>(), Entry<Skill疾风之弓>(),
      Entry<Skill眩晕>(),     Entry<Skill转刀旋转>(), Entry<Skill飓风>(),
  };
  return classes;
}

void Skill冥道残月::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* fx = 取特效(str_FX黑洞);
  if (!fx) return;
  fx->transform().SetPosition(GetPostion获得位置信息());
  if (auto* hole = fx->GetComponent<FX黑洞>()) hole->init导入信息(GetFirdir方向向量(), 1.5f, AddJn技能伤害加成());
}

void Skill击退::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* fx = 取特效(str_Fx击退);
  wl::GameObject* player = PosPlayer();
  if (!fx || !player) return;
  // As a child of the player the burst moves along with them.
  fx->transform().SetParent(&player->transform());
  fx->transform().SetPosition(player->transform().position());
  if (auto* burst = fx->GetComponent<FX击退特效>()) burst->AddJn技能伤害加成 = AddJn技能伤害加成();
}

void Skill剑荡四方::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* fx = 取特效(str_Fx剑荡四方);
  wl::GameObject* indicator = FIR攻击指示器();
  if (!fx || !indicator) return;
  fx->transform().SetParent(&indicator->transform());
  fx->transform().SetPosition(indicator->transform().position());
  // The sweep also takes the indicator's rotation, so it starts out facing the way the player
  // aims.
  fx->transform().SetRotation(indicator->transform().rotation());
  if (auto* sweep = fx->GetComponent<FX剑荡四方>()) sweep->init导入信息(false, AddJn技能伤害加成());
}

void Skill吸血::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  auto* combat = ZDManger玩家战斗数据控制器::GetInstance();
  if (!combat) return;
  // With attack 50 and a bonus of 4 this heals 5 + 4 + 1 = 10; the added 1 still heals when attack
  // and bonus are both 0.
  治疗玩家(combat->GetPlayerDate玩家战斗数据()->GJ_攻击 * 0.1f + AddJn技能伤害加成() + 1);
}

void Skill大河剑意::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* target = Target作用目标.get();
  // The target is tested first, so no effect object is taken when there is nowhere to put it.
  wl::GameObject* fx = target ? 取特效(str_Fx大河剑意) : nullptr;
  if (!fx) return;
  const wl::Vec3 at = target->transform().position();
  fx->transform().SetPosition(at);
  if (auto* rain = fx->GetComponent<FX大河剑意>()) rain->init导入设置(at, Get技能生成的数量(), AddJn技能伤害加成());
}

void Skill奔雷咒::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  // Self gives the coroutine a share in the skill, which then lives until the routine ends,
  // whoever else lets go of it.
  MonoMgr::GetInstance().StartCoroutine开启协程(激光携程(Self(this)));
}

wl::Routine Skill奔雷咒::激光携程(std::shared_ptr<Skill奔雷咒> self) {
  for (int i = 0; i < self->Get技能生成的数量(); ++i) {
    // Spreads the lasers out, one per frame, instead of creating them all at once.
    co_await wl::NextFrame{};
    wl::GameObject* fx = self->取特效(self->Str_FX激光射线);
    if (!fx) continue;
    const wl::Vec3 from = 位置(Firpos());
    const wl::Vec3 P = Get圆形范围随机取点(from, 2, 3);
    // The beam points from the fire point through P, so the lasers spread outwards: an offset of
    // (0, 2) gives the direction (0, 1).
    const wl::Vec2 D = (P - from).xy().Normalized();
    if (auto* laser = fx->GetComponent<FX激光射线>()) laser->DrawLine绘制射线(P, D, self->AddJn技能伤害加成());
  }
}

void Skill弓箭连发::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  // The fan angle is fixed at 15 here, while Skill疾风之刃 passes the player's own launch angle.
  FIR生成散射弹道(GetPostion获得位置信息(), Get技能生成的数量(), 15, GetFirdir方向向量(), str_FX急速弓箭);
}

void Skill无双乱舞::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  MonoMgr::GetInstance().StartCoroutine开启协程(触发携程(Self(this)));
}

wl::Routine Skill无双乱舞::触发携程(std::shared_ptr<Skill无双乱舞> self) {
  co_await wl::NextFrame{};
  // Kept from before the first jump, as the place the player may be put back to at the end.
  const wl::Vec3 S = 位置(Firpos());
  wl::Ref<wl::GameObject> range = self->取特效(kPath施法范围);
  if (range) range->transform().SetPosition(S);
  // Gives the range time to gather enemies; its list is first read after this wait.
  co_await wl::WaitSeconds{0.5f};
  wl::Ref<wl::GameObject> aura = self->取特效(kPath雷动三千);
  PlayerManger* pm = PlayerManger::GetInstance();
  if (aura && pm && pm->Player_显示控制器)
    if (wl::GameObject* body = pm->Player_显示控制器->BodySpr玩家身体部分.get()) {
      aura->transform().SetParent(&body->transform());
      aura->transform().SetPosition(位置(Firpos()));
    }
  co_await wl::NextFrame{};
  int strikes = 0;
  Range施法范围* caught = range ? range->GetComponent<Range施法范围>() : nullptr;
  if (caught) {
    auto& list = caught->Getlist();
    // i moves on only past null entries. A struck entry is erased and the next one slides into its
    // index: with [null, A, B] and a count of 2, i stops at 1, A is struck and removed, and B is
    // then struck at 1 as well.
    for (size_t i = 0; i < list.size();) {
      if (!list[i]) {
        ++i;
        continue;
      }
      if (strikes >= self->Get技能生成的数量()) break;
      co_await wl::WaitSeconds{0.1f};
      // The range may have been recycled meanwhile; its list is then empty.
      if (!range || i >= list.size()) break;
      ++strikes;
      wl::Ref<wl::GameObject> E = list[i];
      // Fetched again after the wait, because the player object may have gone in the meantime.
      if ((pm = PlayerManger::GetInstance()) && pm->Player_显示控制器)
        pm->Player_显示控制器->LookAt玩家朝向目标(self->GetFirdir方向向量().xy());
      // The player jumps onto the enemy before the hit is dealt, as a kill could take the enemy's
      // position away.
      if (E && pm) pm->gameObject().transform().SetPosition(At(E->transform().position()));
      if (E) SkillLedger技能战绩::HitFrom(range.get(), E.get(), E_Damge伤害类型::法术伤害, self->AddJn技能伤害加成());
      // A kill may already have taken the entry out (its collider leaves the range).
      if (i < list.size() && list[i] == E) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // The breaks above leave only the loop, so both effects still get back to the pool.
  if (range) PoolMgr::GetInstance().PushObject(range.get());
  if (aura) PoolMgr::GetInstance().PushObject(aura.get());
  if ((pm = PlayerManger::GetInstance())) {
    const wl::Vec3 p = pm->gameObject().transform().position();
    // The player goes back to S only if the last jump ended with x or y above 100; at (40, 60)
    // they stay where the last strike took them.
    if (p.x > 100 || p.y > 100) pm->gameObject().transform().SetPosition(S);
  }
}

void Skill来回飞镖::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* fx = 取特效(str_FX来回飞镖);
  if (!fx) return;
  fx->transform().SetPosition(位置(Firpos()));
  if (auto* boomerang = fx->GetComponent<FX飞来骨飞刀>()) boomerang->Init初始化导入数据(Target作用目标.get(), GetFirdir方向向量(), 6);
  设置弹道加成(fx);
}

void Skill死亡射线::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* target = Target作用目标.get();
  wl::GameObject* fx = target ? 取特效(str_Fir死亡射线抛物线) : nullptr;
  if (!fx) return;
  fx->transform().SetPosition(target->transform().position());
  if (auto* chain = fx->GetComponent<Fir抛物线>()) chain->init导入信息(AddJn技能伤害加成());
}

void Skill死亡爆炸::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* target = Target作用目标.get();
  if (!target) return;
  for (int i = 0; i < Get技能生成的数量(); ++i) {
    wl::GameObject* fx = 取特效(strFX炸弹);
    // A missing effect ends the whole volley, whereas the coroutine skills skip just that one and
    // carry on.
    if (!fx) return;
    fx->transform().SetPosition(target->transform().position());
    if (auto* bomb = fx->GetComponent<FX炸弹>())
      bomb->Init初始化导入数据(Get圆形范围随机取点(位置(Firpos()), 3, 2), AddJn技能伤害加成());
  }
}

void Skill毒雾泥塘::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  MonoMgr::GetInstance().StartCoroutine开启协程(毒雾携程(Self(this)));
}

wl::Routine Skill毒雾泥塘::毒雾携程(std::shared_ptr<Skill毒雾泥塘> self) {
  for (int i = 0; i < self->Get技能生成的数量(); ++i) {
    // The first pool comes without a wait; with a count of 3 the other two follow one frame apart.
    if (i > 0) co_await wl::NextFrame{};
    wl::GameObject* fx = self->取特效(self->str_FX毒雾泥塘);
    if (!fx) continue;
    fx->transform().SetPosition(Get圆形范围随机取点(位置(Firpos()), 2, 3));
    if (auto* pool = fx->GetComponent<FX毒雾泥塘>()) pool->Add伤害加成 = self->AddJn技能伤害加成();
  }
}

void Skill泡泡攻击::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* fx = 取特效(str_FX泡泡攻击);
  if (!fx) return;
  // The bubble starts at the player, not at the fire point, and its direction is measured from
  // there: an aim point 3 right and 4 up gives (0.6, 0.8).
  const wl::Vec3 from = 位置(PosPlayer());
  fx->transform().SetPosition(from);
  if (auto* bubble = fx->GetComponent<FX泡泡Move小球弹跳>())
    bubble->Get朝向目标方向弹跳绘制路径((GetPostion获得位置信息() - from).Normalized());
  设置弹道加成(fx);
}

void Skill生命恢复::Init初始化导入信息(wl::GameObject* NewTarget, const std::shared_ptr<Jninfo玩家成长技能信息>& Addinfo) {
  BaseSkill技能基类::Init初始化导入信息(NewTarget, Addinfo);
  // Set after the base initialisation, so this cooldown is the one that stays.
  CdTime冷却时间 = 4.56f;
}

// Half the count, rounded down and held between 1 and 10: a count of 1 gives 1, 5 gives 2 and 30
// gives 10.
int Skill生命恢复::治疗次数(int N) { return std::clamp(static_cast<int>(static_cast<float>(N) * 0.5f), 1, 10); }

// A recovery of 4 and a bonus of 0.5 give 4 + 1 + 15 = 20 per tick; a sum of 200 is cut to 150.
float Skill生命恢复::单次治疗量(float 生命恢复提升, float AddJn) { return std::clamp(生命恢复提升 + 1 + AddJn * 30, 1.0f, 150.0f); }

void Skill生命恢复::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  MonoMgr::GetInstance().StartCoroutine开启协程(恢复携程(Self(this)));
}

wl::Routine Skill生命恢复::恢复携程(std::shared_ptr<Skill生命恢复> self) {
  // The number of ticks is fixed at the start, but each tick works out its amount anew, so a
  // change in recovery counts from the next tick on.
  const int count = 治疗次数(self->Get技能生成的数量());
  for (int i = 0; i < count; ++i) {
    self->治疗玩家(单次治疗量(GameDateMgr玩家数据管理::GetInstance().Playerinfo().Buff_HP生命恢复提升, self->AddJn技能伤害加成()));
    co_await wl::WaitSeconds{0.5f};
  }
}

void Skill疾风之刃::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  auto* combat = ZDManger玩家战斗数据控制器::GetInstance();
  // Without a combat controller the fan angle falls back to 0.
  const float fan = combat ? combat->GetPlayerDate玩家战斗数据()->Fir_发射角度 : 0;
  FIR生成散射弹道(GetPostion获得位置信息(), Get技能生成的数量(), fan, (位置(FIR攻击指示器()) - 位置(Firpos())).Normalized(),
                  str_FX飓风特效);
}

void Skill疾风之弓::Init初始化导入信息(wl::GameObject* NewTarget, const std::shared_ptr<Jninfo玩家成长技能信息>& Addinfo) {
  BaseSkill技能基类::Init初始化导入信息(NewTarget, Addinfo);
  CdTime冷却时间 = 5.85f;
}

void Skill疾风之弓::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  MonoMgr::GetInstance().StartCoroutine开启协程(弓箭携程(Self(this)));
}

wl::Routine Skill疾风之弓::弓箭携程(std::shared_ptr<Skill疾风之弓> self) {
  // Three arrows for each unit of the count, so a count of 2 fires six.
  for (int i = 0; i < 3 * self->Get技能生成的数量(); ++i) {
    // The wait stands before each arrow, the first included. It is a member of the skill, which
    // self keeps alive.
    co_await self->间隔_;
    wl::GameObject* fx = self->取特效(self->str_FX急速弓箭);
    if (!fx) continue;
    const wl::Vec3 from = 位置(Firpos());
    fx->transform().SetPosition(from);
    // Aim and start point are read again after each wait, so later arrows follow the player and
    // the indicator as they move.
    const wl::Vec3 D = (位置(FIR攻击指示器()) - from).Normalized();
    if (auto* arrow = fx->GetComponent<Bullet急速弓箭>()) arrow->Init初始化导入数据(nullptr, D, 6);
    self->设置弹道加成(fx);
  }
}

void Skill眩晕::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* target = Target作用目标.get();
  // The player is ruled out as a target, and the controller check below drops whatever is not an
  // enemy.
  if (!target || target == PosPlayer()) return;
  auto* enemy = target->GetComponent<EnemyController显示控制器>();
  if (!enemy) return;
  const bool was = enemy->is眩晕状态;
  enemy->StopMove停止移动且被眩晕(1.5f);
  // Booked only when the enemy goes from not stunned to stunned, so hitting one that is already
  // stunned adds nothing to the ledger.
  if (!was && enemy->is眩晕状态) SkillLedger技能战绩::BookStatus(id_str技能触发id);
}

void Skill转刀旋转::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* fx = 取特效(str_FX转刀旋转控制器);
  wl::GameObject* player = PosPlayer();
  if (!fx || !player) return;
  // Attached to the player, so the spawner travels with them.
  fx->transform().SetParent(&player->transform());
  fx->transform().SetPosition(player->transform().position());
  if (auto* spawner = fx->GetComponent<FX转刀旋转生成控制器>()) spawner->Init初始化导入信息(Get技能生成的数量(), AddJn技能伤害加成());
}

void Skill飓风::TODO触发事件() {
  BaseSkill技能基类::TODO触发事件();
  wl::GameObject* fx = 取特效(str_Fx飓风1001);
  if (!fx) return;
  fx->transform().SetPosition(位置(Firpos()));
  if (auto* wind = fx->GetComponent<FX飓风1001>()) wind->Init初始化导入数据(Target作用目标.get(), GetFirdir方向向量(), 6);
  // The init call above carries no damage bonus, so it is applied in this separate step.
  设置弹道加成(fx);
}
