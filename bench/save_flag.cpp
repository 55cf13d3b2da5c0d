// What setting a flag costs: the whole save file is rebuilt and written atomically before
// SetEnableFlag returns. A store the size of a late game: 40 flags, the new-flag list, six items and
// ten puzzle arrangements.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

// The flag's durable write next to the least a durable write can be: the same bytes written raw,
// fsynced, renamed over the old file and the directory fsynced (without the last step the rename
// could be lost in a crash, and the game's write does it too). Each iteration runs both, in turns
// first and second, so that both meet the same disk; the counters give each one's median, the ratio
// of the medians and the spread of the paired ratios.
bool RawDurableWrite(const std::string& dir, const std::string& path, const std::string& bytes) {
  const std::string tmp = path + ".raw-tmp";
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(tmp.c_str(), path.c_str()) != 0) return false;
  int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return false;
  ok = fsync(dirFd) == 0;
  return close(dirFd) == 0 && ok;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[size_t(q * double(v.size() - 1) + 0.5)];
}

void BM_SetEnableFlagVsRawWrite(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  LateGame game;
  game.save->SetEnableFlag(41);
  std::string bytes;
  (void)engine::Storage::ReadPath(game.dir + "/" + SaveData::DefaultFileName(), bytes);
  const std::string rawPath = game.dir + "/raw.savedata.json";
  std::vector<double> flagUs, rawUs, ratios;
  auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  bool flagFirst = true;
  for (auto _ : state) {
    Clock::duration flag{}, raw{};
    for (int turn = 0; turn < 2; ++turn) {
      auto t0 = Clock::now();
      if ((turn == 0) == flagFirst) {
        game.save->SetEnableFlag(41);
        flag = Clock::now() - t0;
      } else {
        if (!RawDurableWrite(game.dir, rawPath, bytes)) state.SkipWithError("the raw write failed");
        raw = Clock::now() - t0;
      }
    }
    flagFirst = !flagFirst;
    flagUs.push_back(micros(flag));
    rawUs.push_back(micros(raw));
    ratios.push_back(micros(flag) / micros(raw));
  }
  state.counters["set_enable_flag_us"] = Quantile(flagUs, 0.5);
  state.counters["raw_write_us"] = Quantile(rawUs, 0.5);
  state.counters["ratio"] = Quantile(flagUs, 0.5) / Quantile(rawUs, 0.5);
  state.counters["ratio_p10"] = Quantile(ratios, 0.1);
  state.counters["ratio_p90"] = Quantile(ratios, 0.9);
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_SetEnableFlagVsRawWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
