// What setting a flag costs: the whole save file is rebuilt and written atomically before
// SetEnableFlag returns. A store the size of a late game: 40 flags, the new-flag list, six items and
// ten puzzle arrangements.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/scene.h"
#include "engine/platform/storage.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"

namespace {

struct LateGame {
  engine::Scene scene;
  SaveManager* save = nullptr;
  std::string dir;

  LateGame() {
    std::string pattern = "/tmp/escape-bench-XXXXXX";
    dir = mkdtemp(pattern.data()) ? pattern : "/tmp";
    engine::Storage::SetDataDir(dir);
    SaveData::Reset();
    engine::SingleInstanceRegistry::ResetAll();
    save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    for (int i = 1; i < 60; ++i) save->newFlags.newflags.push_back({static_cast<float>(i), false});
    for (int i = 1; i <= 40; ++i) save->flag.enableFlag[static_cast<size_t>(i)] = true;
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 1; i <= 6; ++i) {
      auto item = std::make_shared<Item>();
      item->name = static_cast<Item::Name>(i);
      items.push_back(item);
    }
    SaveData::SetList("ItemData", items);
    for (int i = 0; i < 10; ++i) SaveData::SetString("Puzzle" + std::to_string(i), "0123");
    save->Save();
  }
  ~LateGame() {
    SaveData::Reset();
    engine::Storage::SetDataDir("");
    std::filesystem::remove_all(dir);
  }
};

void BM_SetEnableFlag(benchmark::State& state) {
  LateGame game;
  for (auto _ : state) game.save->SetEnableFlag(41);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(game.dir + "/" + SaveData::DefaultFileName()));
}
BENCHMARK(BM_SetEnableFlag)->Unit(benchmark::kMillisecond);

// The same store turned into its file text, without the disk.
void BM_SaveFileText(benchmark::State& state) {
  LateGame game;
  SaveData::Dictionary& map = const_cast<SaveData::Dictionary&>(SaveData::Savedatabase().Contents());
  for (auto _ : state) {
    SaveData::SetClass(SaveManager::FLAG_DATA_KEY, game.save->flag);
    SaveData::SetClass(SaveManager::NEW_FLAG_DATA_KEY, game.save->newFlags);
    SaveData::Serialization<std::string, std::string> contents(map);
    benchmark::DoNotOptimize(RecordJson::ToJson(contents));
  }
}
BENCHMARK(BM_SaveFileText)->Unit(benchmark::kMicrosecond);

// A fresh start reading that file.
void BM_LoadSaveFile(benchmark::State& state) {
  LateGame game;
  for (auto _ : state) {
    SaveData::Reset();
    benchmark::DoNotOptimize(SaveData::ContainsKey("FlagData"));
    game.save->Load();
  }
}
BENCHMARK(BM_LoadSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
