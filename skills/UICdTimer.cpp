/*
 * Counts a cooldown up in steps given by the caller, shows the share left as the image's fill, and
 * runs the stored action at the end.
 */
#include "skills/UICdTimer.h"

#include "engine/Log.h"

void UICdTimer冷却控制器::init初始化导入信息(wl::GameObject* 父对象, float tcd, std::function<void()> action) {
  CdImage = GetComponent<wl::Image>();
  if (CdImage && 父对象)
    if (auto* picture = 父对象->GetComponent<wl::Image>()) CdImage->SetSprite(picture->sprite, picture->spriteRect);
  is冷却完成 = false;
  timer计时器 = 0;
  CdTime冷却时间 = tcd;
  action事件 = std::move(action);
}

void UICdTimer冷却控制器::FixedUpdateTiemr计时器更新(float f) {
  if (is冷却完成) return;
  timer计时器 += f;
  // Cooldown 2 in steps of 0.5 fills 0.75, 0.5, 0.25, 0.
  if (CdImage && CdTime冷却时间 > 0) CdImage->SetFillAmount((CdTime冷却时间 - timer计时器) / CdTime冷却时间);
  if (CdTime冷却时间 <= timer计时器) {
    // Reset before the action runs, so the action can restart the count.
    timer计时器 = 0;
    is冷却完成 = true;
    wl::Log::Warning("停止CD更新");
    if (action事件) action事件();
  }
}
