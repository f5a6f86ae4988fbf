// The hit feel: every way an enemy loses health flashes and knocks its picture in the frame
// after, a lethal one splashes ink instead, and the bar is calm only at full health.
#include "content/EnemyFeel.h"

#include <gtest/gtest.h>

#include <functional>

#include "combat/DamageInfo.h"
#include "content/DeathSplash.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

class EnemyFeelTest : public EnemyFixture {
 protected:
  static size_t Splashes() {  // showing: taken from the pool, which still holds them
    wl::GameObject* pool = wl::GameObject::Find("Pool");
    return pool ? pool->GetComponentsInChildren<DeathSplash墨迹>().size() : 0;
  }
};

TEST_F(EnemyFeelTest, EveryHealthLossFlashesAndOnlyFullHealthIsCalm) {
  MakePlayer({0, 0});
  const struct {
    const char* how;
    std::function<void(EnemyController显示控制器&)> hurt;
    bool dies;
  } table[] = {
      {"hit", [](EnemyController显示控制器& e) { e.Get敌人受到伤害计算公式(伤害计算参数info{}); }, false},
      {"poisoned", [](EnemyController显示控制器& e) { e.isBUFF_中毒(3); }, false},
      {"health taken", [](EnemyController显示控制器& e) { e.更新敌人血条方法(-2); }, false},
      {"killed", [](EnemyController显示控制器& e) { e.更新敌人血条方法(-1e6f); }, true},
  };
  for (const auto& row : table) {
    auto* enemy = MakeEnemy(Info(1001, 40), {2, 1});
    auto* feel = enemy->GetComponent<EnemyFeel受击表现>();
    ASSERT_NE(feel, nullptr);
    const float bar = feel->bar->transform().localScale().x;
    Step(3);
    const wl::Vec3 picture = enemy->spr->transform().localPosition();
    EXPECT_EQ(enemy->spr->overlay.a, 0) << row.how;
    EXPECT_LT(feel->bar->transform().localScale().x, bar) << row.how << ": calm at full health";

    const size_t splashes = Splashes();
    row.hurt(*enemy);
    Step();
    EXPECT_LT(enemy->GetAddinfo()->HP, enemy->GetAddinfo()->HPmax) << row.how;
    EXPECT_EQ(Splashes(), splashes + (row.dies ? 1u : 0u)) << row.how;
    if (row.dies) {
      EXPECT_EQ(enemy->spr->overlay.a, 0) << row.how;
      continue;
    }
    EXPECT_GT(enemy->spr->overlay.a, 0) << row.how;
    EXPECT_GT(enemy->spr->transform().localPosition().x, picture.x) << row.how << ": knocked away from the hero";
    EXPECT_FLOAT_EQ(feel->bar->transform().localScale().x, bar) << row.how << ": no longer calm";
    StepSeconds(2);  // past the poison's last tick
    EXPECT_EQ(enemy->spr->overlay.a, 0) << row.how;
    EXPECT_FLOAT_EQ(enemy->spr->transform().localPosition().x, picture.x) << row.how;
    wl::Destroy(&enemy->gameObject());
  }
}

}  // namespace
}  // namespace enemy_test
