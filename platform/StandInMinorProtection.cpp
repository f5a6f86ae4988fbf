/*
 * Answers play-time checks against one allowance that starts at the first check. While time
 * remains, a check permits play and starts a timer for the rest, which later sends the stop code.
 */
#include "platform/StandInMinorProtection.h"

#include <cstdlib>
#include <string>

#include "core/MonoMgr.h"
#include "engine/Log.h"
#include "engine/Time.h"

std::optional<float> StandInMinorProtection替身防沉迷::LimitFromEnvironment() {
  const char* text = std::getenv("WULIN_PLAYTIME_LIMIT");
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  const float minutes = std::strtof(text, &end);
  // Trailing text such as "30m" is refused, and the negated comparison also refuses NaN.
  if (*end != '\0' || !(minutes > 0)) {
    wl::Log::Warning(std::string("WULIN_PLAYTIME_LIMIT 不是正数分钟数,不限时:") + text);
    return std::nullopt;
  }
  return minutes;
}

void StandInMinorProtection替身防沉迷::Init(const std::string&, bool, bool, bool, MessageCallback onMessage,
                                           ErrorCallback) {
  onMessage_ = std::move(onMessage);
}

void StandInMinorProtection替身防沉迷::StartCheck(bool, const std::string&) {
  const float now = wl::Time::realtimeSinceStartup();
  // Later checks keep the first start time, so checking again does not renew the allowance.
  if (!startedAt_) startedAt_ = now;
  // The old timer is stopped first, so repeated checks do not leave several stop messages waiting.
  timer_.Stop();
  if (!limitMinutes_) {
    if (onMessage_) onMessage_(kCode可以游戏);
    return;
  }
  // With a limit of 1.5 minutes and a check 30 seconds after the first, 90 - 30 leaves 60 seconds.
  const float left = *limitMinutes_ * 60 - (now - *startedAt_);
  if (left <= 0) {
    if (onMessage_) onMessage_(kCode时间已到);
    return;
  }
  if (onMessage_) onMessage_(kCode可以游戏);
  timer_ = MonoMgr::GetInstance().StartCoroutine开启协程(计时携程(left));
}

wl::Routine StandInMinorProtection替身防沉迷::计时携程(float seconds) {
  std::weak_ptr<bool> alive = alive_;
  co_await wl::WaitRealSeconds{seconds};
  // Must come before any member is used, since the service may have been destroyed during the
  // wait.
  if (alive.expired()) co_return;
  wl::Log::Info("防沉迷:今日游戏时间已到");
  if (onMessage_) onMessage_(kCode时间已到);
}
