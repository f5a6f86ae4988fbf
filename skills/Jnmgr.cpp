/*
 * Connects the trigger states raised in play to the skills bound to toolbar slots. Awake installs
 * the handlers, Start registers the growth skills, and bindings arrive through Add技能触发管理. A raised
 * state then runs through the handler to Get触发技能, which passes the skill name of each matching
 * slot and the target to the skill manager.
 */
#include "skills/Jnmgr.h"

#include "combat/SkillTrigger.h"
#include "data/GameDateMgr.h"
#include "enemies/BuffBase.h"
#include "skills/SkillCatalog.h"
#include "skills/SkillManager.h"

void Jnmgr玩家技能管理器::Awake() {
  MonoMgrAuoto自动挂载继承单例::Awake();
  // The handler captures nothing and looks the instance up on each call, so with no instance a
  // raised state does nothing.
  SkillTrigger技能触发::Set触发处理([](wl::GameObject* Target, E_技能触发状态 state) {
    if (auto* registry = GetInstance()) registry->Get触发技能(Target, state);
  });
  // The death explosion goes straight to the skill manager as a typed skill and needs no toolbar
  // slot.
  BuffBase物体附加buff基类::触发死亡爆炸 = [](wl::GameObject* object) {
    SkillManager技能触发管理器::GetInstance().Add添加技能触发<Skill死亡爆炸>(object);
  };
}

void Jnmgr玩家技能管理器::Start() { 添加所有触发技能信息(); }

// A newer registry has taken the seam over when this one is no longer the instance.
void Jnmgr玩家技能管理器::OnDestroy() {
  if (GetInstance() == this || !GetInstance()) SkillTrigger技能触发::Set触发处理(nullptr);
}

void Jnmgr玩家技能管理器::Add技能触发管理(int key触发键, const std::string& Name触发名字, E_技能触发状态 state) {
  if (Name触发名字 == "NULL") Dic触发合集.erase(key触发键);
  Dic触发合集[key触发键] = 触发条件{key触发键, state, "Skill" + Name触发名字};
  测试查看字典信息();
}

void Jnmgr玩家技能管理器::Get触发技能(wl::GameObject* Target, E_技能触发状态 state) {
  // A copy: a fired skill may end play, and the toolbar may re-bind meanwhile.
  const auto slots = Dic触发合集;
  // The map runs in ascending key order, which gives the slot order: with the toolbar's states, an
  // attack visits slots 1, 2 and 3.
  for (const auto& [slot, condition] : slots)
    if (condition.E_技能触发状态 == state)
      SkillManager技能触发管理器::GetInstance().Add技能触发通过id触发(condition.Name触发名字, Target);
}

void Jnmgr玩家技能管理器::添加所有触发技能信息() {
  for (const auto& info : GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info)
    SkillManager技能触发管理器::GetInstance().AddAllSkill添加所有技能触发(info);
}

void Jnmgr玩家技能管理器::测试查看字典信息() {
  listADD.clear();
  for (const auto& [slot, condition] : Dic触发合集) listADD.push_back(condition);
}

const char* Jnmgr玩家技能管理器::触发状态名(E_技能触发状态 state) {
  switch (state) {
    case E_技能触发状态::玩家站立触发: return "玩家站立触发";
    case E_技能触发状态::玩家攻击触发: return "玩家攻击触发";
    case E_技能触发状态::玩家受伤触发: return "玩家受伤触发";
    case E_技能触发状态::玩家死亡触发: return "玩家死亡触发";
    case E_技能触发状态::敌人受伤触发: return "敌人受伤触发";
    case E_技能触发状态::敌人死亡触发: return "敌人死亡触发";
    default: return "NULL";
  }
}
