#pragma once
// Desktop play from the first key: the first movement key, arrow, Space, right click or
// game-controller input turns keyboard control on, exactly as the settings switch does (the
// saved flag, the tip, "切换键盘控制"); a touch, or a drag of an on-screen joystick, turns it
// off again. A scene manager of the stages; it runs in the per-frame step, before the player's
// late update reads the mode, so the key that switches also moves in the same frame.
#include "core/MonoMgrAuoto.h"

class KeyboardControl键盘控制切换 : public MonoMgrAuoto自动挂载继承单例<KeyboardControl键盘控制切换> {
 public:
  // The settings switch: sets the saved flag, shows the tip (unless told not to) and raises the
  // event.
  static void Set键盘控制(bool on, bool withTip = true);
  // The same, only when it changes what this scene's player is in.
  static void 切换(bool on);

  bool is已开启 = false;  // the mode this scene's player is in; the player starts each scene off

  void Update() override;

 private:
  static bool 键盘或手柄输入();
  static bool 触摸开始();
};
