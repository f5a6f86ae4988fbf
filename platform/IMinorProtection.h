#pragma once
// The store's minor-protection (play-time) service: initialise with the client id, three
// switches and two callbacks, then start a check for a player. Its result codes arrive through
// the message callback: 500 lets the player play, 1030 tells that play must stop. The stand-in
// (StandInMinorProtection.h) serves desktop and tests.
#include <functional>
#include <string>

class IMinorProtection防沉迷服务 {
 public:
  using MessageCallback = std::function<void(int code)>;
  using ErrorCallback = std::function<void(const std::string& error)>;

  virtual ~IMinorProtection防沉迷服务() = default;
  virtual void Init(const std::string& clientID, bool switch1, bool switch2, bool switch3, MessageCallback onMessage,
                    ErrorCallback onError) = 0;
  virtual void StartCheck(bool byStoreAccount, const std::string& userIdentifier) = 0;
};
