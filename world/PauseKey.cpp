#include "world/PauseKey.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "ui/UIManager.h"
#include "world/PanelZT.h"

void PauseKey暂停按键::Update() {
  if (!wl::Input::GetKeyDown(wl::Key::Escape) && !wl::Input::GetPadButtonDown(wl::PadButton::Start)) return;
  if (UIManager::GetInstance().GetPanel得到面板<PanelZT游戏暂停面板>() || wasRunning_)
    PanelZT游戏暂停面板::切换暂停面板();
}

void PauseKey暂停按键::LateUpdate() { wasRunning_ = wl::Time::timeScale() != 0; }
