#include "combat/NumMgr.h"

#include <cmath>

#include "engine/FloatText.h"

namespace {
// Slightly below 1: with 偏移key it maps whole numbers below about 10^4 to themselves.
constexpr double kScale = 0.9999;

// Shortest text that reads back to the same float ("1.2", "9999", "1e+32").
std::string FloatText(float v) { return wl::ShortestText(v); }
}  // namespace

float NumMgr::Getnum显示的值加密偏移(float 输入的数值) const {
  return static_cast<float>(std::ceil(static_cast<double>(输入的数值) * kScale + 偏移key));
}

std::string NumMgr::SZ大额数值单位转换(float 输入的数值, int digits) const {
  static const char* const units[] = {"", "万", "亿", "万亿", "aa", "ab", "ac", "ad"};
  constexpr int kUnits = sizeof units / sizeof units[0];
  float v = 输入的数值;
  int i = 0;
  while (v >= 10000) {
    v /= 10000;
    ++i;
  }
  if (i >= kUnits) return "超出单位表中的最大单位" + FloatText(输入的数值);
  return FloatText(Round(v, digits)) + units[i];
}

float NumMgr::Round(float value, int digits) {
  const double p = std::pow(10.0, digits);
  return static_cast<float>(std::floor(value * p + 0.5) / p);
}
