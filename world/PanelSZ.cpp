/*
 * Connects the sliders to the settings and fills them from the player's record. A moved slider
 * changes its setting at once, while saving waits for the exit button.
 */
#include "world/PanelSZ.h"

#include <algorithm>

#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"
#include "world/GameSettings.h"

void PanelSZ设置面板::Start() {
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  data.ZT_Game_开始or暂停游戏方法(0);
  if (auto* exit = GetControlUIZJ组件<wl::Button>("Exit退出按钮"))
    exit->onClick.AddListener([] {
      auto& d = GameDateMgr玩家数据管理::GetInstance();
      d.ZT_Game_开始or暂停游戏方法(1);
      d.SaveWJ保存玩家存档方法();
      UIManager::GetInstance().HidePanel销毁面板(TypeName<PanelSZ设置面板>(), true);
    });
  if (auto* copy = GetControlUIZJ组件<wl::Button>("copyQQ"))
    copy->onClick.AddListener([] { GameSettings设置项::复制QQ群(false); });

  // Handlers first, then the values: showing a value that differs runs its handler.
  const auto wire = [](wl::Slider* s, auto handler) {
    if (s) s->onValueChanged.AddListener(handler);
  };
  wire(ylSlider.get(), [](float v) { GameSettings设置项::背景音量(v); });
  wire(yxSlider.get(), [](float v) { GameSettings设置项::音效音量(v); });
  wire(发射角度滑动条.get(), [](float v) { GameSettings设置项::发射角度(v); });
  wire(相机视角缩放.get(), [](float v) { GameSettings设置项::视角范围(v); });
  wire(游戏变速.get(), [](float v) {
    // Below v = 0.4 the speed stays at 1; v = 0.6 gives 1.5 and v = 1 gives 2.5. The value shown
    // on opening is the reverse, speed / 2.5.
    GameDateMgr玩家数据管理::GetInstance().Playerinfo().is设置当前游戏速度 = std::clamp(2.5f * v, 1.0f, 2.5f);
  });
  const Playerinfo& p = data.Playerinfo();
  // Copied before the first SetValue, because the handlers it runs can write to the record that p
  // refers to.
  const float music = p.SZ背景音量, effects = p.SZ音效音量, speed = p.is设置当前游戏速度;
  const float view = p.SZ相机视角缩放, angle = p.Fir_技能发射角度_SZ玩家设置;
  if (ylSlider) ylSlider->SetValue(music);
  if (yxSlider) yxSlider->SetValue(effects);
  if (游戏变速) 游戏变速->SetValue(speed / 2.5f);
  if (相机视角缩放) 相机视角缩放->SetValue(view / 12.5f);
  if (发射角度滑动条) 发射角度滑动条->SetValue(angle / 42.5f);
  if (键盘控制) {
    // The other way round from the sliders above: the value is set silently and the handler added
    // after it, so opening the screen does not switch the keyboard control.
    键盘控制->SetValueWithoutNotify(p.is键盘控制 ? 1.0f : 0.0f);
    键盘控制->onValueChanged.AddListener([](float v) { GameSettings设置项::键盘控制(v, false); });
  }
}
