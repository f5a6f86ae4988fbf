/*
 * Empties the shared services one by one. Subscriptions go last, so panels being destroyed and
 * beforeEvents can still use them.
 */
#include "world/SceneServices.h"

#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "ui/UIManager.h"

void ClearSceneServices(const std::function<void()>& beforeEvents) {
  TimerManager::GetInstance().Clear_Time_Interval();
  PoolMgr::GetInstance().ClearAll清空缓存池();
  UIManager::GetInstance().OnDestroy清空面板销毁所有面板();
  if (beforeEvents) beforeEvents();
  EventCenter事件监听::GetInstance().ClearAll清空所有事件();
}
