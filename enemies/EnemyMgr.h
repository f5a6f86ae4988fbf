#pragma once
// The wave spawner of the battle scene: every half second of game time it tops the normal
// enemies up to the target count; every half target of normal spawns it raises the wave and
// adds an elite; at the fifth wave it adds a boss, restarts the waves and raises the monster
// level. It also computes every enemy's attributes from type, level and wave.
#include <memory>
#include <string>
#include <vector>

#include "core/MonoMgrAuoto.h"
#include "engine/Math.h"
#include "engine/Routine.h"

struct EnemyInfo;

class EnemyMgr生成管理器 : public MonoMgrAuoto自动挂载继承单例<EnemyMgr生成管理器> {
 public:
  static constexpr int k普通 = 1001;
  static constexpr int k精英 = 1002;
  static constexpr int kBOSS = 1003;

  int 当前数量统计num = 0;  // normal enemies alive, as counted by the spawn and death events
  std::shared_ptr<EnemyInfo> Addinfo;
  std::string Enemy普通预制体;  // template resource paths
  std::string Enemy精英预制体;
  std::string EnemyBOSS预制体;
  // The spawn area: a polygon in the local space of this manager's object, points in order.
  std::vector<wl::Vec2> 生成范围多边形;
  int 当前怪物等级 = 0;
  int 当前怪物波次 = 0;
  bool is持续生成保持普通怪物数量 = true;
  int 生成普通怪物统计 = 0;
  int 范围生成普通怪物数量Num = 50;
  // Stress runs: the first top-up brings the normal enemies to the target at once (same spawn
  // path, waves and elites as usual), then spawning goes on one per interval.
  bool is开局补满 = false;
  wl::WaitSeconds 生成间隔{0.5f};
  wl::RoutineHandle Coroutine生成敌人协程;

  int GetEnemy_num当前数量统计() const { return 当前数量统计num; }
  int Get范围生成普通怪物数量Num() const { return 范围生成普通怪物数量Num; }

  void Init生成敌人初始化设置();
  // 1 stops spawning; anything else restarts it.
  void Close关闭刷怪(int t);
  void Change更新敌人数量统计(int num);
  void ClaerAll清空所有敌人();
  // Applied only while the monster level is at most the player's level + 10; saved.
  void Change当前怪物等级(int lv);
  // The attributes of an enemy of a type (1001, 1002, 1003), level and wave, with the saved
  // difficulty multipliers.
  static std::shared_ptr<EnemyInfo> Get怪物属性(int 怪物类型, int 怪物等级, int 当前波次);
  void 生成BOSS();
  wl::Vec2 Get矩形范围随机点() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  wl::Routine SC生成敌人协程();
  // One normal spawn with the wave, elite and boss that may follow it.
  void 补充普通怪物();
  void 生成敌人(const std::string& 预制体, int 怪物类型, int 波次);
};
