#pragma once
// What each skill has done so far, keyed by its class name ("Skill疾风之弓"): firings, damage
// dealt, health healed, statuses put on enemies, and its effect objects in play (now and at
// most). Effect objects carry their skill's name (SkillSource技能来源); a hit booked while a
// Scope of that object is open counts for the skill. Read by the run statistics.
#include <map>
#include <string>

#include "combat/E_Damge.h"
#include "engine/GameObject.h"

struct SkillRecord技能战绩 {
  int fires = 0;
  double damage = 0;
  double heal = 0;
  int statuses = 0;  // enemies stunned, knocked back or pulled
  int alive = 0;
  int mostAlive = 0;
};

class SkillLedger技能战绩 {
 public:
  static std::map<std::string, SkillRecord技能战绩, std::less<>>& Records();
  static void Clear() { Records().clear(); }

  // Unnamed skills (objects not spawned by a skill) are not booked.
  static void BookFire(const std::string& skill);
  static void BookHeal(const std::string& skill, float amount);
  static void BookStatus(const std::string& skill);
  static void BookAlive(const std::string& skill, int change);
  // Damage taken by an enemy: booked to the open scope's skill, if any.
  static void BookDamage(float amount);

  // The player's hit on an enemy by an effect object, booked to the effect's skill.
  static void HitFrom(const wl::GameObject* effect, wl::GameObject* enemy, E_Damge伤害类型 kind, float bonus);

  // The skill an object (or one of its parents) was spawned for; empty when none.
  static std::string SourceOf(const wl::GameObject* object);

  // Hits made while it lives count for its skill; scopes nest.
  class Scope {
   public:
    explicit Scope(std::string skill);
    explicit Scope(const wl::GameObject* effect) : Scope(SourceOf(effect)) {}
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    std::string outer_;
  };

 private:
  static std::string& Current();
};
