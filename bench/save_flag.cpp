// What setting a flag costs: the whole save file is rebuilt and written atomically before
// SetEnableFlag returns. A store the size of a late game: 40 flags, the new-flag list, six items and
// ten puzzle arrangements.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/process_state.h"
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
    engine::ResetProcess();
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
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(game.dir + "/" + SaveData::DefaultFileName()));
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

// The flag's durable write next to the least a durable write can be: each iteration sets the flag,
// then writes the same bytes with a raw write + fsync + rename in the same directory. Interleaving
// keeps both under the same disk conditions; the counters give each one's mean and their ratio.
bool RawDurableWrite(const std::string& path, const std::string& bytes) {
  const std::string tmp = path + ".raw-tmp";
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  return ok && rename(tmp.c_str(), path.c_str()) == 0;
}

void BM_SetEnableFlagVsRawWrite(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  LateGame game;
  game.save->SetEnableFlag(41);
  std::string bytes;
  (void)engine::Storage::ReadPath(game.dir + "/" + SaveData::DefaultFileName(), bytes);
  const std::string rawPath = game.dir + "/raw.savedata.json";
  Clock::duration flagTime{}, rawTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    game.save->SetEnableFlag(41);
    auto t1 = Clock::now();
    if (!RawDurableWrite(rawPath, bytes)) state.SkipWithError("the raw write failed");
    flagTime += t1 - t0;
    rawTime += Clock::now() - t1;
  }
  auto micros = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / double(state.iterations());
  };
  state.counters["set_enable_flag_us"] = micros(flagTime);
  state.counters["raw_write_us"] = micros(rawTime);
  state.counters["ratio"] = micros(flagTime) / micros(rawTime);
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_SetEnableFlagVsRawWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
