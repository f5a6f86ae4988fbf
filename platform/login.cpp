/*
 * Chains the login through callbacks: store sign-in, then the profile, then the play-time check,
 * whose result codes arrive in 消息. Each callback holds a Ref to the component and tests it,
 * because the component may be gone when the answer comes.
 */
#include "platform/login.h"

#include "data/GameDateMgr.h"
#include "engine/Log.h"
#include "platform/StandInMinorProtection.h"
#include "platform/StoreServices.h"

void login::Start() {
  // The code handler is registered first, since a successful login goes on to StartCheck.
  防沉迷();
  登录();
}

void login::防沉迷() {
  auto& store = StoreServices商店服务::GetInstance();
  wl::Ref<login> self = this;
  store.minorProtection().Init(
      clientID, false, false, false,
      [self](int code) {
        if (self) self->消息(code);
      },
      [](const std::string&) {});
  store.account().Init(clientID);
}

void login::消息(int code) {
  if (code == StandInMinorProtection替身防沉迷::kCode时间已到) {
    // Play stops behind the notice; only leaving the game is left.
    GameDateMgr玩家数据管理::GetInstance().ZT_Game_开始or暂停游戏方法(0);
    if (o2) o2->SetActive(true);
  } else if (code == StandInMinorProtection替身防沉迷::kCode可以游戏) {
    gameObject().SetActive(false);
  }
}

void login::登录() {
  auto& account = StoreServices商店服务::GetInstance().account();
  wl::Ref<login> self = this;
  // Shared by both failure exits: no token, and a profile without a usable id.
  auto failed = [self] {
    wl::Log::Warning("商店账号登录失败");
    if (self && self->o1) self->o1->SetActive(true);
  };
  account.Login([self, failed](std::optional<std::string> token) {
    if (!self) return;
    if (!token) return failed();
    StoreServices商店服务::GetInstance().account().FetchProfile([self, failed](std::optional<wl::Json> profile) {
      if (!self) return;
      // Presence and type are tested before the read, so a malformed profile shows the o1 notice.
      if (!profile || !profile->contains("unionid") || !(*profile)["unionid"].is_string()) return failed();
      // Stored before 验证, which passes this field to the check.
      self->userIdentifier = (*profile)["unionid"].get<std::string>();
      self->验证();
    });
  });
}

void login::验证() { StoreServices商店服务::GetInstance().minorProtection().StartCheck(is使用商店账号, userIdentifier); }

void login::cls(int id) {
  if (id == 2 && o2) o2->SetActive(false);
  if (id == 1 && o1) o1->SetActive(false);
}

void login::exit() { GameDateMgr玩家数据管理::GetInstance().TC_Game_Exit_退出游戏方法(); }
