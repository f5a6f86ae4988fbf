#pragma once
// The game's own login screen on the top layer, opened at start-up. Its one button enters the
// stage: the battle HUD opens, the map shows and the login screen goes. The game stands still
// behind it. A character that died and was never revived or restarted is deleted here and the
// death screen opens again.
#include "ui/BaseUI.h"

class PanelDL登录面板 : public BaseUI基类 {
 public:
  void Start() override;

 private:
  void 进入游戏();
};
