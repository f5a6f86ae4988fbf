#pragma once
// A pad on the stage: standing on it fills its bar over 2.5 seconds of game time, then the
// screen it leads to opens (the stage choice, or on a portal the map switch). Stepping off
// empties the bar; staying on brings the screen back 2.5 seconds after it closed.
#include "combat/SpriteBar.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Collider2D.h"
#include "ui/BaseUI.h"

class 关卡切换Mgr : public BaseUI基类 {
 public:
  static constexpr float k读条时间 = 2.5f;

  enum class E去向 { 关卡选择, 地图切换 };

  float timerjishiqi = 0;  // seconds stood on the pad
  wl::Ref<SpriteBar血条> 读条;
  E去向 去向 = E去向::关卡选择;

  void OnEnable() override;
  void OnTriggerEnter2D(wl::Collider2D& other) override;
  void OnTriggerExit2D(wl::Collider2D& other) override;

 private:
  wl::Routine 开启读条携程();
  void 显示读条(bool show);
};
