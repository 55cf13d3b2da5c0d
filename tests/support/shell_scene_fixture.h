// A fresh process for the title and clear scenes: an empty data directory, no preferences, no save
// store in memory, the fixed clock, and a small scene built from JSON over the real content folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/assets.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/time/frame_loop.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"
#include "game/rooms/fade_manager.h"
#include "game/state/save_data.h"

// Gives each test its own temporary data directory and one scene at a time, driven by hand. SetUp
// points the process-wide services at test settings and TearDown puts them back. Between them a
// test calls Load with scene JSON, moves time on with Frame, Frames or Seconds, then inspects
// objects through Find and Get or counts log lines.
class ShellSceneTest : public ::testing::Test {
 public:
  static constexpr double FRAME = 1.0 / 60;

 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so this must be a writable array, and dir can only be
    // taken from it after the call.
    char pattern[] = "/tmp/escape-shell-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    engine::Storage::SetDataDir(dir);
    engine::ResetProcess();
    engine::Log::Clear();
    engine::Time::Reset();
    engine::Assets::SetContentRoot(std::string(ESCAPE_SOURCE_DIR) + "/content");
    // An opened URL becomes a log line, so a test can count it with LogLinesContaining("open ").
    engine::Device::SetOpener([](const std::string& url) {
      engine::Log::Info("open " + url);
      return true;
    });
    loop.SetHooks({.audio = [](float dt) { engine::Audio::Advance(dt); }});
  }

  void TearDown() override {
    Unload();
    engine::ResetProcess();
    engine::Device::SetOpener({});
    engine::Device::SetCaptureFunction({});
    engine::Storage::SetDataDir("");
    engine::Prefs::Reload();
    engine::Assets::SetContentRoot("content");
    std::filesystem::remove_all(dir);
  }

  // Builds the scene from `json` and runs its first frame.
  void Load(const std::string& json) {
    Unload();
    engine::SceneLoadResult result = engine::SceneLoader::LoadSceneText(json, "test scene");
    ASSERT_TRUE(result.ok()) << result.problems.front();
    scene = std::make_unique<engine::Scene>(result.name, 0);
    engine::Scene::SetActive(scene.get());
    scene->AdoptAll(std::move(result.roots));
    Frame();
  }
  void Unload() {
    if (!scene) return;
    // Cleared before the scene is destroyed, so the active pointer never refers to a dead scene.
    engine::Scene::SetActive(nullptr);
    scene.reset();
  }

  void Frame() { loop.Step(FRAME); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(double s) { loop.Advance(s, FRAME); }

  engine::GameObject* Find(const std::string& path) const {
    engine::GameObject* o = scene->Find(path);
    // ASSERT_NE needs a void function, so a missing object is recorded as a failure and null still
    // reaches the caller.
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  T* Get(const std::string& path) const {
    engine::GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  static size_t LogLinesContaining(const std::string& text) {
    size_t n = 0;
    // The comparison adds 0 or 1, so a line holding the text twice counts once.
    for (auto& line : engine::Log::Lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  std::string dir;
  std::unique_ptr<engine::Scene> scene;
  engine::FrameLoop loop;
};
