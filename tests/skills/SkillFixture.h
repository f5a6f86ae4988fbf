#pragma once
// The player on a fresh save with every effect template, a growth-skill table of skill books
// made by the test, the trigger registry started on it, and the skill ledger to read what fired.
#include <memory>
#include <string>
#include <vector>

#include "combat/SkillLedger.h"
#include "content/EffectPrefabs.h"
#include "content/ProjectilePrefabs.h"
#include "data/GameDateMgr.h"
#include "skills/Jnmgr.h"
#include "skills/SkillManager.h"
#include "tests/combat/CombatFixture.h"

namespace skills_test {

inline std::shared_ptr<Jninfo玩家成长技能信息> Book(const std::string& name, int lv = 1, float cd = 0.5f) {
  auto s = std::make_shared<Jninfo玩家成长技能信息>();
  s->id_str = name;
  s->name_str = name;
  s->Lx技能类型_str = "1002";
  s->id_str技能触发id = "Skill" + name;
  s->Lv_int = lv;
  s->cdtemr冷却时间 = cd;
  s->int触发位置编码 = -1;
  return s;
}

class SkillFixture : public combat_test::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    SkillManager技能触发管理器::GetInstance().Reset重新开始();
    SkillLedger技能战绩::Clear();
    RegisterProjectilePrefabs();
    RegisterEffectPrefabs();
    GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息() = PlayerJninfo玩家成长技能信息{};
  }
  void TearDown() override {
    CombatFixture::TearDown();
    SkillManager技能触发管理器::GetInstance().Reset重新开始();
  }

  // The player, then a registry over these books (registered on its first frame).
  Jnmgr玩家技能管理器& Start(const std::vector<std::string>& books) {
    auto& table = GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info;
    for (const auto& name : books) table.push_back(Book(name));
    if (!player) MakePlayer();
    auto* registry = wl::GameObject::Create("Jnmgr")->AddComponent<Jnmgr玩家技能管理器>();
    Step();
    return *registry;
  }
  // Slot -> book name, each slot with its toolbar state.
  static void Bind(Jnmgr玩家技能管理器& registry, int slot, const std::string& name) {
    registry.Add技能触发管理(slot, name, Jnmgr玩家技能管理器::k工具栏触发状态[slot]);
  }
  static const SkillRecord技能战绩& Ledger(const std::string& skill) { return SkillLedger技能战绩::Records()[skill]; }
  static void Raise(wl::GameObject* target, E_技能触发状态 state) { SkillTrigger技能触发::Get触发技能(target, state); }
  // Steps whole frames until the game clock has advanced by about `seconds`.
  static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace skills_test
