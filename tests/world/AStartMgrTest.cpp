// Grid pathfinding: the path found is a shortest one (checked against a plain Dijkstra over
// the same moves on seeded grids), made of legal steps, and a walled-in or blocked end has none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "world/AStartMgr.h"

namespace {

// One grid is shared by every test here, so each test calls InitMapInfo初始化网格 before it relies on
// any cell.
AStartMgr& Grid() { return AStartMgr::GetInstance(); }

// The node is not checked for null, so x and y must lie inside the current grid.
void Block(int x, int y) { Grid().Node(x, y)->type = E_Node_Type::Stop不能走的格子; }
bool Open(int x, int y) {
  // A null node counts as closed, which lets Step probe neighbours beyond the edge without a range
  // check of its own.
  const BaseNodes格子基类* n = Grid().Node(x, y);
  return n && n->type == E_Node_Type::Walk可以走的格子;
}
// The same moves as the search: eight neighbours, no squeezing between two blocked cells.
bool Step(int x, int y, int dx, int dy) {
  if (!Open(x + dx, y + dy)) return false;
  // A straight move needs just its target open. A diagonal also needs one of the two cells beside
  // it: from (0, 0) to (1, 1), a blocked (1, 0) is fine while (0, 1) is open.
  return dx == 0 || dy == 0 || Open(x + dx, y) || Open(x, y + dy);
}
float Cost(int dx, int dy) { return dx != 0 && dy != 0 ? AStartMgr::k斜走 : AStartMgr::k直走; }

// The cheapest cost from start to every cell, by Dijkstra.
float Reference(int sx, int sy, int ex, int ey) {
  const int w = Grid().mapW, h = Grid().mapH;
  // Cells are numbered x * h + y, and infinity marks a cell not reached yet.
  std::vector<float> best(static_cast<size_t>(w) * h, std::numeric_limits<float>::infinity());
  using Item = std::pair<float, int>;
  // std::greater turns the queue into a min-heap, so the cheapest entry comes out first.
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  best[static_cast<size_t>(sx) * h + sy] = 0;
  open.push({0, sx * h + sy});
  while (!open.empty()) {
    auto [d, at] = open.top();
    open.pop();
    const int x = at / h, y = at % h;
    // A cell is pushed again whenever a cheaper way to it turns up. The older, dearer entries stay
    // in the queue and are dropped here.
    if (d > best[static_cast<size_t>(at)]) continue;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !Step(x, y, dx, dy)) continue;
        const int to = (x + dx) * h + (y + dy);
        if (d + Cost(dx, dy) < best[static_cast<size_t>(to)]) {
          best[static_cast<size_t>(to)] = d + Cost(dx, dy);
          open.push({best[static_cast<size_t>(to)], to});
        }
      }
  }
  // Still infinity when the end cannot be reached, which the random grid test takes to mean that
  // no path may be found.
  return best[static_cast<size_t>(ex) * h + ey];
}

// The cost of a path, failing the test on any step that is not a legal move.
float CostOf(const AStartMgr::Path& path) {
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const int dx = path[i]->x - path[i - 1]->x, dy = path[i]->y - path[i - 1]->y;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_LE(std::abs(dx), 1);
    EXPECT_LE(std::abs(dy), 1);
    EXPECT_TRUE(Step(path[i - 1]->x, path[i - 1]->y, dx, dy)) << "at (" << path[i]->x << ", " << path[i]->y << ")";
    total += Cost(dx, dy);
  }
  return total;
}

TEST(AStartMgrTest, AnOpenGridIsCrossedOnTheDiagonal) {
  Grid().InitMapInfo初始化网格(3, 3);
  auto path = Grid().FindPath寻路方法({0, 0}, {2, 2});
  ASSERT_TRUE(path);
  // Both ends belong to the path, so two diagonal steps give three cells.
  ASSERT_EQ(path->size(), 3u);
  EXPECT_EQ((*path)[1]->x, 1);
  EXPECT_EQ((*path)[1]->y, 1);
  EXPECT_EQ((*path)[2]->x, 2);
  EXPECT_EQ((*path)[2]->y, 2);
}

TEST(AStartMgrTest, ThePathFoundIsAShortestOneOnRandomGrids) {
  // The fixed seed makes every run check the same grids, so a failing round can be repeated.
  wl::Random::Seed(5);
  for (int round = 0; round < 40; ++round) {
    const int w = wl::Random::Range(5, 40), h = wl::Random::Range(5, 40);
    Grid().InitMapInfo初始化网格(w, h);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (wl::Random::Value() < 0.3f) Block(x, y);
    const int sx = wl::Random::Range(0, w), sy = wl::Random::Range(0, h);
    const int ex = wl::Random::Range(0, w), ey = wl::Random::Range(0, h);
    // A blocked end is refused before any search, which has its own test below, so such a round is
    // skipped.
    if (!Open(sx, sy) || !Open(ex, ey)) continue;
    const float best = Reference(sx, sy, ex, ey);
    wl::LogCapture quiet;
    auto path = Grid().FindPath寻路方法({float(sx), float(sy)}, {float(ex), float(ey)});
    SCOPED_TRACE("round " + std::to_string(round));
    if (std::isinf(best)) {
      EXPECT_FALSE(path);
      continue;
    }
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front()->x, sx);
    EXPECT_EQ(path->front()->y, sy);
    EXPECT_EQ(path->back()->x, ex);
    EXPECT_EQ(path->back()->y, ey);
    // Costs are compared instead of cells because several shortest paths can tie. The tolerance
    // absorbs float sums added up in a different order.
    EXPECT_NEAR(CostOf(*path), best, 1e-3);
  }
}

TEST(AStartMgrTest, AWalledInEndHasNoPath) {
  Grid().InitMapInfo初始化网格(7, 7);
  // Draws a closed ring from (2, 2) to (4, 4) round the open cell (3, 3). The corners are blocked
  // twice, which does no harm.
  for (int i = 2; i <= 4; ++i) {
    Block(i, 2), Block(i, 4), Block(2, i), Block(4, i);
  }
  wl::LogCapture log;
  EXPECT_FALSE(Grid().FindPath寻路方法({0, 0}, {3, 3}));
  EXPECT_TRUE(log.Contains("死路"));
}

TEST(AStartMgrTest, ADiagonalStepNeverSqueezesBetweenTwoBlockedCells) {
  Grid().InitMapInfo初始化网格(2, 2);
  // Both ends stay open, but the two cells beside the single diagonal are blocked, so no legal
  // move leaves the start.
  Block(1, 0);
  Block(0, 1);
  wl::LogCapture quiet;
  EXPECT_FALSE(Grid().FindPath寻路方法({0, 0}, {1, 1}));
}

TEST(AStartMgrTest, EndsOutsideOrBlockedAreRefusedWithTheirLine) {
  struct Case {
    wl::Vec2 start, end;
    const char* line;
  };
  // On the 5 x 3 grid x runs from 0 to 4, so -1 and 5 each fall just outside. The blocked cell (1,
  // 1) is tried as the end and then as the start.
  const Case cases[] = {
      {{-1, 0}, {2, 2}, "开始或者结束点在地图格子范围外"},
      {{0, 0}, {5, 2}, "开始或者结束点在地图格子范围外"},
      {{0, 0}, {1, 1}, "开始或者结束点是阻挡"},
      {{1, 1}, {0, 0}, "开始或者结束点是阻挡"},
  };
  for (const Case& c : cases) {
    Grid().InitMapInfo初始化网格(5, 3);
    Block(1, 1);
    wl::LogCapture log;
    EXPECT_FALSE(Grid().FindPath寻路方法(c.start, c.end));
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
  }
}

TEST(AStartMgrTest, AStartOnTheEndIsAPathOfThatCell) {
  Grid().InitMapInfo初始化网格(4, 4);
  auto path = Grid().FindPath寻路方法({2, 1}, {2, 1});
  ASSERT_TRUE(path);
  ASSERT_EQ(path->size(), 1u);
  EXPECT_EQ(path->front()->x, 2);
}

TEST(AStartMgrTest, CellLookupsOutsideTheGridGiveMinusOne) {
  Grid().InitMapInfo初始化网格(4, 4);
  // 4 is the first column past a grid of width 4, while (3, 2) lies inside and comes back
  // unchanged in y.
  EXPECT_EQ(Grid().Get查找转化世界坐标为路径坐标(4, 0).x, -1);
  EXPECT_EQ(Grid().Get查找转化世界坐标为路径坐标(3, 2).y, 2);
  const wl::Vec3 world = AStartMgr::转化路径坐标转化为地图坐标(3, 2, -4.5f, -1.5f);
  // The offset is added to the cell: 3 - 4.5 = -1.5 and 2 - 1.5 = 0.5.
  EXPECT_FLOAT_EQ(world.x, -1.5f);
  EXPECT_FLOAT_EQ(world.y, 0.5f);
}

}  // namespace
