// Odd input to the escape program, end to end: every mistake is one line on stderr (FILE:LINE
// inside a script) and exit code 2, before any game runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The default code of -1 stands for a run that gave no exit status, so it can match neither the 2
// nor the 0 the test below expects. The output holds stdout and stderr together, in the order they
// arrived.
struct Outcome {
  int code = -1;
  std::string output;
};

// The command line goes through the shell. That is how the `''` of the empty --data-dir case
// reaches the program as an empty argument, and also why a path with a space in it would be split
// in two.
Outcome RunEscape(const std::string& args) {
  std::string command = std::string(ESCAPE_BINARY) + " " + args + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
  // pclose waits for the child, so it comes after the loop has read to the end of the output; a
  // child still writing to a full pipe would otherwise not finish normally.
  int status = pclose(pipe);
  // WEXITSTATUS means something only after a normal exit. A run ended by a signal becomes -1, so a
  // crash cannot pass for exit code 2.
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// A case passes when three things hold: the exit code is 2, the message is in the output, and the
// output has exactly one newline. The end of the test checks the accepting side, so that limits
// drawn too tightly fail as well.
TEST(BadInput, EachMistakeIsOneLineAndExitCodeTwo) {
  namespace fs = std::filesystem;
  const std::string dir = ESCAPE_TEST_OUT "/bad-input";
  // Files left by an earlier run would decide the two file checks at the end, so the folder starts
  // empty each time.
  fs::remove_all(dir);
  fs::create_directories(dir + "/shots");
  // The leading space lets this be inserted straight after a command word or appended to a
  // finished line. The macros are joined to their neighbours as string literals, so both must be
  // defined as quoted strings.
  const std::string common = " --mute --data-dir " + dir + "/data --content " ESCAPE_TEST_FIXTURES "/app";
  struct Case {
    std::string args;    // after "escape"; SCRIPT stands for a script file holding `script`
    std::string script;  // empty: no script file
    // A fragment to find in the output, so a case may leave out the part that quotes the bad
    // value.
    std::string message;
  };
  const Case cases[] = {
      {"run --script SCRIPT --step nan", "idle\n", "--step takes seconds between 0 and 1, not \"nan\""},
      {"run --script SCRIPT --step inf", "idle\n", "--step takes seconds between 0 and 1, not \"inf\""},
      {"run --script SCRIPT --step -0.1", "idle\n", "--step takes seconds between 0 and 1"},
      {"run --script SCRIPT --step 2", "idle\n", "--step takes seconds between 0 and 1"},
      {"shot --scene 0 --out " + dir + "/a.png --after nan", "", "--after takes seconds (0 to 600), not \"nan\""},
      {"shot --scene 0 --out " + dir + "/a.png --after 1e9", "", "--after takes seconds (0 to 600)"},
      {"shot --scene 99999999999 --out " + dir + "/a.png", "", "--scene takes a scene number"},
      {"run --script " + dir, "", "--script " + dir + " is not a file"},
      {"run --script " + dir + "/missing.play", "", "--script " + dir + "/missing.play does not exist"},
      {"run --script SCRIPT --content /nonexistent", "idle\n", "--content /nonexistent is not a folder"},
      {"run --script SCRIPT --data-dir ''", "idle\n", "--data-dir needs a folder, not an empty value"},
      {"run --script SCRIPT", "", "s.play: the script has no commands"},
      {"run --script SCRIPT", "# only a comment\n\n", "s.play: the script has no commands"},
      {"run --script SCRIPT", "wait 4e7\n", "s.play:1: wait takes seconds from 0 to 600: wait 4e7"},
      {"run --script SCRIPT", "idle\nwait 1e9\n", "s.play:2: wait takes seconds from 0 to 600"},
      {"run --script SCRIPT", "wait inf\n", "s.play:1: wait takes seconds from 0 to 600"},
      {"run --script SCRIPT", "wait nan\n", "s.play:1: wait takes seconds from 0 to 600"},
      {"run --script SCRIPT", "wait -1\n", "s.play:1: wait takes seconds from 0 to 600"},
      {"run --script SCRIPT", "expect flag 1e9 set\n", "s.play:1: expect flag takes a flag number from 1 to 59"},
      {"run --script SCRIPT", "expect flag nan set\n", "s.play:1: expect flag takes a flag number"},
      {"run --script SCRIPT", "expect flag 1.9 set\n", "s.play:1: expect flag takes a flag number"},
      {"run --script SCRIPT", "expect flag 60 set\n", "s.play:1: expect flag takes a flag number"},
      {"run --script SCRIPT", "expect flag 0 set\n", "s.play:1: expect flag takes a flag number"},
      {"run --script SCRIPT", "expect scene 0.9\n", "s.play:1: expect scene takes a scene number"},
      {"run --script SCRIPT", "expect scene -1\n", "s.play:1: expect scene takes a scene number"},
      {"run --script SCRIPT", "tapxy nan 5\n", "s.play:1: tapxy takes two canvas coordinates"},
      {"run --script SCRIPT", "tapxy 5 -1e300\n", "s.play:1: tapxy takes two canvas coordinates"},
      {"run --script SCRIPT", "shot ../name\n", "s.play:1: shot takes a plain file name"},
      {"run --script SCRIPT", "shot a/b\n", "s.play:1: shot takes a plain file name"},
      {"run --script SCRIPT", "shot \"\"\n", "s.play:1: shot takes a plain file name"},
      {"run --script SCRIPT --ad-fill-rate 1.5", "idle\n", "--ad-fill-rate takes a share from 0 to 1, not \"1.5\""},
      {"run --script SCRIPT --ad-fill-rate nan", "idle\n", "--ad-fill-rate takes a share from 0 to 1, not \"nan\""},
      {"run --script SCRIPT --ad-load-delay -1", "idle\n", "--ad-load-delay takes seconds from 0 to 3600"},
      {"run --script SCRIPT --ad-load-delay inf", "idle\n", "--ad-load-delay takes seconds from 0 to 3600"},
      {"shot --scene 0 --out " + dir + "/a.png --ad-show-seconds 1e9", "", "--ad-show-seconds takes seconds"},
      {"run --script SCRIPT --ad-show-seconds", "idle\n", "flag --ad-show-seconds needs a value"},
      {"lint --ad-never-answer", "", "unknown flag \"--ad-never-answer\""},
  };
  for (const Case& c : cases) {
    std::string args = c.args;
    // The word SCRIPT decides whether a file is written, not the script text: with SCRIPT and an
    // empty text the program gets an empty s.play, which is the first "no commands" case. The
    // search is case-sensitive, so it passes over the --script flag itself.
    if (size_t at = args.find("SCRIPT"); at != std::string::npos) {
      // The unnamed stream closes at the end of this statement, so the text is on disk before the
      // program starts. Opening it also truncates the previous case's script.
      std::ofstream(dir + "/s.play", std::ios::binary) << c.script;
      args.replace(at, 6, dir + "/s.play");
    }
    // The first space ends the command word, so `run --script S --content /nonexistent` becomes
    // `run --mute ... --content <fixtures> --script S --content /nonexistent`. A case without a
    // space would make insert throw.
    args.insert(args.find(' '), common);  // before the case's own flags, so that those win
    Outcome out = RunEscape(args);
    SCOPED_TRACE(args + " with script \"" + c.script + "\"");
    EXPECT_EQ(out.code, 2) << out.output;
    EXPECT_NE(out.output.find(c.message), std::string::npos) << out.output;
    // One newline means the message is a whole line and nothing else was printed, such as a usage
    // text or a second error.
    EXPECT_EQ(std::count(out.output.begin(), out.output.end(), '\n'), 1) << out.output;
  }
  EXPECT_FALSE(fs::exists(dir + "/name.png"));  // nothing was written outside the shots folder
  // The limits themselves are accepted: the longest wait at the longest step, then a shot.
  std::ofstream(dir + "/s.play", std::ios::binary) << "wait 600\nshot fine\n";
  // A step of 1 is the upper limit, where 2 was refused above. The common flags can come last here
  // because none of them repeats a flag of this command.
  Outcome good = RunEscape("run --script " + dir + "/s.play --step 1 --shots " + dir + "/shots" + common);
  EXPECT_EQ(good.code, 0) << good.output;
  EXPECT_TRUE(fs::exists(dir + "/shots/fine.png"));
}

}  // namespace
