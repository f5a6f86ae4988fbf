#pragma once
// Fades a whole panel group in or out: shown, it blocks input and is interactive at once and its
// opacity follows within a frame or two; hidden, the reverse. Real time, so it works while a
// panel pauses the game.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"

class ShowMe : public wl::Component {
 public:
  float 目标透明度是否显示 = 0;
  float 透明切换速度 = 100;
  wl::Ref<wl::CanvasGroup> canvasGroup组件;
  bool isxs = false;

  void Start() override;
  void Update() override;
  void OnClickBtn显示();
  void OnClickBtn隐藏();
};
