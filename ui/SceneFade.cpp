/*
 * Drives the overlay's opacity with one coroutine at a time: Show and Hide each stop the running
 * fade before starting theirs, so two never pull alphe in opposite directions.
 */
#include "ui/SceneFade.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void Scene场景淡入淡出::Awake() { blackImage = GetComponent<wl::Image>(); }

void Scene场景淡入淡出::OnEnable() { Show(); }

void Scene场景淡入淡出::Show() {
  StopAllCoroutines();
  StartCoroutine(ShowMe淡入());
}

void Scene场景淡入淡出::Hide() {
  StopAllCoroutines();
  StartCoroutine(HideMe淡出());
}

void Scene场景淡入淡出::Apply() {
  // The last step of a fade usually overshoots, say to -0.01 or 1.01, so the opacity is clamped
  // here.
  if (blackImage) blackImage->color = wl::Color::black.WithAlpha(std::max(0.0f, std::min(1.0f, alphe)));
}

wl::Routine Scene场景淡入淡出::ShowMe淡入() {
  alphe = 1;
  Apply();
  while (alphe > 0) {
    co_await wl::NextFrame{};
    alphe -= wl::Time::unscaledDeltaTime();
    Apply();
  }
}

wl::Routine Scene场景淡入淡出::HideMe淡出() {
  alphe = 0;
  Apply();
  while (alphe < 1) {
    co_await wl::NextFrame{};
    alphe += wl::Time::unscaledDeltaTime();
    Apply();
  }
}
