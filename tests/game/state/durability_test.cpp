// Kill -9 durability of SetEnableFlag: a child process sets the next flag again and again and is
// killed at random moments; after every kill a fresh start must load a valid file whose flags are a
// prefix 1..k, with nothing lost beyond the one change in flight.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "game/state/save_manager.h"
#include "state_fixture.h"

namespace {

using DurabilityTest = StateTest;

// The child: continue from what is on disk, report each completed step through the pipe. After
// flag 59 the store is wiped and the run starts over, so wiping is exercised too.
[[noreturn]] void RunChild(int reportFd) {
  SaveData::Reset();
  engine::ResetProcess();
  engine::Scene scene;
  auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
  save->Load();
  for (;;) {
    int next = save->GetMinEnableFlag();
    int done;
    if (next >= Flag::FLAG_COUNT) {
      SaveData::Clear();
      if (!SaveData::Save()) _exit(3);
      save->Load();
      done = 0;
    } else {
      save->SetEnableFlag(next);
      done = next;
    }
    if (write(reportFd, &done, sizeof done) != sizeof done) _exit(4);
  }
}

// Flags set on disk as a prefix length, or -1 when they are not a prefix 1..k.
int PrefixOnDisk() {
  Flag flag = SaveData::GetClass("FlagData", Flag{});
  if (flag.enableFlag.size() != static_cast<size_t>(Flag::FLAG_COUNT) || flag.enableFlag[0]) return -1;
  int k = 0;
  while (k + 1 < Flag::FLAG_COUNT && flag.enableFlag[static_cast<size_t>(k + 1)]) ++k;
  for (int i = k + 1; i < Flag::FLAG_COUNT; ++i)
    if (flag.enableFlag[static_cast<size_t>(i)]) return -1;
  return k;
}

TEST_F(DurabilityTest, SetEnableFlagSurvivesKillNineAtAnyMoment) {
  constexpr int KILLS = 200;
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> delayMicros(0, 12000);
  int reported = 0;  // the last step a child finished
  int maxSeen = 0;
  bool wrapped = false;

  for (int run = 0; run < KILLS; ++run) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunChild(fds[1]);
    }
    close(fds[1]);
    usleep(static_cast<useconds_t>(delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
    int done;
    while (read(fds[0], &done, sizeof done) == sizeof done) {
      wrapped |= done == 0 && reported == Flag::FLAG_COUNT - 1;
      reported = done;
    }
    close(fds[0]);

    Relaunch();
    int k = PrefixOnDisk();
    ASSERT_GE(k, 0) << "run " << run << ": the flags on disk are not a prefix";
    const int inFlight = reported == Flag::FLAG_COUNT - 1 ? 0 : reported + 1;
    ASSERT_TRUE(k == reported || k == inFlight) << "run " << run << ": reported " << reported << ", on disk " << k;
    ASSERT_TRUE(FilesContaining(".broken-").empty()) << "run " << run << ": the file could not be loaded";
    reported = k;
    maxSeen = std::max(maxSeen, k);
  }
  EXPECT_GT(maxSeen, 0);
  RecordProperty("highest_flag", maxSeen);
  RecordProperty("wrapped", wrapped ? 1 : 0);
}

}  // namespace
