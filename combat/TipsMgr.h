#pragma once
// Feedback for the player: floating combat numbers rising from a world point, one-line messages
// rising over the interface, and the colours of the colour names.
#include <string>

#include "core/BaseManager.h"
#include "data/Enums.h"
#include "engine/Math.h"
#include "engine/render/Color.h"

class TipsMgr : public BaseManager<TipsMgr> {
 public:
  static constexpr const char* kPath动态数字 = "Prefabs预制体/My_Image_Text/PZ动态数字ImageText";
  static constexpr const char* kPath飘字提示 = "Prefabs预制体/PZ动态飘字提示/TipsOneKey";

  // Shows num cut toward zero, with the prefix, at the point.
  void PZ_ImgeNumber图片数字飘血伤害显示(float num, wl::Vec3 显示位置, E_color color, const std::string& 前缀);
  // A message over the interface (top layer); runs in real time, so it also moves while paused.
  void Get_OnekeyTips提示(const std::string& str);
  // Transparent black for a value outside the enumeration.
  static wl::Color GetColor(E_color color);

 private:
  friend class BaseManager<TipsMgr>;
  TipsMgr() = default;
};
