/*
 * Runs callbacks at game-time intervals from one check per frame, which the constructor
 * subscribes. The callback is the key, so it has one timer at most. UpdateInterval walks a copy of
 * the list and passes due timers to Fire; both only queue finished timers, which are erased after
 * the walk, so callbacks may add or remove timers freely. Delayed actions are separate routines:
 * they use neither list, and Clear_Time_Interval does not stop them.
 */
#include "core/TimerManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>

#include "core/MonoMgr.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {
// Seconds as a person writes them: "1.5", not "1.500000".
std::string Seconds(float seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}
}  // namespace

TimerManager::TimerManager() { MonoMgr::GetInstance().AddUpdateListener({this, &TimerManager::UpdateInterval}); }

void TimerManager::Add_Time_Interval添加计时器(float interval, TODO计时器执行方法 callback, wl::GameObject* object,
                                               int count, E_Timer kind) {
  auto timer = std::make_shared<TimerBase>();
  timer->计时器类型 = kind;
  timer->计时器重复num = count;
  timer->Timer = wl::Time::time() + interval;
  timer->CdTimer = interval;
  timer->Object附加方法物体 = object;
  timer->ID_str = object ? object->name() : std::string();
  // A replaced timer keeps its callback's place in the order. One added without an object never
  // fires: the first check that finds it due drops it.
  auto it = std::find_if(Dic_Tiemr字典.begin(), Dic_Tiemr字典.end(), [&](auto& e) { return e.first == callback; });
  if (it != Dic_Tiemr字典.end()) it->second = std::move(timer);
  else Dic_Tiemr字典.emplace_back(std::move(callback), std::move(timer));
  wl::Log::Info(Seconds(interval));
  wl::Log::Info("计时器数量:" + std::to_string(Dic_Tiemr字典.size()));
}

TimerBase* TimerManager::FindTimer(const TODO计时器执行方法& callback) {
  for (auto& [key, timer] : Dic_Tiemr字典)
    if (key == callback) return timer.get();
  return nullptr;
}

// Only marks the record, so FindTimer still returns it until the next check. Adding the callback
// again before then installs an unmarked record, and the new timer survives.
void TimerManager::Remove_Time_Interval(const TODO计时器执行方法& callback) {
  if (TimerBase* timer = FindTimer(callback)) timer->is是否外部调用移除 = true;
}

void TimerManager::Clear_Time_Interval() {
  Dic_Tiemr字典.clear();
  removeTimer_移除列表.clear();
}

void TimerManager::UpdateInterval() {
  if (Dic_Tiemr字典.empty()) return;
  // Timers added by callbacks during this check wait for the next one.
  const auto visiting = Dic_Tiemr字典;
  // The copy shares its records with the live list, so a timer marked by an earlier callback in
  // this pass is dropped here without firing.
  for (const auto& [callback, timer] : visiting) {
    if (timer->is是否外部调用移除) {
      removeTimer_移除列表.emplace_back(callback, timer);
      continue;
    }
    // The object is looked at only when the timer is due; hiding it and showing it again in
    // between costs the timer nothing.
    if (timer->Timer > wl::Time::time()) continue;
    wl::GameObject* object = timer->Object附加方法物体.get();
    if (!object) {
      wl::Log::Info("物体被销毁时--移除物体计时器:" + timer->ID_str);
      removeTimer_移除列表.emplace_back(callback, timer);
      continue;
    }
    if (!object->activeInHierarchy()) {
      wl::Log::Info("物体被隐藏时--移除物体计时器:" + timer->ID_str);
      removeTimer_移除列表.emplace_back(callback, timer);
      continue;
    }
    Fire(callback, timer);
  }
  for (const auto& dropped : removeTimer_移除列表)
    std::erase_if(Dic_Tiemr字典, [&dropped](auto& e) { return e.first == dropped.first && e.second == dropped.second; });
  removeTimer_移除列表.clear();
}

// A repeating timer with count 3 fires at 3, 2 and 1, then is dropped. With count -1 a one-shot
// fires once and goes, while a repeating one goes on. The next due time is counted from the
// firing, not from the old due time: interval 1 fired at 1.02 is next due at 2.02.
void TimerManager::Fire(const TODO计时器执行方法& callback, const std::shared_ptr<TimerBase>& timer) {
  int& count = timer->计时器重复num;
  const bool repeating = timer->计时器类型 == E_Timer::isRepeat重复;
  if (count == -1) {
    callback();
    if (repeating) timer->Timer = wl::Time::time() + timer->CdTimer;
    else removeTimer_移除列表.emplace_back(callback, timer);
  } else if (count == 1) {
    count = 0;
    callback();
    removeTimer_移除列表.emplace_back(callback, timer);
  } else if (count >= 2) {
    --count;
    // A one-shot timer only counts down here, once per frame; it fires when it reaches 1.
    if (!repeating) return;
    callback();
    timer->Timer = wl::Time::time() + timer->CdTimer;
  }
  // 0 or below -1: never fires, stays until removed.
}

// Both parameters are taken by value because the routine outlives the call that starts it.
wl::Routine TimerManager::DelayedAction(float delay, TODO计时器执行方法 callback) {
  co_await wl::WaitSeconds{delay};
  if (callback) callback();
  wl::Log::Info("触发事情执行:" + Seconds(delay));
}

void TimerManager::StartTimer执行恢事件复协程(float delay, TODO计时器执行方法 callback) {
  MonoMgr::GetInstance().StartCoroutine开启协程(DelayedAction(delay, std::move(callback)));
}

std::string TimerManager::GetGuid随机ID() {
  static std::mt19937_64 gen{std::random_device{}()};
  uint64_t hi = gen(), lo = gen();
  // The third group's first digit becomes 4 (abcd turns into 4bcd) and the fourth group's becomes
  // 8, 9, a or b.
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // RFC 4122 variant
  // 32 hex digits, 4 dashes and the terminator.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return text;
}

int64_t TimerManager::GetunixTime时间戳() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
