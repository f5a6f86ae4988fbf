#pragma once
// Signs the player in with the store account and runs the store's play-time check. A scene
// component with two notices: o1 when the store login fails (retry or close), o2 when the
// play-time check says play must stop. The stand-in services sign in on their own, so the
// component starts the sign-in itself; on 500 its own object (the sign-in strip) goes.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class login : public wl::Component {
 public:
  std::string clientID = "请填写应用的ClientID";
  bool is使用商店账号 = true;  // the play-time check identifies the player by the store account
  std::string userIdentifier;
  int cnt = 0;  // not used
  wl::Ref<wl::GameObject> o1;  // store login failed
  wl::Ref<wl::GameObject> o2;  // play time is up (code 1030)

  void 防沉迷();
  void 登录();
  void 验证();
  void cls(int id);  // 2 hides o2, 1 hides o1
  void exit();  // saves, then quits

  void Start() override;

 private:
  void 消息(int code);
};
