#pragma once
// Where the player and the enemies raise growth-skill trigger states. The growth-skill registry
// installs its handler when it exists; with none installed nothing is registered, and raising a
// state fires nothing — the registry's own behaviour when it is empty. A handler bound to a
// scene object is dropped when that object is destroyed.
#include "core/Action.h"
#include "data/Enums.h"
#include "engine/GameObject.h"

class SkillTrigger技能触发 {
 public:
  using Handler = Action<wl::GameObject*, E_技能触发状态>;
  static void Set触发处理(Handler handler) { handler_() = std::move(handler); }
  static void Get触发技能(wl::GameObject* Target, E_技能触发状态 state) {
    if (handler_()) handler_()(Target, state);
  }

 private:
  static Handler& handler_() {
    static Handler h;
    return h;
  }
};
