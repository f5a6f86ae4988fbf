// Saving all four save records, and loading them back, with a bag of 500 items and a full skill
// table (budget: under 5 ms each).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/GameDateMgr.h"
#include "data/JsonMgr.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "items/ItemMgr.h"

namespace {

constexpr auto kSaveFolder = E_Path存档地址类型::persistentDataPath玩家数据存档地址;

// Keeps the benchmark's save files in a temporary folder of their own for as long as the object
// lives. The constructor fills the shared game data and saves it once, so a load finds files; the
// destructor deletes the folder.
class BenchSave {
 public:
  BenchSave() {
    wl::Log::SetConsoleEnabled(false);
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "wulin-bench-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    dir_ = made ? made : pattern;
    // Must come before the save below, which would otherwise write to the previous folder.
    wl::Device::SetPersistentDataPath(dir_);
    wl::Random::Seed(7);
    auto& data = GameDateMgr玩家数据管理::GetInstance();
    auto& owned = data.Get_Playerinfo玩家拥有的物品信息();
    owned = {};
    // The first argument runs through 0 to 149 three times and then 0 to 49; as 150 is even, an
    // even value is always paired with 0 and an odd one with 1.
    for (int i = 0; i < 500; ++i)
      owned.list_BagZBinfo背包装备信息.push_back(ItemMgr::GetInstance().Add生成装备信息forLv(i % 150, i % 2));
    auto& table = data.Get_PlayerJninfo玩家成长技能信息().list_info;
    table.clear();
    // Both ends are included, which gives the 29 skills the load benchmark checks for.
    for (int id = 1001; id <= 1029; ++id) {
      auto skill = std::make_shared<Jninfo玩家成长技能信息>();
      skill->id = id;
      skill->id_str = std::to_string(id);
      skill->name_str = "疾风之弓";
      skill->tips_str = "朝攻击指示器方向每0.5秒射出一支急速箭矢，共3×弹道数量支；冷却5.85秒。";
      skill->int触发位置编码 = -1;
      table.push_back(skill);
      // Ids 1021 to 1029, nine skills, also go into the bag.
      if (id > 1020) owned.List_Jn背包技能书信息.push_back(skill);
    }
    data.SaveWJ保存玩家存档方法();
  }
  ~BenchSave() {
    // The error_code overload reports failure without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
};

void BM_SaveAllFourRecords(benchmark::State& state) {
  BenchSave save;
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  for (auto _ : state) data.SaveWJ保存玩家存档方法();
}
BENCHMARK(BM_SaveAllFourRecords)->Unit(benchmark::kMillisecond);

void BM_LoadAllFourRecords(benchmark::State& state) {
  BenchSave save;
  auto& json = JsonMgr::GetInstance();
  for (auto _ : state) {
    auto player = json.LoadPlayerinfoDatas加载玩家存档<Playerinfo>(kSaveFolder);
    auto owned = json.LoadPlayerinfoDatas加载玩家存档<Playerinfo玩家拥有的物品信息>(kSaveFolder);
    auto skills = json.LoadPlayerinfoDatas加载玩家存档<PlayerJninfo玩家成长技能信息>(kSaveFolder);
    auto permanent = json.LoadPlayerinfoDatas加载玩家存档<Dateinfo永久不删档信息>(kSaveFolder);
    benchmark::DoNotOptimize(player.Lv_);
    benchmark::DoNotOptimize(permanent.SWnum玩家死亡次数);
    if (owned.list_BagZBinfo背包装备信息.size() != 500 || skills.list_info.size() != 29)
      state.SkipWithError("lost records");
  }
}
BENCHMARK(BM_LoadAllFourRecords)->Unit(benchmark::kMillisecond);

}  // namespace
