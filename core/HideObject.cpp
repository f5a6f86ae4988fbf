/*
 * Hides the listed objects at each enabling and shows them after a wait.
 */
#include "core/HideObject.h"

void HideObject初始隐藏物体::Awake() { showWait_ = wl::WaitSeconds{初始等待显示时间}; }

void HideObject初始隐藏物体::OnEnable() {
  if (List.empty()) return;
  for (auto& obj : List)
    if (obj) obj->SetActive(false);
  StartCoroutine(启动携程显示());
}

wl::Routine HideObject初始隐藏物体::启动携程显示() {
  co_await showWait_;
  // Checked again, as an object may be destroyed meanwhile.
  for (auto& obj : List)
    if (obj) obj->SetActive(true);
}
