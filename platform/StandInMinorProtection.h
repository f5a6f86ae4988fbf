#pragma once
// Our own minor-protection service for desktop and tests: a play-time limit for the whole run,
// counted in real time from the first check. Under the limit a check answers 500 (play); when
// the limit is reached, or at once for a check after it, the service sends 1030 (stop). No
// limit, no 1030. The game reads the limit in minutes from WULIN_PLAYTIME_LIMIT.
#include <memory>
#include <optional>

#include "engine/Routine.h"
#include "platform/IMinorProtection.h"

class StandInMinorProtection替身防沉迷 : public IMinorProtection防沉迷服务 {
 public:
  static constexpr int kCode可以游戏 = 500;
  static constexpr int kCode时间已到 = 1030;

  explicit StandInMinorProtection替身防沉迷(std::optional<float> limitMinutes) : limitMinutes_(limitMinutes) {}
  // The limit WULIN_PLAYTIME_LIMIT sets, or none when it is unset or not a positive number.
  static std::optional<float> LimitFromEnvironment();

  void Init(const std::string& clientID, bool switch1, bool switch2, bool switch3, MessageCallback onMessage,
            ErrorCallback onError) override;
  void StartCheck(bool byStoreAccount, const std::string& userIdentifier) override;

 private:
  wl::Routine 计时携程(float seconds);

  std::optional<float> limitMinutes_;
  std::optional<float> startedAt_;  // real time of the first check
  MessageCallback onMessage_;
  wl::RoutineHandle timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
