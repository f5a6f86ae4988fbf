/*
 * Keeps per-skill totals in one static map and the name of the skill now dealing damage in one
 * static string. HitFrom opens a Scope that sets the name from the effect object, and BookDamage
 * reads it. Because both are shared statics, scopes must close in reverse order of opening.
 */
#include "combat/SkillLedger.h"

#include <algorithm>

#include "combat/SkillSource.h"
#include "combat/ZDManger.h"

std::map<std::string, SkillRecord技能战绩, std::less<>>& SkillLedger技能战绩::Records() {
  static std::map<std::string, SkillRecord技能战绩, std::less<>> records;
  return records;
}

std::string& SkillLedger技能战绩::Current() {
  static std::string current;
  return current;
}

void SkillLedger技能战绩::BookAlive(const std::string& skill, int change) {
  if (skill.empty()) return;
  SkillRecord技能战绩& r = Records()[skill];
  // Going 0, 1, 2, 1 leaves alive at 1 and mostAlive at 2.
  r.alive += change;
  r.mostAlive = std::max(r.mostAlive, r.alive);
}

void SkillLedger技能战绩::BookDamage(float amount) {
  if (!Current().empty()) Records()[Current()].damage += amount;
}

std::string SkillLedger技能战绩::SourceOf(const wl::GameObject* object) {
  if (!object) return {};
  auto* source = object->GetComponentInParent<SkillSource技能来源>();
  return source ? source->skill() : std::string{};
}

// An empty name is stored too, so an unmarked effect inside a named scope books its damage to
// nobody.
SkillLedger技能战绩::Scope::Scope(std::string skill) : outer_(std::move(Current())) { Current() = std::move(skill); }

SkillLedger技能战绩::Scope::~Scope() { Current() = std::move(outer_); }

void SkillLedger技能战绩::BookFire(const std::string& skill) {
  if (!skill.empty()) ++Records()[skill].fires;
}

void SkillLedger技能战绩::BookHeal(const std::string& skill, float amount) {
  if (!skill.empty()) Records()[skill].heal += amount;
}

void SkillLedger技能战绩::BookStatus(const std::string& skill) {
  if (!skill.empty()) ++Records()[skill].statuses;
}

void SkillLedger技能战绩::HitFrom(const wl::GameObject* effect, wl::GameObject* enemy, E_Damge伤害类型 kind, float bonus) {
  Scope scope(effect);
  if (auto* combat = ZDManger玩家战斗数据控制器::GetInstance()) combat->Get_PVE_玩家对敌伤害计算(enemy, kind, bonus);
}
