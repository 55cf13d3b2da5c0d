// A reader must never see a half-written file, whenever the writer dies. A child process rewrites
// one file in a loop with two versions of different sizes and is killed at a random moment; after
// every kill the file must hold exactly one complete version.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>

#include "engine/platform/storage.h"
#include "test_temp_dir.h"

namespace engine {
namespace {

constexpr char FILE_NAME[] = "save.json";

// "V <letter> <length>\n" then length copies of the letter.
std::string Version(char letter) {
  size_t length = letter == 'A' ? (1 << 20) : (1 << 20) + 4096 + 7;
  return "V " + std::string(1, letter) + " " + std::to_string(length) + "\n" + std::string(length, letter);
}

// The letter of the complete version the file holds, or 0 when it holds anything else.
char CompleteVersion(const std::string& text) {
  if (text.size() < 4 || text[0] != 'V' || text[1] != ' ') return 0;
  char letter = text[2];
  size_t newline = text.find('\n');
  if (newline == std::string::npos) return 0;
  size_t length = std::stoul(text.substr(4, newline - 4));
  if (text.size() != newline + 1 + length) return 0;
  if (text.find_first_not_of(letter, newline + 1) != std::string::npos) return 0;
  return letter;
}

struct KillStats {
  int kills = 0, torn = 0, sawA = 0, sawB = 0;
};

// Forks writers that loop over write(version) and kills each at a random moment.
KillStats KillWritersRepeatedly(int rounds, const std::function<void(const std::string&)>& write) {
  const std::string a = Version('A'), b = Version('B');
  // Time one write, so that kills land anywhere in a write, not only at its start.
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) write(i % 2 ? b : a);
  auto perWrite = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0) / 3;
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int64_t> delay(0, std::max<int64_t>(200, 3 * perWrite.count()));

  KillStats stats;
  for (int round = 0; round < rounds; ++round) {
    pid_t child = fork();
    if (child < 0) break;
    if (child == 0) {
      // Start with the version the file does not hold, so that every completed write changes it.
      for (int i = round;; ++i) write(i % 2 ? a : b);
    }
    usleep(static_cast<useconds_t>(delay(rng)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ++stats.kills;
    std::string text;
    char letter = Storage::ReadAll(FILE_NAME, text) ? CompleteVersion(text) : 0;
    if (letter == 'A') ++stats.sawA;
    else if (letter == 'B') ++stats.sawB;
    else ++stats.torn;
  }
  return stats;
}

TEST(AtomicWriteTest, AKilledWriterNeverLeavesAHalfWrittenFile) {
  testing::TempDir dir;
  Storage::SetDataDir(dir.path());
  ASSERT_TRUE(Storage::WriteAtomic(FILE_NAME, Version('A')));
  KillStats stats = KillWritersRepeatedly(240, [](const std::string& contents) {
    if (!Storage::WriteAtomic(FILE_NAME, contents)) _exit(3);
  });
  Storage::SetDataDir("");
  RecordProperty("versions_seen", std::to_string(stats.sawA) + " A, " + std::to_string(stats.sawB) + " B");
  EXPECT_EQ(stats.kills, 240);
  EXPECT_EQ(stats.torn, 0);
  // Both versions seen: the writers did replace the file under the reader's eyes.
  EXPECT_GT(stats.sawA, 0);
  EXPECT_GT(stats.sawB, 0);
}

// The same harness catches a writer that rewrites the file in place, so a pass above means
// something.
TEST(AtomicWriteTest, TheHarnessCatchesAnInPlaceWriter) {
  testing::TempDir dir;
  Storage::SetDataDir(dir.path());
  ASSERT_TRUE(Storage::WriteAtomic(FILE_NAME, Version('A')));
  const std::string path = Storage::PathOf(FILE_NAME);
  KillStats stats = KillWritersRepeatedly(40, [&](const std::string& contents) {
    int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CREAT, 0644);
    for (size_t off = 0; off < contents.size(); off += 65536) {
      ssize_t n = write(fd, contents.data() + off, std::min<size_t>(65536, contents.size() - off));
      (void)n;
    }
    close(fd);
  });
  Storage::SetDataDir("");
  RecordProperty("torn", stats.torn);
  EXPECT_GT(stats.torn, 0);
}

}  // namespace
}  // namespace engine
