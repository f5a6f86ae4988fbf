#pragma once
// Formatting of numbers for display.
#include <string>

#include "core/BaseManager.h"

class NumMgr : public BaseManager<NumMgr> {
 public:
  float 偏移key = 0.00001f;

  // The level shown on the HUD: whole numbers below about ten thousand map to themselves,
  // fractions round up.
  float Getnum显示的值加密偏移(float 输入的数值) const;
  // 12345 with one decimal gives "1.2万"; 10^32 and above the overflow message.
  std::string SZ大额数值单位转换(float 输入的数值, int digits) const;
  // Halves round up: -1.5 gives -1, 2.5 gives 3.
  static float Round(float value, int digits);

 private:
  friend class BaseManager<NumMgr>;
  NumMgr() = default;
};
