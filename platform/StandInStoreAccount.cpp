/*
 * Answers every login and profile request successfully with fixed local data, delivered later by a
 * coroutine and not inside the call.
 */
#include "platform/StandInStoreAccount.h"

#include "core/MonoMgr.h"

void StandInStoreAccount替身商店账号::Login(TokenDone done) {
  Later([done] { done("standin-token"); });
}

void StandInStoreAccount替身商店账号::FetchProfile(ProfileDone done) {
  Later([done] { done(wl::Json{{"nickname", "本机玩家"}, {"unionid", "standin-local-player"}}); });
}

void StandInStoreAccount替身商店账号::Later(std::function<void()> complete) {
  std::weak_ptr<bool> alive = alive_;
  MonoMgr::GetInstance().StartCoroutine开启协程(延迟携程([alive, complete] {
    if (!alive.expired()) complete();
  }));
}

// Static and given its callback by value, so the waiting coroutine needs nothing from the service
// object.
wl::Routine StandInStoreAccount替身商店账号::延迟携程(std::function<void()> complete) {
  co_await wl::WaitRealSeconds{kDelaySeconds};
  complete();
}
