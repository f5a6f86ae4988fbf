// Throwing a map item toward the pointer, and collecting it once it has landed.
#include "items/ItemPush.h"

#include <gtest/gtest.h>

#include "content/DropPrefabs.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "items/ItemThrown.h"
#include "tests/support/game/GameTest.h"

namespace {


// Sets up what a throw needs: the drop prefabs, a camera tagged as the main one, since Screen()
// converts through it, and the manager that becomes the parent of the thrown items.
class ItemPushTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterDropPrefabs();
    wl::GameObject* cam = wl::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<wl::Camera>();
    manager = wl::GameObject::Create("ItemPush")->AddComponent<ItemPush物品丢弃管理器Mgr>();
  }
  // Lets a test name its pointer target in world units, while PointerMove takes screen
  // coordinates. It needs the main camera from SetUp.
  static wl::Vec2 Screen(wl::Vec2 world) { return wl::Camera::main()->WorldToScreenPoint(wl::Vec3(world)).xy(); }

  // The thrown items under the manager, active ones only.
  std::vector<Item丢出物品*> Thrown() const {
    return manager->gameObject().GetComponentsInChildren<Item丢出物品>();
  }

  ItemPush物品丢弃管理器Mgr* manager = nullptr;
};

// The reach is measured per axis, not as a radius: {3, 3} is about 4.24 away and is still thrown,
// while {3.5, 0} is nearer but refused. Without the limit the same {3.5, 0} is thrown.
TEST_F(ItemPushTest, WithinReachItThrowsOtherwiseOnlyWhenUnlimited) {
  const struct {
    wl::Vec2 pointer;
    bool limited;
    bool thrown;
  } table[] = {
      {{3, 3}, true, true}, {{3.5f, 0}, true, false}, {{0, -3.2f}, true, false}, {{3.5f, 0}, false, true}, {{-2, 1}, true, true},
  };
  for (const auto& row : table) {
    // The pool is emptied before each row and the thrown items are destroyed after it, so the
    // count belongs to this row alone.
    PoolMgr::GetInstance().ClearAll清空缓存池();
    Step();
    PointerMove(Screen(row.pointer));
    Step();
    manager->GetPush丢弃物品到鼠标位置({0, 0}, row.limited);
    EXPECT_EQ(Thrown().size(), row.thrown ? 1u : 0u) << row.pointer.x << "," << row.pointer.y << " " << row.limited;
    for (auto* t : Thrown()) wl::Destroy(&t->gameObject());
    Step();
  }
}

TEST_F(ItemPushTest, TheItemSlidesToThePointerWhileItsIconFallsThenItsTriggerOpens) {
  PointerMove(Screen({2, 1}));
  Step();
  manager->GetPush丢弃物品到鼠标位置({0, 0}, true);
  ASSERT_EQ(Thrown().size(), 1u);
  Item丢出物品* item = Thrown()[0];
  EXPECT_EQ(item->transform().parent(), &manager->transform());
  // Raised by 1.5; the first step of its fall runs at once.
  EXPECT_NEAR(item->icon->position().y - item->transform().position().y, 1.5f - 3.5f / 60, 1e-4f);
  EXPECT_FALSE(item->拾取触发器->enabled());
  // The direction is a unit vector: {2, 1} has length sqrt(5), so x is about 0.894.
  EXPECT_NEAR(item->direction抛出方向.x, 2 / std::sqrt(5.0f), 1e-4f);
  int frames = 0;
  // A fall of 1.5 at 3.5 per second takes about 26 frames at 60 per second. The cap of 120 only
  // ends the loop if the item never lands.
  while (!item->is是的到达抛出位置 && frames < 120) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 1.5f / 3.5f * 60, 2);  // the icon's fall decides the landing
  // The fall ends the slide wherever the item is by then, so the spot is checked to within 0.5 and
  // not exactly.
  EXPECT_LE(wl::Vec3::Distance(item->transform().position(), {2, 1, 0}), 0.5f);
  EXPECT_EQ(item->icon->position(), item->transform().position());
  EXPECT_TRUE(item->拾取触发器->enabled());
}

TEST_F(ItemPushTest, ALandedItemGoesBackToThePoolWhenThePlayerWalksOverIt) {
  PointerMove(Screen({1, 0}));
  Step();
  manager->GetPush丢弃物品到鼠标位置({0, 0}, true);
  Item丢出物品* item = Thrown()[0];
  wl::GameObject* player = wl::GameObject::Create("Player");
  player->SetTag("Player");
  // The player stands on the landing spot from the start, so the item reaches it without the
  // player moving.
  player->transform().SetPosition({1, 0, 0});
  player->AddComponent<wl::CircleCollider2D>()->radius = 0.3f;
  Step(10);
  EXPECT_TRUE(item->gameObject().activeInHierarchy());  // not while it is in the air
  // Ten frames are too few for the fall of about 26, and forty in all are enough to land and be
  // collected.
  Step(30);
  EXPECT_FALSE(item->gameObject().activeInHierarchy());
}

}  // namespace
