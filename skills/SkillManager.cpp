/*
 * Registers skills by class name, fires them by that name and cools them on one shared routine.
 * Registration passes a skill its growth info with no target; firing passes a target with no info.
 * The routine steps the registered skills first and the toolbar overlays after them. Skills held
 * per scene object sit in a separate list, which the routine does not touch.
 */
#include "skills/SkillManager.h"

#include <algorithm>

#include "core/MonoMgr.h"
#include "skills/UICdTimer.h"

SkillManager技能触发管理器::SkillManager技能触发管理器() { 确保冷却协程(); }

// Safe to call before every use: a running routine is kept, because a second loop would cool
// everything at double speed.
void SkillManager技能触发管理器::确保冷却协程() {
  if (cooldowns_.IsRunning()) return;
  cooldowns_ = MonoMgr::GetInstance().StartCoroutine开启协程(Cooldowns冷却更新协程(&冷却间隔_));
}

// Waits before the first step, so nothing cools until one interval has passed. The wait object is
// reached by pointer on every round and must outlive the routine.
wl::Routine SkillManager技能触发管理器::Cooldowns冷却更新协程(wl::WaitSeconds* tick) {
  for (;;) {
    co_await *tick;
    GetInstance().冷却一次();
  }
}

void SkillManager技能触发管理器::冷却一次() {
  // Copies: an effect fired from a cooldown callback may register more.
  const auto skills = ListSkill技能触发容器;
  for (const auto& skill : skills) skill->Update冷却计时(FixedDeltaTime);
  // Copied for the same reason: a finishing overlay runs its action, which may add an entry and
  // move the vector's storage.
  const auto overlays = Dic冷却计时器;
  for (const auto& entry : overlays)
    if (UICdTimer冷却控制器* timer = entry.timer.get()) timer->FixedUpdateTiemr计时器更新(FixedDeltaTime);
}

void SkillManager技能触发管理器::AddAllSkill添加所有技能触发(const std::shared_ptr<Jninfo玩家成长技能信息>& addinfo) {
  if (!addinfo) return;
  auto it = SkillClasses().find(addinfo->id_str技能触发id);
  // A name without a class leaves here, before the routine is started or a skill is made.
  if (it == SkillClasses().end()) return;
  确保冷却协程();
  std::shared_ptr<BaseSkill技能基类> skill = it->second();
  skill->Init初始化导入信息(nullptr, addinfo);
  ListSkill技能触发容器.push_back(std::move(skill));
}

BaseSkill技能基类* SkillManager技能触发管理器::Find技能(const std::string& name) const {
  for (const auto& skill : ListSkill技能触发容器)
    if (skill->id_str技能触发id == name) return skill.get();
  return nullptr;
}

void SkillManager技能触发管理器::Add技能触发通过id触发(const std::string& 触发技能类名, wl::GameObject* target物体) {
  BaseSkill技能基类* skill = Find技能(触发技能类名);
  if (!skill) {
    wl::Log::Info("NULL" + std::to_string(ListSkill技能触发容器.size()));
    return;
  }
  确保冷却协程();
  skill->Init初始化导入信息(target物体, nullptr);
  wl::Log::Info("触发:" + skill->id_str技能触发id);
}

void SkillManager技能触发管理器::AddUICdTime冷却计时器更新(wl::GameObject* K, UICdTimer冷却控制器* timer) {
  for (auto& entry : Dic冷却计时器)
    if (entry.K.get() == K) {
      // A known cell keeps its first timer, and the one passed in is not stored. Clearing the flag
      // lets the count run again from the zero it was left at on completion.
      if (UICdTimer冷却控制器* registered = entry.timer.get()) registered->is冷却完成 = false;
      return;
    }
  确保冷却协程();
  Dic冷却计时器.push_back({K, timer});
}

void SkillManager技能触发管理器::Destory_SkillTriggerManager() { cooldowns_.Stop(); }

SkillManager技能触发管理器::物体技能项* SkillManager技能触发管理器::物体技能(const wl::GameObject* target) {
  for (auto& entry : JnDictionary对物体施加技能)
    if (entry.target.get() == target) return &entry;
  return nullptr;
}

void SkillManager技能触发管理器::Remove移除目标物体技能触发(wl::GameObject* target物体,
                                                          const std::shared_ptr<BaseSkill技能基类>& trigger) {
  物体技能项* entry = 物体技能(target物体);
  if (!entry || !trigger) return;
  auto& skills = entry->skills;
  const bool named = std::any_of(skills.begin(), skills.end(),
                                 [&](const auto& s) { return s->id_str技能触发id == trigger->id_str技能触发id; });
  if (named) std::erase(skills, trigger);
}

void SkillManager技能触发管理器::RemoveAll移除目标物体技能触发(wl::GameObject* target物体) {
  auto it = std::find_if(JnDictionary对物体施加技能.begin(), JnDictionary对物体施加技能.end(),
                         [&](const 物体技能项& e) { return e.target.get() == target物体; });
  // A target with no entry is logged and then thrown on, unlike the removal of a single skill,
  // which returns quietly.
  if (it == JnDictionary对物体施加技能.end()) {
    wl::Log::Error("要停止观察的对象不存在");
    throw std::invalid_argument("要停止观察的对象不存在");
  }
  JnDictionary对物体施加技能.erase(it);
}

void SkillManager技能触发管理器::Update对物体施加技能计时() {
  // Each call counts as 1, against the 0.5 of the routine's tick.
  for (auto& entry : JnDictionary对物体施加技能)
    for (auto& skill : entry.skills) skill->Update冷却计时(1);
}

void SkillManager技能触发管理器::Reset重新开始() {
  cooldowns_.Stop();
  ListSkill技能触发容器.clear();
  Dic冷却计时器.clear();
  JnDictionary对物体施加技能.clear();
}
