#pragma once
// The app store's account service as the login needs it: initialise, sign in (completing later
// with an access token) and fetch the signed-in profile (completing later with a JSON profile
// holding "unionid"). A failure completes with none; the service's own error kind is what the
// login shows its notice for. The stand-in (StandInStoreAccount.h) serves desktop and tests.
#include <functional>
#include <optional>
#include <string>

#include "engine/Json.h"

class IStoreAccount商店账号服务 {
 public:
  using TokenDone = std::function<void(std::optional<std::string> accessToken)>;
  using ProfileDone = std::function<void(std::optional<wl::Json> profile)>;

  virtual ~IStoreAccount商店账号服务() = default;
  virtual void Init(const std::string& clientID) = 0;
  virtual void Login(TokenDone done) = 0;
  virtual void FetchProfile(ProfileDone done) = 0;
};
