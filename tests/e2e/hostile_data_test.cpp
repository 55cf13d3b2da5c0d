// The escape program over data folders and content folders that would hang, kill or starve it: a
// FIFO or a link to /dev/zero as the save file, a write beyond `ulimit -f`, a data folder that
// cannot be written, FIFOs as a picture and a prefab. Each run ends by itself with a line naming the
// file; `timeout` only guards the harness against a regression that hangs.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What a run left behind. `code` stays -1 if the shell could not be started or did not exit
// normally, so -1 never stands for an exit status.
struct Outcome {
  int code = -1;
  std::string output;
};

// `command` through the shell, stdout and stderr together.
Outcome RunCommand(const std::string& command) {
  Outcome out;
  // The redirection comes last, outside any quotes in `command`, so it covers the whole command
  // and error lines can be searched in `output`. A run cut off after 120 seconds gives the exit
  // code 124 of `timeout`.
  FILE* pipe = popen(("timeout 120 " + command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.output.append(buffer.data(), n);
  // The pipe has been read to its end by now; closing it earlier could cut off a program still
  // writing. pclose waits for the shell and yields its status.
  int status = pclose(pipe);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// The trailing space lets callers append the subcommand directly.
std::string Escape() { return std::string(ESCAPE_BINARY) + " "; }

class HostileDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/escape-hostile-e2e-XXXXXX";
    // mkdtemp fills in the X's in place, so `pattern` must be a writable array, and `root` is
    // taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    data = root / "data";
    fs::create_directories(data);
    save = data / (std::string(ESCAPE_MAKER) + "." + ESCAPE_PRODUCT + ".savedata.json");
  }
  void TearDown() override {
    // The order matters: while the folder is immutable, neither its permissions nor its entries
    // can be changed, so remove_all would fail.
    if (immutable) (void)std::system(("chattr -i " + data.string() + " 2>/dev/null").c_str());
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  size_t EntriesContaining(const std::string& part) const {
    size_t n = 0;
    for (auto& e : fs::directory_iterator(data)) n += e.path().filename().string().find(part) != std::string::npos;
    return n;
  }
  std::string WriteScript(const std::string& text) const {
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before its path is handed out.
    std::ofstream(root / "start.play") << text;
    return (root / "start.play").string();
  }

  fs::path root, data, save;
  bool immutable = false;
};

// A new game up to the stage: its first save is the wipe on the title.
constexpr const char* NEW_GAME =
    "expect scene 0\nwait 2.2\ntap CanvasTitle/TapStart\nwait 2.1\nidle\nexpect scene 1\n"
    "tap CanvasGame/Tutorial/Guide/SkipButton\n";

TEST_F(HostileDataTest, ASaveFileThatIsAFifoOrALinkToDevZeroIsKeptAsideAndTheGameStarts) {
  for (const char* kind : {"fifo", "link"}) {
    SCOPED_TRACE(kind);
    // Opening a FIFO to read blocks until a writer comes, and /dev/zero never reaches an end, so a
    // plain read of either would not return.
    if (std::string(kind) == "fifo") ASSERT_EQ(mkfifo(save.c_str(), 0644), 0);
    else fs::create_symlink("/dev/zero", save);
    Outcome run = RunCommand(Escape() + "shot --scene 1 --mute --data-dir " + data.string() + " --out " +
                             (root / "shot.png").string());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find(save.string() + " cannot be loaded"), std::string::npos) << run.output;
    EXPECT_EQ(EntriesContaining(".broken-"), 1u);
    // Empties the folder for the next kind: the save's name must be free for the link, and the
    // count of one `.broken-` entry must start from zero. remove_all deletes a link itself, not
    // its target.
    for (auto& e : fs::directory_iterator(data)) fs::remove_all(e.path());
  }
}

TEST_F(HostileDataTest, AWriteBeyondTheFileSizeLimitFailsAsAnErrorAndLeavesNoTemporaryFile) {
  std::string script = WriteScript(NEW_GAME);
  // `ulimit` is a shell builtin, hence bash; the limit survives `exec`. Output goes through a
  // pipe, which the limit does not touch. Exceeding it raises SIGXFSZ, which kills a process by
  // default, so exit code 0 also shows that the signal did not end the run.
  Outcome run = RunCommand("bash -c 'ulimit -f 0; exec " + Escape() + "run --mute --script " + script + " --data-dir " +
                           data.string() + "'");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("was not written"), std::string::npos) << run.output;
  EXPECT_EQ(EntriesContaining(".tmp-"), 0u);
}

// The notice is seen in the screenshots this run leaves in build/e2e-out/save_failure/.
TEST_F(HostileDataTest, AReadOnlyDataFolderIsReportedOnTheTerminalAndToThePlayer) {
  // Root ignores permission bits, so it needs the immutable attribute; `immutable` records whether
  // that worked, for TearDown to undo.
  if (geteuid() == 0) immutable = std::system(("chattr +i " + data.string() + " 2>/dev/null").c_str()) == 0;
  else fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  // Tries a real write instead of relying on the step above, since chattr can fail on some file
  // systems.
  if (std::ofstream(data / "probe")) {
    fs::remove(data / "probe");
    GTEST_SKIP() << "no way to make a folder read-only here";
  }
  const std::string shots = std::string(ESCAPE_TEST_OUT) + "/save_failure";
  // Pictures from an earlier run would otherwise satisfy the check for notice_on_stage.png.
  fs::remove_all(shots);
  fs::create_directories(shots);
  for (const char* lang : {"en", "ja"}) {
    Outcome run = RunCommand(Escape() + "run --mute --lang " + lang +
                             " --script " ESCAPE_TEST_FIXTURES "/app/save_failure_notice.play --data-dir " +
                             data.string() + " --shots " + shots + "/" + lang);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("error: Save file " + save.string() + " was not written"), std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(shots + "/" + lang + "/notice_on_stage.png"));
  }
}

TEST_F(HostileDataTest, FifosAsAPictureAndAPrefabAreReportedByLintAndShotWithoutHanging) {
  const fs::path content = root / "content";
  for (const char* dir : {"scenes", "art", "prefabs"}) fs::create_directories(content / dir);
  std::ofstream(content / "scenes/0_fifos.json") << R"({"name":"Fifos","objects":[
      {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
        {"name":"Picture","components":[{"type":"Image","sprite":"art/fifo.svg"}]},
        {"prefab":"prefabs/Fifo.json","name":"Placed"}]}]})";
  ASSERT_EQ(mkfifo((content / "art/fifo.svg").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((content / "prefabs/Fifo.json").c_str(), 0644), 0);
  Outcome lint = RunCommand(Escape() + "lint " + content.string());
  EXPECT_EQ(lint.code, 1) << lint.output;
  Outcome shot = RunCommand(Escape() + "shot --scene 0 --mute --content " + content.string() + " --data-dir " +
                            data.string() + " --out " + (root / "shot.png").string());
  // Only a normal exit is asked of `shot` here, while `lint` must exit with 1.
  EXPECT_NE(shot.code, -1) << shot.output;
  for (const Outcome& run : {lint, shot}) {
    EXPECT_NE(run.output.find("fifo.svg"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Fifo.json"), std::string::npos) << run.output;
    // The search is case-sensitive: neither `fifo.svg` nor `Fifo.json` contains "FIFO", so the
    // word has to come from the message.
    EXPECT_NE(run.output.find("FIFO"), std::string::npos) << run.output;
  }
}

}  // namespace
