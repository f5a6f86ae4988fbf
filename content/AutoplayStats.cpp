/*
 * Gathers the figures of an autoplay run by two routes: callbacks that fire during a frame (error
 * lines, experience awards) and the polling AfterFrame does once the frame is over. The polls
 * compare the game's state with what the last frame left here, so AfterFrame has to run once per
 * frame. Both callbacks hold `this`, so the destructor takes them back. Summary only copies the
 * totals and works out the frame times.
 */
#include "content/AutoplayStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/EventCenter.h"
#include "data/EnemyInfo.h"
#include "data/GameDateMgr.h"
#include "enemies/Agent.h"
#include "enemies/EnemyController.h"
#include "enemies/RVOManager.h"
#include "engine/Log.h"

AutoplayStats::AutoplayStats() : experienceListener_([this](float amount) { OnExperience(amount); }) {
  logSink_ = wl::Log::AddSink([this](const wl::LogLine& line) {
    if (line.level == wl::LogLevel::Error) ++errorLines_;
  });
}

AutoplayStats::~AutoplayStats() {
  wl::Log::RemoveSink(logSink_);
  EventCenter事件监听::GetInstance().RemoveEventListener<float>(EventName::ChangeJYZ, experienceListener_);
}

void AutoplayStats::AfterFrame(double logicMs) {
  frameMs_.push_back(logicMs);
  ListenWhileSceneLives();
  CountEnemies();
  ReadSave();
}

// A scene switch drops every subscription; subscribe again in each new stage.
void AutoplayStats::ListenWhileSceneLives() {
  RVO动态避障测试Manager* scene = RVO动态避障测试Manager::GetInstance();
  if (listeningScene_.get() == scene) return;
  auto& events = EventCenter事件监听::GetInstance();
  // Removing first leaves a single subscription even if the old one survived, so no award counts
  // twice.
  events.RemoveEventListener<float>(EventName::ChangeJYZ, experienceListener_);
  events.AddEventListener<float>(EventName::ChangeJYZ, experienceListener_);
  listeningScene_ = scene;
}

void AutoplayStats::OnExperience(float amount) {
  ++drops_;
  experience_ += amount;
}

// A dead enemy stays in the crowd manager for at least the frame of its reward, so every
// death is seen here once, under its agent id (never reused).
void AutoplayStats::CountEnemies() {
  auto* crowd = RVO动态避障测试Manager::GetInstance();
  if (!crowd) return;
  const auto& live = crowd->Dic_Map壁障物体字典;
  int alive = 0;
  for (const auto& [id, agent] : live) {
    auto* enemy = agent ? agent->GetComponent<EnemyController显示控制器>() : nullptr;
    if (!enemy) continue;
    if (!enemy->is死亡状态) {
      ++alive;
    } else if (countedDead_.insert(id).second && enemy->GetAddinfo()) {
      ++kills_[EnemyKindName(enemy->GetAddinfo()->type_类型str)];
    }
  }
  // Ids that left the crowd can't be counted again, so the set stays as small as the bodies still
  // listed.
  std::erase_if(countedDead_, [&](int id) { return !live.contains(id); });
  mostAlive_ = std::max(mostAlive_, alive);
}

void AutoplayStats::ReadSave() {
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  const Playerinfo& p = data.Playerinfo();
  // Level keeps its highest value, while merit below follows the save, up or down.
  level_ = std::max(level_, static_cast<int>(p.Lv_));
  merit_ = static_cast<double>(p.gx杀敌功勋点0) + p.gx杀敌功勋点1;
  // Only the change from alive to dead counts, not each frame spent dead.
  if (p.is玩家死亡_状态 && !wasDead_) ++deaths_;
  wasDead_ = p.is玩家死亡_状态;
  // Equipment is the only thing that reaches the bag on its own; a new character's bag is empty.
  const size_t bag = data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.size();
  // A bag going from 3 to 5 adds 2 drops; a shrinking one only lowers the mark for the next
  // comparison.
  if (bag > bagSize_) drops_ += static_cast<int>(bag - bagSize_);
  bagSize_ = bag;
}

AutoplaySummary AutoplayStats::Summary() const {
  AutoplaySummary s;
  s.killsByType = kills_;
  s.level = level_;
  s.experience = experience_;
  s.merit = merit_;
  s.deaths = deaths_;
  s.mostEnemiesAlive = mostAlive_;
  s.dropsCollected = drops_;
  s.errorLines = errorLines_;
  if (!frameMs_.empty()) {
    s.frameMsMean = std::accumulate(frameMs_.begin(), frameMs_.end(), 0.0) / frameMs_.size();
    std::vector<double> sorted = frameMs_;
    // The rank is rounded up and made an index: 250 frames give 247.5, so 248, so index 247, with
    // two slower frames above it. One frame gives index 0.
    const size_t at = std::min(sorted.size() - 1, static_cast<size_t>(std::ceil(sorted.size() * 0.99)) - 1);
    std::nth_element(sorted.begin(), sorted.begin() + at, sorted.end());
    s.frameMsP99 = sorted[at];
  }
  return s;
}
