// Shared set-up of the data tests: the fixture content root, a clean log and asset cache.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/data/asset_cache.h"
#include "engine/data/assets.h"
#include "engine/data/scene_manager.h"
#include "tests/engine/data/test_components.h"

namespace engine::datatest {

inline const std::string CONTENT = ESCAPE_TEST_FIXTURES "/data/content";

// What messages call a file under the fixture content root.
inline std::string FileName(const std::string& contentPath) { return CONTENT + "/" + contentPath; }

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Assets::ContentRoot();
    Assets::SetContentRoot(CONTENT);
    Log().clear();
    AssetCache::Clear();
  }
  void TearDown() override {
    SceneManager::UnloadAll();
    Assets::SetContentRoot(previousRoot_);
    AssetCache::Clear();
  }

 private:
  std::string previousRoot_;
};

}  // namespace engine::datatest
