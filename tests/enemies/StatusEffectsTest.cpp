// Status effects: each refuses a second start while it runs, different ones overlap, and the
// effects that move the enemy take it from the crowd and hand it back.
#include <functional>

#include "combat/DamageFormula.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

// A stun picture of the tests' own, so the game's template is left alone.
const std::string kTestStun = "EnemyTest/FX眩晕特效";

class StatusEffectsTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    wl::Resources::RegisterTemplate(kTestStun, [] {
      auto* fx = wl::GameObject::Create("FX眩晕特效");
      fx->AddComponent<wl::SpriteRenderer>();
      return fx;
    });
    centre = wl::GameObject::Create("BlackHole");
    centre->transform().SetPosition({-10, 0, 0});
  }
  static EnemyController显示控制器* MakeStunnable(wl::Vec2 at) {
    auto* enemy = MakeEnemy(Info(1001, 10), at);
    enemy->str_Fx眩晕 = kTestStun;
    return enemy;
  }
  wl::GameObject* centre = nullptr;
};

struct Effect {
  const char* name;
  std::function<void(EnemyController显示控制器&, wl::GameObject* centre)> start;
  bool EnemyController显示控制器::*flag;
  float seconds;
  // What the effect changes on the enemy, compared between a single and a doubled start.
  std::function<float(EnemyController显示控制器&, wl::Vec2 from)> measure;
};

float Moved(EnemyController显示控制器& e, wl::Vec2 from) { return (e.transform().position().xy() - from).Magnitude(); }
float HealthLost(EnemyController显示控制器& e, wl::Vec2) { return e.GetAddinfo()->HPmax - e.GetAddinfo()->HP; }
float StunPictures(EnemyController显示控制器& e, wl::Vec2) {
  int n = 0;
  for (auto& child : e.gameObject().children()) n += child->name() == e.str_Fx眩晕;
  return static_cast<float>(n);
}

const std::vector<Effect>& Effects() {
  using E = EnemyController显示控制器;
  static const std::vector<Effect> table = {
      {"poison", [](E& e, wl::GameObject*) { e.isBUFF_中毒(1); }, &E::isBUFF_中毒状态, 1.5f, HealthLost},
      {"stun", [](E& e, wl::GameObject*) { e.StopMove停止移动且被眩晕(1.5f); }, &E::is眩晕状态, 1.5f, StunPictures},
      {"knockback", [](E& e, wl::GameObject*) { e.isBUFF_击退(); }, &E::is正在击退状态, 0.5f, Moved},
      {"pull", [](E& e, wl::GameObject* c) { e.buffFX黑洞吸取(c, 0); }, &E::is被黑洞吸取状态, 1.5f, Moved},
      {"weakness", [](E& e, wl::GameObject*) { e.buff虚弱减少攻击力(); }, &E::isbuff虚弱减少攻击力, 1.5f,
       [](E& e, wl::Vec2) { return e.GetAddinfo()->GJL攻击力; }},
      {"armour", [](E& e, wl::GameObject*) { e.buff减少护甲(); }, &E::isbuff减少护甲, 1.5f,
       [](E& e, wl::Vec2) { return e.GetAddinfo()->HJ护甲; }},
      {"resistance", [](E& e, wl::GameObject*) { e.buff减少魔抗(); }, &E::isbuff减少魔抗, 1.5f,
       [](E& e, wl::Vec2) { return e.GetAddinfo()->MK魔抗; }},
  };
  return table;
}

// A second start halfway through neither adds to the effect nor lengthens it: the enemy started
// twice ends up exactly like one started once.
TEST_F(StatusEffectsTest, SecondStartIsRefused) {
  for (const Effect& effect : Effects()) {
    SCOPED_TRACE(effect.name);
    SetUp();
    MakePlayer({0, 0});
    auto* once = MakeStunnable({3, 0});
    auto* twice = MakeStunnable({3, 3});
    const wl::Vec2 onceFrom{3, 0}, twiceFrom{3, 3};
    effect.start(*once, centre);
    effect.start(*twice, centre);
    ASSERT_TRUE(twice->*effect.flag);
    StepSeconds(effect.seconds / 2);
    effect.start(*twice, centre);
    EXPECT_NEAR(effect.measure(*twice, twiceFrom), effect.measure(*once, onceFrom), 1e-4f);
    StepSeconds(effect.seconds / 2 - 0.1f);
    EXPECT_TRUE(twice->*effect.flag);
    StepSeconds(0.2f);
    EXPECT_FALSE(twice->*effect.flag);
    StepSeconds(1);
    EXPECT_NEAR(effect.measure(*twice, twiceFrom), effect.measure(*once, onceFrom), 1e-4f);
  }
}

// All seven at once: each runs and ends on its own time.
TEST_F(StatusEffectsTest, DifferentEffectsOverlap) {
  auto* enemy = MakeStunnable({0, 0});
  for (const Effect& effect : Effects()) effect.start(*enemy, centre);
  for (const Effect& effect : Effects()) EXPECT_TRUE(enemy->*effect.flag) << effect.name;
  StepSeconds(0.6f);
  for (const Effect& effect : Effects()) EXPECT_EQ(enemy->*effect.flag, effect.seconds > 0.6f) << effect.name;
  StepSeconds(1.0f);
  for (const Effect& effect : Effects()) EXPECT_FALSE(enemy->*effect.flag) << effect.name;
}

// Ticks at 0, 0.5 and 1.0 s; a second poison inside 1.5 s adds none.
TEST_F(StatusEffectsTest, PoisonTwiceDealsThreeTicks) {
  auto* enemy = MakeEnemy(Info(1001, 10));
  const float hp = enemy->GetAddinfo()->HP;
  const float tick = 2.5f;
  enemy->isBUFF_中毒(tick);
  EXPECT_FLOAT_EQ(enemy->GetAddinfo()->HP, hp - tick);
  StepSeconds(0.25f);
  enemy->isBUFF_中毒(tick);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(enemy->GetAddinfo()->HP, hp - 2 * tick);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(enemy->GetAddinfo()->HP, hp - 3 * tick);
  enemy->isBUFF_中毒(tick);  // allowed again once the first has ended
  EXPECT_FLOAT_EQ(enemy->GetAddinfo()->HP, hp - 4 * tick);
}

TEST_F(StatusEffectsTest, KnockbackRefusedWithoutHealth) {
  const struct {
    float hp;
    bool starts;
  } table[] = {{5, true}, {0, false}, {-1, false}};
  for (const auto& row : table) {
    auto* enemy = MakeEnemy(Info(1001, 10));
    enemy->GetAddinfo()->HP = row.hp;
    enemy->isBUFF_击退();
    EXPECT_EQ(enemy->is正在击退状态, row.starts) << row.hp;
  }
}

// The attribute is scaled to (100 - ratio) % while the change runs, then restored.
TEST_F(StatusEffectsTest, AttributeChangesRestore) {
  using E = EnemyController显示控制器;
  const struct {
    void (E::*start)();
    float EnemyInfo::*attribute;
    float ratio;
  } table[] = {
      {&E::buff虚弱减少攻击力, &EnemyInfo::GJL攻击力, 1},
      {&E::buff减少护甲, &EnemyInfo::HJ护甲, 5},
      {&E::buff减少魔抗, &EnemyInfo::MK魔抗, 5},
  };
  for (const auto& row : table) {
    auto* enemy = MakeEnemy(Info(1001, 10));
    EnemyInfo& info = *enemy->GetAddinfo();
    const float before = info.*row.attribute;
    (enemy->*row.start)();
    (enemy->*row.start)();
    EXPECT_FLOAT_EQ(info.*row.attribute, before * (100 - row.ratio) / 100) << row.ratio;
    StepSeconds(1.6f);
    EXPECT_FLOAT_EQ(info.*row.attribute, before) << row.ratio;
  }
}

// Knockback pushes 1.25 away from the player, the pull draws up to 2.475 toward its centre;
// meanwhile the crowd leaves the enemy alone, and afterwards takes it from where it ended.
TEST_F(StatusEffectsTest, MovingEffectsTakeTheEnemyFromTheCrowd) {
  const struct {
    const char* name;
    std::function<void(EnemyController显示控制器&, wl::GameObject*)> start;
    wl::Vec2 direction;
    float distance;
  } table[] = {
      {"knockback", [](EnemyController显示控制器& e, wl::GameObject*) { e.isBUFF_击退(); }, {1, 0}, 1.25f},
      {"pull", [](EnemyController显示控制器& e, wl::GameObject* c) { e.buffFX黑洞吸取(c, 0); }, {-1, 0}, 2.475f},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    SetUp();
    MakePlayer({0, 0});
    auto* crowd = MakeCrowd();
    Step();
    auto* enemy = SpawnInCrowd(*crowd, Info(1001, 10), {4, 0});
    Step();
    Sim().setTimeStep(0);  // the crowd holds still, so any movement is the effect's
    const wl::Vec2 from = enemy->transform().position().xy();
    row.start(*enemy, centre);
    EXPECT_FALSE(enemy->Agent壁障物体->is开启壁障移动);
    StepSeconds(1.7f);
    EXPECT_TRUE(enemy->Agent壁障物体->is开启壁障移动);
    const wl::Vec2 moved = enemy->transform().position().xy() - from;
    EXPECT_NEAR(wl::Vec2::Dot(moved, row.direction), row.distance, 0.05f);
    EXPECT_NEAR(wl::Vec2::Cross(moved, row.direction), 0, 1e-3f);
    const RVO::Vector2 agent = Sim().getAgentPosition(enemy->Agent壁障物体->sid);
    EXPECT_FLOAT_EQ(agent.x, enemy->transform().position().x);
    EXPECT_FLOAT_EQ(agent.y, enemy->transform().position().y);
  }
}

// A stunned enemy stands still and still attacks; the stun ends after its time even without
// a stun picture to show.
TEST_F(StatusEffectsTest, StunStopsWalkingOnly) {
  ZDManger玩家战斗数据控制器* player = MakePlayer({0, 0});
  auto* crowd = MakeCrowd();
  Step();
  auto info = Info(1001, 10);
  info->GJSD攻击速度 = 0.5f;
  auto* enemy = SpawnInCrowd(*crowd, info, {0.1f, 0});
  enemy->str_Fx眩晕 = "EnemyTest/NoStunPicture";
  Step();
  enemy->StopMove停止移动且被眩晕(1.5f);
  const wl::Vec3 at = enemy->transform().position();
  const float health = player->GetPlayerDate玩家战斗数据()->HP_当前生命;
  StepSeconds(1.4f);
  EXPECT_EQ(enemy->transform().position(), at);
  EXPECT_LT(player->GetPlayerDate玩家战斗数据()->HP_当前生命, health);
  StepSeconds(0.2f);
  EXPECT_FALSE(enemy->is眩晕状态);
  EXPECT_TRUE(enemy->Agent壁障物体->is开启壁障移动);
}

// An enemy pooled while stunned gives its stun picture back to the pool when it starts again.
TEST_F(StatusEffectsTest, ReinitialisationReturnsTheStunPicture) {
  const std::string& path = kTestStun;
  auto* crowd = MakeCrowd();
  Step();
  auto* enemy = SpawnInCrowd(*crowd, Info(1001, 10), {2, 0});
  enemy->str_Fx眩晕 = path;
  Step();
  enemy->StopMove停止移动且被眩晕(1.5f);
  wl::GameObject* fx = enemy->fx眩晕特效.get();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->parent(), &enemy->gameObject());
  crowd->DeleteAgent删除物体(enemy->transform().position().xy());
  ASSERT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_EQ(IdleInPool(path), 0);

  ASSERT_EQ(SpawnInCrowd(*crowd, Info(1001, 10), {-2, 0}), enemy);
  EXPECT_EQ(IdleInPool(path), 1);
  EXPECT_NE(fx->parent(), &enemy->gameObject());
  EXPECT_EQ(enemy->fx眩晕特效.get(), nullptr);
  EXPECT_FALSE(enemy->is眩晕状态);
}

// The pull ends with a one-in-ten spell hit: magic resistance and the skill bonus decide it.
TEST_F(StatusEffectsTest, PullHitIsASpellHit) {
  MakePlayer({50, 50});
  const float bonus = 2;
  std::vector<EnemyController显示控制器*> enemies;
  for (int i = 0; i < 80; ++i) {
    auto* enemy = MakeEnemy(Info(1001, 10), {static_cast<float>(i % 10), static_cast<float>(i / 10)});
    enemy->GetAddinfo()->HJ护甲 = 0;  // a physical hit would differ from a spell hit
    enemies.push_back(enemy);
  }
  const float hp = enemies.front()->GetAddinfo()->HP;
  for (auto* enemy : enemies) enemy->buffFX黑洞吸取(centre, bonus);
  StepSeconds(1.7f);

  伤害计算参数info spell;
  spell.E_Damge伤害类型 = E_Damge伤害类型::法术伤害;
  spell.GJ攻击方攻击力 = ZDManger玩家战斗数据控制器::GetInstance()->GetPlayerDate玩家战斗数据()->GJ_攻击;
  spell.LV攻击方等级 = GameDateMgr玩家数据管理::GetInstance().Playerinfo().Lv_;
  spell.Add技能伤害加成 = bonus;
  const float normal = DamageFormula伤害公式::敌人受到伤害(*Info(1001, 10), spell);
  spell.is是否伤害暴击 = 1.5f;
  const float critical = DamageFormula伤害公式::敌人受到伤害(*Info(1001, 10), spell);

  int hit = 0;
  for (auto* enemy : enemies) {
    const float lost = hp - enemy->GetAddinfo()->HP;
    if (lost == 0) continue;
    ++hit;
    EXPECT_TRUE(std::fabs(lost - normal) < 1e-3f || std::fabs(lost - critical) < 1e-3f) << lost;
  }
  EXPECT_GT(hit, 0);
  EXPECT_LT(hit, 30);
}

}  // namespace
}  // namespace enemy_test
