/*
 * Drives enemy spawning from one coroutine. A spawn builds a fresh attribute record, picks a
 * random point in the area and hands both to the crowd manager. A normal enemy that was really
 * created is announced by event, and this class's own listener adds it to the count the coroutine
 * compares with the target. The coroutine reads the monster level from the save, so a restart
 * takes up the saved level but keeps the wave and the spawn tally.
 */
#include "enemies/EnemyMgr.h"

#include <algorithm>
#include <cmath>

#include "combat/PlayerManger.h"
#include "core/EventCenter.h"
#include "core/ResourcePaths.h"
#include "data/EnemyInfo.h"
#include "data/GameDateMgr.h"
#include "enemies/RVOManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/Shape2D.h"

namespace {
constexpr int kWavesPerBoss = 5;
constexpr int kMaxPointTries = 1000;  // a flat or empty area would otherwise never yield a point

Action<int> CountListener(EnemyMgr生成管理器* mgr) { return {mgr, &EnemyMgr生成管理器::Change更新敌人数量统计}; }
}  // namespace

void EnemyMgr生成管理器::Start() { Init生成敌人初始化设置(); }

void EnemyMgr生成管理器::OnEnable() {
  EventCenter事件监听::GetInstance().AddEventListener<int>(EventName::Change更新敌人数量统计, CountListener(this));
}

void EnemyMgr生成管理器::OnDisable() {
  EventCenter事件监听::GetInstance().RemoveEventListener<int>(EventName::Change更新敌人数量统计, CountListener(this));
  StopAllCoroutines();
}

void EnemyMgr生成管理器::Init生成敌人初始化设置() {
  // The old routine goes first: two running together would top up at twice the rate.
  if (Coroutine生成敌人协程) Coroutine生成敌人协程.Stop();
  Coroutine生成敌人协程 = StartCoroutine(SC生成敌人协程());
}

void EnemyMgr生成管理器::Close关闭刷怪(int t) {
  if (t == 1) StopAllCoroutines();
  else Init生成敌人初始化设置();
}

void EnemyMgr生成管理器::Change更新敌人数量统计(int num) { 当前数量统计num += num; }

void EnemyMgr生成管理器::ClaerAll清空所有敌人() {
  当前数量统计num = 0;
  if (auto* crowd = RVO动态避障测试Manager::GetInstance()) crowd->ClaerAll清空所有敌人();
}

void EnemyMgr生成管理器::Change当前怪物等级(int lv) {
  auto& save = GameDateMgr玩家数据管理::GetInstance();
  ::Playerinfo& player = save.Playerinfo();
  // With the player at level 5, a monster level of 15 can still move to 16; at 16 the call changes
  // and saves nothing.
  if (player.Lv_ + 10 < static_cast<float>(当前怪物等级)) return;
  当前怪物等级 += lv;
  player.EnmeyLV当前关卡怪物等级 += lv;
  save.SaveWJ保存玩家存档方法();
}

std::shared_ptr<EnemyInfo> EnemyMgr生成管理器::Get怪物属性(int 怪物类型, int 怪物等级, int 当前波次) {
  const float W = static_cast<float>(当前波次);
  // Wave 2 gives a normal enemy 1.3 and an elite 1.6; a boss has 2.5 whatever the wave.
  float a = 1.0f;
  if (怪物类型 == k精英) a = W * 0.25f + 1.1f;
  else if (怪物类型 == k普通) a = W * 0.15f + 1.0f;
  else if (怪物类型 == kBOSS) a = 2.5f;

  const ::Playerinfo& player = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  auto info = std::make_shared<EnemyInfo>();
  info->type_类型str = std::to_string(怪物类型);
  info->lx敌人类型_str = info->type_类型str;
  info->Lv_等级_int = 怪物等级;
  info->sprite_str = ResourcePaths::EnemyPicture(怪物等级);

  const float L = static_cast<float>(怪物等级);
  // A level below 1 would raise a negative base to a fractional power (not a number).
  const float B = std::max(L - 1, 0.0f);
  // At level 1 B is 0, so only the constant is left: 10 HP before the saved multiplier, for every
  // type and wave.
  info->HP = info->HPmax = (a * std::pow(B, 1.898f) + 10) * player.JC敌人气血加成;
  info->GJL攻击力 = (a * std::pow(B, 1.61f) + 1) * player.JC敌人攻击加成;
  info->LL灵力 = a * std::pow(B, 1.62f) + 1;
  info->HJ护甲 = info->MK魔抗 = a * (L * 1.5f * 5) + 1;
  info->GJSD攻击速度 = std::clamp(3 - 0.2f * L, 0.5f, 3.5f);
  info->MoveSpeed移动速度 = std::clamp(0.35f + 0.01f * L, 0.15f, 1.5f);
  info->lx攻击类型_str = "1001近战";
  info->GJ攻击范围 = 0.3f;  // the melee radius: the unset 0 clamped into [0.3, 0.5]
  return info;
}

void EnemyMgr生成管理器::生成BOSS() { 生成敌人(EnemyBOSS预制体, kBOSS, 1); }

wl::Vec2 EnemyMgr生成管理器::Get矩形范围随机点() const {
  wl::Shape2D area;
  for (wl::Vec2 p : 生成范围多边形) area.points.push_back(transform().TransformPoint(p).xy());
  if (area.points.empty()) return transform().position().xy();
  const wl::Aabb box = area.Bounds();
  wl::Vec2 p;
  // Points are drawn from the bounding box until one falls inside the polygon; if every try
  // misses, the last point is used although it lies outside.
  for (int i = 0; i < kMaxPointTries; ++i) {
    p = {wl::Random::Range(box.min.x, box.max.x), wl::Random::Range(box.min.y, box.max.y)};
    if (area.Contains(p)) return p;
  }
  wl::Log::Warning("生成范围没有内部:" + gameObject().name());
  return p;
}

void EnemyMgr生成管理器::生成敌人(const std::string& 预制体, int 怪物类型, int 波次) {
  // Each spawn gets its own record, so replacing this member leaves those handed out earlier
  // untouched.
  Addinfo = Get怪物属性(怪物类型, 当前怪物等级, 波次);
  RVO动态避障测试Manager* crowd = RVO动态避障测试Manager::GetInstance();
  if (!crowd) {
    wl::Log::Error("没有RVO动态避障测试Manager,无法生成敌人");
    return;
  }
  const bool spawned = crowd->CreatAgent生成物体(预制体, wl::Vec3(Get矩形范围随机点()), Addinfo);
  // Only normal enemies are counted, and only those that exist.
  if (spawned && 怪物类型 == k普通)
    EventCenter事件监听::GetInstance().EventTrigger事件触发<int>(EventName::Change更新敌人数量统计, 1);
}

void EnemyMgr生成管理器::补充普通怪物() {
  生成普通怪物统计 += 1;
  生成敌人(Enemy普通预制体, k普通, 当前怪物波次);
  auto& events = EventCenter事件监听::GetInstance();
  // With a target of 50, every 25th call raises the wave. Waves start at 0, so the first boss
  // comes after 125 calls; later rounds restart at 1 and take 100.
  if (生成普通怪物统计 == 范围生成普通怪物数量Num / 2) {
    生成普通怪物统计 = 0;
    当前怪物波次 += 1;
    生成敌人(Enemy精英预制体, k精英, 当前怪物波次);
    events.EventTrigger事件触发<float>(EventName::更新进度条显示, static_cast<float>(当前怪物波次));
  }
  if (当前怪物波次 == kWavesPerBoss) {
    当前怪物波次 = 1;
    生成BOSS();
    events.EventTrigger事件触发<float>(EventName::更新进度条显示, static_cast<float>(kWavesPerBoss));
    Change当前怪物等级(1);
  }
}

wl::Routine EnemyMgr生成管理器::SC生成敌人协程() {
  co_await wl::NextFrame{};
  while (!PlayerManger::GetInstance()) co_await wl::NextFrame{};
  const int saved = GameDateMgr玩家数据管理::GetInstance().Playerinfo().EnmeyLV当前关卡怪物等级;
  当前怪物等级 = saved == 0 ? 1 : saved;
  if (is开局补满) {
    // Bounded by the target, so a spawn that fails (and is not counted) cannot loop forever.
    for (int tries = 范围生成普通怪物数量Num; tries > 0 && 当前数量统计num < 范围生成普通怪物数量Num; --tries)
      补充普通怪物();
  }
  while (is持续生成保持普通怪物数量) {
    // Testing the target too keeps a target of 0 from spawning should the count drop below zero.
    if (范围生成普通怪物数量Num >= 1 && 当前数量统计num < 范围生成普通怪物数量Num) 补充普通怪物();
    co_await 生成间隔;
  }
}
