// Reading one JSON object with many keys stays linear in its size (a 400,000-key save must load
// in well under a second).
#include <benchmark/benchmark.h>

#include <string>

#include "data/JsonReader.h"

namespace {

std::string ObjectWithKeys(int64_t keys) {
  std::string text = "{";
  for (int64_t k = 0; k < keys; ++k) text += "\"SWnum玩家死亡次数" + std::to_string(k) + "\":" + std::to_string(k) + ",";
  text.back() = '}';
  return text;
}

void BM_ReadObjectWithManyKeys(benchmark::State& state) {
  const std::string text = ObjectWithKeys(state.range(0));
  for (auto _ : state) {
    wl::Json document;
    if (!JsonReader::Parse(text, document)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(document);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadObjectWithManyKeys)->RangeMultiplier(5)->Range(16000, 400000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
