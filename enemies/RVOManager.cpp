/*
 * Ties enemies to agents of the shared crowd simulator: an enemy is recorded under the id the
 * simulator gave its agent, and the agent points back through recordedBy. Creating an enemy fills
 * the record, the list of unstarted agents and the alive count, and removal, clearing and scene
 * teardown undo this. Start sets the simulator's agent defaults, which spawning needs, and
 * LateUpdate then steps the crowd once a frame. A death lowers the count, while the record entry
 * stays until the enemy is removed.
 */
#include "enemies/RVOManager.h"

#include <algorithm>
#include <string>

#include "combat/PlayerManger.h"
#include "core/EventCenter.h"
#include "core/FootDepth.h"
#include "core/PoolMgr.h"
#include "data/EnemyInfo.h"
#include "enemies/Agent.h"
#include "enemies/EnemyController.h"
#include "enemies/Obstacled.h"
#include "enemies/RVO/RvoSimulator.h"
#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Processors.h"
#include "engine/Time.h"

namespace {
RVO::RVO动态避障器管理器Mgr& Crowd() { return RVO::RVO动态避障器管理器Mgr::Instance(); }
}  // namespace

// Map obstacles add theirs when they are created, before this runs; a stage loaded again
// leaves its last run's behind, so the crowd takes only those of the map standing now.
void RVO动态避障测试Manager::Start() {
  auto& sim = Crowd();
  // The simulator's complaints go where every other line goes (console and log file).
  sim.SetLogCallback([](int level, const std::string& text) {
    wl::Log::Write(level >= RVO::LogError ? wl::LogLevel::Error
                   : level == RVO::LogWarning ? wl::LogLevel::Warning
                                              : wl::LogLevel::Info,
                   "[RVO] " + text);
  });
  // The step does not depend on the frame time: 60 frames advance the crowd by 60 * 0.25 = 15
  // simulated seconds, however long they took.
  sim.setTimeStep(kTimeStep);
  sim.SetNumThreads(wl::AvailableProcessors());
  sim.setAgentDefaults(10, 10, 5, 5, 0.45f, 2, {0, 0});
  sim.clearObstacles();
  Obstacled地图障碍物体::AddStandingTo(sim);
  // Added obstacles take effect only once they are processed, so this follows the last of them.
  sim.processObstacles();
}

void RVO动态避障测试Manager::LateUpdate() {
  if (PlayerManger* player = PlayerManger::GetInstance())
    if (wl::GameObject* pos = player->PosPlayer.get()) Target_Position = pos->transform().position().xy();
  Crowd().doStep执行步骤();
  // Starts run at the head of a frame, so an enemy placed during this one is still listed after
  // this pass and leaves in a later frame. Refs that have gone null are dropped too.
  std::erase_if(unstarted_, [](const wl::Ref<Agent壁障物体>& ref) {
    const Agent壁障物体* agent = ref.get();
    return !agent || agent->hasStarted();
  });
  WL_VALIDATE(Crowd().validate());
  WL_VALIDATE(Validate());
}

bool RVO动态避障测试Manager::CreatAgent生成物体(const std::string& Enemy预制体, wl::Vec3 pos,
                                            std::shared_ptr<EnemyInfo> info) {
  auto& sim = Crowd();
  const int id = sim.addAgent添加物体({pos.x, pos.y});
  if (id == -1) return false;
  bool placed = false;
  // The callback writes to locals by reference and placed is read right after the call, so the
  // pool has to run it before returning.
  PoolMgr::GetInstance().GetObj_Load委托异步加载(Enemy预制体, [&](wl::GameObject* obj) {
    auto* agent = obj->GetComponent<Agent壁障物体>();
    auto* enemy = obj->GetComponent<EnemyController显示控制器>();
    if (!agent || !enemy) {
      wl::Log::Error("敌人预制体缺少组件:" + Enemy预制体);
      PoolMgr::GetInstance().PushObject(obj);
      return;
    }
    obj->transform().SetPosition({pos.x, pos.y, 0});
    // Validate demands that sid, recordedBy and the record's key agree, so they are set together.
    agent->sid = id;
    agent->recordedBy = this;
    Dic_Map壁障物体字典[id] = agent;
    // A pooled enemy may come back with its agent already started; that one is not listed.
    if (!agent->hasStarted()) unstarted_.emplace_back(agent);
    enemy->Init初始化信息(std::move(info));
    ++aliveCount_;
    placed = true;
  });
  // An agent without an enemy would walk on as an invisible obstacle.
  if (!placed) sim.deleteAgent(id);
  return placed;
}

// The parameter hides the member of the same name: the search is around the caller's point, not
// the player.
void RVO动态避障测试Manager::DeleteAgent删除物体(wl::Vec2 Target_Position) {
  auto& sim = Crowd();
  const int id = sim.queryNearAgent查询代理附近({Target_Position.x, Target_Position.y}, kDeleteRadius);
  if (id == -1) return;
  auto it = Dic_Map壁障物体字典.find(id);
  if (it == Dic_Map壁障物体字典.end()) return;
  sim.deleteAgent(id);
  if (Agent壁障物体* agent = it->second.get()) {
    // With the link cut, a later NoteDeath from this enemy is ignored.
    agent->recordedBy = nullptr;
    auto* controller = agent->enemy();
    // A dead enemy was already counted off by NoteDeath.
    if (controller && !controller->is死亡状态) --aliveCount_;
    wl::GameObject& enemy = agent->gameObject();
    enemy.transform().SetPosition({1000, 1000, 0});
    PoolMgr::GetInstance().PushObject(&enemy);
  }
  Dic_Map壁障物体字典.erase(it);
}

void RVO动态避障测试Manager::ClaerAll清空所有敌人() {
  auto& sim = Crowd();
  for (auto& [id, agent] : Dic_Map壁障物体字典) {
    wl::Log::Info(std::to_string(id));
    // Done before the null check, so the simulator loses the agent even when the enemy object has
    // gone.
    sim.deleteAgent(id);
    if (!agent) continue;
    agent->recordedBy = nullptr;
    wl::Destroy(&agent->gameObject());
  }
  Dic_Map壁障物体字典.clear();
  unstarted_.clear();
  aliveCount_ = 0;
}

// Unlike clearing, this leaves the enemies' objects alone and only cuts their links to this
// manager.
void RVO动态避障测试Manager::OnDestroy() {
  auto& sim = Crowd();
  for (auto& [id, agent] : Dic_Map壁障物体字典) {
    sim.deleteAgent(id);
    if (agent) agent->recordedBy = nullptr;
  }
  Dic_Map壁障物体字典.clear();
  unstarted_.clear();
  aliveCount_ = 0;
}

void RVO动态避障测试Manager::KeepFootDepth() {
  // A frame stamp needs no reset: keepsFootDepth turns false by itself when the frame count moves
  // on.
  footDepthFrame_ = wl::Time::frameCount();
  // The list can still hold an enemy removed before its agent started, hence the Records test.
  for (const auto& ref : unstarted_)
    if (Agent壁障物体* agent = ref.get(); Records(agent)) StandAtFootDepth(agent->transform());
}

bool RVO动态避障测试Manager::keepsFootDepth() const { return footDepthFrame_ == wl::Time::frameCount(); }

bool RVO动态避障测试Manager::Records(const Agent壁障物体* agent) const { return agent && agent->recordedBy == this; }

void RVO动态避障测试Manager::NoteDeath(EnemyController显示控制器& enemy) {
  if (!Records(enemy.Agent壁障物体.get())) return;
  // Lowered before the event, so a listener that reads AliveCount no longer finds this enemy in
  // it.
  --aliveCount_;
  EventCenter事件监听::GetInstance().EventTrigger事件触发<EnemyController显示控制器*>(EventName::敌人死亡, &enemy);
}

std::string RVO动态避障测试Manager::Validate() const {
  int alive = 0;
  // Entries whose agent has gone add nothing: with three enemies recorded and one of them dead,
  // the count has to be 2.
  for (const auto& [id, agent] : Dic_Map壁障物体字典) {
    if (agent && (agent->recordedBy != this || agent->sid != id))
      return "the crowd's agent " + std::to_string(id) + " does not know it is recorded";
    auto* enemy = agent ? agent->GetComponent<EnemyController显示控制器>() : nullptr;
    if (enemy && !enemy->is死亡状态) ++alive;
  }
  if (alive == aliveCount_) return {};
  return "the crowd counts " + std::to_string(aliveCount_) + " enemies alive, its record holds " + std::to_string(alive);
}
