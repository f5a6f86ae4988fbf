/*
 * Turns slider values into saved settings and passes them on where something must react at once.
 * The save is written before the music, the camera or the event's listeners are told, so whoever
 * reads the setting back finds the new value. Keyboard control goes straight to its own switch.
 */
#include "world/GameSettings.h"

#include <algorithm>

#include "combat/KeyboardControl.h"
#include "combat/TipsMgr.h"
#include "core/EventCenter.h"
#include "data/GameDateMgr.h"
#include "engine/Device.h"
#include "platform/MusicManger.h"
#include "world/CameraManger.h"

namespace {
Playerinfo& Save() { return GameDateMgr玩家数据管理::GetInstance().Playerinfo(); }
void Tip(const std::string& text) { TipsMgr::GetInstance().Get_OnekeyTips提示(text); }
}  // namespace

void GameSettings设置项::背景音量(float v) {
  Save().SZ背景音量 = v;
  // Restarted, the music takes the new volume.
  if (auto* music = MusicManger::GetInstance()) music->PlayMusic播放背景音乐(true);
}

void GameSettings设置项::音效音量(float v) { Save().SZ音效音量 = v; }

void GameSettings设置项::视角范围(float v) {
  // A v of 0.2 gives 2.5, which is raised to 4.5, while 0.8 gives 10 and passes unchanged.
  const float size = std::clamp(12.5f * v, 4.5f, 12.6f);
  Save().SZ相机视角缩放 = size;
  if (auto* camera = CameraManger跟随相机::GetInstance()) camera->直接更新相机缩放大小(size);
}

void GameSettings设置项::发射角度(float v) {
  // A v of 0.1 gives 3.75, which is raised to 5; the upper bound takes hold only above about 1.13.
  Save().Fir_技能发射角度_SZ玩家设置 = std::clamp(37.5f * v, 5.0f, 42.5f);
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::更新Fir_发射角度);
}

void GameSettings设置项::键盘控制(float v, bool withTip) { KeyboardControl键盘控制切换::Set键盘控制(v != 0, withTip); }

void GameSettings设置项::复制QQ群(bool openLink) {
  wl::Device::CopyToClipboard(QQ群号);
  if (openLink) wl::Device::OpenURL(QQ群链接);
  Tip("已复制玩家群号：" + QQ群号 + "，快去加入吧！");
}
