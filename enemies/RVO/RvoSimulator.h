#pragma once
// The enemies' crowd simulator: ORCA collision avoidance with stable agent ids.
//
// Ids never change and are never reused; internally agents sit in a list that deleted agents
// leave only at the start of the next step. Each step the agents, in the agent tree's order, are
// cut into partitions (`workers_`), and those into small tasks that run side by side on the
// partition threads; they fix the split of the work only, never its outcome.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "enemies/RVO/Agent.h"
#include "enemies/RVO/AgentIdTable.h"
#include "enemies/RVO/KdTree.h"
#include "enemies/RVO/PartitionThreads.h"
#include "enemies/RVO/Line.h"
#include "enemies/RVO/Obstacle.h"
#include "enemies/RVO/Vector2.h"

namespace RVO {

// The game's three log levels.
enum LogLevel : int { LogInfo = 0, LogWarning = 1, LogError = 2 };

// A half-open range [start_, end_) of the agent tree's slots.
struct Worker {
  int end_ = 0;
  int start_ = 0;
};

// What one task of a step reports back.
struct TaskOutcome {
  float fastest = 0.0f;  // the largest squared speed after the step
  ListNeeds most;
  std::int64_t nanoseconds = 0;  // how long it ran, when threads shared the step
};

class RVO动态避障器管理器Mgr {
 public:
  // Created on first use and kept for the whole program; scenes come and go around it.
  static RVO动态避障器管理器Mgr& Instance();

  RVO动态避障器管理器Mgr(const RVO动态避障器管理器Mgr&) = delete;
  RVO动态避障器管理器Mgr& operator=(const RVO动态避障器管理器Mgr&) = delete;

  using LogCallback = std::function<void(int level, const std::string& text)>;
  // Where failures are reported; an empty callback prints to stderr.
  void SetLogCallback(LogCallback callback);

  // Agents. Every call taking an id throws std::out_of_range for an unknown id, except
  // SetAgentPosition, which ignores it.
  int addAgent添加物体(Vector2 position);  // with the defaults; -1 if none were set
  int addAgent(Vector2 position, float neighborDist, int maxNeighbors, float timeHorizon, float timeHorizonObst,
               float radius, float maxSpeed, Vector2 velocity);
  void deleteAgent(int agentNo);  // takes effect at the start of the next step
  void setAgentDefaults(float neighborDist, int maxNeighbors, float timeHorizon, float timeHorizonObst, float radius,
                        float maxSpeed, Vector2 velocity);

  // Obstacles: counter-clockwise polygons; a two-vertex obstacle is a wall segment.
  int addObstacle添加障碍物体(const std::vector<Vector2>& vertices);  // first vertex index, or -1
  void processObstacles();  // builds the obstacle tree; obstacles added later are not seen before the next call
  void clearObstacles();  // drops every obstacle and the obstacle tree; the agents stay

  // Runs one step and returns the new simulated time. A time step of 0 holds every agent still.
  float doStep执行步骤();

  // What is wrong with the two k-d trees, empty when they are sound.
  std::string validate() const;

  // Id of the agent nearest to `point` if it is closer than `radius`, else -1. Sees the agents
  // as of the last step: later additions are missed, agents deleted since are still found.
  int queryNearAgent查询代理附近(Vector2 point, float radius) const;
  bool queryVisibility(Vector2 point1, Vector2 point2, float radius) const;

  void SetAgentPosition(int agentNo, Vector2 pos);
  void setAgentPosition(int agentNo, Vector2 pos);
  Vector2 getAgentPosition(int agentNo) const;
  Vector2 getAgentPrefVelocity(int agentNo) const;
  void setAgentPrefVelocity给予代理移动的速度(int agentNo, Vector2 prefVelocity);
  Vector2 getAgentVelocity(int agentNo) const;
  void setAgentVelocity(int agentNo, Vector2 velocity);
  float getAgentRadius(int agentNo) const;
  void setAgentRadius(int agentNo, float radius);
  float getAgentMaxSpeed(int agentNo) const;
  void setAgentMaxSpeed(int agentNo, float maxSpeed);
  int getAgentMaxNeighbors(int agentNo) const;
  void setAgentMaxNeighbors(int agentNo, int maxNeighbors);
  float getAgentNeighborDist(int agentNo) const;
  void setAgentNeighborDist(int agentNo, float neighborDist);
  float getAgentTimeHorizon(int agentNo) const;
  void setAgentTimeHorizon(int agentNo, float timeHorizon);
  float getAgentTimeHorizonObst(int agentNo) const;
  void setAgentTimeHorizonObst(int agentNo, float timeHorizonObst);

  // The agent's lists from the last step (empty for an agent added since, or while paused).
  // The span is valid until the next step.
  std::span<const Line> getAgentOrcaLines(int agentNo) const;
  int getAgentNumAgentNeighbors(int agentNo) const;
  int getAgentAgentNeighbor(int agentNo, int neighborNo) const;  // the neighbour's id
  int getAgentNumObstacleNeighbors(int agentNo) const;
  int getAgentObstacleNeighbor(int agentNo, int neighborNo) const;  // an obstacle vertex index

  int getNumAgents() const;  // including agents marked for deletion
  float getGlobalTime() const;
  void setGlobalTime(float globalTime);
  float getTimeStep() const;
  void setTimeStep(float timeStep);
  int getNumObstacleVertices() const;
  Vector2 getObstacleVertex(int vertexNo) const;
  int getNextObstacleVertexNo(int vertexNo) const;
  int getPrevObstacleVertexNo(int vertexNo) const;
  int GetNumWorkers() const;
  void SetNumWorkers(int numWorkers);  // <= 0: one per hardware thread; partitions are redone next step
  // Threads the partitions run on, the caller included; the outcome is the same with any count.
  // <= 0: one per hardware thread (the crowd manager passes the processors the process may use).
  // Never more than the partitions; clearing goes back to 0.
  int GetNumThreads() const;
  void SetNumThreads(int numThreads);

  // Drops every agent and obstacle and the defaults; ids keep counting up.
  void Clear();

 private:
  RVO动态避障器管理器Mgr();

  int indexOf(int agentNo) const;
  const Agent& agent(int agentNo) const { return agents_[indexOf(agentNo)]; }
  Agent& agent(int agentNo) { return agents_[indexOf(agentNo)]; }
  int appendAgent(Agent agent);
  void removeDeletedAgents();
  bool deletionsPending_ = false;  // some agent was marked since the last removal: saves a walk of the list
  void layOutWorkers();
  // What a step needs to know of the whole crowd before it starts.
  struct CrowdSurvey {
    float gridCell = 0.0f;  // of the agent tree's grid
    float obstacleRangeSq = 0.0f;  // the farthest any agent looks for obstacle edges
    // Twice the area of the agents' box per agent, 0 when it is not a proper area: a range of
    // that area per neighbour sought holds about twice as many where the crowd is even.
    float areaPerNeighbor = 0.0f;
  };
  CrowdSurvey surveyCrowd() const;
  void reserveBuffers();
  void startThreads();
  void log(int level, const std::string& text) const;

  AgentIdTable agentNo2indexDict_;
  std::vector<int> index2agentNoDict_;  // dense: index i -> id
  std::vector<Agent> agents_;
  std::vector<Obstacle> obstacles_;
  KdTree kdTree_;
  std::vector<int> obstacleEdges_;  // the obstacle tree's edges, as of the last processObstacles
  float timeStep_ = 0.1f;
  static std::unique_ptr<RVO动态避障器管理器Mgr> instance_;
  std::optional<Agent> defaultAgent_;
  std::vector<Worker> workers_;
  int numWorkers_ = 1;
  int workerAgentCount_ = 0;
  float globalTime_ = 0.0f;
  static int s_totalID;

  // The partitions cut into runs of a few dozen agents, in slot order, as the threads take them.
  std::vector<Worker> tasks_;
  // One set per task (and maybe more, left from a larger crowd): each task's agents keep their
  // lists in their task's set.
  std::vector<StepBuffers> buffers_;
  std::vector<TaskOutcome> outcomes_;
  // The order threads take the tasks in: the longest of the last step first, so the short ones
  // are left to even out the threads' finish. It decides who does what, never the outcome.
  std::vector<int> taskOrder_;
  void orderTasksByCost();
  ListNeeds mostNeeded_;  // the longest lists any agent has needed since the crowd was cleared
  // mostNeeded_ grew in the last step: the buffers get their new room as the next step starts,
  // when what they hold is no longer wanted and need not be copied.
  bool buffersShort_ = false;
  void regrowBuffers();
  const StepBuffers& buffersOf(int agentNo) const;
  int numThreads_ = 0;  // as asked; <= 0 for the processor count
  // The last step was paused and since then no agent was added, deleted, moved or changed in
  // what the agent tree holds of it.
  bool pausedAndUnchanged_ = false;
  std::unique_ptr<PartitionThreads> threads_;
  LogCallback log_;
};

}  // namespace RVO
