#pragma once
// What the settings sliders of the pause and settings panels do, shared by both: each changes
// the save's setting at once and lets whoever uses it know. The players' chat group and forum
// are settings of the game, here with their values.
#include <string>

struct GameSettings设置项 {
  inline static std::string QQ群号 = "10001";
  inline static std::string QQ群链接 = "https://wulin.example.com/qq";
  inline static std::string 论坛链接 = "https://wulin.example.com/forum";

  static void 背景音量(float v);
  static void 音效音量(float v);
  // View size 12.5·v, kept within 4.5..12.6; the camera takes it at once.
  static void 视角范围(float v);
  // Spread 37.5·v, kept within 5..42.5.
  static void 发射角度(float v);
  // Any value but 0 turns keyboard control on.
  static void 键盘控制(float v, bool withTip);
  // Copies the group number to the clipboard with a tip; opens the group's link when asked.
  static void 复制QQ群(bool openLink);
};
