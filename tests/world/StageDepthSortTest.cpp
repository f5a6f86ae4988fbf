// The stage's depth sort: every enemy stands at the depth of its feet, whether the crowd walks
// it, something else holds it, or it was placed during the frame; without the sort the crowd
// leaves depth alone.
#include <functional>
#include <utility>

#include "tests/enemies/EnemyFixture.h"
#include "world/StageDepthSort.h"

namespace enemy_test {
namespace {

class StageDepthSortTest : public EnemyFixture {};

// Runs its job in the next frame's update, after that frame's components have started.
class DuringTheFrame : public wl::Component {
 public:
  std::function<void()> job;
  void Update() override {
    if (job) std::exchange(job, nullptr)();
  }
};

TEST_F(StageDepthSortTest, EnemiesStandAtTheDepthOfTheirFeet) {
  MakePlayer({0, 0});
  auto* crowd = MakeCrowd();
  wl::GameObject::Create("DepthSort")->AddComponent<StageDepthSort>();
  auto* during = wl::GameObject::Create("During")->AddComponent<DuringTheFrame>();
  Step();
  auto* walking = SpawnInCrowd(*crowd, Info(1001, 5), {6, 3});
  auto* held = SpawnInCrowd(*crowd, Info(1001, 5), {-4, -2});
  Step(5);
  held->Agent壁障物体->ChangeAgntMove切换开启移动(0);
  held->transform().SetPosition({-4, -5, 0});
  EnemyController显示控制器* placed = nullptr;
  during->job = [&] { placed = SpawnInCrowd(*crowd, Info(1001, 5), {2, -7}); };

  for (int frame = 0; frame < 10; ++frame) {
    const float walkedFrom = walking->transform().position().y;
    Step();
    // The crowd moves it on after the sort: the depth is where its feet stood before.
    ASSERT_NE(walking->transform().position().y, walkedFrom) << frame;
    EXPECT_FLOAT_EQ(walking->transform().position().z, DepthOfFoot(walkedFrom)) << frame;
    EXPECT_FLOAT_EQ(held->transform().position().z, DepthOfFoot(-5)) << frame;
    // Its agent starts only next frame, but it stands at its depth at once.
    ASSERT_NE(placed, nullptr);
    if (frame == 0) {
      EXPECT_FLOAT_EQ(placed->transform().position().z, DepthOfFoot(-7));
    }
  }
}

TEST_F(StageDepthSortTest, WithoutTheSortTheCrowdLeavesDepthAlone) {
  MakePlayer({0, 0});
  auto* crowd = MakeCrowd();
  Step();
  auto* walking = SpawnInCrowd(*crowd, Info(1001, 5), {6, 3});
  Step(10);
  EXPECT_NE(walking->transform().position().y, 3);
  EXPECT_EQ(walking->transform().position().z, 0);
}

}  // namespace
}  // namespace enemy_test
