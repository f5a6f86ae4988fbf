// The enemy controller: attacking on its timer, taking damage, the bars and the label, death
// with its reward and its return to the pool.
#include <cmath>

#include "combat/DamageFormula.h"
#include "combat/SpriteBar.h"
#include "content/LevelUpPanels.h"
#include "content/LoadingTemplates.h"
#include "core/EventNames.h"
#include "enemies/EnemyAttackRange.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "items/ItemDrop.h"
#include "skills/PanelWJ.h"
#include "tests/enemies/EnemyFixture.h"
#include "ui/UIManager.h"

namespace enemy_test {
namespace {

class EnemyControllerTest : public EnemyFixture {};

// Attacks come at 2 s, 4 s ... while the player stays in reach; leaving at 3 s lets the timer
// run out at 4 s, so coming back at 5 s is attacked at once. An attack restarts the timer.
TEST_F(EnemyControllerTest, AttacksOnItsTimerWhileThePlayerIsInReach) {
  ZDManger玩家战斗数据控制器* player = MakePlayer();
  const float fullHealth = player->GetPlayerDate玩家战斗数据()->HP_当前生命;
  auto info = Info(1001, 1);
  info->GJSD攻击速度 = 2;
  auto* enemy = MakeEnemy(info);

  // Times of the attacks in seconds since the start, measured after the step in which each one
  // happened.
  std::vector<float> attacks;
  const float start = wl::Time::time();
  for (int frame = 0; frame < 8 * 60; ++frame) {
    const float t = wl::Time::time() - start;
    // Time moves in whole frames and may not hit 3 exactly. With steps of 1/60 s the window of
    // 0.01 s to either side is wider than one step, so a frame falls into it; setting the same
    // position twice changes nothing.
    if (std::fabs(t - 3) < 0.01f) player->transform().SetPosition({20, 0, 0});
    if (std::fabs(t - 5) < 0.01f) player->transform().SetPosition({0, 0, 0});
    const float timer = enemy->timer攻击冷却计时器;
    Step();
    // The timer runs down between attacks and only a restart lifts it, so a higher value after the
    // step than before it marks an attack.
    if (enemy->timer攻击冷却计时器 > timer) attacks.push_back(wl::Time::time() - start);
  }
  // The attack at 2 s restarts the timer, which runs out at 4 s with the player away. His return
  // at 5 s is attacked at once, the next attack follows at 7 s, and the one at 9 s lies beyond the
  // 8 s simulated.
  const float expected[] = {2, 5, 7};
  ASSERT_EQ(attacks.size(), std::size(expected));
  for (size_t i = 0; i < attacks.size(); ++i) EXPECT_NEAR(attacks[i], expected[i], 0.06f) << i;
  EXPECT_LT(player->GetPlayerDate玩家战斗数据()->HP_当前生命, fullHealth);
}

// Pooled while the player stood in its reach, an enemy taken again far from him waits for him
// to come into reach before it attacks.
TEST_F(EnemyControllerTest, APooledEnemyComesBackOutOfReach) {
  ZDManger玩家战斗数据控制器* player = MakePlayer();
  auto* crowd = MakeCrowd();
  Step();
  auto info = Info(1001, 1);
  info->GJSD攻击速度 = 0.5f;
  auto* first = SpawnInCrowd(*crowd, info, {0.1f, 0});
  StepSeconds(1);
  // The case depends on this: the enemy has to go into the pool with its range check still
  // reporting the player.
  ASSERT_TRUE(first->Enemy攻击范围检测->GetisOn玩家进入攻击范围());
  first->更新敌人血条方法(-1e6f);
  Step(3);
  ASSERT_FALSE(first->gameObject().activeSelf());

  auto again = Info(1001, 1);
  again->GJSD攻击速度 = 0.5f;
  auto* enemy = SpawnInCrowd(*crowd, again, {30, 0});
  // Only the very same object could carry the old range state over, so a different one would make
  // the rest meaningless.
  ASSERT_EQ(enemy, first);
  const float health = player->GetPlayerDate玩家战斗数据()->HP_当前生命;
  // Three attack intervals of 0.5 s pass, enough for a leftover range state to show as lost
  // health.
  StepSeconds(1.5f);
  EXPECT_EQ(player->GetPlayerDate玩家战斗数据()->HP_当前生命, health);
  // The enemy has been walking since it was placed, so the player is put where it stands now and
  // not at its spawn point.
  player->transform().SetPosition(enemy->transform().position());
  StepSeconds(0.5f);
  EXPECT_LT(player->GetPlayerDate玩家战斗数据()->HP_当前生命, health);
}

TEST_F(EnemyControllerTest, CriticalRoll) {
  // Rolls 4 and 5 sit on either side of the limit: below 5 the hit is critical and does 1.5 times
  // the damage, from 5 on it is plain.
  const struct {
    int roll;
    float multiplier;
    const char* prefix;
  } table[] = {{0, 1.5f, "BJ"}, {4, 1.5f, "BJ"}, {5, 1, ""}, {99, 1, ""}};
  auto* enemy = MakeEnemy(Info(1002, 9));
  // One enemy serves all rows, so the plain rolls after the critical ones also show that the
  // multiplier and the prefix are written anew each time.
  for (const auto& row : table) {
    enemy->填写攻击参数(row.roll);
    const 伤害计算参数info& p = *enemy->Add敌人数据伤害计算参数info;
    EXPECT_FLOAT_EQ(p.is是否伤害暴击, row.multiplier) << row.roll;
    EXPECT_EQ(p.str伤害修饰前缀, row.prefix) << row.roll;
    EXPECT_EQ(p.strName伤害物体的名字, enemy->gameObject().name());
    EXPECT_FLOAT_EQ(p.GJ攻击方攻击力, enemy->GetAddinfo()->GJL攻击力);
    EXPECT_FLOAT_EQ(p.LV攻击方等级, 9);
    EXPECT_EQ(p.E_Damge伤害类型, E_Damge伤害类型::物理伤害);
  }
}

TEST_F(EnemyControllerTest, LevelLabelByType) {
  // The type 1234 is unknown and gets no new label: the text stays at lv:3 from the enemy's
  // creation although level 7 is passed in.
  const struct {
    const char* type;
    const char* label;
  } table[] = {{"1001", "lv:7"}, {"1002", "[精英]lv:7"}, {"1003", "[BOSS]lv:7"}, {"1234", "lv:3"}};
  for (const auto& row : table) {
    auto* enemy = MakeEnemy(Info(1001, 3));
    // Changed only after creation, so the enemy is set up as a normal one and just the label
    // update sees the other type.
    enemy->GetAddinfo()->type_类型str = row.type;
    enemy->更新等级显示(7);
    EXPECT_EQ(enemy->LvText->text(), row.label) << row.type;
  }
}

// The health change: damage lowers the bar, exactly 0 kills, a dead enemy ignores everything.
TEST_F(EnemyControllerTest, HealthChanges) {
  // Starting from 10 health, -25 stops at 0 and does not go below it. Healing by 3 gives 13, above
  // the maximum, while the bar stays full because its fill is capped at 1.
  const struct {
    float delta;
    bool alive;
    float hp;
  } table[] = {{-4, true, 6}, {-9.5f, true, 0.5f}, {-10, false, 0}, {-25, false, 0}, {3, true, 13}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.delta);
    auto info = Info(1001, 1);  // 10 health
    auto* enemy = MakeEnemy(info);
    std::vector<E_技能触发状态> triggers;
    SkillTrigger技能触发::Set触发处理([&](wl::GameObject* target, E_技能触发状态 state) {
      EXPECT_EQ(target, &enemy->gameObject());
      triggers.push_back(state);
    });
    enemy->更新敌人血条方法(row.delta);
    EXPECT_EQ(enemy->is死亡状态, !row.alive);
    EXPECT_FLOAT_EQ(info->HP, row.hp);
    EXPECT_FLOAT_EQ(enemy->HPtiao->fillAmount(), std::fmin(row.hp / info->HPmax, 1));
    // No frame has passed since the blow, so the collider must go off with the death itself and
    // not later with the return to the pool.
    EXPECT_EQ(enemy->coll->enabled(), row.alive);
    using S = E_技能触发状态;
    // A killing blow raises the death trigger alone, without the trigger for being hurt. A
    // positive change raises the hurt trigger too.
    EXPECT_EQ(triggers, row.alive ? std::vector<S>{S::敌人受伤触发} : std::vector<S>{S::敌人死亡触发});

    triggers.clear();
    // In the row left with 0.5 health this second hit kills, which still raises a trigger, so the
    // check holds for every living enemy.
    enemy->更新敌人血条方法(-1);
    EXPECT_EQ(triggers.empty(), !row.alive) << "a dead enemy takes no more damage";
  }
}

TEST_F(EnemyControllerTest, PlayerHitUsesTheDamageFormula) {
  auto* enemy = MakeEnemy(Info(1001, 10));
  const float before = enemy->GetAddinfo()->HP;
  伤害计算参数info hit;
  hit.E_Damge伤害类型 = E_Damge伤害类型::物理伤害;
  hit.GJ攻击方攻击力 = 30;
  hit.LV攻击方等级 = 4;
  // Worked out before the hit, because the formula is given the same attributes object whose
  // health the hit then lowers.
  const float expected = DamageFormula伤害公式::敌人受到伤害(*enemy->GetAddinfo(), hit);
  enemy->Get敌人受到伤害计算公式(hit);
  EXPECT_FLOAT_EQ(before - enemy->GetAddinfo()->HP, expected);
}

// Merit by type at level 10, the spawner's count (normals only), the drop and where it lies,
// and the enemy back in the pool with its agent gone.
TEST_F(EnemyControllerTest, RewardByType) {
  // A boss's drop lands 1.5 to 3 units away, the others where the enemy died; 0.08 widens the
  // limits as slack. An empty count means that the spawner hears nothing about elites and bosses.
  const struct {
    int type;
    float merit;
    std::vector<int> count;
    const char* dropKind;
    float minDistance, maxDistance;
  } table[] = {
      {1001, 0.15f, {-1}, "1001", 0, 0.08f},
      {1002, 0.35f, {}, "1001", 0, 0.08f},
      {1003, 0.75f, {}, "1004", 1.5f - 0.08f, 3 + 0.08f},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.type);
    // The rows share one test body, so each asks for a fresh setup before it builds its own crowd.
    SetUp();
    auto* crowd = MakeCrowd();
    Step();
    EventLog<float> merit(EventName::Changegx杀敌功勋点);
    EventLog<int> count(EventName::Change更新敌人数量统计);
    auto* enemy = SpawnInCrowd(*crowd, Info(row.type, 10), {3, 2});
    ASSERT_NE(enemy, nullptr);
    Step();
    // Read while the enemy is still alive, to look for its entry in the record after the death.
    const int id = enemy->Agent壁障物体->sid;
    enemy->更新敌人血条方法(-1e6f);
    // Must be read before the next step: an enemy taken off the crowd is moved far away, and the
    // distance to the drop would then be wrong.
    const wl::Vec3 at = enemy->transform().position();
    Step();
    ASSERT_EQ(merit.values().size(), 1u);
    EXPECT_NEAR(merit.values()[0], row.merit, 1e-5f);
    EXPECT_EQ(count.values(), row.count);

    Item掉落管理器导入信息* item = nullptr;
    // Nothing returns the drop to the test, so it is searched for below the parent object of the
    // pool.
    for (auto* candidate : PoolMgr::GetInstance().poolObj缓存池的父物体->GetComponentsInChildren<Item掉落管理器导入信息>())
      item = candidate;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Addinfo奖励物品信息.lx物品类型, row.dropKind);
    EXPECT_EQ(item->Addinfo奖励物品信息.lx敌人的类型, std::to_string(row.type));
    EXPECT_FLOAT_EQ(item->Addinfo奖励物品信息.lv敌人等级, 10);
    const float distance = (item->transform().position() - at).xy().Magnitude();
    EXPECT_GE(distance, row.minDistance);
    EXPECT_LE(distance, row.maxDistance);

    Step(2);
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    EXPECT_FALSE(crowd->Dic_Map壁障物体字典.contains(id));
    EXPECT_EQ(Sim().getNumAgents(), 0);
    EXPECT_EQ(IdleInPool(TemplateOf(row.type)), 1);
  }
}

TEST_F(EnemyControllerTest, BossDeathOpensTheLevelUpChoice) {
  RegisterLoadingTemplates();
  RegisterLevelUpPanels();
  // The UI manager is a single instance that outlives a test. Clearing it first means that a panel
  // found later was opened by this death, and clearing it at the end leaves none for the next
  // test.
  UIManager::GetInstance().OnDestroy清空面板销毁所有面板();
  MakePlayer();
  auto* crowd = MakeCrowd();
  Step();
  auto* boss = SpawnInCrowd(*crowd, Info(1003, 4), {2, 0});
  Step();
  boss->更新敌人血条方法(-1e6f);
  Step(4);
  EXPECT_NE(UIManager::GetInstance().GetPanel得到面板<PanelWJ随机成长技能面板>(), nullptr);
  UIManager::GetInstance().OnDestroy清空面板销毁所有面板();
}

// A burst of hits and kills in one frame dies once: one death trigger, one reward.
TEST_F(EnemyControllerTest, DiesOnceRewardsOnce) {
  auto* crowd = MakeCrowd();
  Step();
  int deaths = 0;
  SkillTrigger技能触发::Set触发处理([&](wl::GameObject*, E_技能触发状态 state) { deaths += state == E_技能触发状态::敌人死亡触发; });
  EventLog<float> merit(EventName::Changegx杀敌功勋点);
  EventLog<int> count(EventName::Change更新敌人数量统计);
  auto* enemy = SpawnInCrowd(*crowd, Info(1001, 10), {0, 0});
  Step();
  // Death is reached four times by two routes, twice through damage and twice by a direct call,
  // all before the next step. Whatever stops the repeats has to cover both routes.
  enemy->更新敌人血条方法(-1e6f);
  enemy->更新敌人血条方法(-1e6f);
  enemy->OnDestroy单位死亡后执行方法();
  enemy->OnDestroy单位死亡后执行方法();
  Step(4);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(merit.values().size(), 1u);
  EXPECT_EQ(count.values(), std::vector<int>{-1});
  EXPECT_FALSE(enemy->gameObject().activeSelf());
}

// Without a drop the spawner must still learn that a normal enemy is gone.
TEST_F(EnemyControllerTest, MissingDropStillCountsDown) {
  // The template now yields null, so the enemy dies without a drop object to place.
  wl::Resources::RegisterTemplate(Item掉落管理器导入信息::Path_掉落物品, [] { return nullptr; });
  // Its destructor registers the real drop again when the test body ends, however it ends, because
  // the template registered here would otherwise remain for later tests.
  struct Restore {
    ~Restore() { RegisterDropPrefabs(); }
  } restore;
  auto* crowd = MakeCrowd();
  Step();
  EventLog<int> count(EventName::Change更新敌人数量统计);
  auto* enemy = SpawnInCrowd(*crowd, Info(1001, 2), {0, 0});
  Step();
  enemy->更新敌人血条方法(-1e6f);
  Step(3);
  EXPECT_EQ(count.values(), std::vector<int>{-1});
  EXPECT_FALSE(enemy->gameObject().activeSelf());
}

// A pooled enemy taken again starts afresh.
TEST_F(EnemyControllerTest, InitialisationResetsAPooledEnemy) {
  auto* crowd = MakeCrowd();
  Step();
  auto* first = SpawnInCrowd(*crowd, Info(1001, 3), {1, 1});
  Step();
  first->更新敌人血条方法(-1e6f);
  Step(3);
  ASSERT_FALSE(first->gameObject().activeSelf());

  auto info = Info(1001, 20);
  const auto picture = wl::Texture::Solid(4, 4, 0xFF0000FF);
  // Stored under the path the attributes name, so the enemy finds this picture when it is set up
  // again.
  wl::Resources::Provide(info->sprite_str, picture);
  auto* again = SpawnInCrowd(*crowd, info, {-2, 1});
  ASSERT_EQ(again, first);
  EXPECT_FALSE(again->is死亡状态);
  EXPECT_TRUE(again->coll->enabled());
  // Compares pointers: the enemy holds the attributes object it was given, not a copy, and damage
  // therefore shows in info.
  EXPECT_EQ(again->GetAddinfo(), info);
  EXPECT_FLOAT_EQ(again->HPtiao->fillAmount(), 1);
  EXPECT_FLOAT_EQ(again->attackCooldown, info->GJSD攻击速度);
  // The cooldown starts full, so a reused enemy cannot strike at once. The 0.02 leaves room for
  // one frame of 1/60 s already counted off.
  EXPECT_GT(again->timer攻击冷却计时器, info->GJSD攻击速度 - 0.02f);
  // The range picture is scaled to the attack range, 0.3 for this enemy.
  EXPECT_EQ(again->攻击半径spr->transform().localScale(), (wl::Vec3{0.3f, 0.3f, 1}));
  EXPECT_EQ(again->LvText->text(), "lv:20");
  EXPECT_EQ(again->spr->sprite, picture);
  EXPECT_FLOAT_EQ(again->Agent壁障物体->moveSpeed, info->MoveSpeed移动速度);
  Step();
  // The lost health still shows on the trailing bar until it catches up.
  again->更新敌人血条方法(-info->HPmax / 2);
  EXPECT_FLOAT_EQ(again->HPtiao->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(again->midHptiao->fillAmount(), 1);
  StepSeconds(0.5f);
  EXPECT_GT(again->midHptiao->fillAmount(), 0.5f);
  EXPECT_LT(again->midHptiao->fillAmount(), 1);
  StepSeconds(1);
  // The trailing bar has to land on the health bar's value, neither sliding past it nor stopping
  // short.
  EXPECT_FLOAT_EQ(again->midHptiao->fillAmount(), 0.5f);
}

}  // namespace
}  // namespace enemy_test
