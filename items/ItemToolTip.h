#pragma once
// Keeps a tooltip beside the point where it was opened: left of the pointer on the right half
// of the screen, right of it otherwise; below it when there is room, else above; never past a
// screen edge.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UIRect.h"

class ItemToolTip : public wl::Component {
 public:
  wl::Ref<wl::UIRect> 自身;
  wl::Vec2 pos鼠标点击位置;  // screen pixels

  void Awake() override;
  void LateUpdate() override;

  void pos重新更新位置();  // the pointer's position now
  void pos重新更新位置(wl::Vec2 pos);
  void UpdatePosition();
};
