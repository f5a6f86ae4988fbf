#pragma once
// Our own store account service for desktop and tests: signing in works offline and completes
// after a short real-time delay with a local token; the profile names this device's player.
#include <memory>

#include "engine/Routine.h"
#include "platform/IStoreAccount.h"

class StandInStoreAccount替身商店账号 : public IStoreAccount商店账号服务 {
 public:
  static constexpr float kDelaySeconds = 0.5f;

  void Init(const std::string& clientID) override { clientID_ = clientID; }
  void Login(TokenDone done) override;
  void FetchProfile(ProfileDone done) override;

 private:
  // Completes on the update hub after the delay, unless the service is gone by then.
  void Later(std::function<void()> complete);
  static wl::Routine 延迟携程(std::function<void()> complete);

  std::string clientID_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
