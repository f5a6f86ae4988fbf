// The obstacle grid finds exactly the edges the obstacle tree finds, nearest first, anywhere on
// and off the map, whether its rows were listed on one thread or several, and stands aside for
// ranges it does not cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "enemies/RVO/ObstacleGrid.h"
#include "enemies/RVO/ObstacleKdTree.h"
#include "enemies/RVO/PartitionThreads.h"

namespace RVO::testing {
namespace {

void addBox(std::vector<Obstacle>& obstacles, Vector2 centre, float halfWidth, float halfHeight) {
  const Vector2 corners[4] = {centre + Vector2(halfWidth, halfHeight), centre + Vector2(-halfWidth, halfHeight),
                              centre + Vector2(-halfWidth, -halfHeight), centre + Vector2(halfWidth, -halfHeight)};
  const int first = static_cast<int>(obstacles.size());
  for (int i = 0; i < 4; ++i) {
    Obstacle o;
    o.point_ = corners[i];
    o.unitDir_ = normalize(corners[(i + 1) % 4] - corners[i]);
    o.next_ = first + (i + 1) % 4;
    o.prev_ = first + (i + 3) % 4;
    obstacles.push_back(o);
  }
}

std::vector<ObstacleNeighbor> sorted(std::vector<ObstacleNeighbor> v) {
  std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.distSq != b.distSq ? a.distSq < b.distSq : a.obstacle < b.obstacle; });
  return v;
}

class ObstacleGridTest : public ::testing::Test {
 protected:
  void SetUp() override { build(40, 18.0f, 1, false); }

  // Overlapping boxes, so the tree cuts edges the grid must list as the tree holds them; the
  // same boxes again for every further load, as a map loaded again adds its obstacles again.
  // Two far corners stretch the grid so that its cells grow wider than one unit.
  void build(int boxes, float spread, int loads, bool farCorners) {
    for (int load = 0; load < loads; ++load) {
      std::mt19937 rng(11);
      std::uniform_real_distribution<float> centre(-spread, spread);
      std::uniform_real_distribution<float> half(0.1f, 2.0f);
      for (int i = 0; i < boxes; ++i) addBox(obstacles, Vector2(centre(rng), centre(rng)), half(rng), half(rng));
    }
    if (farCorners) {
      addBox(obstacles, Vector2(-400.0f, -300.0f), 1.0f, 1.0f);
      addBox(obstacles, Vector2(380.0f, 410.0f), 1.0f, 1.0f);
    }
    tree.build(obstacles);
    grid.cover(tree.edges(), obstacles, kRangeSq);
    threadedGrid.cover(tree.edges(), obstacles, kRangeSq, &threads);
  }

  static constexpr float kRangeSq = 10.45f * 10.45f;  // the game's agents' reach
  std::vector<Obstacle> obstacles;
  ObstacleKdTree tree;
  ObstacleGrid grid;
  PartitionThreads threads{4};
  ObstacleGrid threadedGrid;  // its rows listed on the threads
};

struct Field {
  const char* name;
  int boxes;
  float spread;  // box centres within +-spread on both axes
  int loads;     // copies of the boxes
  bool farCorners;
  int mostAtLeast;  // edges some single search must find: the dense field's run past one chunk
};
void PrintTo(const Field& f, std::ostream* os) { *os << f.name; }

class ObstacleGridFieldTest : public ObstacleGridTest, public ::testing::WithParamInterface<Field> {
 protected:
  void SetUp() override { build(GetParam().boxes, GetParam().spread, GetParam().loads, GetParam().farCorners); }
};

TEST_P(ObstacleGridFieldTest, FindsWhatTheTreeFinds) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> anywhere(-35.0f, 35.0f);
  int found = 0;
  std::size_t most = 0;
  for (int i = 0; i < 3000; ++i) {
    Vector2 at(anywhere(rng), anywhere(rng));
    if (i % 10 == 0) at = {std::round(at.x), std::round(at.y)};  // on cell corners
    for (float rangeSq : {kRangeSq, 4.0f, 0.25f}) {
      std::vector<ObstacleNeighbor> fromTree{{-1.0f, -1}};  // an earlier agent's entry stays put
      tree.queryNeighbors(at, rangeSq, obstacles, fromTree, 1);
      const auto a = sorted(fromTree);
      for (const ObstacleGrid* g : {&grid, &threadedGrid}) {
        std::vector<ObstacleNeighbor> fromGrid{{-1.0f, -1}};
        ASSERT_TRUE(g->queryNeighbors(at, rangeSq, fromGrid, 1));
        ASSERT_EQ(fromGrid.size(), fromTree.size()) << at.x << "," << at.y;
        EXPECT_EQ(fromGrid.front().obstacle, -1);
        // Nearest first, equally near edges in edge order.
        const std::vector<ObstacleNeighbor> own(fromGrid.begin() + 1, fromGrid.end());
        const auto inOrder = sorted(own);
        for (std::size_t k = 0; k < own.size(); ++k) EXPECT_EQ(own[k].obstacle, inOrder[k].obstacle);
        const auto b = sorted(fromGrid);
        for (std::size_t k = 0; k < a.size(); ++k) {
          EXPECT_EQ(a[k].obstacle, b[k].obstacle) << at.x << "," << at.y;
          EXPECT_EQ(a[k].distSq, b[k].distSq);
        }
      }
      found += static_cast<int>(a.size()) - 1;
      most = std::max(most, a.size() - 1);
    }
  }
  EXPECT_GT(found, 20000);
  EXPECT_GE(most, static_cast<std::size_t>(GetParam().mostAtLeast));
}

INSTANTIATE_TEST_SUITE_P(Fields, ObstacleGridFieldTest,
                         ::testing::Values(Field{"Scattered", 40, 18.0f, 1, false, 20},
                                           Field{"Dense", 160, 9.0f, 1, false, 70},
                                           Field{"LoadedThrice", 40, 18.0f, 3, false, 60},
                                           Field{"WideCells", 160, 9.0f, 1, true, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObstacleGridTest, LeavesWiderRangesAndBadPositionsToTheTree) {
  std::vector<ObstacleNeighbor> out;
  EXPECT_FALSE(grid.queryNeighbors(Vector2(0.0f, 0.0f), kRangeSq * 1.5f, out, 0));
  EXPECT_FALSE(grid.queryNeighbors(Vector2(std::nanf(""), 0.0f), kRangeSq, out, 0));
  EXPECT_TRUE(out.empty());
  grid.cover(tree.edges(), obstacles, kRangeSq * 1.5f);
  EXPECT_TRUE(grid.queryNeighbors(Vector2(0.0f, 0.0f), kRangeSq * 1.5f, out, 0));
  EXPECT_FALSE(out.empty());
}

}  // namespace
}  // namespace RVO::testing
