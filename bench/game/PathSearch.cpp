// One grid path search across a 200 x 200 grid with 30 % of the cells blocked, corner to corner
// (budget: under 2 ms).
#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "world/AStartMgr.h"

namespace {

void BM_FindPath200x200ThirtyPercentBlocked(benchmark::State& state) {
  wl::Log::SetConsoleEnabled(false);
  auto& grid = AStartMgr::GetInstance();
  constexpr int kSide = 200;
  wl::Random::Seed(42);
  // Seeds until the corners are joined, so every iteration measures a search that succeeds.
  for (;;) {
    grid.InitMapInfo初始化网格(kSide, kSide);
    for (auto& n : grid.nodes格子容器)
      if (wl::Random::Value() < 0.3f) n.type = E_Node_Type::Stop不能走的格子;
    grid.Node(0, 0)->type = grid.Node(kSide - 1, kSide - 1)->type = E_Node_Type::Walk可以走的格子;
    if (grid.FindPath寻路方法({0, 0}, {kSide - 1, kSide - 1})) break;
  }
  size_t length = 0;
  for (auto _ : state) {
    auto path = grid.FindPath寻路方法({0, 0}, {kSide - 1, kSide - 1});
    length = path ? path->size() : 0;
    benchmark::DoNotOptimize(length);
  }
  state.counters["path_cells"] = static_cast<double>(length);
  state.counters["cells_examined"] = static_cast<double>(grid.closeList关闭列表.size());
}
BENCHMARK(BM_FindPath200x200ThirtyPercentBlocked)->Unit(benchmark::kMillisecond);

}  // namespace
