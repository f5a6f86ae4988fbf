#pragma once
// Interval timers keyed by their callback and checked every frame on the update hub, a delayed
// action, and two helpers (GUID, Unix time). All times are game time, so nothing runs down
// while the game is paused.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Action.h"
#include "core/BaseManager.h"
#include "core/TimerBase.h"
#include "engine/Routine.h"

using TODO计时器执行方法 = Action<>;

class TimerManager : public BaseManager<TimerManager> {
 public:
  // Adds the callback's timer, replacing the one it had. count: firings, -1 for no limit.
  void Add_Time_Interval添加计时器(float interval, TODO计时器执行方法 callback, wl::GameObject* object, int count,
                                   E_Timer kind);
  // Takes effect at the next check.
  void Remove_Time_Interval(const TODO计时器执行方法& callback);
  // Drops every interval timer at once; scene switching calls it.
  void Clear_Time_Interval();
  void UpdateInterval();

  // Runs the callback once after delay seconds of game time, on the update hub.
  void StartTimer执行恢事件复协程(float delay, TODO计时器执行方法 callback);

  static std::string GetGuid随机ID();
  static int64_t GetunixTime时间戳();

  // The timer of a callback, or nullptr.
  TimerBase* FindTimer(const TODO计时器执行方法& callback);

  // In the order the callbacks were first added.
  std::vector<std::pair<TODO计时器执行方法, std::shared_ptr<TimerBase>>> Dic_Tiemr字典;
  // Timers dropped at the end of the current check (the timer itself, so a callback that adds
  // itself again while being dropped keeps its new timer).
  std::vector<std::pair<TODO计时器执行方法, std::shared_ptr<TimerBase>>> removeTimer_移除列表;

 private:
  friend class BaseManager<TimerManager>;
  TimerManager();
  void Fire(const TODO计时器执行方法& callback, const std::shared_ptr<TimerBase>& timer);
  static wl::Routine DelayedAction(float delay, TODO计时器执行方法 callback);
};
