// kill -9 at scale: a child plays on from whatever is on disk, one durable step after another, and is
// killed at a random moment (during start-up, between steps, inside a write); then a fresh start
// must find the whole store exactly as one of the two steps around the kill left it. 200 kills here,
// 1,000 with --long.
//
// Step s leaves a store that is a function of s alone: "Step" = s, flags 1..f(s) set and the others
// unset, f(s) % 7 items carried. A cycle over every flag ends with a wipe, so wipes are killed too.
// Each step makes one durable write: the flag's, which writes the whole store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "game/state/save_manager.h"
#include "input_checks.h"
#include "state_fixture.h"
#include "tests/reliability/long_mode.h"

namespace {

constexpr int LAST_FLAG = Flag::FLAG_COUNT - 1;

int FlagOfStep(long step) { return static_cast<int>((step - 1) % LAST_FLAG) + 1; }
size_t ItemsOfStep(long step) { return static_cast<size_t>(FlagOfStep(step) % 7); }

std::vector<std::shared_ptr<Item>> Items(size_t count) {
  std::vector<std::shared_ptr<Item>> items;
  for (size_t i = 0; i < count; ++i) {
    auto item = std::make_shared<Item>();
    item->name = static_cast<Item::Name>(i + 1);
    items.push_back(item);
  }
  return items;
}

// The child: continues after the step on disk and reports each step once its write has returned.
[[noreturn]] void PlayOn(int reportFd) {
  engine::ResetProcess();
  engine::Scene scene;
  auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
  save->Load();
  for (long step = SaveData::GetInt("Step", 0) + 1;; ++step) {
    int flag = FlagOfStep(step);
    if (flag == 1) {
      SaveData::Clear();
      save->Load();
    }
    SaveData::SetInt("Step", static_cast<int>(step));
    SaveData::SetList(SaveManager::ITEM_DATA_KEY, Items(ItemsOfStep(step)));
    save->SetEnableFlag(flag);
    if (write(reportFd, &step, sizeof step) != sizeof step) _exit(4);
  }
}

// What a fresh start finds, compared with what step `step` leaves; empty when they agree.
std::string StoreDiffersFromStep(long step) {
  std::vector<std::string> expectedKeys = {"Step", SaveManager::ITEM_DATA_KEY, SaveManager::FLAG_DATA_KEY,
                                           SaveManager::NEW_FLAG_DATA_KEY};
  std::vector<std::string> keys = SaveData::Keys();
  std::sort(keys.begin(), keys.end());
  std::sort(expectedKeys.begin(), expectedKeys.end());
  if (keys != expectedKeys) return "the store's keys are not the four written";
  Flag flag = SaveData::GetClass(SaveManager::FLAG_DATA_KEY, Flag{});
  if (flag.enableFlag.size() != static_cast<size_t>(Flag::FLAG_COUNT)) return "the flag table lost entries";
  for (int i = 0; i < Flag::FLAG_COUNT; ++i)
    if (flag.enableFlag[static_cast<size_t>(i)] != (i >= 1 && i <= FlagOfStep(step)))
      return "flag " + std::to_string(i) + " is not as step " + std::to_string(step) + " left it";
  auto items = SaveData::GetList(SaveManager::ITEM_DATA_KEY, std::vector<std::shared_ptr<Item>>{});
  if (items.size() != ItemsOfStep(step)) return "the items are not the ones step " + std::to_string(step) + " carried";
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i] || items[i]->name != static_cast<Item::Name>(i + 1)) return "item " + std::to_string(i) + " changed";
  return {};
}

using KillNineTest = StateTest;

TEST_F(KillNineTest, EveryKillLeavesTheStoreOfTheLastStepOrTheOneInFlight) {
  const long kills = reliability::Scale(200, 1000);
  std::mt19937 random(7);
  // Mostly inside the steady stream of writes, sometimes in the first moments of start-up.
  std::uniform_int_distribution<int> delayMicros(0, 15000);
  long reported = 0;  // the last step a child finished, as confirmed on disk
  long steps = 0, wipes = 0, inFlightKept = 0;

  for (long run = 0; run < kills; ++run) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      PlayOn(fds[1]);
    }
    close(fds[1]);
    usleep(static_cast<useconds_t>(run % 10 == 0 ? delayMicros(random) / 20 : delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
    long done = reported;
    for (long step; read(fds[0], &step, sizeof step) == sizeof step;) done = step;
    close(fds[0]);

    Relaunch();
    const long onDisk = SaveData::GetInt("Step", 0);
    ASSERT_TRUE(onDisk == done || onDisk == done + 1)
        << "kill " << run << ": the child finished step " << done << ", the disk holds step " << onDisk;
    if (onDisk > 0) {
      ASSERT_EQ(StoreDiffersFromStep(onDisk), "") << "kill " << run;
    }
    ASSERT_TRUE(FilesContaining(SaveData::BROKEN_SUFFIX).empty()) << "kill " << run << ": the file could not be loaded";
    inFlightKept += onDisk == done + 1;
    for (long s = reported + 1; s <= onDisk; ++s) wipes += FlagOfStep(s) == 1 && s > 1;
    steps += onDisk - reported;
    reported = onDisk;
  }
  EXPECT_GT(wipes, 0) << "the kills never reached a wipe; " << steps << " steps in all";
  // Leftover temporaries of killed writes are cleared by a later start once they are old.
  RecordProperty("kills", static_cast<int>(kills));
  RecordProperty("steps", static_cast<int>(steps));
  RecordProperty("wipes", static_cast<int>(wipes));
  RecordProperty("killed_mid_write_kept", static_cast<int>(inFlightKept));
  RecordProperty("leftover_temporaries", static_cast<int>(FilesContaining(".tmp-").size()));
}

}  // namespace
