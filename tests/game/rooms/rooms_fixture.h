// The rooms fixture scene (four walls, close-ups two levels deep, a sub-room, doors, scenery) in a
// fresh process: an empty data directory, no claimed instances, the fixed clock, real hit-testing.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include "engine/core/process_state.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/audio/audio.h"

#include "engine/core/scene.h"
#include "engine/data/assets.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/time/frame_loop.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/event_system.h"
#include "game/rooms/room.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"

class RoomsTest : public ::testing::Test {
 public:
  static constexpr double FRAME = 1.0 / 60;

 protected:
  void SetUp() override {
    char pattern[] = "/tmp/escape-rooms-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    engine::Storage::SetDataDir(dir_);
    engine::ResetProcess();  // a fade left running by an earlier test must not cover this one
    engine::Log::Clear();
    engine::Time::Reset();
    engine::Assets::SetContentRoot(std::string(ESCAPE_TEST_FIXTURES) + "/rooms/content");
    loop_.SetHooks({.input =
                        [this] {
                          for (engine::Key key : keys_) engine::Input::Press(key);
                          keys_.clear();
                        },
                    .audio = [](float dt) { engine::Audio::Advance(dt); }});
  }

  void TearDown() override {
    events_.reset();
    if (scene_) engine::Scene::SetActive(nullptr);
    scene_.reset();
    engine::ResetProcess();
    engine::Storage::SetDataDir("");
    engine::Assets::SetContentRoot("content");
    std::filesystem::remove_all(dir_);
  }

  // Loads the fixture scene; `beforeStart` may change it after the creation steps and before the
  // first frame (in which the room prepares the stage and warps to the start view).
  void Load(const std::function<void(engine::Scene&)>& beforeStart = {}) {
    std::vector<std::string> problems;
    scene_ = engine::SceneLoader::LoadScene("scenes/0_rooms.json", 0, problems);
    ASSERT_TRUE(scene_) << (problems.empty() ? std::string("no scene") : problems.front());
    Begin(beforeStart);
  }

  // The fixture scene with its data changed first (broken data the loader accepts, such as a room
  // with three walls).
  void LoadEdited(const std::function<void(nlohmann::json&)>& edit) {
    std::ifstream in(std::string(ESCAPE_TEST_FIXTURES) + "/rooms/content/scenes/0_rooms.json");
    nlohmann::json data = nlohmann::json::parse(in);
    edit(data);
    engine::SceneLoadResult result = engine::SceneLoader::LoadSceneText(data.dump(), "edited 0_rooms.json");
    ASSERT_TRUE(result.ok()) << result.problems.front();
    scene_ = std::make_unique<engine::Scene>(result.name, 0);
    scene_->AdoptAll(std::move(result.roots));
    Begin({});
  }

  // The object at `path` (names joined by "/") in scene data.
  static nlohmann::json& ObjectData(nlohmann::json& data, const std::string& path) {
    nlohmann::json* objects = &data["objects"];
    nlohmann::json* object = nullptr;
    for (size_t start = 0;;) {
      size_t slash = path.find('/', start);
      std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      object = nullptr;
      for (auto& o : *objects)
        if (o["name"] == name) object = &o;
      if (!object) throw std::runtime_error("no object " + name + " in " + path);
      if (slash == std::string::npos) return *object;
      objects = &(*object)["children"];
      start = slash + 1;
    }
  }
  // The component of `type` on the object at `path` in scene data.
  static nlohmann::json& ComponentData(nlohmann::json& data, const std::string& path, const std::string& type) {
    for (auto& c : ObjectData(data, path)["components"])
      if (c["type"] == type) return c;
    throw std::runtime_error("no " + type + " on " + path);
  }

  void Begin(const std::function<void(engine::Scene&)>& beforeStart) {
    engine::Scene::SetActive(scene_.get());
    events_ = std::make_unique<engine::EventSystem>(scene_.get());
    if (beforeStart) beforeStart(*scene_);
    Frame();
  }

  void Frame() { loop_.Step(FRAME); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(double s) { loop_.Advance(s, FRAME); }
  // The key is down during the next frame.
  void PressKey(engine::Key key) {
    keys_.push_back(key);
    Frame();
  }

  engine::GameObject* Find(const std::string& path) const {
    engine::GameObject* o = scene_->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  engine::GameObject* View(const std::string& path) const { return Find("CanvasGame/Rooms/" + path); }
  template <class T>
  T* Get(const std::string& path) const {
    engine::GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // A tap at the centre of the object, through the real hit-testing; returns what was hit.
  engine::GameObject* Tap(const std::string& path) { return events_->TapObject(Find(path)); }
  engine::GameObject* TapAt(engine::Vec2 point) { return events_->Tap(point); }

  Room& room() const { return *Room::instance; }
  // The view stack by names.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    for (auto& v : room().activeList) names.push_back(v ? v->name : "(gone)");
    return names;
  }
  bool Shown(const std::string& path) const {
    engine::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  // Left and right arrows shown, back arrow shown.
  std::pair<bool, bool> Arrows() const {
    return {Shown("CanvasGame/LeftArrow") && Shown("CanvasGame/RightArrow"), Shown("CanvasGame/BackArrow")};
  }

  void SetFlag(int id) { SaveManager::instance->flag.enableFlag[id] = true; }

  static size_t LogLinesContaining(const std::string& text) {
    size_t n = 0;
    for (auto& line : engine::Log::Lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::EventSystem> events_;

 private:
  engine::FrameLoop loop_;
  std::vector<engine::Key> keys_;
  std::string dir_;
};
