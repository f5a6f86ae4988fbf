#pragma once
// The stage choice: the monster level of the current stage one lower ("btn1", hidden at level
// 1), one higher ("btn2", which the spawner refuses while the monsters are more than ten levels
// above the player) or kept ("btn3"); "Exit退出按钮" closes. It pauses play while open.
#include "ui/BaseUI.h"

class Panel关卡选择面板 : public BaseUI基类 {
 public:
  void Start() override;

  // Moves the stage's monster level by lv and closes; a level that would fall to 0 or below is
  // not taken and the screen stays.
  void 切换怪物等级(int lv);
  void 保持当前等级();

 private:
  void 关闭();
};
