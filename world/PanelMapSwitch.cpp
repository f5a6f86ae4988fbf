/*
 * Attaches one handler to each stage button, keeping its index into k地图, and stops play on
 * opening. Both ways out pass through the same close step, which removes the panel and lets play
 * run again.
 */
#include "world/PanelMapSwitch.h"

#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"
#include "world/MapManger.h"

void Panel地图切换面板::Start() {
  if (auto* exit = GetControlUIZJ组件<wl::Button>("Exit退出按钮")) exit->onClick.AddListener([this] { 关闭(); });
  const char* buttons[3] = {"btn1", "btn2", "btn3"};
  for (int i = 0; i < 3; ++i)
    if (auto* b = GetControlUIZJ组件<wl::Button>(buttons[i]))
      b->onClick.AddListener([this, i] { 切换地图(k地图[i]); });
  GameDateMgr玩家数据管理::GetInstance().ZT_Game_开始or暂停游戏方法(0);
}

void Panel地图切换面板::切换地图(const std::string& sceneName) {
  // Closing comes first, so play is already resumed when the load is asked for.
  关闭();
  MapManger::LoadSceneAsyn(sceneName, [] {});
}

void Panel地图切换面板::关闭() {
  UIManager::GetInstance().HidePanel销毁面板(TypeName<Panel地图切换面板>(), true);
  GameDateMgr玩家数据管理::GetInstance().ZT_Game_开始or暂停游戏方法(1);
}
