/*
 * Checks three ways a manager type can hold its one instance: a plain manager built on first use,
 * a singleton with a set-up hook, and a component that registers itself when it wakes in a scene.
 * Small types count constructions, hook runs or failures so that the tests can see what the base
 * classes did. Those counters and switches are static or live in the instance, and each of the
 * three plain types is used by a single test, so its numbers start from zero there. The scene kind
 * is placed through one helper and then followed through replacement, scene switches, destruction
 * and self-creation.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/BaseManager.h"
#include "core/MonoMgrAuoto.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "tests/support/game/GameTest.h"

namespace {

struct CountedMgr : BaseManager<CountedMgr> {
  inline static int constructed = 0;
  CountedMgr() { ++constructed; }
};

struct InitCounted : Singleton<InitCounted> {
  int inits = 0;
  void InitInstance() override { ++inits; }

 private:
  friend class Singleton<InitCounted>;
  InitCounted() = default;
};

struct FailsOnce : Singleton<FailsOnce> {
  // The constructor takes no arguments, so the switch has to be static for the test to flip it
  // between two attempts.
  inline static bool fail = true;

 private:
  friend class Singleton<FailsOnce>;
  FailsOnce() {
    if (fail) throw std::runtime_error("not ready");
  }
};

struct StageMgr : MonoMgrAuoto自动挂载继承单例<StageMgr> {
  int tag = 0;
  bool ownSetUpSawInstance = false;
  void Awake() override {
    // The base hook does the registering, so it must run first; the comparison on the next line
    // would otherwise not find this object.
    MonoMgrAuoto自动挂载继承单例<StageMgr>::Awake();
    ownSetUpSawInstance = GetInstance() == this;
  }
};

StageMgr* PlaceStageMgr(int tag, bool keep) {
  wl::ConstructionScope scope;  // designer-set fields are in place before the creation hook
  auto* mgr = wl::GameObject::Create("stage")->AddComponent<StageMgr>();
  mgr->tag = tag;
  mgr->is加载时是否保留 = keep;
  return mgr;
}

class ManagerSingletonTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    wl::SceneManager::Register("singleton-empty", [] {});
  }
};

}  // namespace

TEST_F(ManagerSingletonTest, PlainManagerIsMadeOnceOnFirstUse) {
  CountedMgr& first = CountedMgr::GetInstance();
  CountedMgr& second = CountedMgr::GetInstance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(CountedMgr::constructed, 1);
}

TEST_F(ManagerSingletonTest, LockedSingletonRunsItsSetUpHookOnce) {
  InitCounted& first = InitCounted::Instance();
  EXPECT_EQ(&InitCounted::Instance(), &first);
  EXPECT_EQ(first.inits, 1);
}

TEST_F(ManagerSingletonTest, ThrowingConstructorReachesTheCallerAndLeavesItEmpty) {
  // A throw must not leave a half-made instance behind: the second attempt, with the switch off,
  // has to construct again and then keep that object.
  EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
  FailsOnce::fail = false;
  FailsOnce& made = FailsOnce::Instance();
  EXPECT_EQ(&FailsOnce::Instance(), &made);
}

TEST_F(ManagerSingletonTest, SceneManagerIsAbsentUntilCreatedAndTheLastCreatedWins) {
  EXPECT_EQ(StageMgr::GetInstance(), nullptr);
  StageMgr* first = PlaceStageMgr(1, false);
  EXPECT_EQ(StageMgr::GetInstance(), first);
  EXPECT_TRUE(first->ownSetUpSawInstance) << "a derived hook after the base one sees itself registered";
  StageMgr* second = PlaceStageMgr(2, false);
  EXPECT_EQ(StageMgr::GetInstance(), second);
  EXPECT_FALSE(first->IsDestroyed()) << "the earlier one is neither destroyed nor told";
}

TEST_F(ManagerSingletonTest, SceneManagerOutlivesItsSceneOnlyWhenKept) {
  struct Case {
    bool keep;
    bool presentAfterSwitch;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    // Starts every case from a fresh engine, so a manager from the previous round cannot be
    // mistaken for this one.
    Restart();
    StageMgr* mgr = PlaceStageMgr(7, c.keep);
    wl::SceneManager::LoadScene("singleton-empty");
    EXPECT_EQ(StageMgr::GetInstance() != nullptr, c.presentAfterSwitch) << "keep " << c.keep;
    // The pointer is compared only when the manager was kept; otherwise its object went with the
    // old scene.
    if (c.presentAfterSwitch) {
      EXPECT_EQ(StageMgr::GetInstance(), mgr);
    }
  }
}

TEST_F(ManagerSingletonTest, DestroyedSceneManagerReadsAsAbsentAtOnce) {
  StageMgr* mgr = PlaceStageMgr(3, true);
  mgr->Destroy销毁();
  EXPECT_EQ(StageMgr::GetInstance(), nullptr);
}

TEST_F(ManagerSingletonTest, SelfMadeSceneManagerIsNamedAfterItsTypeAndMadeOnce) {
  StageMgr::Instance实例化自身单个物体();
  StageMgr* made = StageMgr::GetInstance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "StageMgr");
  StageMgr::Instance实例化自身单个物体();
  EXPECT_EQ(StageMgr::GetInstance(), made);
  int named = 0;
  // Adds one per live root with that name; destroyed roots are skipped because the list may still
  // hold them.
  for (auto& root : wl::World::Get().roots()) named += !root->IsDestroyed() && root->name() == "StageMgr";
  EXPECT_EQ(named, 1);
}
