// The program killed at every durable write of a full play: `escape run` plays the stage from a new
// game to the clear scene under strace, which kills it with SIGKILL at the N-th rename (or fsync)
// it makes, for N = 1, 2, ... Each kill is followed by a check of what is on disk and a relaunch:
//
//   - the save file, when there is one, loads (nothing was kept aside as broken);
//   - the chain's flags on disk are a prefix of the order the play sets them in, and the box holds
//     exactly the items that prefix leaves (a pickup's flag with its item, a use's flag without the
//     item it used up): an action is on disk whole or not at all;
//   - a second `escape run` continues from the title with the steps still to do and reaches the
//     clear scene: the game can still be won.
//
// The CI size takes every write up to the 12th of each kind, then every 5th; --long takes them all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/storage.h"
#include "game/shared/flag.h"
#include "game/shared/item.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"
#include "input_checks.h"
#include "tests/reliability/long_mode.h"

namespace {

namespace fs = std::filesystem;

const std::string SOURCE = ESCAPE_SOURCE_DIR;
const std::string PLAY = SOURCE + "/tests/e2e/stage/new_game_to_clear.play";

// One action of the chain, written so that it starts and ends in view 1 whatever came before it.
struct Step {
  int flag;           // what the action sets
  const char* owned;  // the item the box holds right after it ("" for none)
  const char* commands;
};

const Step CHAIN[] = {
    {38, "key", R"(tap CanvasGame/Rooms/1/1/1b
idle
tap CanvasGame/Rooms/1/1b/TemporaryKey
expect flag 38 set
expect item key
tap CanvasGame/ItemDialog/Panel/Background/CloseButton
tap CanvasGame/BackArrow
idle
expect view 1
)"},
    {39, "", R"(tap CanvasGame/ItemBox/Viewport/Content/SlotTemplate(Clone)
tap CanvasGame/Rooms/1/1/KeyAnim/FrontDoorLock
idle
expect flag 39 set
)"},
    {1, "towel", R"(tap CanvasGame/LeftArrow
idle
tap CanvasGame/Rooms/4/4/4a
idle
tap CanvasGame/Rooms/4/4a/Towel
expect flag 1 set
expect item towel
tap CanvasGame/ItemDialog/Panel/Background/CloseButton
tap CanvasGame/BackArrow
idle
tap CanvasGame/RightArrow
idle
expect view 1
)"},
    {5, "", R"(tap CanvasGame/LeftArrow
idle
tap CanvasGame/LeftArrow
idle
tap CanvasGame/Rooms/3/3/3a
idle
tap CanvasGame/ItemBox/Viewport/Content/SlotTemplate(Clone)
tap CanvasGame/Rooms/3/3a/Window
idle
expect flag 5 set
tap CanvasGame/BackArrow
idle
tap CanvasGame/RightArrow
idle
tap CanvasGame/RightArrow
idle
expect view 1
)"},
    {31, "watermelon", R"(tap CanvasGame/RightArrow
idle
tap CanvasGame/Rooms/2/2/2c
idle
tap CanvasGame/Rooms/2/2c/TemporaryWatermelon
expect flag 31 set
expect item watermelon
tap CanvasGame/ItemDialog/Panel/Background/CloseButton
tap CanvasGame/BackArrow
idle
tap CanvasGame/LeftArrow
idle
expect view 1
)"},
};
constexpr size_t CHAIN_LENGTH = std::size(CHAIN);

// Back closes the guide a new game opens, and does nothing on wall 1 when a saved game continues.
constexpr const char* START =
    "expect scene 0\nwait 2.2\ntap CanvasTitle/TapStart\nidle\nexpect scene 1\nexpect view 1\nkey escape\n"
    "expect hidden CanvasGame/Tutorial/Guide\n";
// The watermelon ends the stage. A door opened before the relaunch is shut again and is opened by
// hand; one opened by this run still stands open.
constexpr const char* OPEN_DOOR = "tap CanvasGame/Rooms/1/1/DoorTouch\n";
constexpr const char* FINISH = R"(tap CanvasGame/Rooms/1/1/1c
idle
expect view 1c
tap CanvasGame/ItemBox/Viewport/Content/SlotTemplate(Clone)
tap CanvasGame/Rooms/1/1c/PartyTable
idle
expect scene 2
)";

// The calls a kill is injected at; the program uses some of them.
constexpr const char* WRITE_CALLS[] = {"rename", "renameat", "renameat2", "fsync", "fdatasync"};

// Runs a program with its output in `log`; the exit code, or 128 + the signal that ended it.
int RunProgram(const std::vector<std::string>& args, const fs::path& log) {
  pid_t child = fork();
  if (child == 0) {
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
    }
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::vector<std::string> EscapeRun(const fs::path& script, const fs::path& data) {
  return {ESCAPE_BINARY, "run",         "--script",  script.string(),
          "--data-dir",  data.string(), "--content", SOURCE + "/content"};
}

std::vector<std::string> Traced(const std::string& options, std::vector<std::string> command) {
  std::vector<std::string> args = {"strace", "-f", "-qq", "-o", "/dev/null"};
  std::string option;
  for (char c : options + " ") {
    if (c != ' ') option += c;
    else if (!option.empty()) args.push_back(std::exchange(option, {}));
  }
  args.insert(args.end(), command.begin(), command.end());
  return args;
}

std::string ReadFile(const fs::path& path) { return reliability::ReadBytes(path); }

// The durable writes of one whole play, counted per call.
std::vector<std::pair<std::string, int>> CountWrites(const fs::path& work) {
  fs::path data = work / "count-data", trace = work / "count.trace";
  std::string calls;
  for (const char* call : WRITE_CALLS) calls += std::string(calls.empty() ? "" : ",") + call;
  std::vector<std::string> args = {"strace", "-f", "-qq", "-o", trace.string(), "-e", "trace=" + calls};
  for (auto& a : EscapeRun(PLAY, data)) args.push_back(a);
  EXPECT_EQ(RunProgram(args, work / "count.log"), 0) << ReadFile(work / "count.log");
  std::vector<std::pair<std::string, int>> counts;
  const std::string text = ReadFile(trace);
  for (const char* call : WRITE_CALLS) {
    int n = 0;
    for (size_t at = text.find(std::string(" ") + call + "("); at != std::string::npos;
         at = text.find(std::string(" ") + call + "(", at + 1))
      ++n;
    if (n > 0) counts.emplace_back(call, n);
  }
  return counts;
}

// How many chain actions the disk holds whole; a message when it holds anything else.
size_t StepsOnDisk(const fs::path& data, std::string& problem) {
  for (auto& entry : fs::directory_iterator(data))
    if (entry.path().filename().string().find("broken") != std::string::npos)
      problem = "a file was kept aside as broken: " + entry.path().filename().string();
  engine::Storage::SetDataDir(data.string());
  engine::ResetProcess();
  engine::Log::Clear();
  const Flag flag = SaveData::GetClass(SaveManager::FLAG_DATA_KEY, Flag{});
  auto items = SaveData::GetList(SaveManager::ITEM_DATA_KEY, std::vector<std::shared_ptr<Item>>{});
  auto set = [&](int id) { return static_cast<size_t>(id) < flag.enableFlag.size() && flag.enableFlag[size_t(id)]; };
  size_t done = 0;
  while (done < CHAIN_LENGTH && set(CHAIN[done].flag)) ++done;
  for (size_t i = done; i < CHAIN_LENGTH; ++i)
    if (set(CHAIN[i].flag))
      problem += "flag " + std::to_string(CHAIN[i].flag) + " is set but flag " + std::to_string(CHAIN[done].flag) +
                 " before it is not; ";
  std::string owned, expected = done == 0 ? "" : CHAIN[done - 1].owned;
  for (auto& item : items) owned += (owned.empty() ? "" : ",") + (item ? Item::NameOf(item->name) : "?");
  if (owned != expected)
    problem += "after " + std::to_string(done) + " actions the box holds [" + owned + "], not [" + expected + "]; ";
  for (const auto& line : engine::Log::Lines()) problem += "load: " + line + "; ";
  engine::ResetProcess();
  engine::Storage::SetDataDir("");
  return done;
}

std::string Continuation(size_t done) {
  std::string script = START;
  for (size_t i = done; i < CHAIN_LENGTH; ++i) script += CHAIN[i].commands;
  if (done >= 2) script += OPEN_DOOR;  // the door's action was on disk before the relaunch
  return script + FINISH;
}

// The last write of a kind is always taken: killed after it, the whole chain is on disk.
bool Sampled(int n, int count) { return reliability::LongMode() || n <= 12 || n % 5 == 0 || n == count; }

TEST(KillAtWriteTest, EveryActionIsOnDiskWholeAndTheStageCanStillBeFinished) {
  const fs::path work = fs::temp_directory_path() / ("escape-kill-at-write-" + std::to_string(getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  ASSERT_EQ(RunProgram({"strace", "-qq", "-o", "/dev/null", "true"}, work / "probe.log"), 0)
      << "strace cannot trace here (scripts/install-deps installs it): " << ReadFile(work / "probe.log");

  const auto counts = CountWrites(work);
  ASSERT_FALSE(counts.empty()) << "the play made no durable write";
  int points = 0, killed = 0;
  std::vector<int> reached(CHAIN_LENGTH + 1, 0);
  for (const auto& [call, count] : counts) {
    points += count;
    for (int n = 1; n <= count; ++n) {
      if (!Sampled(n, count)) continue;
      const std::string at = call + " #" + std::to_string(n);
      const fs::path data = work / (call + "-" + std::to_string(n));
      const int status =
          RunProgram(Traced("-e trace=" + call + " -e inject=" + call + ":signal=KILL:when=" + std::to_string(n),
                            EscapeRun(PLAY, data)),
                     work / "killed.log");
      ASSERT_EQ(status, 128 + SIGKILL) << "not killed at " << at << ": " << ReadFile(work / "killed.log");
      ++killed;

      std::string problem;
      const size_t done = StepsOnDisk(data, problem);
      ASSERT_EQ(problem, "") << "killed at " << at;
      ++reached[done];

      const fs::path script = data / "continue.play";
      reliability::WriteBytes(script, Continuation(done));
      ASSERT_EQ(RunProgram(EscapeRun(script, data), work / "continue.log"), 0)
          << "after the kill at " << at << " (" << done << " actions on disk) the stage cannot be finished:\n"
          << ReadFile(work / "continue.log");
      fs::remove_all(data);
    }
  }
  // The kills land in every part of the play, so each prefix of the chain was seen on disk.
  for (size_t k = 0; k <= CHAIN_LENGTH; ++k) EXPECT_GT(reached[k], 0) << k << " actions on disk after no kill";
  RecordProperty("kill_points", points);
  RecordProperty("kills", killed);
  std::cout << "[ kill points ] " << points << " in the play, " << killed << " killed at\n";
  fs::remove_all(work);
}

}  // namespace
