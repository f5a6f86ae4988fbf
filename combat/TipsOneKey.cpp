/*
 * Each enabling starts one routine that waits, climbs in steps and returns the object to the pool.
 */
#include "combat/TipsOneKey.h"

#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIRect.h"

void TipsOneKey::Init导入信息(const std::string& str) {
  if (auto* label = GetControlUIZJ组件<wl::TextGraphic>("Tipstext")) label->text = str;
}

void TipsOneKey::OnEnable() {
  // A leftover routine would climb alongside the new one and push the object a second time.
  StopAllCoroutines();
  StartCoroutine(显示携程());
}

wl::Routine TipsOneKey::显示携程() {
  co_await 长等待_;
  float t = 0;  // single precision on purpose: it passes 1.5 after the fifteenth step
  while (t <= 显示时间) {
    co_await 短等待_;
    if (auto* rect = GetComponent<wl::UIRect>()) {
      const wl::Vec2 p = rect->anchoredPosition();
      // 3.5 * 10 is 35 units a step, so fifteen steps climb 525.
      ypos = p.y + Speed * 10;
      rect->SetAnchoredPosition({p.x, ypos});
    }
    t += 0.1f;
  }
  PoolMgr::GetInstance().PushObject(&gameObject());
}
