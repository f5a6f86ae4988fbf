#include "world/PauseKey.h"

#include "engine/input/Input.h"
#include "world/PanelZT.h"

void PauseKey暂停按键::Update() {
  if (wl::Input::GetKeyDown(wl::Key::Escape)) PanelZT游戏暂停面板::切换暂停面板();
}
