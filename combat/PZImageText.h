#pragma once
// One floating number: coloured text that rises for a while and goes back to the pool.
#include <string>

#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/TextMesh.h"

// Prefix words of floating numbers; declared for the shown prefixes, read by no rule.
enum class E_显示前缀词 : int { 恢复生命 = 0, 物理暴击 = 1, 魔法伤害 = 2, 物理伤害 = 3 };

class PZ动态数字ImageText : public wl::Component {
 public:
  float 显示时间 = 1.2f;  // seconds shown
  float 偏移距离 = 1.5f;  // rise per second
  float ypos = 0;
  wl::Ref<wl::TextMesh> TipText;

  // The prefix is always #FF2000; the number takes the colour's switch. Colours outside 0..8
  // leave the text as it was.
  void init初始化导入(const std::string& num, E_color e_Color, const std::string& 前缀);
  // The rich text init初始化导入 writes, or none for a colour outside 0..8.
  static bool 富文本(const std::string& num, E_color e_Color, const std::string& 前缀, std::string& out);

 private:
  wl::Routine 隐藏面板携程();
  float shown_ = 0;
};
