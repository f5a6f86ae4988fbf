#pragma once
// The stage's map holder and the switch between stages. Its direct children are the map.
// Before a switch it tears down everything of the running stage (enemies, interval timers,
// pooled objects, open panels, the player's place, event subscriptions); then the next stage
// loads in a routine on the update hub, which outlives the switch.
#include <functional>
#include <memory>
#include <string>

#include "core/MonoMgrAuoto.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

class MapManger : public MonoMgrAuoto自动挂载继承单例<MapManger> {
 public:
  using Loaded = std::function<void()>;
  static constexpr const char* k默认场景 = "S1003";  // where a new character begins

  // 1 shows every direct child of the manager's object; any other value hides them.
  void Change隐藏自身(int t);
  // The map is hidden from the first frame until the player enters from the login panel.
  void Start() override;

  // Static, so a panel can switch even on a stage without a map holder.
  static void LoadScene加载默认场景();
  static void LoadSceneAsyn(const std::string& sceneName, Loaded callback = nullptr);
  // Requests the scene at once; the callback runs right after the request.
  static void LoadScene(const std::string& sceneName, Loaded callback = nullptr);
  static void Claer切换场景清空所有事件();
  static wl::Routine ReallyLoadSceneAsyn(std::string sceneName, Loaded callback);

  // The load under way (progress 0..1), or none.
  static std::shared_ptr<const wl::SceneLoad> 当前加载() { return loading_; }

 private:
  inline static std::shared_ptr<const wl::SceneLoad> loading_;
};
