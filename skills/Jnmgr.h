#pragma once
// The trigger registry: which skill each of the eight toolbar slots fires, and under which
// trigger state. Play raises a state (through SkillTrigger技能触发, which this manager answers
// while it exists) and every slot of that state fires its skill through the skill manager, in
// slot order. When the manager starts it registers every growth skill with the skill manager.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoMgrAuoto.h"
#include "data/Enums.h"
#include "data/Jninfo.h"
#include "engine/GameObject.h"

class Jnmgr玩家技能管理器 : public MonoMgrAuoto自动挂载继承单例<Jnmgr玩家技能管理器> {
 public:
  struct 触发条件 {
    int int触发位置 = 0;
    ::E_技能触发状态 E_技能触发状态 = ::E_技能触发状态::Null;
    std::string Name触发名字;
  };

  // The trigger state of each toolbar slot 0-7.
  static constexpr std::array<E_技能触发状态, 8> k工具栏触发状态 = {
      E_技能触发状态::玩家站立触发, E_技能触发状态::玩家攻击触发, E_技能触发状态::玩家攻击触发,
      E_技能触发状态::玩家攻击触发, E_技能触发状态::玩家受伤触发, E_技能触发状态::敌人死亡触发,
      E_技能触发状态::敌人受伤触发, E_技能触发状态::玩家死亡触发};

  // The state's name as a bound record stores it ("玩家攻击触发").
  static const char* 触发状态名(E_技能触发状态 state);

  std::shared_ptr<Jninfo玩家成长技能信息> AddJninfo玩家成长技能信息;  // for inspection only
  std::map<int, 触发条件> Dic触发合集;
  std::vector<触发条件> listADD;  // copy of the registry's values for inspection

  // Binds slot key to "Skill" + name under the state; "NULL" empties the slot.
  void Add技能触发管理(int key触发键, const std::string& Name触发名字, E_技能触发状态 state);
  // Fires every slot of the state at the target, in slot order.
  void Get触发技能(wl::GameObject* Target, E_技能触发状态 state);
  void ClaerAll() { Dic触发合集.clear(); }
  void 添加所有触发技能信息();
  void 测试查看字典信息();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
