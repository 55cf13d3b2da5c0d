/*
 * Calls the command line parser and the play script parser directly, without starting the program.
 * Both take an error string by reference and return a result that tests false on failure. Accepted
 * input is checked through the fields of that result, refused input through a fragment of the
 * error text. Scripts are passed as strings, and "s.play" is only the name the messages should
 * carry.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/play_script.h"

namespace app {
namespace {

// Each result is asserted before its fields are read, since a refused line leaves nothing to
// dereference. The error string is shared by the calls and serves only as the failure text.
TEST(CommandLine, ParsesEachCommandAndItsFlags) {
  std::string error;
  auto run =
      ParseCommandLine({"run", "--script", "a.play", "--shots", "out", "--lang", "ko", "--data-dir", "d"}, error);
  ASSERT_TRUE(run) << error;
  EXPECT_EQ(run->command, CommandKind::Run);
  EXPECT_EQ(run->script, "a.play");
  EXPECT_EQ(run->shotsDir, "out");
  EXPECT_EQ(run->lang, "ko");
  EXPECT_EQ(run->dataDir, "d");

  auto shot = ParseCommandLine({"shot", "--scene", "1", "--out", "x.png", "--after", "2.5"}, error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->scene, 1);
  EXPECT_DOUBLE_EQ(shot->after, 2.5);

  // The ad flags: each one sets its field alone, the rest stay with ads.json.
  auto ads = ParseCommandLine({"play", "--ad-fill-rate", "0.25", "--ad-load-delay", "0", "--ad-show-failure",
                               "--ad-never-answer", "--ad-show-seconds", "12"},
                              error);
  ASSERT_TRUE(ads) << error;
  // A quarter is exact in binary, so plain equality holds here; a share such as 0.1 would depend
  // on rounding.
  EXPECT_EQ(ads->ads.fillRate, 0.25);
  EXPECT_EQ(ads->ads.loadDelaySeconds, 0);
  EXPECT_EQ(ads->ads.showSeconds, 12);
  EXPECT_EQ(ads->ads.showFailure, true);
  EXPECT_EQ(ads->ads.neverAnswer, true);
  // A flag that was not given leaves its field empty, which is different from false: empty is what
  // lets the value of ads.json stand.
  EXPECT_FALSE(ads->ads.loadFailure.has_value());
  EXPECT_TRUE(
      ParseCommandLine({"shot", "--out", "x.png", "--ad-load-failure"}, error)->ads.loadFailure.value_or(false));

  auto lint = ParseCommandLine({"lint", "content"}, error);
  ASSERT_TRUE(lint);
  EXPECT_EQ(lint->lintDir, "content");
  auto texts = ParseCommandLine({"texts", "import", "po", "--content", "c"}, error);
  ASSERT_TRUE(texts) << error;
  // The word after `texts` picks the direction and the next one is the folder, so `import po`
  // gives textsExport false and textsDir "po".
  EXPECT_EQ(texts->command, CommandKind::Texts);
  EXPECT_FALSE(texts->textsExport);
  EXPECT_EQ(texts->textsDir, "po");
  EXPECT_EQ(texts->content, "c");
  // An empty command line is not a mistake: it yields a result whose command is Help.
  EXPECT_EQ(ParseCommandLine({}, error)->command, CommandKind::Help);
}

TEST(CommandLine, RejectsWhatItDoesNotKnowWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Flags belong to commands: --script is refused by play and --record by run, though each is
  // known to the other. The size 10x10 has the right form, so it is the size itself that is turned
  // down, with the same message.
  const Case cases[] = {
      {{"fly"}, "unknown command \"fly\""},
      {{"play", "--bogus"}, "unknown flag \"--bogus\""},
      {{"run"}, "escape run needs --script FILE"},
      {{"run", "--script"}, "flag --script needs a value"},
      {{"shot", "--scene", "x", "--out", "a.png"}, "--scene takes a scene number"},
      {{"shot", "--scene", "0"}, "escape shot needs --out FILE.png"},
      {{"play", "--lang", "fr"}, "--lang takes ja, en, ko, zh-Hans, zh-Hant or zh"},
      {{"play", "--size", "10x10"}, "--size takes WIDTHxHEIGHT"},
      {{"play", "--script", "a"}, "unknown flag \"--script\""},
      {{"play", "--record", "s.play", "--scene", "1"}, "--record starts at the title"},
      {{"play", "--record", "s.play", "--watch"}, "--record and --watch do not go together"},
      {{"run", "--script", "a", "--record", "b"}, "unknown flag \"--record\""},
      {{"texts", "export"}, "escape texts needs export DIR or import DIR"},
      {{"texts", "merge", "po"}, "escape texts needs export DIR or import DIR"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case keeps a message left by the previous one from satisfying the
    // search below.
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(PlayScript, ParsesEveryCommand) {
  std::string error;
  auto script = ParsePlayScript(
      "# a comment\n"
      "tap CanvasGame/Rooms/1/Door   # trailing comment\n"
      "tapxy 540 960\n"
      "drag A B C\n"
      "wait 0.5\n"
      "idle\n"
      "expect flag 3 set\n"
      "expect scene 2\n"
      "expect view 1a\n"
      "expect item key\n"
      "expect log \"入力: # not a comment\"\n"
      "shot title\n"
      "relaunch\n"
      "pause\n"
      "resume 12\n"
      "adclose\n"
      "expect ad none\n",
      "s.play", error);
  ASSERT_TRUE(script) << error;
  // The source has 17 lines and the first is only a comment, so 16 commands remain and command i
  // stands on line i + 2. The assertion also guards the indexing that follows.
  ASSERT_EQ(script->size(), 16u);
  EXPECT_EQ((*script)[0].args, (std::vector<std::string>{"CanvasGame/Rooms/1/Door"}));
  EXPECT_EQ((*script)[0].line, 2);
  EXPECT_EQ((*script)[2].args.size(), 3u);
  EXPECT_EQ((*script)[5].kind, ScriptCommand::Kind::ExpectFlag);
  // The words `expect flag` are absorbed into the kind; the arguments keep the rest as text, the
  // number included.
  EXPECT_EQ((*script)[5].args, (std::vector<std::string>{"3", "set"}));
  // Inside quotes a # does not start a comment, and the quotes themselves are dropped from the
  // argument.
  EXPECT_EQ((*script)[9].args, (std::vector<std::string>{"入力: # not a comment"}));
  EXPECT_EQ((*script)[13].numbers, (std::vector<double>{12}));
  EXPECT_EQ((*script)[15].kind, ScriptCommand::Kind::ExpectAd);
}

TEST(PlayScript, ReadsHoldsAndPointerCommandsAsNumbers) {
  std::string error;
  auto script =
      ParsePlayScript("tap A\ntap A hold 7\ntapxy 1.5 2 hold 3\ndown 1 2\nmove 3 4 5 6\nup 7 8\n", "s.play", error);
  ASSERT_TRUE(script) << error;
  // A tap without `hold` still carries a hold of 1 frame, and `hold 7` replaces it. For tapxy the
  // hold follows the coordinates, so `1.5 2 hold 3` reads as 1.5, 2, 3.
  const std::vector<std::vector<double>> numbers = {{1}, {7}, {1.5, 2, 3}, {1, 2}, {3, 4, 5, 6}, {7, 8}};
  ASSERT_EQ(script->size(), numbers.size());
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ((*script)[i].numbers, numbers[i]) << (*script)[i].text;
  // The words `hold 7` are taken out of the arguments, which leaves only the target's path.
  EXPECT_EQ((*script)[1].args, (std::vector<std::string>{"A"}));
  EXPECT_EQ((*script)[4].kind, ScriptCommand::Kind::Move);
}

TEST(PlayScript, NamesTheFileAndLineOfAMalformedCommand) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait\n", "s.play:1: unknown command or wrong arguments: wait"},
      {"idle\nexpect flag x set\n", "s.play:2: expect flag takes a flag number from 1 to 59"},
      {"idle\nexpect nothing 1\n", "s.play:2: unknown expectation"},
      {"expect log \"open\n", "s.play:1: unclosed quote"},
      {"jump 3\n", "s.play:1: unknown command"},
      {"resume -1\n", "s.play:1: resume takes the seconds away"},
      {"expect ad maybe\n", "s.play:1: unknown expectation"},
      {"tap A hold 0\n", "s.play:1: hold takes whole frames from 1 to 36000"},
      {"tapxy 1 2 hold 1.5\n", "s.play:1: hold takes whole frames"},
      {"move 1 2 3\n", "s.play:1: unknown command or wrong arguments"},
      {"down 1 nan\n", "s.play:1: down takes two canvas coordinates"},
  };
  for (auto [source, message] : cases) {
    std::string error;
    EXPECT_FALSE(ParsePlayScript(source, "s.play", error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace app
