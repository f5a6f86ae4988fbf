#pragma once
// Keyboard and controller reach every panel: the topmost open panel that takes the focus gets
// its first button focused (framed in gold); arrows, the D-pad or the left stick move the focus
// to the nearest button that way; Enter, Space or A presses it; Escape or B presses the panel's
// close button. Lives on the input dispatcher, so it serves every scene.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ui/BaseUI.h"

class PanelFocus键盘焦点 : public wl::Component {
 public:
  static constexpr float kStickRepeatSeconds = 0.3f;  // real time between steps of a held stick

  // The button that Enter would press now, or none.
  wl::Button* focused() const { return focused_.get(); }

  void Update() override;

 private:
  static BaseUI基类* TopPanel();
  static std::vector<wl::Button*> Buttons(BaseUI基类& panel);
  void Focus(wl::Button* button);
  void Move(wl::Vec2 direction, const std::vector<wl::Button*>& buttons);
  wl::Vec2 Direction();
  static void Press(wl::Button& button);

  wl::Ref<BaseUI基类> panel_;
  wl::Ref<wl::Button> focused_;
  wl::Ref<wl::GameObject> frame_;
  float nextStickStep_ = 0;
};
