#include "platform/StoreServices.h"

#include "platform/StandInMinorProtection.h"
#include "platform/StandInStoreAccount.h"

StoreServices商店服务::StoreServices商店服务()
    : account_(std::make_unique<StandInStoreAccount替身商店账号>()),
      minorProtection_(std::make_unique<StandInMinorProtection替身防沉迷>(StandInMinorProtection替身防沉迷::LimitFromEnvironment())) {}

void StoreServices商店服务::SetAccount(std::unique_ptr<IStoreAccount商店账号服务> service) {
  // Null keeps the current service; a replacement destroys the old one, ending references taken
  // from account().
  if (service) account_ = std::move(service);
}

void StoreServices商店服务::SetMinorProtection(std::unique_ptr<IMinorProtection防沉迷服务> service) {
  if (service) minorProtection_ = std::move(service);
}
