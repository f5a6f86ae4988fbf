#pragma once
// A smaller settings screen: sound, view, firing angle, keyboard control and a game speed of
// its own mapping (2.5·v, at least 1). It pauses while open; "Exit退出按钮" resumes, saves and
// closes; "copyQQ" copies the players' chat group number.
#include "engine/Object.h"
#include "engine/ui/Slider.h"
#include "ui/BaseUI.h"

class PanelSZ设置面板 : public BaseUI基类 {
 public:
  wl::Ref<wl::Slider> ylSlider;         // music volume
  wl::Ref<wl::Slider> yxSlider;         // effect volume
  wl::Ref<wl::Slider> 发射角度滑动条;
  wl::Ref<wl::Slider> 相机视角缩放;
  wl::Ref<wl::Slider> 游戏变速;
  wl::Ref<wl::Slider> 键盘控制;

  void Start() override;
};
