// Drops: set-up, hop, the chance to fly by itself, pickup by touch, the flight and the reward.
#include "items/ItemDrop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/DropPrefabs.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "data/GameDateMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "items/ItemMgr.h"
#include "items/ItemPickup.h"
#include "tests/support/game/GameTest.h"

namespace {

class ItemDropTest : public wl::test::GameTest {
 protected:
  // The save is a singleton that outlives a test, so the pickup bonus and the bag are reset here.
  // The fixed seed makes the random draws repeat from run to run.
  void SetUp() override {
    GameTest::SetUp();
    auto& save = GameDateMgr玩家数据管理::GetInstance();
    save.Playerinfo() = Playerinfo{};
    save.Get_Playerinfo玩家拥有的物品信息() = Playerinfo玩家拥有的物品信息{};
    wl::Random::Seed(11);
    RegisterDropPrefabs();
    EventCenter事件监听::GetInstance().AddEventListener<float>(EventName::ChangeJYZ, onExperience);
  }
  // Removes the same Action that SetUp added; left in place, it would go on recording experience
  // events during later tests.
  void TearDown() override {
    EventCenter事件监听::GetInstance().RemoveEventListener<float>(EventName::ChangeJYZ, onExperience);
    GameTest::TearDown();
  }

  static void SetPickupBonus(float bonus) { GameDateMgr玩家数据管理::GetInstance().Playerinfo().issq拾取物概率加成 = bonus; }

  // Takes a drop from the pool, places it and then initialises it, so set-up already finds it at
  // its starting point. The callback writes to a local by reference and the tests use the result
  // at once, so this relies on the callback running before the call returns.
  static Item掉落管理器导入信息* Drop(wl::Vec2 at, float level, const std::string& enemyType, const std::string& kind) {
    Item掉落管理器导入信息* drop = nullptr;
    PoolMgr::GetInstance().GetObj_Load委托异步加载(Item掉落管理器导入信息::Path_掉落物品, [&](wl::GameObject* g) {
      g->transform().SetPosition(wl::Vec3(at));
      drop = g->GetComponent<Item掉落管理器导入信息>();
      drop->Initialized初始化({level, enemyType, kind});
    });
    return drop;
  }

  // The player body and, as a child, its pickup range of the given radius.
  static wl::GameObject* MakePlayer(wl::Vec2 at, float pickupRadius) {
    // The body is small and carries the Player tag, while the range is a child with its own tag
    // and a trigger collider. Moving the player therefore moves the range along with it, which the
    // contact tests depend on.
    wl::GameObject* player = wl::GameObject::Create("Player");
    player->SetTag("Player");
    player->transform().SetPosition(wl::Vec3(at));
    player->AddComponent<wl::CircleCollider2D>()->radius = 0.1f;
    wl::GameObject* range = wl::GameObject::Create("PickupRange", player);
    range->SetTag(Item拾取物品控制器::Tag_拾取范围);
    auto* trigger = range->AddComponent<wl::CircleCollider2D>();
    trigger->isTrigger = true;
    trigger->radius = pickupRadius;
    return player;
  }

  // Frames until the drop has hopped and waited, when it may first be collected.
  static int FramesUntilCollectable(Item掉落管理器导入信息* drop) {
    // Stops at the flag, when the drop goes inactive, or after 600 frames. A drop that sets off by
    // itself has its flag down again, so the loop may run to the cap; callers that need the flag
    // up must rule out automatic flight with a bonus of -1.
    auto* pickup = drop->Item拾取物品控制器;
    int frames = 0;
    while (!pickup->is完成掉落动画可以被拾取 && drop->gameObject().activeInHierarchy() && frames < 600) {
      Step();
      ++frames;
    }
    return frames;
  }

  // Steps until the drop goes inactive, as it does once collected. A result equal to the limit
  // usually means it was still there, so the tests check the active state too.
  static int Frames(Item掉落管理器导入信息* drop, int limit) {
    int frames = 0;
    while (drop->gameObject().activeInHierarchy() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  // Shared with the listener, which holds its own pointer to the list, so a copy of the Action
  // never refers to a list that is gone.
  std::shared_ptr<std::vector<float>> experience = std::make_shared<std::vector<float>>();
  Action<float> onExperience{[e = experience](float v) { e->push_back(v); }};
};

TEST_F(ItemDropTest, OrbsGrantExperienceByEnemyTypeAndLevel) {
  struct Case {
    std::string type;
    float level;
    std::vector<float> events;
  };
  // The amounts are linear in level: 7.5 a level for "1001" (3 gives 22.5) and 25 a level for
  // "1002" (10 gives 250). Type "1003" must raise no event at all, not an event of 0.
  const Case cases[] = {{"1001", 10, {75}}, {"1002", 10, {250}}, {"1001", 3, {22.5f}}, {"1002", 1, {25}}, {"1003", 10, {}}};
  SetPickupBonus(99);  // every drop flies by itself
  for (const Case& c : cases) {
    experience->clear();
    MakePlayer({3, 0}, 0.2f);
    Item掉落管理器导入信息* drop = Drop({0, 0}, c.level, c.type, "1001");
    Frames(drop, 60 * 10);
    EXPECT_FALSE(drop->gameObject().activeInHierarchy()) << c.type;
    EXPECT_EQ(*experience, c.events) << c.type << " " << c.level;
    // The old player is removed and given a frame to go, so that the next case flies to its own
    // player.
    wl::Destroy(wl::GameObject::FindWithTag("Player"));
    Step();
  }
}

TEST_F(ItemDropTest, EquipmentIsMadeAtTheTruncatedEnemyLevelAndGoesIntoTheBagOnArrival) {
  SetPickupBonus(99);
  MakePlayer({2, 0}, 0.2f);
  // Starting values outside any level expected here, so the first item replaces both.
  int lowest = 1000, highest = 0;
  auto& bag = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息;
  for (int i = 0; i < 30; ++i) {
    Item掉落管理器导入信息* drop = Drop({0, 0}, 12.9f, "1003", "1004");
    ASSERT_NE(drop->Add装备信息, nullptr);
    // Holds the record itself, so the bag can be checked for this very object after the drop has
    // been collected.
    auto item = drop->Add装备信息;
    lowest = std::min(lowest, item->lv装备等级_int);
    highest = std::max(highest, item->lv装备等级_int);
    EXPECT_EQ(drop->ItemName->text(), item->name_str + item->type物品类型_str);
    size_t before = bag.size();
    Frames(drop, 60 * 10);
    ASSERT_EQ(bag.size(), before + 1);
    EXPECT_EQ(bag.back(), item);
  }
  EXPECT_EQ(lowest, 12);  // the generator adds 0 to 4 levels to what it is given
  EXPECT_LE(highest, 16);
  EXPECT_TRUE(experience->empty());
}

TEST_F(ItemDropTest, SetUpDressesOrbsAndEquipmentAgainOnEveryUse) {
  Item掉落管理器导入信息* drop = Drop({0, 0}, 5, "1003", "1004");
  // The expected colour is worked out from the growth that was rolled, so the check holds whatever
  // quality the draw gives.
  const wl::Color quality = ItemMgr::GetInstance().Getcolor获得物品品质颜色(drop->Add装备信息->CZ成长加成);
  EXPECT_EQ(drop->ItemIcon->color, quality);
  EXPECT_EQ(drop->FX火->color, quality);
  EXPECT_FLOAT_EQ(drop->ItemIcon->transform().localScale().x, 0.5f);

  struct Case {
    std::string enemy;
    wl::Color glow;
  };
  for (const Case& c : {Case{"1002", wl::Color::red}, Case{"1001", wl::Color::white}}) {
    // Handing the drop back makes the next request reuse it, so anything left from the equipment
    // use would show: the 0.5 scale, the quality colour, the name or the item record.
    PoolMgr::GetInstance().PushObject(&drop->gameObject());
    Item掉落管理器导入信息* again = Drop({0, 0}, 5, c.enemy, "1001");
    ASSERT_EQ(again, drop);  // the same pooled object
    EXPECT_EQ(drop->FX火->color, c.glow) << c.enemy;
    EXPECT_EQ(drop->ItemIcon->color, wl::Color::FromRGBA8(255, 255, 255, 137));
    EXPECT_FLOAT_EQ(drop->ItemIcon->transform().localScale().x, 0.18f);
    EXPECT_EQ(drop->ItemName->text(), "");
    EXPECT_EQ(drop->Add装备信息, nullptr);
  }
}

TEST_F(ItemDropTest, TheHopRisesAUnitFallsBackAndWaitsHalfASecond) {
  SetPickupBonus(-1);  // never by itself
  Item掉落管理器导入信息* drop = Drop({1, 2}, 1, "1001", "1001");
  float top = 2;
  int frames = 0;
  // Steps one frame at a time because the highest point has to be sampled on the way.
  while (!drop->Item拾取物品控制器->is完成掉落动画可以被拾取 && frames < 600) {
    Step();
    ++frames;
    top = std::max(top, drop->transform().position().y);
  }
  EXPECT_GE(top, 3);  // 0.05 a frame until above a unit
  EXPECT_LE(top, 3.05f + 1e-3f);
  // About 21 frames up, 22 down and 30 of waiting, which is half a second at 60 frames a second:
  // 73 in all, give or take 2.
  EXPECT_NEAR(frames, 21 + 22 + 30, 2);
  // One more step down than up leaves the drop slightly below where it started.
  EXPECT_LT(drop->transform().position().y, 2);
  // The drift may go left or right, so only its size is compared: 43 moving frames of 0.01 make
  // 0.43.
  EXPECT_NEAR(std::fabs(drop->transform().position().x - 1), 43 * 0.01f, 0.015f);  // one sideways drift throughout
}

TEST_F(ItemDropTest, ATouchDuringTheHopIsIgnoredAndANewContactAfterItCollects) {
  SetPickupBonus(-1);
  wl::GameObject* player = MakePlayer({0, 0}, 1.5f);  // the drop starts inside the range
  Item掉落管理器导入信息* drop = Drop({0, 0}, 2, "1001", "1001");
  FramesUntilCollectable(drop);
  // The range has covered the drop all along; a whole second more shows that a contact begun
  // during the hop does not count later.
  Step(60);
  EXPECT_TRUE(drop->gameObject().activeInHierarchy());  // still lying there
  // Going far away ends the old contact, and the three frames let physics notice it. Without them
  // the return might not count as a new contact.
  player->transform().SetPosition({20, 0, 0});
  Step(3);
  player->transform().SetPosition({0, 0, 0});
  int frames = Frames(drop, 600);
  EXPECT_FALSE(drop->gameObject().activeInHierarchy());
  EXPECT_LT(frames, 120);
  EXPECT_EQ(*experience, std::vector<float>{15});
}

TEST_F(ItemDropTest, AFlightFirstBacksAwayForHalfASecondThenHomesInAndCollectsWithinHalfAUnit) {
  SetPickupBonus(-1);
  wl::GameObject* player = MakePlayer({6, 0}, 2.5f);
  Item掉落管理器导入信息* drop = Drop({0, 0}, 2, "1002", "1001");
  FramesUntilCollectable(drop);
  // Two units away is within the 2.5 radius, so this move makes the contact that starts the
  // flight. The drop's own position is used because the hop has shifted it.
  player->transform().SetPosition({drop->transform().position().x + 2, drop->transform().position().y, 0});
  const float start = wl::Vec3::Distance(drop->transform().position(), player->transform().position());
  float farthest = start;
  int frames = 0;
  float lastDistance = start;
  // The distance is taken after every step, so the last value is the one at which the drop was
  // collected. With a start of 2 and a retreat of 2.25, the farthest should be near 4.25.
  while (drop->gameObject().activeInHierarchy() && frames < 600) {
    Step();
    ++frames;
    lastDistance = wl::Vec3::Distance(drop->transform().position(), player->transform().position());
    farthest = std::max(farthest, lastDistance);
  }
  // It flies once its trigger meets the range: then 4.5 units a second away for half a second.
  EXPECT_NEAR(farthest - start, 4.5f * 0.5f, 0.2f);
  EXPECT_LT(lastDistance, 0.5f);
  EXPECT_EQ(*experience, std::vector<float>{50});
}

TEST_F(ItemDropTest, ThePickupChanceGrowsWithTheBonusUpToCertainty) {
  const struct {
    float bonus;
    float chance;
  } table[] = {{0, 0.01f}, {0.15f, 0.0115f}, {49, 0.5f}, {99, 1}, {500, 1}, {-1, 0}};
  // The chance is (1 + bonus) / 100 held at 1: 0.15 gives 0.0115, 49 gives 0.5, and 500 still
  // gives 1. A bonus of -1 gives exactly 0, which other tests use to switch automatic flight off.
  for (const auto& row : table) EXPECT_FLOAT_EQ(Item拾取物品控制器::Get自动拾取概率(row.bonus), row.chance) << row.bonus;

  // The player is far off with a tiny range, so no touch can interfere with the count.
  MakePlayer({50, 0}, 0.1f);
  Item掉落管理器导入信息* drop = Drop({0, 0}, 1, "1001", "1001");
  FramesUntilCollectable(drop);
  auto* pickup = drop->Item拾取物品控制器;
  for (float bonus : {0.0f, 99.0f}) {
    SetPickupBonus(bonus);
    int flights = 0;
    for (int i = 0; i < 2000; ++i) {
      pickup->is开启是否可以被拾取();
      if (!pickup->is完成掉落动画可以被拾取) ++flights;
      // Ends whatever the call started, so that flights do not pile up over the 2000 tries.
      pickup->StopAllCoroutines();
    }
    if (bonus == 0) {
      EXPECT_GT(flights, 5);
      EXPECT_LT(flights, 45);  // about 1 in 100
    } else {
      EXPECT_EQ(flights, 2000);
    }
  }
}

TEST_F(ItemDropTest, WithoutAPlayerAnAutomaticFlightLeavesTheDropUncollectable) {
  SetPickupBonus(99);
  Item掉落管理器导入信息* drop = Drop({0, 0}, 1, "1001", "1001");
  FramesUntilCollectable(drop);
  // Gives the automatic flight time to find no target before a player appears.
  Step(90);
  EXPECT_FALSE(drop->Item拾取物品控制器->is完成掉落动画可以被拾取);
  // The new player's range covers the drop, yet the contact must not collect it, because the flag
  // is down.
  wl::GameObject* player = MakePlayer({0, 0}, 2);
  Step(120);
  EXPECT_TRUE(drop->gameObject().activeInHierarchy());
  EXPECT_TRUE(experience->empty());
  wl::Destroy(player);
}

TEST_F(ItemDropTest, GoingBackToThePoolClearsTheCollectableFlag) {
  SetPickupBonus(-1);
  Item掉落管理器导入信息* drop = Drop({0, 0}, 1, "1001", "1001");
  FramesUntilCollectable(drop);
  // Confirms that the flag was up, so the check below can only pass if returning the drop cleared
  // it.
  ASSERT_TRUE(drop->Item拾取物品控制器->is完成掉落动画可以被拾取);
  PoolMgr::GetInstance().PushObject(&drop->gameObject());
  EXPECT_FALSE(drop->Item拾取物品控制器->is完成掉落动画可以被拾取);
}

}  // namespace
