// The back key over the real title and stage: it closes the topmost of the new-game question, the
// side menu and the item close-up (after a pickup or opened from the strip), walks a close-up view
// back out, and on a bare title does nothing. Each case is a play script run by the program.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

struct Case {
  const char* name;
  const char* script;  // after the common start at the stage's first wall
};

// From the title to wall 1 of a new game; the guide it opens is the topmost dialog, and back closes it.
constexpr const char* TO_STAGE =
    "wait 2.2\ntap CanvasTitle/TapStart\nidle\nexpect scene 1\nexpect shown CanvasGame/Tutorial/Guide\n"
    "key escape\nexpect hidden CanvasGame/Tutorial/Guide\n";

const Case CASES[] = {
    {"TitleQuestion",  // a saved game shows the new-game button; back closes its question and the game stays saved
     "tap CanvasGame/Rooms/1/1/1b\nidle\ntap CanvasGame/Rooms/1/1b/TemporaryKey\nrelaunch\nwait 0.6\ntap "
     "CanvasTitle/NewGameButton\nexpect shown CanvasTitle/ConfirmNewGame\n"
     "key escape\nexpect hidden CanvasTitle/ConfirmNewGame\nidle\nexpect scene 0\n"
     "wait 1.6\ntap CanvasTitle/TapStart\nidle\nexpect scene 1\nexpect item key\n"},
    {"TitleWithNothingOpen",
     "relaunch\nwait 2.2\nkey escape\nkey backspace\nidle\nexpect scene 0\nexpect hidden CanvasTitle/ConfirmNewGame\n"},
    {"SideMenu",
     "tap CanvasGame/Rooms/1/1/1b\nidle\ntap CanvasGame/BottomBar/MenuButton\nwait 0.3\nexpect shown SideMenu\n"
     "key backspace\nexpect hidden SideMenu\nexpect view 1b\n"},
    {"PickupPopup",
     "tap CanvasGame/Rooms/1/1/1b\nidle\ntap CanvasGame/Rooms/1/1b/TemporaryKey\nexpect shown "
     "CanvasGame/ItemDialog/Panel\n"
     "key escape\nexpect hidden CanvasGame/ItemDialog/Panel\nexpect view 1b\n"},
    {"ItemCloseUp",
     "tap CanvasGame/Rooms/1/1/1b\nidle\ntap CanvasGame/Rooms/1/1b/TemporaryKey\n"
     "tap CanvasGame/ItemDialog/Panel/Background/CloseButton\n"
     "tap CanvasGame/ItemBox/Viewport/Content/SlotTemplate(Clone)\ntap "
     "CanvasGame/ItemBox/Viewport/Content/SlotTemplate(Clone)\n"
     "expect shown CanvasGame/ItemDialog/Panel\nkey backspace\nexpect hidden CanvasGame/ItemDialog/Panel\nexpect view "
     "1b\n"},
    {"SideMenuOverTheCloseUp",  // the topmost goes first, one press each
     "tap CanvasGame/Rooms/1/1/1b\nidle\ntap CanvasGame/Rooms/1/1b/TemporaryKey\ntap "
     "CanvasGame/BottomBar/MenuButton\nwait 0.3\n"
     "key escape\nexpect hidden SideMenu\nexpect shown CanvasGame/ItemDialog/Panel\n"
     "key escape\nexpect hidden CanvasGame/ItemDialog/Panel\nexpect view 1b\n"
     "key escape\nidle\nexpect view 1\n"},
    {"RoomView",
     "tap CanvasGame/Rooms/1/1/1b\nidle\nexpect view 1b\nkey escape\nidle\nexpect view 1\nkey escape\nexpect view 1\n"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BackKeyTest : public ::testing::TestWithParam<Case> {};

TEST_P(BackKeyTest, ClosesTheTopmostOnly) {
  const Case& c = GetParam();
  const std::string dir = std::string(ESCAPE_TEST_OUT) + "/back-key/" + c.name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string script = dir + "/back.play";
  std::ofstream(script) << TO_STAGE << c.script;
  const std::string command =
      std::string(ESCAPE_BINARY) + " run --mute --data-dir " + dir + "/data --script " + script + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
}

INSTANTIATE_TEST_SUITE_P(EachDialog, BackKeyTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
