#include "app/autoplay/AutoplayStats.h"

#include <algorithm>

#include <sys/resource.h>

#include "combat/PlayerManger.h"
#include "combat/SkillLedger.h"
#include "combat/Player_.h"
#include "core/EventCenter.h"
#include "data/EnemyInfo.h"
#include "data/GameDateMgr.h"
#include "enemies/Agent.h"
#include "enemies/EnemyController.h"
#include "enemies/RVOManager.h"
#include "core/PoolMgr.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/MusicManger.h"
#include "skills/CellSJ.h"
#include "skills/PanelWJ.h"
#include "ui/UIManager.h"
#include "world/MapManger.h"

namespace {
double PeakRssMb() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
}  // namespace

AutoplayStats::AutoplayStats()
    : experienceListener_([this](float amount) { OnExperience(amount); }),
      deathListener_([this](EnemyController显示控制器* enemy) { OnEnemyDied(enemy); }),
      boughtListener_([this](std::shared_ptr<Jninfo玩家成长技能信息> skill) { OnSkillBought(skill); }) {
  soundsAtStart_ = MusicManger::已播放音效数;
  logSink_ = wl::Log::AddSink([this](const wl::LogLine& line) {
    if (line.level == wl::LogLevel::Error) ++errorLines_;
  });
}

AutoplayStats::~AutoplayStats() {
  wl::Log::RemoveSink(logSink_);
  auto& events = EventCenter事件监听::GetInstance();
  events.RemoveEventListener<float>(EventName::ChangeJYZ, experienceListener_);
  events.RemoveEventListener<EnemyController显示控制器*>(EventName::敌人死亡, deathListener_);
  events.RemoveEventListener<std::shared_ptr<Jninfo玩家成长技能信息>>(EventName::点击学习技能方法, boughtListener_);
}

void AutoplayStats::AfterFrame(double logicMs, double renderMs) {
  frameMs_.Add(logicMs);
  renderMs_.Add(renderMs);
  const int switchesBefore = switches_;
  ListenWhileSceneLives();
  CountEnemies();
  lastState_ = ClassifyFrame(switches_ != switchesBefore || MapManger::当前加载(), wl::Time::timeScale(), added_);
  ReadSave();
  WatchLevelUpPanel();
  CountLiveObjects();
  WatchHero();
  WatchPanels();
}

// A switch tears the old stage down a frame or more before the next one is built; the count
// from before the teardown stands for the old stage.
void AutoplayStats::CountLiveObjects() {
  if (MapManger::当前加载()) return;
  liveBeforeSwitch_ = static_cast<int>(wl::World::Get().LiveObjectCount());
}

// Walking is what the body covered while the clock ran; a jump uses one of the chained jumps
// left; a dash is the start of one.
void AutoplayStats::WatchHero() {
  auto* player = PlayerManger::GetInstance();
  Player_显示控制器* hero = player ? player->Player_显示控制器.get() : nullptr;
  if (!hero) {
    heroSeen_ = false;
    return;
  }
  const wl::Vec3 at = hero->transform().position();
  // A stage switch puts the hero back at the origin; that is no walk.
  if (heroSeen_ && wl::Time::deltaTime() > 0 && !MapManger::当前加载()) distance_ += wl::Vec3::Distance(at, heroAt_);
  if (heroSeen_ && hero->jumpNum几段跳 < jumpsLeft_) jumps_ += jumpsLeft_ - hero->jumpNum几段跳;
  if (hero->is冲刺中 && !dashing_) ++dashes_;
  heroAt_ = at;
  jumpsLeft_ = hero->jumpNum几段跳;
  dashing_ = hero->is冲刺中;
  heroSeen_ = true;
}

void AutoplayStats::WatchPanels() {
  std::set<std::string> open;
  for (const auto& [key, panel] : UIManager::GetInstance().Panel_Dic)
    if (panel && panel->gameObject().activeInHierarchy()) open.insert(key.substr(key.rfind('/') + 1));
  for (const std::string& name : open)
    if (!openPanels_.contains(name)) ++panelsOpenedByName_[name];
  openPanels_ = std::move(open);
}

// A scene switch drops every subscription; subscribe again in each new stage.
void AutoplayStats::ListenWhileSceneLives() {
  RVO动态避障测试Manager* scene = RVO动态避障测试Manager::GetInstance();
  if (listeningScene_.get() == scene) return;
  if (scene && listenedOnce_) {
    ++switches_;
    liveAtSwitches_.emplace_back(liveBeforeSwitch_, static_cast<int>(wl::World::Get().LiveObjectCount()));
  }
  listenedOnce_ = listenedOnce_ || scene;
  auto& events = EventCenter事件监听::GetInstance();
  events.RemoveEventListener<float>(EventName::ChangeJYZ, experienceListener_);
  events.AddEventListener<float>(EventName::ChangeJYZ, experienceListener_);
  events.RemoveEventListener<EnemyController显示控制器*>(EventName::敌人死亡, deathListener_);
  events.AddEventListener<EnemyController显示控制器*>(EventName::敌人死亡, deathListener_);
  // Subscribed before any choice opens, so the bought skill still shows its old level here.
  events.RemoveEventListener<std::shared_ptr<Jninfo玩家成长技能信息>>(EventName::点击学习技能方法, boughtListener_);
  events.AddEventListener<std::shared_ptr<Jninfo玩家成长技能信息>>(EventName::点击学习技能方法, boughtListener_);
  listeningScene_ = scene;
}

void AutoplayStats::OnExperience(float amount) {
  ++drops_;
  experience_ += amount;
}

void AutoplayStats::OnSkillBought(const std::shared_ptr<Jninfo玩家成长技能信息>& skill) {
  if (!skill) return;
  ++skillsBought_;
  meritSpent_ += Cell随机成长技能::Get技能价格(skill->Lv_int);
}

void AutoplayStats::WatchLevelUpPanel() {
  BaseUI基类* open = UIManager::GetInstance().GetPanel得到面板<PanelWJ随机成长技能面板>();
  if (open && !open->gameObject().activeInHierarchy()) open = nullptr;
  BaseUI基类* last = levelUpPanel_.get();  // none once destroyed
  if (levelUpPanelOpen_ && (!open || open != last)) ++panelsClosed_;
  if (open && (!levelUpPanelOpen_ || open != last)) ++panelsOpened_;
  levelUpPanel_ = open;
  levelUpPanelOpen_ = open != nullptr;
}

void AutoplayStats::OnEnemyDied(EnemyController显示控制器* enemy) {
  if (enemy && enemy->GetAddinfo()) ++kills_[EnemyKindName(enemy->GetAddinfo()->type_类型str)];
}

// Enemies come alive only when placed, so the most alive is the crowd's count at some frame's end.
void AutoplayStats::CountEnemies() {
  const RVO动态避障测试Manager* crowd = RVO动态避障测试Manager::GetInstance();
  const int alive = crowd ? crowd->AliveCount() : 0;
  added_ = std::max(0, alive - alive_);
  alive_ = alive;
  mostAlive_ = std::max(mostAlive_, alive);
}

void AutoplayStats::ReadSave() {
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  const Playerinfo& p = data.Playerinfo();
  const int level = static_cast<int>(p.Lv_);
  if (level > level_) levelUps_ += level - level_;
  level_ = std::max(level_, level);
  merit_ = static_cast<double>(p.gx杀敌功勋点0) + p.gx杀敌功勋点1;
  stageLevel_ = std::max(stageLevel_, p.EnmeyLV当前关卡怪物等级);
  const int forGood = data.GetPlayerDateinfo永久不删档信息().SWnum玩家死亡次数;
  if (deathsForGood_ >= 0 && forGood > deathsForGood_) restarts_ += forGood - deathsForGood_;
  else if (!p.is玩家死亡_状态 && wasDead_) ++revives_;
  deathsForGood_ = forGood;
  if (p.is玩家死亡_状态 && !wasDead_) ++deaths_;
  wasDead_ = p.is玩家死亡_状态;
  // Equipment is the only thing that reaches the bag on its own; a new character's bag is empty.
  const size_t bag = data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.size();
  if (bag > bagSize_) drops_ += static_cast<int>(bag - bagSize_);
  bagSize_ = bag;
}

// Where the pool and the scene disagree: a live enemy the crowd manager does not know, a known
// one that is gone or hidden, or an idle pooled object that is still in play.
int AutoplayStats::PoolSceneMismatches() {
  int n = 0;
  std::set<const wl::GameObject*> known;
  if (auto* crowd = RVO动态避障测试Manager::GetInstance())
    for (const auto& [id, agent] : crowd->Dic_Map壁障物体字典) {
      if (!agent || !agent->gameObject().activeInHierarchy()) ++n;
      else known.insert(&agent->gameObject());
    }
  for (const auto& root : wl::World::Get().roots())
    for (auto* enemy : root->GetComponentsInChildren<EnemyController显示控制器>())
      if (!known.contains(&enemy->gameObject())) ++n;
  for (const auto& [name, pool] : PoolMgr::GetInstance().poolDic)
    for (const auto& idle : pool.poolList)
      if (idle && idle->activeInHierarchy()) ++n;
  return n;
}

AutoplaySummary AutoplayStats::Summary(const std::string& stage, uint64_t seed, uint64_t frames) const {
  AutoplaySummary s;
  s.stage = stage;
  s.seed = seed;
  s.frames = frames;
  s.gameSeconds = wl::Time::timeAsDouble();
  for (const auto& [name, record] : SkillLedger技能战绩::Records()) s.skills[name] = record;
  s.poolSceneMismatches = PoolSceneMismatches();
  s.liveObjects = static_cast<int>(wl::World::Get().LiveObjectCount());
  s.killsByType = kills_;
  s.level = level_;
  s.experience = experience_;
  s.merit = merit_;
  s.deaths = deaths_;
  s.stageLevel = stageLevel_;
  s.revives = revives_;
  s.restarts = restarts_;
  s.sceneSwitches = switches_;
  s.liveObjectsAtSwitches = liveAtSwitches_;
  s.mostEnemiesAlive = mostAlive_;
  s.dropsCollected = drops_;
  s.errorLines = errorLines_;
  s.levelUps = levelUps_;
  s.skillsBought = skillsBought_;
  s.meritSpent = meritSpent_;
  s.levelUpPanelsOpened = panelsOpened_;
  s.levelUpPanelsClosed = panelsClosed_;
  s.distanceWalked = distance_;
  s.jumps = jumps_;
  s.dashes = dashes_;
  s.panelsOpened = panelsOpenedByName_;
  s.soundsPlayed = MusicManger::已播放音效数 - soundsAtStart_;
  s.loginPassed = panelsOpenedByName_.contains("PanelZMB");
  s.frameMs = {frameMs_.MeanMs(), frameMs_.PercentileMs(0.99)};
  s.renderMs = {renderMs_.MeanMs(), renderMs_.PercentileMs(0.99)};
  s.peakRssMb = PeakRssMb();
  return s;
}
