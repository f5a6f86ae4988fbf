#include "enemies/RVO/RvoSimulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <utility>

namespace RVO {

std::unique_ptr<RVO动态避障器管理器Mgr> RVO动态避障器管理器Mgr::instance_;
int RVO动态避障器管理器Mgr::s_totalID = 0;

namespace {

// The partition count the simulator uses unless told otherwise.
int platformWorkerCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// Agents per task at most: many more tasks than threads, so that the agents near walls, which
// cost several times the others, do not hold a step up on one thread.
constexpr int kTaskAgents = 48;

// Steps the agents of one task, its own buffers taking their lists. Tasks run over the tree's
// order, so one agent's neighbours are the next one's too and stay in cache. An agent moves as
// soon as its velocity is chosen: during a step the others see it only through the tree's
// snapshot, so that is the same as moving everyone afterwards.
TaskOutcome stepTask(const Worker& task, std::vector<Agent>& agents, const KdTree& tree,
                     std::span<const Obstacle> obstacles, float timeStep, float areaPerNeighbor,
                     StepBuffers& buffers) {
  const std::span<const AgentState> states = tree.agents.states();
  // Agents sit in the list in the order they were added, far apart in tree order: their records
  // are fetched a few agents ahead, so the miss is not waited for.
  constexpr int kAhead = 4;
  TaskOutcome outcome;
  for (int slot = task.start_; slot < task.end_; ++slot) {
    if (slot + kAhead < task.end_) {
      const char* const next = reinterpret_cast<const char*>(&agents[states[slot + kAhead].agent]);
      __builtin_prefetch(next);
      __builtin_prefetch(next + sizeof(Agent) - 1);
    }
    const int i = states[slot].agent;
    Agent& a = agents[i];
    a.computeNeighbors(i, tree, obstacles, areaPerNeighbor, buffers);
    a.computeNewVelocity(states[slot], states, obstacles, timeStep, buffers);
    a.update(timeStep);
    outcome.fastest = std::max(outcome.fastest, absSq(a.velocity_));
    outcome.most.include({static_cast<std::uint32_t>(std::max(a.maxNeighbors_, 0)), a.obstacleNeighbors_.count,
                          a.orcaLines_.count});
  }
  return outcome;
}

}  // namespace

RVO动态避障器管理器Mgr& RVO动态避障器管理器Mgr::Instance() {
  if (!instance_) instance_.reset(new RVO动态避障器管理器Mgr());
  return *instance_;
}

RVO动态避障器管理器Mgr::RVO动态避障器管理器Mgr() { Clear(); }

void RVO动态避障器管理器Mgr::SetLogCallback(LogCallback callback) { log_ = std::move(callback); }

void RVO动态避障器管理器Mgr::log(int level, const std::string& text) const {
  if (log_) {
    log_(level, text);
    return;
  }
  static const char* const kLevelNames[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[RVO][%s] %s\n", kLevelNames[std::clamp(level, 0, 2)], text.c_str());
}

std::string RVO动态避障器管理器Mgr::validate() const {
  std::string problem = kdTree_.agents.validate();
  return problem.empty() ? kdTree_.obstacles.validate(obstacles_) : problem;
}

void RVO动态避障器管理器Mgr::Clear() {
  agentNo2indexDict_.clear(s_totalID);
  index2agentNoDict_.clear();
  agents_.clear();
  clearObstacles();
  kdTree_.clear();
  timeStep_ = 0.1f;
  defaultAgent_.reset();
  workers_.clear();
  tasks_.clear();
  outcomes_.clear();
  pausedAndUnchanged_ = false;
  deletionsPending_ = false;
  mostNeeded_ = {};
  buffersShort_ = false;
  numWorkers_ = platformWorkerCount();
  numThreads_ = 0;
  workerAgentCount_ = 0;
  globalTime_ = 0.0f;
  buffers_.clear();
}

// ---- agents ----

int RVO动态避障器管理器Mgr::indexOf(int agentNo) const {
  const int index = agentNo2indexDict_.find(agentNo);
  if (index < 0) throw std::out_of_range("RVO代理不存在: " + std::to_string(agentNo));
  return index;
}

int RVO动态避障器管理器Mgr::appendAgent(Agent agent) {
  agent.id_ = s_totalID++;
  agent.needDelete_ = false;
  agent.agentNeighbors_ = {};
  agent.obstacleNeighbors_ = {};
  agent.orcaLines_ = {};
  const int index = static_cast<int>(agents_.size());
  agents_.push_back(agent);
  agentNo2indexDict_.set(agent.id_, index);
  index2agentNoDict_.push_back(agent.id_);
  pausedAndUnchanged_ = false;
  return agent.id_;
}

int RVO动态避障器管理器Mgr::addAgent添加物体(Vector2 position) {
  if (!defaultAgent_) {
    log(LogWarning, "RVO未设置默认代理参数,无法添加代理!!!");
    return -1;
  }
  Agent agent = *defaultAgent_;
  agent.position_ = position;
  return appendAgent(agent);
}

namespace {
Agent MakeAgent(float neighborDist, int maxNeighbors, float timeHorizon, float timeHorizonObst, float radius,
                float maxSpeed, Vector2 velocity) {
  Agent agent;
  agent.velocity_ = velocity;
  agent.neighborDist_ = neighborDist;
  agent.maxNeighbors_ = maxNeighbors;
  agent.timeHorizon_ = timeHorizon;
  agent.timeHorizonObst_ = timeHorizonObst;
  agent.radius_ = radius;
  agent.maxSpeed_ = maxSpeed;
  return agent;
}
}  // namespace

int RVO动态避障器管理器Mgr::addAgent(Vector2 position, float neighborDist, int maxNeighbors, float timeHorizon,
                                    float timeHorizonObst, float radius, float maxSpeed, Vector2 velocity) {
  Agent agent = MakeAgent(neighborDist, maxNeighbors, timeHorizon, timeHorizonObst, radius, maxSpeed, velocity);
  agent.position_ = position;
  return appendAgent(agent);
}

void RVO动态避障器管理器Mgr::setAgentDefaults(float neighborDist, int maxNeighbors, float timeHorizon,
                                             float timeHorizonObst, float radius, float maxSpeed, Vector2 velocity) {
  defaultAgent_ = MakeAgent(neighborDist, maxNeighbors, timeHorizon, timeHorizonObst, radius, maxSpeed, velocity);
}

void RVO动态避障器管理器Mgr::deleteAgent(int agentNo) {
  agent(agentNo).needDelete_ = true;
  deletionsPending_ = true;
  pausedAndUnchanged_ = false;
}

// Same outcome as removing the marked agents one by one from the back: the survivors keep their
// order, so only the indices from the first removed agent on change.
void RVO动态避障器管理器Mgr::removeDeletedAgents() {
  if (!deletionsPending_) return;
  deletionsPending_ = false;
  const auto firstDeleted = std::find_if(agents_.begin(), agents_.end(), [](const Agent& a) { return a.needDelete_; });
  if (firstDeleted == agents_.end()) return;
  const auto first = static_cast<std::size_t>(firstDeleted - agents_.begin());
  std::size_t kept = first;
  for (std::size_t i = first; i < agents_.size(); ++i) {
    if (agents_[i].needDelete_) {
      agentNo2indexDict_.erase(agents_[i].id_);
    } else {
      agents_[kept++] = agents_[i];
    }
  }
  agents_.resize(kept);
  index2agentNoDict_.resize(kept);
  for (std::size_t i = first; i < kept; ++i) {
    index2agentNoDict_[i] = agents_[i].id_;
    agentNo2indexDict_.set(agents_[i].id_, static_cast<int>(i));
  }
  agentNo2indexDict_.forgetBefore(agents_.empty() ? s_totalID : agents_.front().id_);
}

// ---- stepping ----

void RVO动态避障器管理器Mgr::layOutWorkers() {
  const int count = static_cast<int>(agents_.size());
  if (workers_.empty()) {
    workers_.resize(static_cast<std::size_t>(numWorkers_));
  } else if (count == workerAgentCount_) {
    return;
  }
  const int workers = static_cast<int>(workers_.size());
  tasks_.clear();
  for (int i = 0; i < workers; ++i) {
    Worker& w = workers_[i];
    w.start_ = static_cast<int>(static_cast<long long>(count) * i / workers);
    w.end_ = static_cast<int>(static_cast<long long>(count) * (i + 1) / workers);
    const int pieces = std::max(1, (w.end_ - w.start_ + kTaskAgents - 1) / kTaskAgents);
    const long long length = w.end_ - w.start_;
    for (int k = 0; k < pieces; ++k) {
      tasks_.push_back({w.start_ + static_cast<int>(length * (k + 1) / pieces),
                        w.start_ + static_cast<int>(length * k / pieces)});
    }
  }
  workerAgentCount_ = count;
  // Never fewer: a crowd whose size goes up and down keeps the buffers it has grown.
  if (buffers_.size() < tasks_.size()) {
    buffers_.resize(tasks_.size());
    reserveBuffers();
  }
  outcomes_.assign(tasks_.size(), {});
  taskOrder_.resize(tasks_.size());
  std::iota(taskOrder_.begin(), taskOrder_.end(), 0);
}

void RVO动态避障器管理器Mgr::orderTasksByCost() {
  std::sort(taskOrder_.begin(), taskOrder_.end(), [this](int a, int b) {
    const std::int64_t costA = outcomes_[a].nanoseconds;
    const std::int64_t costB = outcomes_[b].nanoseconds;
    return costA != costB ? costA > costB : a < b;
  });
}

// Every task's buffers have room for as many agents as a task can hold, each needing the most
// any agent has needed: however the agents change places and the tasks change size, no buffer
// grows once the crowd has settled. Done on this thread, so that all of it comes from one heap.
void RVO动态避障器管理器Mgr::reserveBuffers() {
  for (StepBuffers& buffers : buffers_) buffers.reserve(kTaskAgents, mostNeeded_);
}

// All the old memory goes back before any new is taken, so the heap can hand it out again.
void RVO动态避障器管理器Mgr::regrowBuffers() {
  for (StepBuffers& buffers : buffers_) buffers.release();
  reserveBuffers();
  buffersShort_ = false;
}

RVO动态避障器管理器Mgr::CrowdSurvey RVO动态避障器管理器Mgr::surveyCrowd() const {
  CrowdSurvey survey;
  if (agents_.empty()) return survey;
  double sum = 0.0;
  int counted = 0;
  std::size_t hintless = 0;
  long long neighborsSought = 0;
  Vector2 low = agents_.front().position_;
  Vector2 high = low;
  for (const Agent& a : agents_) {
    if (a.neighborRangeHint_ > 0.0f && a.neighborRangeHint_ < sqr(a.neighborDist_)) {
      sum += a.neighborRangeHint_;
      ++counted;
    }
    hintless += a.neighborRangeHint_ == 0.0f;
    neighborsSought += std::max(a.maxNeighbors_, 0) + 1;
    survey.obstacleRangeSq = std::max(survey.obstacleRangeSq, a.obstacleRangeSq());
    low = {std::min(low.x, a.position_.x), std::min(low.y, a.position_.y)};
    high = {std::max(high.x, a.position_.x), std::max(high.y, a.position_.y)};
  }
  const double count = static_cast<double>(agents_.size());
  const double area = (static_cast<double>(high.x) - low.x) * (static_cast<double>(high.y) - low.y);
  const double areaPerNeighbor = 2.0 * area / count;
  if (areaPerNeighbor > 0.0 && areaPerNeighbor < 1e30) survey.areaPerNeighbor = static_cast<float>(areaPerNeighbor);
  // The agents' searches mostly cover last step's neighbour range, a little widened; grid cells
  // of half that keep the scanned rows short without many of them. When no agent has searched
  // yet, the range guessed from the density stands in.
  double rangeSq = 0.0;
  if (counted > 0) {
    rangeSq = 1.1 * sum / counted;
  } else if (hintless == agents_.size()) {
    rangeSq = survey.areaPerNeighbor * static_cast<double>(neighborsSought) / count * std::numbers::inv_pi;
  }
  survey.gridCell = 0.5f * std::sqrt(static_cast<float>(rangeSq));
  return survey;
}

void RVO动态避障器管理器Mgr::startThreads() {
  const int wanted = std::min(static_cast<int>(workers_.size()),
                              numThreads_ > 0 ? numThreads_ : platformWorkerCount());
  if (!threads_ || threads_->threads() != std::max(1, wanted)) threads_ = std::make_unique<PartitionThreads>(wanted);
}

float RVO动态避障器管理器Mgr::doStep执行步骤() {
  if (timeStep_ == 0.0f && pausedAndUnchanged_) {
    // The last step was paused too and nothing the tree or the emptied lists depend on has
    // changed since: there is nothing to redo.
    globalTime_ += timeStep_;
    return globalTime_;
  }
  // The helpers wake while this thread does the work no one shares.
  if (threads_) threads_->wake();
  removeDeletedAgents();
  layOutWorkers();
  startThreads();
  const CrowdSurvey survey = surveyCrowd();
  kdTree_.agents.build(agents_, survey.gridCell, threads_.get());

  if (timeStep_ == 0.0f) {
    // Paused. ORCA would divide by the step when resolving overlaps, so nothing is computed and
    // nothing moves; the old lists are dropped because the deletions above may have shifted the
    // indices they hold.
    for (Agent& a : agents_) a.agentNeighbors_ = a.obstacleNeighbors_ = a.orcaLines_ = {};
    pausedAndUnchanged_ = true;
  } else {
    kdTree_.obstacleGrid.cover(obstacleEdges_, obstacles_, survey.obstacleRangeSq, threads_.get());
    const float areaPerNeighbor = survey.areaPerNeighbor;
    if (buffersShort_) regrowBuffers();
    // Timed only when threads share the step, to hand out the longest tasks first next time.
    const bool shared = threads_->threads() > 1;
    const std::function<void(int)> task = [this, areaPerNeighbor, shared](int k) {
      const int t = taskOrder_[k];
      buffers_[t].clear();
      const auto start = shared ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
      outcomes_[t] = stepTask(tasks_[t], agents_, kdTree_, obstacles_, timeStep_, areaPerNeighbor, buffers_[t]);
      if (shared) outcomes_[t].nanoseconds = (std::chrono::steady_clock::now() - start).count();
    };
    threads_->run(static_cast<int>(tasks_.size()), task);
    if (shared) orderTasksByCost();
    float fastest = 0.0f;
    ListNeeds most;
    for (const TaskOutcome& outcome : outcomes_) {
      fastest = std::max(fastest, outcome.fastest);
      most.include(outcome.most);
    }
    // Rounded up, so a record that creeps up does not regrow every buffer each time.
    constexpr std::uint32_t kNeedsStep = 8;
    for (std::uint32_t* need : {&most.agentNeighbors, &most.obstacleNeighbors, &most.orcaLines})
      *need = (*need + kNeedsStep - 1) / kNeedsStep * kNeedsStep;
    if (!mostNeeded_.covers(most)) {
      mostNeeded_.include(most);
      buffersShort_ = true;
    }
    // The nearest-agent query until the next step must allow for how far anyone has moved.
    kdTree_.agents.widen(std::sqrt(fastest) * std::fabs(timeStep_));
    pausedAndUnchanged_ = false;
  }
  globalTime_ += timeStep_;
  return globalTime_;
}

// ---- obstacles ----

int RVO动态避障器管理器Mgr::addObstacle添加障碍物体(const std::vector<Vector2>& vertices) {
  if (vertices.size() < 2) {
    log(LogWarning, "RVO障碍物顶点少于两个,无法添加!!!");
    return -1;
  }
  const int first = static_cast<int>(obstacles_.size());
  const int count = static_cast<int>(vertices.size());
  for (int i = 0; i < count; ++i) {
    const int next = i + 1 == count ? 0 : i + 1;
    const int prev = i == 0 ? count - 1 : i - 1;
    Obstacle vertex;
    vertex.point_ = vertices[i];
    vertex.unitDir_ = normalize(vertices[next] - vertices[i]);
    vertex.next_ = first + next;
    vertex.prev_ = first + prev;
    // A wall segment is convex at both ends; a polygon vertex is convex unless it turns right.
    vertex.isConvex_ = count == 2 || leftOf(vertices[prev], vertices[i], vertices[next]) >= 0.0f;
    obstacles_.push_back(vertex);
  }
  return first;
}

void RVO动态避障器管理器Mgr::processObstacles() {
  kdTree_.obstacles.build(obstacles_);
  obstacleEdges_ = kdTree_.obstacles.edges();
  kdTree_.obstacleGrid.clear();
}

void RVO动态避障器管理器Mgr::clearObstacles() {
  obstacles_.clear();
  kdTree_.obstacles.clear();
  kdTree_.obstacleGrid.clear();
  obstacleEdges_.clear();
  pausedAndUnchanged_ = false;
}

int RVO动态避障器管理器Mgr::getNumObstacleVertices() const { return static_cast<int>(obstacles_.size()); }
Vector2 RVO动态避障器管理器Mgr::getObstacleVertex(int vertexNo) const { return obstacles_.at(vertexNo).point_; }
int RVO动态避障器管理器Mgr::getNextObstacleVertexNo(int vertexNo) const { return obstacles_.at(vertexNo).next_; }
int RVO动态避障器管理器Mgr::getPrevObstacleVertexNo(int vertexNo) const { return obstacles_.at(vertexNo).prev_; }

// ---- queries ----

int RVO动态避障器管理器Mgr::queryNearAgent查询代理附近(Vector2 point, float radius) const {
  float distSq;
  const int index = kdTree_.agents.nearest(point, agents_, distSq);
  if (index < 0 || !(distSq < sqr(radius))) return -1;
  return index2agentNoDict_[index];
}

bool RVO动态避障器管理器Mgr::queryVisibility(Vector2 point1, Vector2 point2, float radius) const {
  return kdTree_.obstacles.queryVisibility(point1, point2, radius, obstacles_);
}

// ---- per-agent properties ----

void RVO动态避障器管理器Mgr::SetAgentPosition(int agentNo, Vector2 pos) {
  if (agentNo2indexDict_.contains(agentNo)) setAgentPosition(agentNo, pos);
}
void RVO动态避障器管理器Mgr::setAgentPosition(int agentNo, Vector2 pos) {
  Agent& moved = agent(agentNo);
  kdTree_.agents.widen(abs(pos - moved.position_));
  moved.position_ = pos;
  pausedAndUnchanged_ = false;
}
Vector2 RVO动态避障器管理器Mgr::getAgentPosition(int agentNo) const { return agent(agentNo).position_; }
Vector2 RVO动态避障器管理器Mgr::getAgentPrefVelocity(int agentNo) const { return agent(agentNo).prefVelocity_; }
void RVO动态避障器管理器Mgr::setAgentPrefVelocity给予代理移动的速度(int agentNo, Vector2 prefVelocity) {
  agent(agentNo).prefVelocity_ = prefVelocity;
}
Vector2 RVO动态避障器管理器Mgr::getAgentVelocity(int agentNo) const { return agent(agentNo).velocity_; }
void RVO动态避障器管理器Mgr::setAgentVelocity(int agentNo, Vector2 velocity) {
  agent(agentNo).velocity_ = velocity;
  pausedAndUnchanged_ = false;
}
float RVO动态避障器管理器Mgr::getAgentRadius(int agentNo) const { return agent(agentNo).radius_; }
void RVO动态避障器管理器Mgr::setAgentRadius(int agentNo, float radius) {
  agent(agentNo).radius_ = radius;
  pausedAndUnchanged_ = false;
}
float RVO动态避障器管理器Mgr::getAgentMaxSpeed(int agentNo) const { return agent(agentNo).maxSpeed_; }
void RVO动态避障器管理器Mgr::setAgentMaxSpeed(int agentNo, float maxSpeed) { agent(agentNo).maxSpeed_ = maxSpeed; }
int RVO动态避障器管理器Mgr::getAgentMaxNeighbors(int agentNo) const { return agent(agentNo).maxNeighbors_; }
void RVO动态避障器管理器Mgr::setAgentMaxNeighbors(int agentNo, int maxNeighbors) {
  agent(agentNo).maxNeighbors_ = maxNeighbors;
}
float RVO动态避障器管理器Mgr::getAgentNeighborDist(int agentNo) const { return agent(agentNo).neighborDist_; }
void RVO动态避障器管理器Mgr::setAgentNeighborDist(int agentNo, float neighborDist) {
  agent(agentNo).neighborDist_ = neighborDist;
}
float RVO动态避障器管理器Mgr::getAgentTimeHorizon(int agentNo) const { return agent(agentNo).timeHorizon_; }
void RVO动态避障器管理器Mgr::setAgentTimeHorizon(int agentNo, float timeHorizon) {
  agent(agentNo).timeHorizon_ = timeHorizon;
}
float RVO动态避障器管理器Mgr::getAgentTimeHorizonObst(int agentNo) const { return agent(agentNo).timeHorizonObst_; }
void RVO动态避障器管理器Mgr::setAgentTimeHorizonObst(int agentNo, float timeHorizonObst) {
  agent(agentNo).timeHorizonObst_ = timeHorizonObst;
}

std::span<const Line> RVO动态避障器管理器Mgr::getAgentOrcaLines(int agentNo) const {
  return agent(agentNo).orcaLines_.of(buffersOf(agentNo).orcaLines);
}
int RVO动态避障器管理器Mgr::getAgentNumAgentNeighbors(int agentNo) const {
  return static_cast<int>(agent(agentNo).agentNeighbors_.count);
}
int RVO动态避障器管理器Mgr::getAgentAgentNeighbor(int agentNo, int neighborNo) const {
  const auto neighbors = agent(agentNo).agentNeighbors_.of(buffersOf(agentNo).agentNeighbors);
  if (neighborNo < 0 || static_cast<std::size_t>(neighborNo) >= neighbors.size()) {
    throw std::out_of_range("RVO邻居序号越界: " + std::to_string(neighborNo));
  }
  return index2agentNoDict_[kdTree_.agents.agentAt(neighbors[neighborNo].slot)];
}
int RVO动态避障器管理器Mgr::getAgentNumObstacleNeighbors(int agentNo) const {
  return static_cast<int>(agent(agentNo).obstacleNeighbors_.count);
}
int RVO动态避障器管理器Mgr::getAgentObstacleNeighbor(int agentNo, int neighborNo) const {
  const auto neighbors = agent(agentNo).obstacleNeighbors_.of(buffersOf(agentNo).obstacleNeighbors);
  if (neighborNo < 0 || static_cast<std::size_t>(neighborNo) >= neighbors.size()) {
    throw std::out_of_range("RVO障碍邻居序号越界: " + std::to_string(neighborNo));
  }
  return neighbors[neighborNo].obstacle;
}

const StepBuffers& RVO动态避障器管理器Mgr::buffersOf(int agentNo) const {
  static const StepBuffers kNone;
  const int index = indexOf(agentNo);
  if (index >= kdTree_.agents.size()) return kNone;  // added since the step
  // The task holding the agent's slot: the last one starting at or before it.
  const auto after = std::upper_bound(tasks_.begin(), tasks_.end(), kdTree_.agents.slotOf(index),
                                      [](int slot, const Worker& t) { return slot < t.start_; });
  if (after == tasks_.begin()) return kNone;
  return buffers_[static_cast<std::size_t>(after - tasks_.begin() - 1)];
}

// ---- global ----

int RVO动态避障器管理器Mgr::getNumAgents() const { return static_cast<int>(agents_.size()); }
float RVO动态避障器管理器Mgr::getGlobalTime() const { return globalTime_; }
void RVO动态避障器管理器Mgr::setGlobalTime(float globalTime) { globalTime_ = globalTime; }
float RVO动态避障器管理器Mgr::getTimeStep() const { return timeStep_; }
void RVO动态避障器管理器Mgr::setTimeStep(float timeStep) { timeStep_ = timeStep; }
int RVO动态避障器管理器Mgr::GetNumWorkers() const { return numWorkers_; }
int RVO动态避障器管理器Mgr::GetNumThreads() const { return threads_ ? threads_->threads() : 1; }
void RVO动态避障器管理器Mgr::SetNumThreads(int numThreads) { numThreads_ = numThreads; }
void RVO动态避障器管理器Mgr::SetNumWorkers(int numWorkers) {
  numWorkers_ = numWorkers <= 0 ? platformWorkerCount() : numWorkers;
  workers_.clear();
  tasks_.clear();
  pausedAndUnchanged_ = false;
}

}  // namespace RVO
