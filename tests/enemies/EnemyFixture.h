#pragma once
// The game test base, an empty crowd simulator, a fresh save in the test's scratch folder, the
// enemy templates, and helpers to place a player, a crowd manager and enemies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/PlayerManger.h"
#include "combat/ZDManger.h"
#include "combat/SkillTrigger.h"
#include "content/DropPrefabs.h"
#include "content/EnemyPrefabs.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "data/EnemyInfo.h"
#include "data/GameDateMgr.h"
#include "enemies/Agent.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyMgr.h"
#include "enemies/RVO/RvoSimulator.h"
#include "enemies/RVOManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/game/GameTest.h"

namespace enemy_test {

inline RVO::RVO动态避障器管理器Mgr& Sim() { return RVO::RVO动态避障器管理器Mgr::Instance(); }

class EnemyFixture : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Sim().Clear();
    GameDateMgr玩家数据管理::GetInstance().Playerinfo() = Playerinfo{};
    wl::Random::Seed(20261223);
    wl::Time::SetTimeScale(1);
    RegisterEnemyPrefabs();
    RegisterDropPrefabs();
  }
  // Nothing of a test outlives it: no routine, object or trigger handler reaches the next one.
  void TearDown() override {
    SkillTrigger技能触发::Set触发处理(nullptr);
    GameTest::TearDown();
  }

  // The player: tagged "Player", a solid body the enemies' attack triggers notice, the combat
  // controller (full health) and the player manager the crowd and the spawner look for.
  static ZDManger玩家战斗数据控制器* MakePlayer(wl::Vec2 at = {}) {
    wl::GameObject* player = wl::GameObject::Create("Player");
    player->SetTag("Player");
    player->transform().SetPosition(wl::Vec3(at));
    player->AddComponent<wl::CircleCollider2D>()->radius = 0.3f;
    auto* combat = player->AddComponent<ZDManger玩家战斗数据控制器>();
    player->AddComponent<PlayerManger>();
    combat->Init初始化更新玩家战斗属性();
    return combat;
  }

  static RVO动态避障测试Manager* MakeCrowd() {
    return wl::GameObject::Create("RVO")->AddComponent<RVO动态避障测试Manager>();
  }

  // A record as the spawner makes it, through the spawner's own formula.
  static std::shared_ptr<EnemyInfo> Info(int type, int level, int wave = 1) {
    return EnemyMgr生成管理器::Get怪物属性(type, level, wave);
  }

  static const std::string& TemplateOf(int type) {
    if (type == EnemyMgr生成管理器::k精英) return kEnemy精英预制体;
    if (type == EnemyMgr生成管理器::kBOSS) return kEnemyBOSS预制体;
    return kEnemy普通预制体;
  }

  // An enemy outside any crowd: it stands where it is put.
  static EnemyController显示控制器* MakeEnemy(std::shared_ptr<EnemyInfo> info, wl::Vec2 at = {}) {
    EnemyController显示控制器* enemy = nullptr;
    const int type = std::stoi(info->type_类型str);
    PoolMgr::GetInstance().GetObj_Load委托异步加载(TemplateOf(type), [&](wl::GameObject* obj) {
      obj->transform().SetPosition(wl::Vec3(at));
      enemy = obj->GetComponent<EnemyController显示控制器>();
      enemy->Init初始化信息(info);
    });
    return enemy;
  }

  // An enemy spawned through the crowd manager; the newest agent is its own.
  static EnemyController显示控制器* SpawnInCrowd(RVO动态避障测试Manager& crowd, std::shared_ptr<EnemyInfo> info,
                                                 wl::Vec2 at) {
    const int type = std::stoi(info->type_类型str);
    if (!crowd.CreatAgent生成物体(TemplateOf(type), wl::Vec3(at), std::move(info))) return nullptr;
    Agent壁障物体* agent = crowd.Dic_Map壁障物体字典.rbegin()->second.get();
    return agent->gameObject().GetComponent<EnemyController显示控制器>();
  }

  static int IdleInPool(const std::string& path) {
    auto& pools = PoolMgr::GetInstance().poolDic;
    auto it = pools.find(path);
    if (it == pools.end()) return 0;
    int n = 0;
    for (auto& obj : it->second.poolList)
      if (obj) ++n;
    return n;
  }
};

// Collects the values published under one event name while it lives.
template <class T>
class EventLog {
 public:
  explicit EventLog(std::string_view name) : name_(name) {
    EventCenter事件监听::GetInstance().AddEventListener<T>(name_, action_);
  }
  ~EventLog() { EventCenter事件监听::GetInstance().RemoveEventListener<T>(name_, action_); }
  const std::vector<T>& values() const { return *values_; }

 private:
  std::string_view name_;
  std::shared_ptr<std::vector<T>> values_ = std::make_shared<std::vector<T>>();
  Action<T> action_{[v = values_](T value) { v->push_back(value); }};
};

}  // namespace enemy_test
