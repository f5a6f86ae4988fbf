/*
 * Exercises the object pool and the components that hand objects back to it or hide them for a
 * while. Templates are registered under two paths; an object taken for a path carries that path as
 * its name, and the name is what leads it back to the right idle list on return. Tests take and
 * return objects, then look at parents, active flags and the idle lists in the pool's dictionary.
 * The timed tests count frames at 60 per second. Tests that loop over cases call the fixture's
 * set-up again, so no case sees the objects of the one before.
 */
#include "core/PoolMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AutoobjectPoolPusbDestory.h"
#include "core/HideObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/Collider2D.h"
#include "tests/core/CoreFixture.h"

namespace {

const std::string kFx = "测试/FX特效";
const std::string kTimed = "测试/定时特效";

// Shows how often the engine enabled the object, which tells reuse from mere reparenting.
struct EnableCounter : wl::Component {
  int enables = 0;
  void OnEnable() override { ++enables; }
};

class PoolMgrTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    wl::Resources::RegisterTemplate(kFx, [] {
      auto* g = wl::GameObject::Create("fx");
      g->AddComponent<EnableCounter>();
      return g;
    });
    wl::Resources::RegisterTemplate(kTimed, [] {
      auto* g = wl::GameObject::Create("timed");
      g->AddComponent<AutoobjectPoolPusbDestory自动销毁回收>();
      return g;
    });
  }
  PoolMgr& pool = PoolMgr::GetInstance();

  // Works only because the callback runs before the request returns; when the path is missing no
  // callback comes and the result stays null.
  wl::GameObject* Get(const std::string& path) {
    wl::GameObject* got = nullptr;
    pool.GetObj_Load委托异步加载(path, [&](wl::GameObject* g) { got = g; });
    return got;
  }
  // Compares by identity inside the list for that path. A path the pool has not seen yet counts as
  // not idle.
  bool IsIdle(wl::GameObject* g, const std::string& path) {
    auto it = pool.poolDic.find(path);
    if (it == pool.poolDic.end()) return false;
    for (auto& r : it->second.poolList)
      if (r.get() == g) return true;
    return false;
  }
};

}  // namespace

TEST_F(PoolMgrTest, NewObjectIsNamedAfterItsPathUnderTheRoot) {
  wl::GameObject* a = Get(kFx);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), kFx);
  ASSERT_NE(pool.poolObj缓存池的父物体.get(), nullptr);
  EXPECT_EQ(pool.poolObj缓存池的父物体->name(), "Pool");
  EXPECT_EQ(a->parent(), pool.poolObj缓存池的父物体.get());
  EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(PoolMgrTest, ReturnedObjectIsHiddenUnderItsPoolAndComesBackActive) {
  wl::GameObject* a = Get(kFx);
  pool.PushObject(a);
  EXPECT_FALSE(a->activeSelf());
  ASSERT_NE(a->parent(), nullptr);
  // A returned object sits two levels below the root: first a node named after the path, then the
  // object.
  EXPECT_EQ(a->parent()->name(), kFx);
  EXPECT_EQ(a->parent()->parent(), pool.poolObj缓存池的父物体.get());
  EXPECT_EQ(Get(kFx), a);
  EXPECT_TRUE(a->activeInHierarchy());
  // One enabling at creation and one at the second taking make 2; returning the object only
  // disables it.
  EXPECT_EQ(a->GetComponent<EnableCounter>()->enables, 2) << "taking it again enables it again";
}

TEST_F(PoolMgrTest, IdleObjectsComeBackOldestFirstThenNewOnes) {
  wl::GameObject* a = Get(kFx);
  wl::GameObject* b = Get(kFx);
  pool.PushObject(a);
  pool.PushObject(b);
  // The first one returned is the first one out. With both taken the list is empty, so the third
  // request has to build a new object.
  EXPECT_EQ(Get(kFx), a);
  EXPECT_EQ(Get(kFx), b);
  wl::GameObject* c = Get(kFx);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
}

TEST_F(PoolMgrTest, IdleObjectDestroyedMeanwhileIsSkipped) {
  wl::GameObject* a = Get(kFx);
  wl::GameObject* b = Get(kFx);
  pool.PushObject(a);
  pool.PushObject(b);
  // The dead object is at the front of the list, so the pool has to pass over it to reach the
  // living one behind.
  wl::Destroy(a);
  EXPECT_EQ(Get(kFx), b);
  pool.PushObject(b);
  wl::Destroy(b);
  wl::GameObject* fresh = Get(kFx);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, b) << "with nothing alive left, a new one is made";
  EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST_F(PoolMgrTest, ClearAllDestroysIdleAndHandedOutObjectsAndStartsAfresh) {
  wl::GameObject* idle = Get(kFx);
  wl::GameObject* out = Get(kFx);
  pool.PushObject(idle);
  // References are taken beforehand because they turn false once their object is destroyed, which
  // a raw pointer cannot show. The object still handed out goes as well, since it hangs under the
  // root.
  wl::Ref<wl::GameObject> idleRef = idle, outRef = out, rootRef = pool.poolObj缓存池的父物体;
  pool.ClearAll清空缓存池();
  EXPECT_FALSE(idleRef);
  EXPECT_FALSE(outRef);
  EXPECT_FALSE(rootRef);
  EXPECT_TRUE(pool.poolDic.empty());
  Step();
  wl::GameObject* fresh = Get(kFx);
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(pool.poolObj缓存池的父物体.get(), nullptr);
  EXPECT_EQ(fresh->parent(), pool.poolObj缓存池的父物体.get());
}

TEST_F(PoolMgrTest, ValidateFindsAnObjectReturnedTwice) {
  wl::GameObject* fx = Get(kFx);
  ASSERT_NE(fx, nullptr);
  pool.PushObject(fx);
  EXPECT_EQ(pool.Validate(), "");
  // Returned twice, it would be handed out twice: the first Get leaves an active object listed.
  pool.poolDic.find(kFx)->second.poolList.emplace_back(fx);
  EXPECT_NE(pool.Validate().find("twice"), std::string::npos) << pool.Validate();
  // Taking the object removes one of its two entries and activates it, so the remaining entry now
  // points to an object in use; the complaint changes accordingly.
  ASSERT_EQ(Get(kFx), fx);
  EXPECT_NE(pool.Validate().find("in use"), std::string::npos) << pool.Validate();
  // Removes the forged entry so that it does not stay in the shared pool.
  pool.poolDic.find(kFx)->second.poolList.clear();
}

TEST_F(PoolMgrTest, MissingPathLogsAndNeverCallsBack) {
  wl::LogCapture log;
  bool called = false;
  pool.GetObj_Load委托异步加载("测试/没有", [&](wl::GameObject*) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Contains("检测地址:测试/没有", wl::LogLevel::Error));
  // The variant with a father has no callback to withhold, so it reports the failure as a null
  // result.
  EXPECT_EQ(pool.GetObjAndfatherObj("测试/没有", nullptr), nullptr);
}

TEST_F(PoolMgrTest, ReturningNothingOnlyLogs) {
  wl::LogCapture log;
  pool.PushObject(nullptr);
  EXPECT_TRUE(log.Contains("不能为空物体"));
  // The null is turned down before any list or root object is created.
  EXPECT_TRUE(pool.poolDic.empty());
  EXPECT_FALSE(pool.poolObj缓存池的父物体);
}

TEST_F(PoolMgrTest, ObjectForAFatherSitsUnderItAtItsPosition) {
  auto* father = wl::GameObject::Create("father");
  father->transform().SetPosition({4, -2, 0});
  wl::GameObject* made = pool.GetObjAndfatherObj(kFx, father);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), father);
  EXPECT_EQ(made->transform().position(), wl::Vec3(4, -2, 0));
  EXPECT_FALSE(pool.poolObj缓存池的父物体) << "a fresh one does not make the root";
  pool.PushObject(made);
  // Returning the object moved it under the pool, so the second request must bring it back under
  // the father, and active.
  EXPECT_EQ(pool.GetObjAndfatherObj(kFx, father), made);
  EXPECT_EQ(made->parent(), father);
  EXPECT_TRUE(made->activeInHierarchy());
}

TEST_F(PoolMgrTest, TimedEffectReturnsItselfALifetimeAfterEachEnabling) {
  wl::GameObject* fx = Get(kTimed);
  // The wait that began at the taking is cut short at 2 s. Had it gone on, the object would
  // already be back in the pool at the 4.5 s check.
  Step(120);  // 2 s
  EXPECT_TRUE(fx->activeSelf());
  fx->SetActive(false);
  fx->SetActive(true);  // restarts the wait
  Step(150);            // 4.5 s since taken, 2.5 s since re-enabled
  EXPECT_TRUE(fx->activeSelf());
  EXPECT_FALSE(IsIdle(fx, kTimed));
  // 150 and 40 frames make about 3.17 s since the enabling, enough for the lifetime to end.
  Step(40);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_TRUE(IsIdle(fx, kTimed));

  EXPECT_EQ(Get(kTimed), fx);
  // 170 frames are about 2.83 s, and 20 more make about 3.17 s, so the lifetime must end between
  // the two.
  Step(170);
  EXPECT_TRUE(fx->activeSelf()) << "taken again, the lifetime starts over";
  Step(20);
  EXPECT_TRUE(IsIdle(fx, kTimed));
}

TEST_F(PoolMgrTest, EffectHiddenWhenItsLifetimeEndsIsNotReturned) {
  wl::GameObject* fx = Get(kTimed);
  Step(60);
  // Hidden after 1 s and left for another 4 s, well past the lifetime. Calling the return method
  // by hand afterwards must change nothing either.
  fx->SetActive(false);
  Step(240);
  EXPECT_FALSE(IsIdle(fx, kTimed));
  auto* recycle = fx->GetComponent<AutoobjectPoolPusbDestory自动销毁回收>();
  recycle->PoolPush回收销毁方法();
  EXPECT_FALSE(IsIdle(fx, kTimed)) << "an inactive object is never returned";
}

TEST_F(PoolMgrTest, EndOfLifeActionByDesignerSetting) {
  struct Case {
    bool destroy;
    bool target;
    const char* expect;  // "self", "target" or "destroyed"
  };
  // A chosen target wins over the destroy flag: both rows with a target expect it to be returned.
  // Without one, the flag decides between destroying the object itself and returning it.
  for (Case c : {Case{false, false, "self"}, Case{true, false, "destroyed"}, Case{true, true, "target"},
                 Case{false, true, "target"}}) {
    SetUp();
    auto* root = wl::GameObject::Create("effect-root");
    auto* part = wl::GameObject::Create("effect-part", root);
    auto* recycle = part->AddComponent<AutoobjectPoolPusbDestory自动销毁回收>();
    recycle->is是否销毁 = c.destroy;
    if (c.target) recycle->回收指定物体 = root;
    wl::Ref<wl::GameObject> partRef = part;
    recycle->PoolPush回收销毁方法();
    const std::string expect = c.expect;
    // These objects were not taken from the pool, so their own names serve as the paths under
    // which they are listed.
    EXPECT_EQ(IsIdle(root, "effect-root"), expect == "target") << expect;
    EXPECT_EQ(IsIdle(part, "effect-part"), expect == "self") << expect;
    EXPECT_EQ(!partRef, expect == "destroyed") << expect;
  }
}

TEST_F(PoolMgrTest, TouchingAnEnemyReturnsTheObjectWhenAsked) {
  struct Case {
    bool checks;
    const char* tag;
    bool returned;
  };
  for (Case c : {Case{true, "Enemy", true}, Case{true, "Player", false}, Case{false, "Enemy", false}}) {
    SetUp();
    wl::GameObject* fx = Get(kTimed);
    auto* recycle = fx->GetComponent<AutoobjectPoolPusbDestory自动销毁回收>();
    recycle->is是否检测碰撞回收 = c.checks;
    auto* other = wl::GameObject::Create("other");
    other->SetTag(c.tag);
    // The contact is reported by a direct call, so no physics step or real overlap is needed.
    recycle->OnTriggerEnter2D(*other->AddComponent<wl::CircleCollider2D>());
    EXPECT_EQ(IsIdle(fx, kTimed), c.returned) << c.tag << " checks " << c.checks;
  }
}

TEST_F(PoolMgrTest, ListedChildrenHideBrieflyOnEachEnabling) {
  auto* holder = wl::GameObject::Create("holder");
  auto* a = wl::GameObject::Create("a", holder);
  auto* b = wl::GameObject::Create("b", holder);
  // Hidden before the component is added, so that the first enabling happens inside the loop, when
  // the list is already filled.
  holder->SetActive(false);
  auto* hide = holder->AddComponent<HideObject初始隐藏物体>();
  hide->List = {a, b};
  for (int round = 0; round < 2; ++round) {
    holder->SetActive(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // Six frames are 0.1 s, still hidden; four more make about 0.167 s, past the 0.15 s wait. The
    // second round shows that the hiding repeats.
    Step(6);  // 0.1 s
    EXPECT_FALSE(a->activeSelf());
    Step(4);  // past 0.15 s
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    holder->SetActive(false);
  }
}
