#pragma once
// Keeps one skill object per registered growth skill, fires skills by class name, and advances
// every cooldown together every 0.5 s of game time on the update hub (so cooling outlives scene
// loads and stands still while the game is paused). The list is never cleared: a second
// registration run appends a second set, and firing by name finds the first.
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseManager.h"
#include "core/TypeName.h"
#include "data/Jninfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "skills/BaseSkill.h"

class UICdTimer冷却控制器;

class SkillManager技能触发管理器 : public BaseManager<SkillManager技能触发管理器> {
 public:
  static constexpr float FixedDeltaTime = 0.5f;

  std::vector<std::shared_ptr<BaseSkill技能基类>> ListSkill技能触发容器;
  // Keyed by scene object, in the order added (a handful of entries, so a list serves).
  struct 冷却计时器项 {
    wl::Ref<wl::GameObject> K;
    wl::Ref<UICdTimer冷却控制器> timer;
  };
  struct 物体技能项 {
    wl::Ref<wl::GameObject> target;
    std::vector<std::shared_ptr<BaseSkill技能基类>> skills;
  };
  std::vector<冷却计时器项> Dic冷却计时器;
  std::vector<物体技能项> JnDictionary对物体施加技能;

  // Every skill class by its name; a name with no class registers nothing.
  using SkillFactory = std::function<std::shared_ptr<BaseSkill技能基类>()>;
  static const std::map<std::string, SkillFactory, std::less<>>& SkillClasses();

  void AddAllSkill添加所有技能触发(const std::shared_ptr<Jninfo玩家成长技能信息>& addinfo);
  void Add技能触发通过id触发(const std::string& 触发技能类名, wl::GameObject* target物体);
  // Fires the registered skill of type T, or registers a new one (which fires from the next call).
  template <class T>
  void Add添加技能触发(wl::GameObject* target物体);
  void AddUICdTime冷却计时器更新(wl::GameObject* K, UICdTimer冷却控制器* timer);
  void Destory_SkillTriggerManager();

  // Skills kept per scene object.
  template <class T>
  void Add添加技能触发对目标物体施法(wl::GameObject* target物体);
  void Remove移除目标物体技能触发(wl::GameObject* target物体, const std::shared_ptr<BaseSkill技能基类>& trigger);
  void RemoveAll移除目标物体技能触发(wl::GameObject* target物体);
  template <class T>
  std::vector<std::shared_ptr<T>> FindSkill(wl::GameObject* Owner);
  void Update对物体施加技能计时();

  // The first registered skill of that name, or none.
  BaseSkill技能基类* Find技能(const std::string& name) const;
  // As at process start: no skills, no overlays, the cooldown routine stopped. Each autoplay
  // run and test starts from here.
  void Reset重新开始();

 private:
  friend class BaseManager<SkillManager技能触发管理器>;
  SkillManager技能触发管理器();
  // The hub goes with an engine reset; the routine is started again on the next use.
  void 确保冷却协程();
  物体技能项* 物体技能(const wl::GameObject* target);
  static wl::Routine Cooldowns冷却更新协程(wl::WaitSeconds* tick);
  void 冷却一次();

  wl::WaitSeconds 冷却间隔_{FixedDeltaTime};
  wl::RoutineHandle cooldowns_;
};

template <class T>
void SkillManager技能触发管理器::Add添加技能触发(wl::GameObject* target物体) {
  auto skill = std::make_shared<T>();
  skill->id_str技能触发id = TypeName<T>();
  skill->lx技能类型 = ::lx技能类型::Skill攻击技能;
  if (BaseSkill技能基类* registered = Find技能(skill->id_str技能触发id)) {
    registered->Init初始化导入信息(target物体, nullptr);
    return;
  }
  确保冷却协程();
  skill->Init初始化导入信息(target物体, nullptr);
  ListSkill技能触发容器.push_back(skill);
  wl::Log::Warning("开始添加技能触发:" + skill->id_str技能触发id);
}

template <class T>
void SkillManager技能触发管理器::Add添加技能触发对目标物体施法(wl::GameObject* target物体) {
  auto skill = std::make_shared<T>();
  skill->id_str技能触发id = TypeName<T>();
  wl::Log::Info("开始添加技能触发:" + skill->id_str技能触发id);
  物体技能项* entry = 物体技能(target物体);
  if (!entry) {
    skill->Init初始化导入信息(target物体, nullptr);
    skill->Add触发技能();
    JnDictionary对物体施加技能.push_back({target物体, {skill}});
    return;
  }
  for (auto& held : entry->skills)
    if (held->id_int == skill->id_int) {
      held->Add触发技能();
      return;
    }
  entry->skills.push_back(skill);
}

template <class T>
std::vector<std::shared_ptr<T>> SkillManager技能触发管理器::FindSkill(wl::GameObject* Owner) {
  std::vector<std::shared_ptr<T>> out;
  物体技能项* entry = 物体技能(Owner);
  if (!entry) return out;
  for (auto& held : entry->skills)
    if (auto t = std::dynamic_pointer_cast<T>(held)) out.push_back(t);
  return out;
}
