#pragma once
// The app store's two services for the login: its account service and its minor-protection
// service. The stand-ins serve unless a platform adapter (a store SDK on Android) installs its own.
#include <memory>

#include "core/BaseManager.h"
#include "platform/IMinorProtection.h"
#include "platform/IStoreAccount.h"

class StoreServices商店服务 : public BaseManager<StoreServices商店服务> {
 public:
  IStoreAccount商店账号服务& account() { return *account_; }
  IMinorProtection防沉迷服务& minorProtection() { return *minorProtection_; }
  void SetAccount(std::unique_ptr<IStoreAccount商店账号服务> service);
  void SetMinorProtection(std::unique_ptr<IMinorProtection防沉迷服务> service);

 private:
  friend class BaseManager<StoreServices商店服务>;
  StoreServices商店服务();

  std::unique_ptr<IStoreAccount商店账号服务> account_;
  std::unique_ptr<IMinorProtection防沉迷服务> minorProtection_;
};
