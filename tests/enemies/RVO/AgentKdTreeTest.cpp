// The agent k-d tree against brute force on crowds of awkward shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "enemies/RVO/AgentKdTree.h"
#include "tests/support/AllocationCounter.h"

namespace RVO {
namespace {

struct Layout {
  const char* name;
  int count;
  enum Shape { Uniform, Stacked, Line, Clusters } shape;
};

std::vector<Agent> makeCrowd(const Layout& layout) {
  std::mt19937 rng(static_cast<unsigned>(layout.count) * 31u + layout.shape);
  std::uniform_real_distribution<float> coordinate(-25.0f, 25.0f);
  std::uniform_int_distribution<int> spot(0, 4);
  std::vector<Agent> agents(static_cast<std::size_t>(layout.count));
  for (Agent& a : agents) {
    switch (layout.shape) {
      case Layout::Uniform:
        a.position_ = Vector2(coordinate(rng), coordinate(rng));
        break;
      case Layout::Stacked:  // whole groups on one spot: leaves that cannot be split
        a.position_ = Vector2(3.0f * spot(rng), -2.0f * spot(rng));
        break;
      case Layout::Line:
        a.position_ = Vector2(4.0f, coordinate(rng));
        break;
      case Layout::Clusters:
        a.position_ = Vector2(10.0f * spot(rng), 0.0f) + Vector2(coordinate(rng), coordinate(rng)) * 0.02f;
        break;
    }
  }
  return agents;
}

class AgentKdTreeTest : public ::testing::TestWithParam<Layout> {};

TEST_P(AgentKdTreeTest, NeighboursAreTheNearestInRangeSortedByDistance) {
  const std::vector<Agent> agents = makeCrowd(GetParam());
  const int n = static_cast<int>(agents.size());
  // Without a grid, and with cells small and large beside the ranges searched.
  for (float gridCell : {0.0f, 0.3f, 2.5f}) {
    AgentKdTree tree;
    tree.build(agents, gridCell);
    for (int maxNeighbors : {1, 10, 40}) {
      for (float range : {0.5f, 3.0f, 10.0f}) {
        std::vector<AgentNeighbor> out(static_cast<std::size_t>(maxNeighbors));
        for (int self = 0; self < n; ++self) {
          const Vector2 p = agents[self].position_;
          std::vector<float> expected;
          for (int j = 0; j < n; ++j) {
            const float d = absSq(agents[j].position_ - p);
            if (j != self && d < range * range) expected.push_back(d);
          }
          std::sort(expected.begin(), expected.end());
          expected.resize(std::min<std::size_t>(expected.size(), static_cast<std::size_t>(maxNeighbors)));

          const int found = tree.queryNeighbors(self, p, range * range, out.data(), maxNeighbors);
          ASSERT_EQ(found, static_cast<int>(expected.size())) << "agent " << self << " k " << maxNeighbors;
          for (int k = 0; k < found; ++k) {
            const int agent = tree.agentAt(out[k].slot);
            ASSERT_NE(agent, self);
            ASSERT_EQ(out[k].distSq, absSq(agents[agent].position_ - p));
            ASSERT_EQ(out[k].distSq, expected[k]) << "agent " << self << " neighbour " << k;
          }
        }
      }
    }
  }
}

// Equally near agents come in the tree's order whichever way the search goes, so the grid must
// not change who is kept: stacked and lined-up crowds are full of ties.
TEST_P(AgentKdTreeTest, TheGridKeepsTheTreesNeighboursAndTheirOrder) {
  const std::vector<Agent> agents = makeCrowd(GetParam());
  AgentKdTree plain;
  plain.build(agents);
  AgentKdTree gridded;
  gridded.build(agents, 0.4f);
  constexpr int kMaxNeighbors = 10;
  AgentNeighbor expected[kMaxNeighbors];
  AgentNeighbor out[kMaxNeighbors];
  for (int self = 0; self < static_cast<int>(agents.size()); ++self) {
    for (float range : {0.3f, 1.0f, 4.0f}) {
      const Vector2 p = agents[self].position_;
      const int want = plain.queryNeighbors(self, p, range * range, expected, kMaxNeighbors);
      ASSERT_EQ(gridded.queryNeighbors(self, p, range * range, out, kMaxNeighbors), want);
      for (int k = 0; k < want; ++k) {
        ASSERT_EQ(gridded.agentAt(out[k].slot), plain.agentAt(expected[k].slot)) << "agent " << self << " k " << k;
      }
    }
  }
}

TEST_P(AgentKdTreeTest, NearestMatchesBruteForceAndUsesCurrentPositions) {
  std::vector<Agent> agents = makeCrowd(GetParam());
  AgentKdTree tree;
  tree.build(agents);
  // Everyone drifts a little after the build, as in the frame between two steps.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> drift(-0.05f, 0.05f);
  for (Agent& a : agents) a.position_ += Vector2(drift(rng), drift(rng));
  tree.widen(0.05f * 1.415f);

  std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
  for (int q = 0; q < 300; ++q) {
    const Vector2 point(coordinate(rng), coordinate(rng));
    float best = 1e30f;
    for (const Agent& a : agents) best = std::min(best, absSq(a.position_ - point));
    float distSq = 0.0f;
    const int found = tree.nearest(point, agents, distSq);
    ASSERT_GE(found, 0);
    EXPECT_EQ(distSq, best);
    EXPECT_EQ(absSq(agents[found].position_ - point), best);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, AgentKdTreeTest,
                         ::testing::Values(Layout{"One", 1, Layout::Uniform}, Layout{"Two", 2, Layout::Uniform},
                                           Layout{"OneMoreThanALeaf", 11, Layout::Uniform},
                                           Layout{"Uniform", 700, Layout::Uniform},
                                           Layout{"Stacked", 300, Layout::Stacked},
                                           Layout{"OnOneLine", 300, Layout::Line},
                                           Layout{"TightClusters", 400, Layout::Clusters}),
                         [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

// An agent that is not a number or far off the map must not break the grid: the searches of the
// others still find what the tree alone finds.
TEST(AgentKdTreeGridTest, StrayAgentsLeaveTheSearchesAlone) {
  for (const Vector2 stray : {Vector2(std::nanf(""), 1.0f), Vector2(1e30f, 0.0f), Vector2(-3e38f, 3e38f)}) {
    std::vector<Agent> agents = makeCrowd(Layout{"Uniform", 700, Layout::Uniform});
    agents[5].position_ = stray;
    AgentKdTree plain;
    plain.build(agents);
    AgentKdTree gridded;
    gridded.build(agents, 0.4f);
    AgentNeighbor expected[10];
    AgentNeighbor out[10];
    for (int self = 0; self < static_cast<int>(agents.size()); ++self) {
      if (self == 5) continue;
      const int want = plain.queryNeighbors(self, agents[self].position_, 2.0f, expected, 10);
      ASSERT_EQ(gridded.queryNeighbors(self, agents[self].position_, 2.0f, out, 10), want) << stray.x;
      for (int k = 0; k < want; ++k) ASSERT_EQ(out[k].slot, expected[k].slot) << stray.x;
    }
  }
}

// Big crowds build their lower subtrees and their grid on several threads; the tree must come
// out the same, agents in the same order and every search finding the same neighbours, with the
// grid answering or not (stacked agents are all ties, which the grid leaves to the tree).
TEST(AgentKdTreeThreadsTest, ThreadsBuildTheSameTree) {
  PartitionThreads threads(4);
  for (const Layout layout : {Layout{"Uniform", 9000, Layout::Uniform}, Layout{"Stacked", 6000, Layout::Stacked},
                              Layout{"TightClusters", 7000, Layout::Clusters}}) {
    const std::vector<Agent> agents = makeCrowd(layout);
    AgentKdTree serial;
    serial.build(agents);
    for (float gridCell : {0.0f, 0.4f}) {
      AgentKdTree threaded;
      threaded.build(agents, gridCell, &threads);
      ASSERT_EQ(threaded.validate(), "") << layout.name;
      AgentNeighbor expected[10];
      AgentNeighbor out[10];
      for (int i = 0; i < layout.count; ++i) {
        ASSERT_EQ(threaded.slotOf(i), serial.slotOf(i)) << layout.name;
        for (float rangeSq : {0.25f, 4.0f}) {
          const int want = serial.queryNeighbors(i, agents[i].position_, rangeSq, expected, 10);
          ASSERT_EQ(threaded.queryNeighbors(i, agents[i].position_, rangeSq, out, 10), want);
          for (int k = 0; k < want; ++k) {
            ASSERT_EQ(out[k].slot, expected[k].slot) << layout.name << " agent " << i << " cell " << gridCell;
            ASSERT_EQ(out[k].distSq, expected[k].distSq);
          }
        }
      }
    }
  }
}

// Rebuilding over a jostling crowd reuses what the earlier builds allocated, threaded or not.
TEST(AgentKdTreeThreadsTest, RebuildsAllocateNothing) {
  PartitionThreads threads(4);
  std::vector<Agent> agents = makeCrowd(Layout{"Uniform", 9000, Layout::Uniform});
  std::mt19937 rng(12);
  std::uniform_real_distribution<float> jostle(-0.2f, 0.2f);
  AgentKdTree tree;
  for (PartitionThreads* used : {static_cast<PartitionThreads*>(nullptr), &threads}) {
    auto rebuild = [&] {
      for (Agent& a : agents) a.position_ += Vector2(jostle(rng), jostle(rng));
      tree.build(agents, 0.5f, used);
    };
    for (int i = 0; i < 10; ++i) rebuild();
    wl::test::AllocationCounter counter;
    for (int i = 0; i < 20; ++i) rebuild();
    EXPECT_EQ(counter.allocations(), 0u) << (used ? "threaded" : "one thread");
    EXPECT_EQ(tree.validate(), "");
  }
}

TEST(AgentKdTreeEmptyTest, EmptyTreeFindsNothing) {
  AgentKdTree tree;
  tree.build({});
  float distSq = 0.0f;
  EXPECT_EQ(tree.nearest(Vector2(), {}, distSq), -1);
}

}  // namespace
}  // namespace RVO
