#pragma once
// The map switch: "btn1", "btn2" and "btn3" load the stages "S1003", "S1002" and "S1001";
// "Exit退出按钮" closes. It pauses play while open.
#include <string>

#include "ui/BaseUI.h"

class Panel地图切换面板 : public BaseUI基类 {
 public:
  static constexpr const char* k地图[3] = {"S1003", "S1002", "S1001"};

  void Start() override;

  void 切换地图(const std::string& sceneName);

 private:
  void 关闭();
};
