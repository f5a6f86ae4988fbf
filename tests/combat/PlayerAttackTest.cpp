// The automatic attack by weapon kind, the volleys and fans, and the range lists.
#include <cmath>
#include <set>

#include "combat/RangeCast.h"
#include "projectiles/BaseBullet.h"
#include "projectiles/BulletFirArrow.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/game/GameTest.h"

namespace combat_test {
namespace {

// Spawned finds projectiles by these paths, not by the names given to the template objects.
const std::string kArrow = "tests/combat/箭";
const std::string kShot = "tests/combat/弹";      // launched like a fireball
const std::string kPlain = "tests/combat/无初始化";  // a path the fan does not initialise

class PlayerAttackTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    wl::Resources::RegisterTemplate(kArrow, [] {
      auto* go = wl::GameObject::Create("arrow");
      go->AddComponent<BulletFir弓箭>();
      return go;
    });
    for (const std::string& path : {kShot, kPlain})
      wl::Resources::RegisterTemplate(path, [] {
        auto* go = wl::GameObject::Create("shot");
        go->AddComponent<BaseBullet_基类>();
        return go;
      });
  }
  // The player wearing a weapon of the kind, with the test projectiles.
  void Wear(const std::string& kind, float volley = 1, float angle = 10) {
    MakePlayer();
    auto weapon = std::make_shared<ZB装备信息info>();
    weapon->type物品类型_str = kind;
    Live().Add主武器信息 = weapon;
    Live().Fir_攻击目标数量 = volley;
    Live().Fir_发射角度 = angle;
    Attack().Path_Bullet弓箭 = kArrow;
    Attack().Path_Fir火球 = kShot;
    // Staff and hidden weapon share kShot, so one test can look for either's projectiles under the
    // same path.
    Attack().Path_Bullet暗器飞刀 = kShot;
  }
  // The active objects made from a path.
  static std::vector<wl::GameObject*> Spawned(const std::string& path) {
    std::vector<wl::GameObject*> out;
    // The pool's parent object may be null, which counts as no projectiles.
    if (wl::GameObject* pool = PoolMgr::GetInstance().poolObj缓存池的父物体.get())
      for (auto& child : pool->children())
        if (child->name() == path && child->activeInHierarchy()) out.push_back(child.get());
    return out;
  }
  // Steps until done, for at most a little more than one attack interval.
  template <class F>
  static void StepUntil(F done) {
    // Gives up quietly after 200 frames, so the caller still has to check that the awaited thing
    // happened.
    for (int i = 0; i < 200 && !done(); ++i) Step();
  }
};

TEST_F(PlayerAttackTest, IntervalFollowsTheWeaponSpeedBonus) {
  MakePlayer();
  // The interval is 1.55 - bonus, held within 0.45 to 1.55: 0.5 gives 1.05, 3 stops at 0.45 and -1
  // adds no delay.
  const std::pair<float, float> cases[] = {{0, 1.55f}, {0.5f, 1.05f}, {1.1f, 0.45f}, {3, 0.45f}, {-1, 1.55f}};
  for (auto [bonus, interval] : cases) {
    Attack().更新装备攻击速度加成(bonus);
    EXPECT_FLOAT_EQ(Attack().CD玩家攻击冷却, interval) << bonus;
  }
}

TEST_F(PlayerAttackTest, MeleeHitsOnlyTheNearestEnemyOncePerInterval) {
  Wear("剑");
  auto* near = MakeEnemy({0.9f, 0});
  // About 1.34 from the origin against 0.9 for the other, so this one must stay unhurt.
  auto* far = MakeEnemy({-0.6f, 1.2f});
  StepUntil([&] { return near->GetAddinfo()->HP < 1000; });
  const float taken = 1000 - near->GetAddinfo()->HP;
  // The critical roll is random, so either result will do: 10 x 0.99 = 9.9, or x 1.5 = 14.85.
  EXPECT_TRUE(std::abs(taken - 9.9f) < 0.01f || std::abs(taken - 14.85f) < 0.01f) << taken;
  EXPECT_FLOAT_EQ(far->GetAddinfo()->HP, 1000);
  ASSERT_EQ(Count(E_技能触发状态::玩家攻击触发), 1);
  EXPECT_EQ(raised.back().target, &near->gameObject());
  EXPECT_TRUE(Display().animator->GetBool("isAttck"));
  EXPECT_EQ(Display().BodySpr玩家身体部分->transform().localScale().x, -1);  // turned toward it
  Step(static_cast<int>(0.5f / kDt));
  EXPECT_FALSE(Display().animator->GetBool("isAttck"));
  // The next blow comes one interval later, not sooner.
  const float first = wl::Time::time() - 0.5f;
  StepUntil([&] { return Count(E_技能触发状态::玩家攻击触发) == 2; });
  EXPECT_GE(wl::Time::time() - first, Attack().CD玩家攻击冷却);
  EXPECT_FLOAT_EQ(far->GetAddinfo()->HP, 1000);
}

TEST_F(PlayerAttackTest, WithoutAWeaponAttacksDoNothing) {
  MakePlayer();
  auto* enemy = MakeEnemy({0.9f, 0});
  Step(static_cast<int>(4 / kDt));
  // An enemy is listed, so the lack of damage comes from the missing weapon and not from a missing
  // target.
  EXPECT_FALSE(Attack().Range攻击范围->ListEnemy.empty());
  EXPECT_FLOAT_EQ(enemy->GetAddinfo()->HP, 1000);
  EXPECT_EQ(Count(E_技能触发状态::玩家攻击触发), 0);
}

TEST_F(PlayerAttackTest, BowShootsVolleySizePlusOneAtTheEarliestEntries) {
  struct Case {
    float volley;
    size_t arrows;
  };
  // Volley 2 gives 3 arrows and 0 still gives 1; 10 gives 5, one for each enemy listed.
  for (const Case c : {Case{2, 3}, Case{0, 1}, Case{10, 5}}) {
    Restart();
    // The record belongs to the fixture, so triggers from the previous case would be counted again
    // in this one.
    raised.clear();
    Wear("弓", c.volley);
    // Listed in this order (beyond the trigger, so physics adds nothing); the nearest is last.
    std::vector<wl::GameObject*> enemies;
    for (float x : {7.0f, 6.0f, 5.0f, 8.0f, 4.0f}) {
      enemies.push_back(&MakeEnemy({0, x})->gameObject());
      Attack().Range攻击范围->ListEnemy.emplace_back(enemies.back());
    }
    std::set<wl::GameObject*> targets;
    size_t most = 0;
    StepUntil([&] { return !Spawned(kArrow).empty(); });
    // Arrows may leave over several frames, so eight are watched: the set gathers each target
    // seen, and most keeps the largest number in flight at once.
    for (int i = 0; i < 8; ++i) {
      for (wl::GameObject* arrow : Spawned(kArrow)) targets.insert(arrow->GetComponent<BulletFir弓箭>()->Target.get());
      most = std::max(most, Spawned(kArrow).size());
      Step();
    }
    EXPECT_EQ(most, c.arrows) << c.volley;
    // Targets are the first entries of the list, not the closest enemies: volley 0 shoots at the
    // one 7 away, though another stands 4 away.
    EXPECT_EQ(targets, (std::set<wl::GameObject*>(enemies.begin(), enemies.begin() + c.arrows))) << c.volley;
    EXPECT_EQ(Count(E_技能触发状态::玩家攻击触发), 1) << c.volley;
    EXPECT_EQ(raised.back().target, enemies[4]) << c.volley;  // raised with the nearest
  }
}

TEST_F(PlayerAttackTest, StaffAndHiddenWeaponFireAFanAtTheNearest) {
  for (const char* kind : {"法杖", "暗器"}) {
    Restart();
    raised.clear();
    Wear(kind, 3, 12);
    auto* enemy = MakeEnemy({0.3f, 0.9f});
    StepUntil([&] { return !Spawned(kShot).empty(); });
    auto shots = Spawned(kShot);
    ASSERT_EQ(shots.size(), 3u) << kind;
    const wl::Vec3 d = (enemy->transform().position() - player->transform().position()).Normalized();
    const float aim = std::atan2(d.y, d.x) * wl::kRad2Deg;
    std::multiset<int> angles;
    for (auto* shot : shots) {
      auto* bullet = shot->GetComponent<BaseBullet_基类>();
      EXPECT_FLOAT_EQ(bullet->moveSpeed, Player_Attack战斗管理器::k弹道速度);
      EXPECT_NEAR(bullet->direction目标方向.x, d.x, 1e-5f);  // launched along d itself
      EXPECT_NEAR(bullet->direction目标方向.y, d.y, 1e-5f);
      const wl::Vec3 right = shot->transform().right();
      // The rotation fans out while the stored direction stays d for each shot; rounding to whole
      // degrees absorbs float error.
      angles.insert(static_cast<int>(std::lround(std::atan2(right.y, right.x) * wl::kRad2Deg - aim)));
    }
    EXPECT_EQ(angles, (std::multiset<int>{-12, 0, 12})) << kind;
    EXPECT_EQ(Display().animator->GetBool(std::string(kind) == "法杖" ? "isMagic" : "isAttck"), true) << kind;
    EXPECT_EQ(Count(E_技能触发状态::玩家攻击触发), 1) << kind;
  }
}

TEST_F(PlayerAttackTest, AFanOfNothingFiresNothing) {
  Wear("法杖", 0);
  MakeEnemy({0.3f, 0.9f});
  // Longer than one interval of 1.55 s, so an attack falls due; unlike the bow's volley, a fan of
  // 0 adds no extra shot.
  Step(static_cast<int>(2 / kDt));
  EXPECT_TRUE(Spawned(kShot).empty());
}

TEST_F(PlayerAttackTest, FanIsSymmetricAboutItsDirection) {
  MakePlayer();
  struct Case {
    int n;
    std::multiset<float> angles;  // in units of A
  };
  // Shot i of n is turned by (i - (n - 1) / 2) x A: for n = 4 and A = 8 that is -12, -4, 4 and 12
  // degrees.
  const Case cases[] = {{1, {0}}, {2, {-0.5f, 0.5f}}, {3, {-1, 0, 1}}, {4, {-1.5f, -0.5f, 0.5f, 1.5f}}, {0, {}}};
  const float A = 8;
  const wl::Vec3 d = wl::Vec3{-1, 1, 0}.Normalized();
  for (const auto& c : cases) {
    // Shots of the previous case would otherwise still be found by Spawned.
    PoolMgr::GetInstance().ClearAll清空缓存池();
    Attack().生成弹道子弹(c.n, A, d, kPlain);
    std::multiset<float> angles;
    for (auto* shot : Spawned(kPlain)) {
      const wl::Vec3 right = shot->transform().right();
      // d points at 135 degrees; subtracting it leaves the shot's own turn, which the next line
      // rounds to half units of A.
      const float rel = std::atan2(right.y, right.x) * wl::kRad2Deg - 135;
      angles.insert(std::round(rel / A * 2) / 2);
      // Not one of the launched paths: left uninitialised.
      EXPECT_FLOAT_EQ(shot->GetComponent<BaseBullet_基类>()->moveSpeed, 5);
    }
    EXPECT_EQ(angles, c.angles) << c.n;
  }
}

TEST_F(PlayerAttackTest, NearestIsWithinTenAndFartherEntriesArePurged) {
  auto* range = wl::GameObject::Create("range")->AddComponent<Range攻击范围>();
  std::vector<wl::GameObject*> at;
  // The entry at exactly 10 is dropped like the one at 12, one warning each, and the other three
  // keep their order.
  for (float x : {3.0f, 12.0f, 1.0f, 10.0f, 2.5f}) {
    at.push_back(wl::GameObject::Create("e"));
    at.back()->transform().SetPosition({x, 0, 0});
    range->ListEnemy.emplace_back(at.back());
  }
  wl::LogCapture log;
  EXPECT_EQ(range->Get玩家攻击范围内最近的目标(), at[2]);
  ASSERT_EQ(range->ListEnemy.size(), 3u);
  EXPECT_EQ(range->ListEnemy[0].get(), at[0]);
  EXPECT_EQ(range->ListEnemy[1].get(), at[2]);
  EXPECT_EQ(range->ListEnemy[2].get(), at[4]);
  EXPECT_EQ(log.Count(wl::LogLevel::Warning), 2);

  wl::Destroy(at[2]);
  // A destroyed enemy leaves the list on the next query, and the one at 2.5 becomes the nearest.
  EXPECT_EQ(range->Get玩家攻击范围内最近的目标(), at[4]);
  EXPECT_EQ(range->ListEnemy.size(), 2u);
}

TEST_F(PlayerAttackTest, CastingRangeLogsPurgesAsErrorsAndEmptiesWhenDisabled) {
  auto* range = wl::GameObject::Create("cast")->AddComponent<Range施法范围>();
  auto* e = wl::GameObject::Create("e");
  e->transform().SetPosition({15, 0, 0});
  range->Getlist().emplace_back(e);
  range->Getlist().emplace_back(wl::GameObject::Create("here"));
  wl::LogCapture log;
  // The entry 15 away is purged here with an error where the attack range logs a warning; the
  // object at the origin remains to be returned.
  EXPECT_TRUE(range->Get玩家攻击范围内最近的目标());
  EXPECT_EQ(log.Count(wl::LogLevel::Error), 1);
  range->SetEnabled(false);
  EXPECT_TRUE(range->Getlist().empty());
}

TEST_F(PlayerAttackTest, TriggersListEnemiesInOrderOfEntryAndTheAimEventClearsThem) {
  MakePlayer();
  auto& list = Attack().Range攻击范围->ListEnemy;
  // Three frames hold at least one fixed step, where trigger notices go out.
  auto* first = MakeEnemy({0.5f, 0});
  Step(3);
  // As close as the first, so the order must come from entry and not from distance.
  auto* second = MakeEnemy({-0.5f, 0});
  MakeEnemy({0, 6});  // outside
  Step(3);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].get(), &first->gameObject());
  EXPECT_EQ(list[1].get(), &second->gameObject());
  first->transform().SetPosition({0, 8});  // leaves
  Step(3);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].get(), &second->gameObject());
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::Claer清空玩家攻击范围敌人合集);
  EXPECT_TRUE(list.empty());
}

TEST_F(PlayerAttackTest, SplitAttackHitsEveryEnemyInRange) {
  MakePlayer();
  std::vector<EnemyController显示控制器*> enemies;
  for (float x : {0.5f, -0.5f, 0.8f}) enemies.push_back(MakeEnemy({x, 0.2f}));
  Step(3);
  // No weapon is worn, so the automatic attack does nothing and any lost health comes from the
  // split attack.
  Attack().Get触发分裂攻击(-1);  // never
  for (auto* e : enemies) EXPECT_FLOAT_EQ(e->GetAddinfo()->HP, 1000);
  Attack().Get触发分裂攻击(200);  // always
  for (auto* e : enemies) EXPECT_LT(e->GetAddinfo()->HP, 1000);
}

TEST_F(PlayerAttackTest, SpeedBoostShortensTheIntervalFor156Seconds) {
  MakePlayer();
  const float interval = Attack().CD玩家攻击冷却;
  Attack().更新攻击速度(200);
  EXPECT_FLOAT_EQ(Attack().CD玩家攻击冷却, interval * 0.98f);
  Attack().更新攻击速度(200);  // one boost at a time
  // Stacked boosts would give 0.98 x 0.98 = 0.9604 of the interval.
  EXPECT_FLOAT_EQ(Attack().CD玩家攻击冷却, interval * 0.98f);
  // The boost is still on after 1.5 seconds and has ended by 1.6, which restores the old interval.
  Step(static_cast<int>(1.5f / kDt));
  EXPECT_TRUE(Attack().is触发攻击加速效果);
  Step(static_cast<int>(0.1f / kDt));
  EXPECT_FALSE(Attack().is触发攻击加速效果);
  EXPECT_FLOAT_EQ(Attack().CD玩家攻击冷却, interval);
}

TEST_F(PlayerAttackTest, ChanceTestsComparePercentWithAUniformDraw) {
  MakePlayer();
  int hits = 0;
  for (int i = 0; i < 4000; ++i) hits += Attack().Get暴击技能_伤害倍率(30);
  // The standard deviation over 4000 draws is about 0.007, so 0.03 leaves roughly four of them as
  // margin.
  EXPECT_NEAR(hits / 4000.f, 0.3f, 0.03f);
  EXPECT_FALSE(Attack().Get暴击技能_伤害倍率(0));
  // Just above 100, so no percentage drawn up to 100 can reach it.
  EXPECT_TRUE(Attack().Get暴击技能_伤害倍率(100.02f));
}

}  // namespace
}  // namespace combat_test
