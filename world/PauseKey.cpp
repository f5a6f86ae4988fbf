#include "world/PauseKey.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "ui/UIManager.h"
#include "world/PanelZT.h"

void PauseKey暂停按键::Update() {
  const bool open = UIManager::GetInstance().GetPanel得到面板<PanelZT游戏暂停面板>() != nullptr;
  // Over an open screen Escape belongs to the panel focus, which presses that screen's close
  // button: reacting here too closed two screens at once or said a refusal twice.
  const bool escape = !open && wl::Input::GetKeyDown(wl::Key::Escape);
  if (!escape && !wl::Input::GetPadButtonDown(wl::PadButton::Start)) return;
  if (open || wasRunning_) PanelZT游戏暂停面板::切换暂停面板();
}

void PauseKey暂停按键::LateUpdate() { wasRunning_ = wl::Time::timeScale() != 0; }
