// The event pump fed with synthetic window-system events: no window is needed for the event queue.
#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/event_pump.h"

namespace engine {
namespace {

// Writes what the pump reports as one line per call, so a test compares a whole story at once.
class Recorder : public PlatformListener {
 public:
  // Entries stay in call order and are not cleared here, so one Recorder passed to several polls
  // gathers them all in a single list.
  std::vector<std::string> calls;
  void OnPointerDown(Vec2 p) override { Point("down", p); }
  void OnPointerMove(Vec2 p) override { Point("move", p); }
  void OnPointerUp(Vec2 p) override { Point("up", p); }
  void OnKeyDown(Key key) override { calls.push_back("key down " + std::to_string(int(key))); }
  void OnKeyUp(Key key) override { calls.push_back("key up " + std::to_string(int(key))); }
  void OnQuit() override { calls.push_back("quit"); }
  void OnMinimized(bool minimized) override { calls.push_back(minimized ? "minimized" : "restored"); }
  void OnFocus(bool focused) override { calls.push_back(focused ? "focus" : "no focus"); }

 private:
  // Default stream formatting drops trailing zeros, so a coordinate of 540 comes out as "540",
  // where std::to_string would give "540.000000" for a float.
  void Point(const char* what, Vec2 p) {
    std::ostringstream line;
    line << what << " " << p.x << "," << p.y;
    calls.push_back(line.str());
  }
};

// Each test pushes events into SDL's queue, polls the pump and compares the recorded calls.
// SDL_PushEvent copies the event, so the helpers below can build theirs on the stack.
class EventPumpTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The queue is shared by the whole process; dropping what is already in it leaves a test with
    // only the events it pushes itself.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // The Recorder is new for each call, so the result holds only what this one poll reported, while
  // the pump lives on for the whole test.
  std::vector<std::string> Pump() {
    Recorder recorder;
    pump.Poll(recorder);
    return recorder.calls;
  }

  // A 1080 x 960 window over 2160 x 1920 output pixels (a high-density display): the canvas is
  // drawn one pixel per unit, with bars of 540 pixels on the left and the right.
  WindowMapping mapping{{1080, 960}, Letterbox::Fit(2160, 1920)};
  // The callback reads the field through this, so a test that assigns a new mapping changes what
  // the pump sees.
  EventPump pump{[this] { return mapping; }};
};

void PushKey(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// The last argument is the mouse id: 0 serves as an ordinary mouse, SDL_TOUCH_MOUSEID marks mouse
// events that SDL makes out of touches.
void PushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  SDL_PushEvent(&e);
}

void PushMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  SDL_PushEvent(&e);
}

// x and y are fractions of the window from 0 to 1, as SDL gives finger positions, not window units
// as for the mouse.
void PushFinger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

TEST_F(EventPumpTest, MapsTheKeysTheGameKnowsAndIgnoresTheRest) {
  struct Case {
    SDL_Keycode code;
    int key;  // -1: not reported
  };
  const Case cases[] = {
      {SDLK_ESCAPE, int(Key::Escape)},
      {SDLK_AC_BACK, int(Key::Escape)},
      {SDLK_BACKSPACE, int(Key::Backspace)},
      {SDLK_LEFT, int(Key::Left)},
      {SDLK_RIGHT, int(Key::Right)},
      {SDLK_UP, int(Key::Up)},
      {SDLK_DOWN, int(Key::Down)},
      {SDLK_RETURN, int(Key::Enter)},
      {SDLK_SPACE, int(Key::Space)},
      {SDLK_F11, int(Key::F11)},
      {SDLK_F12, int(Key::F12)},
      {SDLK_a, -1},
      {SDLK_KP_ENTER, -1},
      {SDLK_TAB, -1},
      {SDLK_F10, -1},
  };
  // Each round polls its own two events before the next key is pushed. For -1 the expected list
  // stays empty: neither the press nor the release may be reported.
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.code));
    PushKey(SDL_KEYDOWN, c.code);
    PushKey(SDL_KEYUP, c.code);
    std::vector<std::string> expected;
    if (c.key >= 0) expected = {"key down " + std::to_string(c.key), "key up " + std::to_string(c.key)};
    EXPECT_EQ(Pump(), expected);
  }
}

TEST_F(EventPumpTest, AHeldKeyIsPressedOnceNotOncePerRepeat) {
  PushKey(SDL_KEYDOWN, SDLK_LEFT);
  PushKey(SDL_KEYDOWN, SDLK_LEFT, 1);
  PushKey(SDL_KEYDOWN, SDLK_LEFT, 1);
  PushKey(SDL_KEYUP, SDLK_LEFT);
  std::string left = std::to_string(int(Key::Left));
  EXPECT_EQ(Pump(), (std::vector<std::string>{"key down " + left, "key up " + left}));
}

TEST_F(EventPumpTest, MousePointsMapThroughTheLetterboxInCanvasUnits) {
  // Window (540, 480) is output pixel (1080, 960): the canvas centre. Window (270, 0) is the
  // canvas's top-left corner; a point in the bar maps outside the canvas and is still reported.
  PushButton(SDL_MOUSEBUTTONDOWN, 540, 480);
  PushMotion(270, 0);
  // Window (100, 960) is output pixel (200, 1920). Less the 540-pixel bar, x is -340; the bottom
  // edge gives y 0, as canvas y grows upwards.
  PushButton(SDL_MOUSEBUTTONUP, 100, 960);
  EXPECT_EQ(Pump(), (std::vector<std::string>{"down 540,960", "move 0,1920", "up -340,0"}));
}

TEST_F(EventPumpTest, FingersAreNormalisedToTheWindow) {
  PushFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
  // 0.25 of the height is window y 240, output y 480 and canvas y 1920 - 480 = 1440.
  PushFinger(SDL_FINGERMOTION, 0.5f, 0.25f);
  PushFinger(SDL_FINGERUP, 0.5f, 1.0f);
  EXPECT_EQ(Pump(), (std::vector<std::string>{"down 540,960", "move 540,1440", "up 540,0"}));
}

TEST_F(EventPumpTest, ResizingTheWindowBetweenEventsChangesTheMapping) {
  PushButton(SDL_MOUSEBUTTONDOWN, 540, 480);
  Recorder recorder;
  pump.Poll(recorder);
  mapping = {{540, 960}, Letterbox::Fit(540, 960)};  // no bars, one pixel per half unit
  // Under the old mapping this point would come out as (0, 960); at half a pixel per unit it is
  // (540, 960).
  PushButton(SDL_MOUSEBUTTONUP, 270, 480);
  pump.Poll(recorder);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"down 540,960", "up 540,960"}));
}

TEST_F(EventPumpTest, OnlyTheLeftButtonAndRealMiceMakeThePointer) {
  PushMotion(500, 500);                                                           // not held: no move
  PushButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT);                    // other buttons
  PushButton(SDL_MOUSEBUTTONUP, 500, 500);                                        // a release with no press
  PushButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // a touch's twin
  // SDL can send one touch both as a finger event and as a mouse event with this id; reporting
  // both would double the pointer calls.
  PushMotion(500, 500, SDL_TOUCH_MOUSEID);
  PushButton(SDL_MOUSEBUTTONUP, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  EXPECT_TRUE(Pump().empty());
}

TEST_F(EventPumpTest, ReportsQuitAndTheWindowGoingAwayAndComingBack) {
  auto window = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  };
  window(SDL_WINDOWEVENT_MINIMIZED);
  window(SDL_WINDOWEVENT_RESTORED);
  window(SDL_WINDOWEVENT_MINIMIZED);
  // SHOWN must end the minimized state just as RESTORED does; the MOVED after it must add no line.
  window(SDL_WINDOWEVENT_SHOWN);
  window(SDL_WINDOWEVENT_MOVED);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(Pump(),
            (std::vector<std::string>{"minimized", "restored", "minimized", "restored", "no focus", "focus", "quit"}));
}

}  // namespace
}  // namespace engine
