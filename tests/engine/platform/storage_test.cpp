/*
 * Checks the file layer that saves go through, against a real temporary directory: atomic writes,
 * refusal of names that would leave the data directory, the choice of default directory, error
 * texts, the write observer and the sweep of old temporary files. The data directory is a static
 * setting, so the fixture points it at a subdirectory of its own and resets it afterwards. Tests
 * often list the directory to prove that nothing extra was left in it.
 */
#include "engine/platform/storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <fstream>

#include "test_temp_dir.h"

namespace engine {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

class StorageTest : public ::testing::Test {
 protected:
  // The subdirectory does not exist yet, which lets tests see when Storage creates it and whether
  // anything is written beside it.
  void SetUp() override { Storage::SetDataDir(dir.path() + "/data"); }
  void TearDown() override { Storage::SetDataDir(""); }

  TempDir dir;
};

// Names come in whatever order readdir gives, so sort them before comparing more than one. A
// directory that can't be opened yields an empty list, just like an empty one.
std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* d = opendir(path.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  return names;
}

TEST_F(StorageTest, RoundTripsBytesAndCreatesTheDirectoryOnlyWhenWriting) {
  // A byte order mark, a multi-byte character and a NUL must all come back unchanged. The NUL is
  // added as a separate string because a literal converted to std::string ends at the first one.
  const std::string contents =
      std::string("\xEF\xBB\xBF{\"keys\":[\"\xE6\x97\xA5\"]}\n") + std::string(1, '\0') + "tail";
  EXPECT_FALSE(Storage::Exists("save.json"));
  std::string read;
  EXPECT_FALSE(Storage::ReadAll("save.json", read));
  struct stat st {};
  EXPECT_NE(stat(Storage::DataDir().c_str(), &st), 0) << "reading must not create the data directory";

  ASSERT_TRUE(Storage::WriteAtomic("save.json", contents));
  EXPECT_TRUE(Storage::Exists("save.json"));
  ASSERT_TRUE(Storage::ReadAll("save.json", read));
  EXPECT_EQ(read, contents);

  ASSERT_TRUE(Storage::WriteAtomic("save.json", "second"));
  ASSERT_TRUE(Storage::ReadAll("save.json", read));
  EXPECT_EQ(read, "second");
  EXPECT_EQ(ListDir(Storage::DataDir()), std::vector<std::string>{"save.json"}) << "no temporary file left behind";

  ASSERT_TRUE(Storage::Remove("save.json"));
  EXPECT_FALSE(Storage::Exists("save.json"));
  EXPECT_TRUE(Storage::Remove("save.json")) << "removing a missing file is not an error";
}

TEST_F(StorageTest, AMissingFileIsAnErrorNamingThePath) {
  std::string read = "untouched";
  StorageResult result = Storage::ReadAll("absent.json", read);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(Storage::DataDir() + "/absent.json"), std::string::npos) << result.error;
  EXPECT_EQ(read, "untouched");
}

TEST_F(StorageTest, RefusesNamesThatLeaveTheDataDirectory) {
  // A source that exists makes sure the Rename calls below fail because of the target name and not
  // for want of a file.
  ASSERT_TRUE(Storage::WriteAtomic("inside", "x"));
  for (const std::string& bad : std::vector<std::string>{"", ".", "..", "../escape", "a/b", "/etc/passwd", "sub/../x",
                                                         "..hidden", std::string("a\0b", 3)}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Storage::IsValidName(bad));
    StorageResult w = Storage::WriteAtomic(bad, "evil");
    EXPECT_FALSE(w);
    EXPECT_NE(w.error.find("refused file name"), std::string::npos) << w.error;
    std::string read;
    EXPECT_FALSE(Storage::ReadAll(bad, read));
    EXPECT_FALSE(Storage::Exists(bad));
    EXPECT_FALSE(Storage::Remove(bad));
    EXPECT_FALSE(Storage::Rename("inside", bad));
  }
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"data"}) << "nothing written beside the data directory";
  // One leading dot is accepted while "..hidden" above is refused.
  for (const char* good : {"Tidepool.BeachHouse.savedata.json", "image.png", ".hidden", "a.b.c"}) {
    EXPECT_TRUE(Storage::IsValidName(good)) << good;
  }
}

TEST_F(StorageTest, DefaultDirectoryFollowsXdgDataHome) {
  Storage::SetDataDir("");
  const std::string suffix = std::string("/") + ESCAPE_MAKER + "/" + ESCAPE_PRODUCT;
  {
    // The trailing slash is dropped, so the path does not get a double slash before the maker's
    // name.
    ScopedEnv xdg("XDG_DATA_HOME", "/srv/data/");
    EXPECT_EQ(Storage::DataDir(), "/srv/data" + suffix);
  }
  {
    // The XDG rules accept only absolute paths, so a relative value falls back to .local/share
    // under HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(Storage::DataDir(), "/home/player/.local/share" + suffix);
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(Storage::DataDir(), "/home/player/.local/share" + suffix);
  }
  Storage::SetDataDir(dir.path() + "/override/");
  EXPECT_EQ(Storage::DataDir(), dir.path() + "/override");
}

TEST_F(StorageTest, AnUncreatableDirectoryIsReportedNotIgnored) {
  std::ofstream(dir.path() + "/plainfile") << "x";
  Storage::SetDataDir(dir.path() + "/plainfile/data");
  StorageResult w = Storage::WriteAtomic("save.json", "x");
  EXPECT_FALSE(w);
  EXPECT_NE(w.error.find("plainfile"), std::string::npos) << w.error;
}

// A write that fails half-way (here: the file size limit, which binds even root) must report the
// failure, leave the previous contents in place and clean up its temporary file.
TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndSaysSo) {
  ASSERT_TRUE(Storage::WriteAtomic("save.json", "old contents"));
  // The size limit applies to a whole process and its hard part can't be raised again without
  // privilege, so only a forked child takes it on.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ kills the process at the limit; ignored, it lets the write return an
    // error that Storage can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    // 1 MiB against a limit of 4096 bytes, so the write breaks off part of the way through.
    StorageResult w = Storage::WriteAtomic("save.json", std::string(1 << 20, 'n'));
    // _exit ends the child without running the exit handlers it inherited from the test program;
    // the result travels back as the exit code.
    _exit(w ? 1 : (w.error.find("save.json") != std::string::npos ? 0 : 2));
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: failure reported as success, 2: error does not name the file";
  std::string read;
  ASSERT_TRUE(Storage::ReadAll("save.json", read));
  EXPECT_EQ(read, "old contents");
  EXPECT_EQ(ListDir(Storage::DataDir()), std::vector<std::string>{"save.json"});
}

// A cache in front of slower storage (the browser's) flushes on this: a missed success would lose a
// save, a failure told as a write would flush nothing new.
TEST_F(StorageTest, TheWriteObserverHearsEverySuccessAndNoFailure) {
  int told = 0;
  Storage::SetWriteObserver([&] { ++told; });
  EXPECT_TRUE(Storage::WriteAtomic("a.json", "1"));
  EXPECT_TRUE(Storage::Rename("a.json", "b.json"));
  EXPECT_TRUE(Storage::Remove("b.json"));
  EXPECT_TRUE(Storage::WritePathAtomic(Storage::PathOf("c.json"), "3"));
  EXPECT_EQ(told, 4);
  EXPECT_FALSE(Storage::WriteAtomic("../x", "1"));
  EXPECT_FALSE(Storage::Rename("missing.json", "d.json"));
  EXPECT_FALSE(Storage::WritePathAtomic(dir.path() + "/no/such/dir/e.json", "5"));
  // The observer holds a reference to the local counter and must be gone before this function
  // returns.
  Storage::SetWriteObserver(nullptr);
  EXPECT_EQ(told, 4);
}

TEST_F(StorageTest, LeftoversOfInterruptedWritesAreSweptWhenOld) {
  const std::string data = dir.path() + "/data";
  mkdir(data.c_str(), 0755);
  std::ofstream(data + "/.save.json.tmp-old111") << "partial";
  std::ofstream(data + "/.save.json.tmp-new222") << "in flight";
  std::ofstream(data + "/.profile") << "not ours";
  // Access and modification time are set to 1000 seconds after the epoch, far in the past by any
  // clock.
  timespec old[2] = {{1000, 0}, {1000, 0}};
  utimensat(AT_FDCWD, (data + "/.save.json.tmp-old111").c_str(), old, 0);
  // Made just as old as the leftover, so only its name can save it from the sweep.
  utimensat(AT_FDCWD, (data + "/.profile").c_str(), old, 0);
  // The sweep happens as part of a write; nothing else in this test triggers it.
  ASSERT_TRUE(Storage::WriteAtomic("save.json", "x"));
  std::vector<std::string> names = ListDir(data);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".profile", ".save.json.tmp-new222", "save.json"}));
}

}  // namespace
}  // namespace engine
