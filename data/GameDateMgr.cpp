/*
 * Holds the player's four records in memory, loads and saves them together, and turns awards into
 * experience, merit and levels. Init初始化数据方法 subscribes the award handlers and fills the records,
 * so it has to run before awards are raised or anything is saved. The GetChange methods only raise
 * events; ChangeJYZ and Changegx杀敌功勋点 receive them and change the record. Each experience award
 * also starts a routine that buys levels one at a time, waiting while a talent choice is pending.
 */
#include "data/GameDateMgr.h"

#include <algorithm>
#include <cmath>

#include "core/EventCenter.h"
#include "core/MonoMgr.h"
#include "data/JsonMgr.h"
#include "data/SaveSet.h"
#include "enemies/RVO/RvoSimulator.h"
#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace {
constexpr auto kSaveFolder = E_Path存档地址类型::persistentDataPath玩家数据存档地址;
constexpr float kCrowdStepWhilePlaying = 0.25f;
// Exclusive: level 60 still earns in full, and 61 is the first level that can be halved.
constexpr float kHalvingFromLevel = 60;
}  // namespace

void GameDateMgr玩家数据管理::Init初始化数据方法() {
  Set防止屏幕息屏();
  // Every stage scene runs this again; a second subscription would pay every award twice.
  auto& events = EventCenter事件监听::GetInstance();
  const Action<float> jyz{this, &GameDateMgr玩家数据管理::ChangeJYZ};
  const Action<float> gx{this, &GameDateMgr玩家数据管理::Changegx杀敌功勋点};
  events.RemoveEventListener<float>(EventName::ChangeJYZ, jyz);
  events.AddEventListener<float>(EventName::ChangeJYZ, jyz);
  events.RemoveEventListener<float>(EventName::Changegx杀敌功勋点, gx);
  events.AddEventListener<float>(EventName::Changegx杀敌功勋点, gx);

  auto& json = JsonMgr::GetInstance();
  // Comes before the four loads, so that they read the files as recovery leaves them.
  SaveSet::Recover(json.Get获得数据地址(kSaveFolder),
                   {json.Get存档文件名<::Playerinfo>(), json.Get存档文件名<Playerinfo玩家拥有的物品信息>(),
                    json.Get存档文件名<PlayerJninfo玩家成长技能信息>(), json.Get存档文件名<Dateinfo永久不删档信息>()});
  _Playerinfo = json.LoadPlayerinfoDatas加载玩家存档<::Playerinfo>(kSaveFolder);
  _Playerinfo玩家拥有的物品信息 = json.LoadPlayerinfoDatas加载玩家存档<Playerinfo玩家拥有的物品信息>(kSaveFolder);
  _PlayerJninfo玩家成长技能信息 = json.LoadPlayerinfoDatas加载玩家存档<PlayerJninfo玩家成长技能信息>(kSaveFolder);
  _Dateinfo永久不删档信息 = json.LoadPlayerinfoDatas加载玩家存档<Dateinfo永久不删档信息>(kSaveFolder);
  loaded_ = true;
  SaveWJ保存玩家存档方法();
}

bool GameDateMgr玩家数据管理::SaveWJ保存玩家存档方法() {
  auto& json = JsonMgr::GetInstance();
  SaveSet set(json.Get获得数据地址(kSaveFolder));
  json.Add存档(set, _Playerinfo);
  json.Add存档(set, _Playerinfo玩家拥有的物品信息);
  json.Add存档(set, _PlayerJninfo玩家成长技能信息);
  json.Add存档(set, _Dateinfo永久不删档信息);
  if (json.Commit存档(set)) {
    // A successful save rearms the notice; during a run of failures it is shown once, not at every
    // attempt.
    saveFailureShown_ = false;
    return true;
  }
  if (!saveFailureShown_ && Show存档失败提示) Show存档失败提示("存档保存失败，进度可能丢失!");
  saveFailureShown_ = true;
  return false;
}

void GameDateMgr玩家数据管理::RemoveP1ayerInfo删除玩家存档() {
  auto& json = JsonMgr::GetInstance();
  json.Delete存档文件<::Playerinfo>(kSaveFolder);
  json.Delete存档文件<Playerinfo玩家拥有的物品信息>(kSaveFolder);
  json.Delete存档文件<PlayerJninfo玩家成长技能信息>(kSaveFolder);
}

// The permanent record is neither deleted nor reset. Nothing is written here, so the fresh records
// reach the disk with the next save.
void GameDateMgr玩家数据管理::Restart删除角色重新开始() {
  RemoveP1ayerInfo删除玩家存档();
  _Playerinfo = {};
  _Playerinfo玩家拥有的物品信息 = {};
  _PlayerJninfo玩家成长技能信息 = {};
}

void GameDateMgr玩家数据管理::ZT_Game_开始or暂停游戏方法(int T) {
  auto& crowd = RVO::RVO动态避障器管理器Mgr::Instance();
  if (T == 0) {
    wl::Time::SetTimeScale(0);
    crowd.setTimeStep(0);
    return;
  }
  const float speed = _Playerinfo.is设置当前游戏速度;
  // A stored speed above 1 overrides the argument: speed 1.5 with T = 1 runs at 1.5, while speed 1
  // with T = 1 runs at 1.
  wl::Time::SetTimeScale(speed > 1 ? speed : static_cast<float>(T));
  if (T == 1) crowd.setTimeStep(kCrowdStepWhilePlaying);
}

void GameDateMgr玩家数据管理::TC_Game_Exit_退出游戏方法() {
  SaveWJ保存玩家存档方法();
  wl::Device::Quit();
}

void GameDateMgr玩家数据管理::Set防止屏幕息屏() { wl::Device::KeepScreenAwake(true); }

void GameDateMgr玩家数据管理::GetChangeJYZ奖励玩家经验值(float f) {
  EventCenter事件监听::GetInstance().EventTrigger事件触发<float>(EventName::ChangeJYZ, f);
}

void GameDateMgr玩家数据管理::GetChangegx杀敌功勋点方法(float f) {
  EventCenter事件监听::GetInstance().EventTrigger事件触发<float>(EventName::Changegx杀敌功勋点, f);
}

// Below level 1 (a hand-edited save) the power would be NaN and every comparison false.
float GameDateMgr玩家数据管理::Get升级所需经验值(float lv) { return std::pow(std::max(lv - 1, 0.0f), 3.5f) + 100; }

// The level-up curve with its power term scaled up. At level 61 the limit is about 2.55 million,
// against about 1.67 million for the level itself.
float GameDateMgr玩家数据管理::Get玩家每天经验值上限() const {
  return 1.5214896f * std::pow(std::max(_Playerinfo.Lv_ - 1, 0.0f), 3.5f) + 100;
}

void GameDateMgr玩家数据管理::ChangeJYZ(float num) {
  // Tests the day's total before this award is added, so the award that crosses the limit is still
  // paid in full and the following ones are halved. Halved awards count towards the total too.
  if (_Playerinfo.Lv_ > kHalvingFromLevel && _Playerinfo.Day_jyz今天获取的经验值统计 >= Get玩家每天经验值上限())
    num *= 0.5f;
  _Playerinfo.jyz_ += num;
  _Playerinfo.Day_jyz今天获取的经验值统计 += num;
  MonoMgr::GetInstance().StartCoroutine开启协程(触发升级());
}

void GameDateMgr玩家数据管理::Changegx杀敌功勋点(float f) {
  const float total = _Playerinfo.gx杀敌功勋点0 + _Playerinfo.gx杀敌功勋点1 + f;
  // A deduction larger than the total is refused whole, and both parts stay as they were.
  if (total < 0) return;
  // Only the sum of the two parts carries the value; each change draws a new split. A total of 100
  // with r = 0.3 is stored as 30 and 70.
  const float r = wl::Random::Value();
  _Playerinfo.gx杀敌功勋点0 = total * r;
  _Playerinfo.gx杀敌功勋点1 = total * (1 - r);
}

wl::Routine GameDateMgr玩家数据管理::触发升级() {
  auto& events = EventCenter事件监听::GetInstance();
  for (;;) {
    // Worked out anew on every pass, since another running copy of this routine may have bought a
    // level meanwhile. At level 5 with 500 experience, 228 is paid; the 272 left is short of the
    // 379.5 that level 6 asks, so the routine ends.
    const float needed = Get升级所需经验值(_Playerinfo.Lv_);
    if (_Playerinfo.jyz_ < needed) co_return;
    if (!is等待玩完成家天赋选取) {
      // Raised before the events and the panel, so no other copy of the routine can buy a level
      // while they run. Further levels wait, checked once a frame, until the flag is down again.
      is等待玩完成家天赋选取 = true;
      _Playerinfo.jyz_ -= needed;
      _Playerinfo.Lv_ += 1;
      events.EventTrigger事件触发<>(EventName::刷新生命显示);
      if (Show成长技能面板) Show成长技能面板();
      events.EventTrigger事件触发<>(EventName::更新等级显示);
    }
    co_await wl::NextFrame{};
  }
}
