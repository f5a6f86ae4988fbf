/*
 * Restyles a TextMesh in LateUpdate: a changed text restarts the age that drives the shrinking,
 * and the colour tags in it pick the rim and the settled size.
 */
#include "content/NumberPop.h"

#include <algorithm>

#include "content/GameFeel.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {
constexpr float kPopFrom = 1.45f;  // of the settled size
constexpr const char* kCriticalStart = "<color=#FF2000>BJ";
constexpr const char* kDarkDigits = "<color=#414141>";  // dark grey digits take a pale rim
}  // namespace

void NumberPop飘字表现::LateUpdate() {
  wl::TextMesh* t = text.get();
  if (!t) return;
  if (!GameFeel::enabled) {
    t->outlineColor = wl::Color::clear;
    transform().SetLocalScale({1, 1, 1});
    return;
  }
  if (t->text() != shown_) {
    shown_ = t->text();
    age_ = 0;
    critical_ = shown_.starts_with(kCriticalStart);
    dark_ = shown_.find(kDarkDigits) != std::string::npos;
  }
  age_ += wl::Time::deltaTime();
  const float settle = critical_ ? kCriticalScale : 1;
  const float k = std::clamp(age_ / kPopSeconds, 0.0f, 1.0f);
  // Shrinks linearly over kPopSeconds: a critical number goes from 1.6 * 1.45 = 2.32 through 1.96
  // halfway to 1.6.
  const float scale = settle * (kPopFrom + (1 - kPopFrom) * k);
  transform().SetLocalScale({scale, scale, 1});
  t->outlineColor = critical_ ? criticalRim : dark_ ? paleRim : rim;
  t->outlineWidth = critical_ ? 0.11f : 0.09f;
}
