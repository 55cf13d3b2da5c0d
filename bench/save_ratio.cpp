// What the game's durable flag write costs next to the least a durable write can be: each iteration
// sets a flag through SaveManager.SetEnableFlag (the whole store rebuilt, written to a temporary file,
// fsync, rename, directory fsync) and then writes the same bytes with a raw write + fsync + rename,
// in the same directory. Interleaving keeps both under the same disk conditions; the counters give
// each one's mean and their ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "engine/platform/storage.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

bool RawDurableWrite(const std::string& path, const std::string& bytes) {
  const std::string tmp = path + ".raw-tmp";
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  return ok && rename(tmp.c_str(), path.c_str()) == 0;
}

void BM_SetEnableFlagVsRawWrite(benchmark::State& state) {
  char pattern[] = "/tmp/escape-bench-XXXXXX";
  const std::string dir = mkdtemp(pattern) ? pattern : "/tmp";
  engine::Storage::SetDataDir(dir);
  SaveData::Reset();
  engine::SingleInstanceRegistry::ResetAll();
  {
    // A store the size of a late game: 40 flags set, the new-flag list, six items, ten puzzles.
    engine::Scene scene;
    auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    for (int i = 1; i < Flag::FLAG_COUNT; ++i) save->newFlags.newflags.push_back({static_cast<float>(i), false});
    for (int i = 1; i <= 40; ++i) save->flag.enableFlag[static_cast<size_t>(i)] = true;
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 1; i <= 6; ++i) items.push_back(std::make_shared<Item>(Item{static_cast<Item::Name>(i)}));
    SaveData::SetList(SaveManager::ITEM_DATA_KEY, items);
    for (int i = 0; i < 10; ++i) SaveData::SetString("Puzzle" + std::to_string(i), "0123");
    save->SetEnableFlag(41);

    const std::string savePath = dir + "/" + SaveData::DefaultFileName();
    std::string bytes;
    (void)engine::Storage::ReadPath(savePath, bytes);
    const std::string rawPath = dir + "/raw.savedata.json";
    Clock::duration flagTime{}, rawTime{};
    for (auto _ : state) {
      auto t0 = Clock::now();
      save->SetEnableFlag(41);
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
  SaveData::Reset();
  engine::SingleInstanceRegistry::ResetAll();
  engine::Storage::SetDataDir("");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SetEnableFlagVsRawWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
