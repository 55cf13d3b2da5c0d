// A fresh process for game-state tests: an empty data directory of its own, no save store in
// memory, no preferences, no claimed instances, an empty log.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"
#include "game/state/save_data.h"

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/escape-state-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    engine::Storage::SetDataDir(dir);
    engine::ResetProcess();
    engine::Log::Clear();
    engine::Time::Reset();
  }
  void TearDown() override {
    engine::ResetProcess();
    engine::Storage::SetDataDir("");
    engine::Prefs::Reload();
    std::filesystem::remove_all(dir);
  }

  // The process ends and starts again: memory is gone, the disk stays.
  void Relaunch() {
    SaveData::Reset();
    engine::Prefs::Reload();
  }

  std::string SavePath() const { return dir + "/" + SaveData::DefaultFileName(); }
  bool SaveFileExists() const { return std::filesystem::exists(SavePath()); }

  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // Files in the data directory whose names contain `part`.
  std::vector<std::string> FilesContaining(const std::string& part) const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
      std::string name = e.path().filename().string();
      if (name.find(part) != std::string::npos) names.push_back(name);
    }
    return names;
  }
  size_t LogLinesContaining(const std::string& text) const {
    size_t n = 0;
    for (auto& line : engine::Log::Lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  std::string dir;
};
