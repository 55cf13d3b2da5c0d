// The guide's sample item under kill -9: `escape run` plays a game to an empty box, opens the guide
// and pages it to the lesson that puts a sample item into the box, and is killed there by its id.
// The save file must hold the bytes it held before the lesson, and a relaunch must continue the
// game with the box empty, as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"
#include "game/shared/item.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"
#include "input_checks.h"
#include "test_temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string CONTENT = std::string(ESCAPE_SOURCE_DIR) + "/content";
constexpr const char* GUIDE = "CanvasGame/Tutorial/Guide/Clear";

// A game with progress and an empty box: the key picked up and used on the front door; then the
// guide opened again from the side menu, at its first lesson (the tap), which shows no sample yet.
const std::string BEFORE_LESSON =
    std::string(
        "wait 2.2\ntap CanvasTitle/TapStart\nidle\nexpect scene 1\nkey escape\n"
        "expect hidden CanvasGame/Tutorial/Guide\n"
        "tap CanvasGame/Rooms/1/1/1b\nidle\ntap CanvasGame/Rooms/1/1b/TemporaryKey\n"
        "expect item key\ntap CanvasGame/ItemDialog/Panel/Background/CloseButton\n"
        "tap CanvasGame/BackArrow\nidle\n"
        "tap CanvasGame/ItemBox/Viewport/Content/SlotTemplate(Clone)\n"
        "tap CanvasGame/Rooms/1/1/KeyAnim/FrontDoorLock\nidle\nexpect flag 39 set\n"
        "tap CanvasGame/BottomBar/MenuButton\nwait 0.5\ntap SideMenu/Panel/GuideButton\n") +
    "expect shown " + GUIDE + "/Tap\nwait 0.5\n";
// On to the item lesson; the shot tells the test the sample is in the box, then the run waits to be killed.
const std::string INTO_LESSON = std::string("tap ") + GUIDE + "/Tap/Panel/Next\nwait 0.8\nexpect shown " + GUIDE +
                                "/UseItem\nexpect shown CanvasGame/ItemBox/Viewport/Content/SlotTemplate(Clone)\n"
                                "shot lesson\nwait 600\n";
// The relaunch continues the game: no guide, the box as the save file has it.
const std::string RELAUNCH =
    "wait 2.2\ntap CanvasTitle/TapStart\nidle\nexpect scene 1\nexpect flag 39 set\n"
    "expect hidden CanvasGame/Tutorial/Guide\nexpect shown CanvasGame/ItemBox\n";

pid_t StartRun(const std::string& script, const std::string& data, const std::string& shots, const std::string& log) {
  pid_t child = fork();
  if (child == 0) {
    FILE* out = std::freopen(log.c_str(), "w", stdout);
    if (out) dup2(fileno(out), 2);
    execl(ESCAPE_BINARY, ESCAPE_BINARY, "run", "--script", script.c_str(), "--data-dir", data.c_str(), "--shots",
          shots.c_str(), "--content", CONTENT.c_str(), "--mute", "--lang", "en", static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

int Wait(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::string Write(const engine::testing::TempDir& dir, const std::string& name, const std::string& text) {
  std::ofstream(dir / name) << text;
  return dir / name;
}

TEST(GuideKillTest, TheSampleItemNeverReachesTheSaveFileWhenKilledMidLesson) {
  engine::testing::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string before = dir / "before", killed = dir / "killed", shots = dir / "shots";
  fs::create_directories(shots);
  const std::string save = SaveData::DefaultFileName();

  // What the save file holds when the lesson begins: the same new game, played up to it.
  ASSERT_EQ(Wait(StartRun(Write(dir, "before.play", BEFORE_LESSON), before, shots, dir / "before.txt")), 0)
      << reliability::ReadBytes(dir / "before.txt");
  const bool savedBefore = fs::exists(fs::path(before) / save);
  const std::string bytesBefore = reliability::ReadBytes(fs::path(before) / save);

  pid_t child = StartRun(Write(dir, "lesson.play", BEFORE_LESSON + INTO_LESSON), killed, shots, dir / "lesson.txt");
  ASSERT_GT(child, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!fs::exists(fs::path(shots) / "lesson.png") && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child)
      FAIL() << "the run ended before the lesson: " << reliability::ReadBytes(dir / "lesson.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(kill(child, SIGKILL), 0);
  EXPECT_EQ(Wait(child), 128 + SIGKILL);
  ASSERT_TRUE(fs::exists(fs::path(shots) / "lesson.png")) << "the lesson was never reached";

  EXPECT_EQ(fs::exists(fs::path(killed) / save), savedBefore);
  EXPECT_EQ(reliability::ReadBytes(fs::path(killed) / save), bytesBefore) << "the save file changed during the lesson";

  // The relaunch: the box is as it was before the lesson, empty.
  const std::string relaunch = Write(dir, "continue.play",
                                     RELAUNCH +
                                         "expect shown CanvasGame/ItemBox/Viewport/Content/"
                                         "SlotTemplate(Clone)\n");
  EXPECT_EQ(Wait(StartRun(relaunch, killed, shots, dir / "continue.txt")), 1);
  const std::string output = reliability::ReadBytes(dir / "continue.txt");
  EXPECT_NE(output.find("no object at \"CanvasGame/ItemBox/Viewport/Content/SlotTemplate(Clone)\""), std::string::npos)
      << "a relaunch shows an item in the box: " << output;
  engine::Storage::SetDataDir(killed);
  engine::ResetProcess();
  auto items = SaveData::GetList(SaveManager::ITEM_DATA_KEY, std::vector<std::shared_ptr<Item>>{});
  EXPECT_TRUE(items.empty()) << items.size() << " items in the save file after the relaunch";
  engine::ResetProcess();
}

}  // namespace
