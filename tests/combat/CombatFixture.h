/*
 * Gives the combat tests a running game with known starting data. SetUp registers the templates,
 * swaps in blank save records, seeds the random numbers and installs two hooks that write into
 * raised and deathPanels. A test then calls MakePlayer, adds enemies with MakeEnemy, steps frames
 * and reads the results through the accessors or Count. TearDown removes the hooks again, since
 * they point into the fixture.
 */
#pragma once
// The game test base, a new character's save in its scratch folder, the player and
// text templates, and recorders for the growth-skill triggers and the death panel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/Player_.h"
#include "combat/Player_Attack.h"
#include "combat/PlayerManger.h"
#include "combat/SkillTrigger.h"
#include "combat/ZDManger.h"
#include "content/LoadingTemplates.h"
#include "content/PlayerPrefab.h"
#include "content/TextPrefabs.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "data/GameDateMgr.h"
#include "data/EnemyInfo.h"
#include "enemies/EnemyController.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "ui/UIManager.h"
#include "tests/support/game/GameTest.h"

namespace combat_test {

constexpr float kDt = wl::test::kFrameSeconds;

struct Raised {
  wl::GameObject* target;
  E_技能触发状态 state;
  float time;
  float hp;  // the player's current health when it was raised
};

class CombatFixture : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterLoadingTemplates();
    RegisterPlayerPrefab();
    RegisterTextPrefabs();
    // The save manager is a singleton, so values left by an earlier test would otherwise carry
    // over.
    auto& save = GameDateMgr玩家数据管理::GetInstance();
    save.Playerinfo() = Playerinfo{};
    save.Get_Playerinfo玩家拥有的物品信息() = Playerinfo玩家拥有的物品信息{};
    // A fixed seed makes critical rolls and chance draws repeat from run to run.
    wl::Random::Seed(20240611);
    SkillTrigger技能触发::Set触发处理([this](wl::GameObject* target, E_技能触发状态 state) {
      auto* zd = ZDManger玩家战斗数据控制器::GetInstance();
      // If a trigger comes while there is no combat controller, the health is recorded as 0.
      raised.push_back({target, state, wl::Time::time(), zd ? zd->GetPlayerDate玩家战斗数据()->HP_当前生命 : 0});
    });
    ZDManger玩家战斗数据控制器::Show死亡面板 = [this] { ++deathPanels; };
  }
  void TearDown() override {
    GameTest::TearDown();
    // Both hooks capture this fixture, which is destroyed after the test, so they must not outlive
    // it.
    SkillTrigger技能触发::Set触发处理(nullptr);
    ZDManger玩家战斗数据控制器::Show死亡面板 = nullptr;
    // SetUp does not set this one; clearing it covers tests that install their own.
    Player_Attack战斗管理器::Play攻击音效 = nullptr;
  }

  static Playerinfo& Save() { return GameDateMgr玩家数据管理::GetInstance().Playerinfo(); }

  // The player from its template, after its first frame (Start has run).
  wl::GameObject* MakePlayer() {
    player = wl::Resources::Instantiate(kPlayer预制体);
    Step();
    return player;
  }
  // These accessors dereference player, so MakePlayer has to come first.
  Player_显示控制器& Display() const { return *player->GetComponent<Player_显示控制器>(); }
  Player_Attack战斗管理器& Attack() const { return *player->GetComponent<Player_Attack战斗管理器>(); }
  ZDManger玩家战斗数据控制器& Combat() const { return *player->GetComponent<ZDManger玩家战斗数据控制器>(); }
  Player_Date战斗数据信息& Live() const { return *Combat().GetPlayerDate玩家战斗数据(); }

  // A bare enemy: the tagged body collider and its controller with a fresh record.
  static EnemyController显示控制器* MakeEnemy(wl::Vec3 at, float hp = 1000, float armour = 0, float resist = 0) {
    wl::GameObject* go = wl::GameObject::Create("Enemy");
    go->SetTag("Enemy");
    go->transform().SetPosition(at);
    go->AddComponent<wl::CircleCollider2D>()->radius = 0.25f;
    auto* enemy = go->AddComponent<EnemyController显示控制器>();
    auto info = std::make_shared<EnemyInfo>();
    info->type_类型str = "1001";
    // Starts at full health, so damage taken is hp minus the current HP.
    info->HP = info->HPmax = hp;
    info->HJ护甲 = armour;
    info->MK魔抗 = resist;
    info->GJSD攻击速度 = 1000;
    enemy->Init初始化信息(info);
    return enemy;
  }

  int Count(E_技能触发状态 state) const {
    int n = 0;
    for (const auto& r : raised) n += r.state == state;
    return n;
  }

  wl::GameObject* player = nullptr;
  std::vector<Raised> raised;
  int deathPanels = 0;
};

}  // namespace combat_test
