/*
 * Showing and hiding set a target and switch input at once, and Update then moves the group's
 * alpha towards that target.
 */
#include "ui/ShowMe.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

void ShowMe::Start() {
  canvasGroup组件 = GetComponent<wl::CanvasGroup>();
  if (!canvasGroup组件) canvasGroup组件 = gameObject().AddComponent<wl::CanvasGroup>();
  // The group must be in place first: isxs lets the input flags be set only on a change of state.
  OnClickBtn显示();
}

void ShowMe::OnClickBtn显示() {
  if (isxs) return;
  目标透明度是否显示 = 1;
  if (canvasGroup组件) {
    canvasGroup组件->blocksRaycasts = true;
    canvasGroup组件->interactable = true;
  }
  isxs = true;
}

void ShowMe::OnClickBtn隐藏() {
  if (!isxs) return;
  目标透明度是否显示 = 0;
  if (canvasGroup组件) {
    canvasGroup组件->blocksRaycasts = false;
    canvasGroup组件->interactable = false;
  }
  isxs = false;
}

void ShowMe::Update() {
  if (!canvasGroup组件) return;
  float& alpha = canvasGroup组件->alpha;
  if (alpha == 目标透明度是否显示) return;
  // The share is capped at 1 so a long frame can't overshoot; at speed 100, a frame of 0.01 s or
  // more closes the whole gap.
  alpha += (目标透明度是否显示 - alpha) * std::min(1.0f, 透明切换速度 * wl::Time::unscaledDeltaTime());
  if (std::fabs(alpha - 目标透明度是否显示) < 0.01f) alpha = 目标透明度是否显示;
}
