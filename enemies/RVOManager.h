#pragma once
// The crowd manager of the battle scene: steps the crowd simulator once per rendered frame,
// after the frame's other updates, and creates and removes enemies together with their agents.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IdMap.h"
#include "core/MonoMgrAuoto.h"
#include "engine/Math.h"
#include "engine/Object.h"

struct EnemyInfo;
class Agent壁障物体;
class EnemyController显示控制器;

class RVO动态避障测试Manager : public MonoMgrAuoto自动挂载继承单例<RVO动态避障测试Manager> {
 public:
  static constexpr float kTimeStep = 0.25f;  // simulated seconds per frame while playing
  static constexpr float kDeleteRadius = 1.5f;

  wl::Vec2 Target_Position;  // the player; refreshed every frame while a player manager exists
  IdMap<wl::Ref<Agent壁障物体>> Dic_Map壁障物体字典;  // agent id -> the live enemy's agent

  // Spawns one enemy of the template (a resource path) at pos with its attributes; false when
  // nothing was spawned (no crowd defaults, or the template is missing or not an enemy).
  bool CreatAgent生成物体(const std::string& Enemy预制体, wl::Vec3 pos, std::shared_ptr<EnemyInfo> info);
  // Removes the enemy whose agent is nearest to the point (within 1.5) and pools it.
  void DeleteAgent删除物体(wl::Vec2 Target_Position);
  // Removes every enemy (destroyed, not pooled).
  void ClaerAll清空所有敌人();

  // The recorded enemies that are not dead, kept as they are placed, die and leave, so nobody
  // walks the record to count them.
  int AliveCount() const { return aliveCount_; }
  // An enemy tells the moment it dies; a recorded one is counted off and announced under
  // EventName::敌人死亡.
  void NoteDeath(EnemyController显示控制器& enemy);
  // Asked by the stage's depth sort every frame, before the enemies' late updates: from now to
  // the end of the frame every recorded enemy stands at the depth of its feet. Each agent does
  // it for its enemy as it moves it, so nobody walks the record for it; enemies placed this
  // frame, whose agents only start next frame, are stood here.
  void KeepFootDepth();
  bool keepsFootDepth() const;

  // What is wrong with the count against a walk of the record, empty when they agree.
  std::string Validate() const;

  void Start() override;
  void LateUpdate() override;
  // Agents still recorded leave the simulator with the scene, so no ghost keeps blocking others.
  void OnDestroy() override;

 private:
  bool Records(const Agent壁障物体* agent) const;
  int aliveCount_ = 0;
  uint64_t footDepthFrame_ = UINT64_MAX;  // the frame KeepFootDepth was last asked in
  std::vector<wl::Ref<Agent壁障物体>> unstarted_;  // placed, their agents not started yet
};
