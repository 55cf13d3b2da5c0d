// The session recorder over a real headless runtime: what a tap is written as (the path the runner
// finds, or its coordinates where that path would tap something else), that waits count the
// frames exactly, and that a replay of a recording, recorded again, gives the same script.
#include "app/session_recorder.h"

#include <gtest/gtest.h>

#include "app/start_data.h"
#include "engine/platform/storage.h"
#include "game/state/save_data.h"

#include <filesystem>
#include <fstream>

#include "app/play_script.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/core/process_state.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr double STEP = 1.0 / 60;

// Canvas (1080 x 1920, origin bottom left): a button in the middle; a target whose centre lies
// under a cover; two siblings of the same name; an empty background that takes no taps.
constexpr const char* SCENE = R"({ "name": "Recorder", "objects": [ { "name": "Canvas",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] }, "components": [ { "type": "Canvas" } ],
  "children": [
    { "name": "Background", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
      "components": [ { "type": "Image", "raycastTarget": false } ] },
    { "name": "Button", "rect": { "pos": [0, 0], "size": [400, 200] }, "components": [ { "type": "Image" } ] },
    { "name": "Covered", "rect": { "pos": [0, 600], "size": [600, 200] }, "components": [ { "type": "Image" } ] },
    { "name": "Cover", "rect": { "pos": [0, 600], "size": [200, 200] }, "components": [ { "type": "Image" } ] },
    { "name": "Twin", "rect": { "pos": [-300, -600], "size": [200, 200] }, "components": [ { "type": "Image" } ] },
    { "name": "Twin", "rect": { "pos": [300, -600], "size": [200, 200] }, "components": [ { "type": "Image" } ] }
  ] } ] })";

class SessionRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder per test: ctest runs the tests of this file side by side.
    dir_ = fs::path(ESCAPE_TEST_OUT) / "session_recorder" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "content" / "scenes");
    std::ofstream(dir_ / "content" / "scenes" / "0_recorder.json") << SCENE;
  }
  void TearDown() override { engine::ResetProcess(); }

  // A fresh headless runtime on the scene, with a recorder writing into `script_`.
  void Start(const std::string& data) {
    engine::ResetProcess();
    runtime_ = std::make_unique<Runtime>();
    RuntimeOptions options;
    options.content = (dir_ / "content").string();
    options.dataDir = (dir_ / data).string();
    options.mute = true;
    std::string error;
    ASSERT_TRUE(runtime_->Start(options, error)) << error;
    ASSERT_TRUE(runtime_->LoadScene(0));
    script_.clear();
    recorder_ = std::make_unique<SessionRecorder>(*runtime_, STEP, [this](const std::string& t) { script_ += t; });
    runtime_->SetObserver(recorder_.get());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_->Frame(STEP);
  }
  // A press at `at`, released `hold` frames later where it was pressed.
  void Click(engine::Vec2 at, int hold = 1) {
    runtime_->QueuePointer({PointerEvent::Kind::Down, at});
    Frames(hold);
    runtime_->QueuePointer({PointerEvent::Kind::Up, at});
    Frames(1);
  }
  std::string Finish() {
    recorder_->Finish();
    runtime_->SetObserver(nullptr);
    return script_;
  }

  fs::path dir_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<SessionRecorder> recorder_;
  std::string script_;
};

TEST_F(SessionRecorderTest, ATapIsWrittenAsThePathTheRunnerTapsOrAsItsPoint) {
  struct Case {
    engine::Vec2 at;
    const char* written;
  };
  const Case cases[] = {
      {{600, 1000}, "tap Canvas/Button"},  // off centre, still the button
      {{100, 100}, "tapxy 100 100"},       // nothing there
      {{540, 1560}, "tap Canvas/Cover"},   // the cover lies on top
      {{290, 1560}, "tapxy 290 1560"},     // the covered target: its centre is the cover's
      {{240, 360}, "tap Canvas/Twin"},     // the first of two of the same name
      {{840, 360}, "tapxy 840 360"},       // the second: its path finds the first
  };
  for (const Case& c : cases) {
    Start("data");
    Frames(1);
    Click(c.at);
    EXPECT_EQ(Finish(), "wait " + SessionRecorder::WaitSeconds(1, STEP) + "\n" + c.written + "\n") << c.written;
  }
}

TEST_F(SessionRecorderTest, WaitsCountTheFramesBetweenInputsExactly) {
  Start("data");
  Frames(37);
  Click({540, 960}, 5);  // frames 37..42
  runtime_->QueueKey(engine::Key::Left);
  runtime_->QueueText("42");
  Frames(40000);  // the key at 43 (and its rest), the text at 45; longer than one wait may be
  EXPECT_EQ(Finish(), "wait 0.6166666667\ntap Canvas/Button hold 5\nkey left\ntype 42\nwait 600\nwait " +
                          SessionRecorder::WaitSeconds(40000 - 4 - 36000, STEP) + "\n");
  // What the runner makes of the waits: the same frame counts.
  std::string error;
  auto commands = ParsePlayScript(script_, "r.play", error);
  ASSERT_TRUE(commands) << error;
  EXPECT_EQ(std::llround((*commands)[0].numbers[0] / STEP), 37);
  EXPECT_EQ(std::llround((*commands)[5].numbers[0] / STEP), 40000 - 4 - 36000);
}

TEST_F(SessionRecorderTest, AReplayOfARecordingRecordsTheSameScript) {
  Start("first");
  Frames(3);
  Click({540, 960});
  Frames(2);
  // A drag: moves of one frame together, then the release elsewhere.
  runtime_->QueuePointer({PointerEvent::Kind::Down, {540, 1560}});
  runtime_->QueuePointer({PointerEvent::Kind::Move, {560, 1500}});
  runtime_->QueuePointer({PointerEvent::Kind::Move, {600, 1400}});
  Frames(3);
  runtime_->QueuePointer({PointerEvent::Kind::Up, {640, 1300}});
  Frames(1);
  runtime_->QueueKey(engine::Key::Escape);
  Frames(4);
  const std::string recorded = Finish();
  EXPECT_NE(recorded.find("down 540 1560  # Canvas/Cover\nmove 560 1500 600 1400\nwait"), std::string::npos)
      << recorded;

  std::string error;
  auto commands = ParsePlayScript(recorded, "r.play", error);
  ASSERT_TRUE(commands) << error;
  Start("second");
  ScriptRunner runner(*runtime_, STEP, "", "r.play");
  std::string failure;
  ASSERT_TRUE(runner.Run(*commands, failure)) << failure;
  EXPECT_EQ(Finish(), recorded);
}

TEST_F(SessionRecorderTest, TheDataASessionStartedFromTravelsInTheHeaderAndNeverOverwritesAPlayersFiles) {
  const std::string save = SaveData::DefaultFileName();
  const std::string bytes = std::string("{\"a\": 1}\n\0\xff", 11);
  engine::Storage::SetDataDir((dir_ / "recorded").string());
  ASSERT_TRUE(engine::Storage::WriteAtomic(save, bytes).ok);
  const std::string header = StartDataHeader(ReadStartFiles());

  std::vector<StartFile> files;
  std::string error;
  ASSERT_TRUE(ParseStartData(header, "r.play", files, error)) << error;
  engine::Storage::SetDataDir((dir_ / "replay").string());
  ASSERT_TRUE(PlaceStartFiles(files, error)) << error;
  std::string placed;
  ASSERT_TRUE(engine::Storage::ReadAll(save, placed).ok);
  EXPECT_EQ(placed, bytes);
  // A second replay into the same folder would overwrite what the first one played.
  EXPECT_FALSE(PlaceStartFiles(files, error));
  EXPECT_NE(error.find("replay it with --data-dir of an empty folder"), std::string::npos) << error;

  for (const char* line : {"# data: elsewhere.json 00\n", "# data: SAVE 0g\n"}) {
    std::string text = line;
    if (size_t at = text.find("SAVE"); at != std::string::npos) text.replace(at, 4, save);
    files.clear();
    EXPECT_FALSE(ParseStartData("idle\n" + text, "r.play", files, error)) << text;
    EXPECT_NE(error.find("r.play:2: a data line is NAME HEX of a start file"), std::string::npos) << error;
  }
  EXPECT_EQ(StartDataHeader({}), "# start: an empty data folder (a new game)\n");
}

}  // namespace
}  // namespace app
