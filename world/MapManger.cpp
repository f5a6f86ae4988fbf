/*
 * Shows or hides the map's children and runs the stage switches. LoadScene and LoadSceneAsyn both
 * clear the running stage before a new scene is requested; the first calls back straight away, the
 * second waits in a coroutine and calls back only if the load succeeded. Both record their load in
 * loading_, where its progress can be read.
 */
#include "world/MapManger.h"

#include <utility>
#include <vector>

#include "combat/ZDManger.h"
#include "core/MonoMgr.h"
#include "enemies/EnemyMgr.h"
#include "world/SceneServices.h"

void MapManger::Change隐藏自身(int t) {
  std::vector<wl::GameObject*> children;
  for (const auto& child : gameObject().children())
    if (child && !child->IsDestroyed()) children.push_back(child.get());
  // The loop walks a copied list, so a change to the child list during SetActive cannot disturb
  // it.
  for (wl::GameObject* child : children) child->SetActive(t == 1);
}

void MapManger::Claer切换场景清空所有事件() {
  if (auto* spawner = EnemyMgr生成管理器::GetInstance()) {
    spawner->ClaerAll清空所有敌人();
    // The old stage lives a frame or more while the next one loads; it must not spawn into it.
    spawner->Close关闭刷怪(1);
  }
  ClearSceneServices([] {
    if (auto* player = ZDManger玩家战斗数据控制器::GetInstance()) player->更新玩家坐标(0, 0);
  });
}

void MapManger::LoadScene加载默认场景() {
  Claer切换场景清空所有事件();
  LoadSceneAsyn(k默认场景);
}

void MapManger::LoadSceneAsyn(const std::string& sceneName, Loaded callback) {
  Claer切换场景清空所有事件();
  MonoMgr::GetInstance().StartCoroutine开启协程(ReallyLoadSceneAsyn(sceneName, std::move(callback)));
}

void MapManger::LoadScene(const std::string& sceneName, Loaded callback) {
  Claer切换场景清空所有事件();
  loading_ = wl::SceneManager::LoadSceneAsync(sceneName);
  if (callback) callback();
}

// The name and callback are taken by value because the coroutine lives on after its caller
// returns; references could dangle once it is suspended.
wl::Routine MapManger::ReallyLoadSceneAsyn(std::string sceneName, Loaded callback) {
  auto load = wl::SceneManager::LoadSceneAsync(sceneName);
  loading_ = load;
  while (!load->done && !load->failed) {
    co_yield load->progress;  // the routine's progress, for a loading bar
    co_await wl::NextFrame{};
  }
  // Another switch may have replaced loading_ during the wait, so the routine clears it only if it
  // still holds its own load.
  if (loading_ == load) loading_ = nullptr;
  if (load->done && !load->failed && callback) callback();
}

void MapManger::Start() { Change隐藏自身(0); }
