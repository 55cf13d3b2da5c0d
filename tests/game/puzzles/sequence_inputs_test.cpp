// The sequence kinds through real taps on the fixed clock: Order's presses, checks and feedback
// busy time, and CloudInput's steps, its short and complete wrong sequences and its resets; the
// two input animations against the puzzles that play them.
#include <cmath>
#include <functional>

#include "engine/data/type_registry.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "game/puzzles/cloud_input.h"
#include "game/puzzles/input_animation.h"
#include "game/puzzles/order.h"
#include "game/puzzles/wrong_answer_animation.h"
#include "game/shared/sound_players.h"
#include "game/stages/beach_house/answer_crab.h"
#include "puzzles_fixture.h"

namespace gametest {
namespace {

using Strings = std::vector<std::string>;
using N = Item::Name;

constexpr float FEEDBACK = 0.2f;  // each half of an Order's feedback tween

// A control that calls `method` with `symbol` when tapped.
template <class T>
GameObject* Control(GameObject* parent, const std::string& name, Vec2 pos, T* puzzle, const std::string& symbol) {
  GameObject* o = Add(parent, name, pos, {150, 150});
  o->AddComponent<engine::Image>();
  auto* button = o->AddComponent<engine::Button>();
  button->transition = engine::Button::Transition::None;
  button->onClick.AddListener([ref = engine::Ref<T>(puzzle), symbol] {
    if (ref) ref->Input(symbol);
  });
  return o;
}

// Lines of the debug log that start with `prefix`, in order.
Strings LogLines(const std::string& prefix) {
  Strings out;
  for (const auto& line : engine::Log::Lines())
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

// An Order with four buttons "0".."3", each with a light under it.
struct OrderParts {
  Order* order = nullptr;
  std::vector<GameObject*> buttons;
};

OrderParts BuildOrder(GameScene& s, bool lights) {
  OrderParts parts;
  GameObject* o = Add(s.View("1"), "Order", {0, 200}, {900, 400});
  parts.order = o->AddComponent<Order>();
  parts.order->answer = "012";
  parts.order->enableFlagID = 5;
  parts.order->duration = FEEDBACK;
  for (int i = 0; i < 4; ++i) {
    GameObject* b =
        Control(o, "B" + std::to_string(i), {-300.0f + 200.0f * float(i), 0}, parts.order, std::to_string(i));
    parts.buttons.push_back(b);
    if (!lights) continue;
    GameObject* light = Add(b, "Light", {0, 0}, {120, 120});
    auto* image = light->AddComponent<engine::Image>();
    image->color = {1, 1, 1, 0};
    image->raycastTarget = false;
    parts.order->images.push_back(image);
  }
  return parts;
}

// An angle in (-180, 180]: a tween the short way may end on 360 for 0.
float Degrees(float a) {
  a = std::fmod(a, 360.0f);
  return a > 180 ? a - 360 : a <= -180 ? a + 360 : a;
}

class SequenceTest : public PuzzleTest {
 protected:
  // Taps, then waits until the settle time has surely passed.
  void PressAndSettle(GameObject* button) {
    Tap(button);
    Seconds(Answer::ANSWER_DELAY + 2 * FEEDBACK + 0.1);
  }
  // Frames until `line` is logged (at most `limit`); -1 when it never is.
  int FramesUntilLogged(const std::string& line, int limit = 300) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      if (LogCount(line) > 0) return frame;
    }
    return -1;
  }
};

struct OrderCase {
  const char* name;
  std::function<void(GameScene&, Order&)> author;
  Strings presses;  // each followed by the settle pause
  Strings checks;   // the "入力:" lines, in order
  bool solved;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

const OrderCase ORDER_CASES[] = {
    {"EachPrefixFailsSilentlyUntilTheWholeAnswer", nullptr, {"0", "1", "2"}, {"入力:0", "入力:01", "入力:012"}, true},
    {"TheSecondAnswerCountsTheSame",
     [](GameScene&, Order& o) { o.answer_1 = "210"; },
     {"2", "1", "0"},
     {"入力:2", "入力:21", "入力:210"},
     true},
    {"AWrongStartIsKeptSoTheVisitNeverSucceeds",
     nullptr,
     {"3", "0", "1", "2"},
     {"入力:3", "入力:30", "入力:301", "入力:3012"},
     false},
    // A lit symbol is neither entered nor lit again, but the tap still restarts the settle wait.
    {"HoldDownIgnoresALitSymbol",
     [](GameScene&, Order& o) { o.holdDown = true; },
     {"0", "0", "1", "2"},
     {"入力:0", "入力:0", "入力:01", "入力:012"},
     true},
};

class OrderCheckTest : public SequenceTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderCheckTest, ChecksEveryPauseAgainstBothAnswers) {
  const OrderCase& c = GetParam();
  OrderParts parts;
  Author([&](GameScene& s) {
    parts = BuildOrder(s, true);
    if (c.author) c.author(s, *parts.order);
  });
  Launch();
  for (const std::string& symbol : c.presses) PressAndSettle(parts.buttons[size_t(std::stoi(symbol))]);
  EXPECT_EQ(LogLines("入力:"), c.checks);
  Frames(45);
  EXPECT_EQ(Flag(5), c.solved);
  EXPECT_FALSE(PanelUp());
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderCheckTest, ::testing::ValuesIn(ORDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The check waits for the pause plus one feedback half after the last accepted press; a press
// during the flash is dropped and does not restart that wait.
TEST_F(SequenceTest, OrderChecksAfterTheSettleTimeAndDropsPressesDuringTheFlash) {
  OrderParts parts;
  Author([&](GameScene& s) { parts = BuildOrder(s, true); });
  Launch();
  Tap(parts.buttons[0]);
  Frames(10);
  Tap(parts.buttons[1]);  // the flash (2 x 0.2 s) is still running
  EXPECT_EQ(parts.order->input, "0");
  EXPECT_TRUE(parts.order->busy());
  Frames(20);  // 0.5 s after the first press: answerDelay + duration
  EXPECT_EQ(LogLines("入力:"), Strings{"入力:0"});
  EXPECT_FALSE(parts.order->busy());
  EXPECT_FLOAT_EQ(parts.order->images[0]->color.a, 0);
}

TEST_F(SequenceTest, OrderLeavingTheViewClearsTheInputAndTurnsHeldLightsOff) {
  OrderParts parts;
  Author([&](GameScene& s) {
    parts = BuildOrder(s, true);
    parts.order->holdDown = true;
  });
  Launch();
  PressAndSettle(parts.buttons[0]);
  PressAndSettle(parts.buttons[1]);
  EXPECT_FLOAT_EQ(parts.order->images[1]->color.a, 1);
  s().View("1")->SetActive(false);
  for (auto& light : parts.order->images) EXPECT_EQ(light->color, (engine::Color{1, 1, 1, 0}));
  s().View("1")->SetActive(true);
  EXPECT_EQ(parts.order->input, "");
  PressAndSettle(parts.buttons[0]);
  PressAndSettle(parts.buttons[1]);
  PressAndSettle(parts.buttons[2]);
  Frames(45);
  EXPECT_TRUE(Flag(5));
}

TEST_F(SequenceTest, OrderWithAnItemNameTakesPressesOnlyWithThatItemSelected) {
  OrderParts parts;
  Author([&](GameScene& s) {
    parts = BuildOrder(s, true);
    parts.order->answer = "0";
    parts.order->useItemName = N::duck;
    s.AddItem(N::duck);
    s.AddItem(N::shell);
  });
  Launch();
  ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(N::duck));
  ItemBox::instance->SetItem(ItemGenerator::instance->Spawn(N::shell));
  PressAndSettle(parts.buttons[0]);  // nothing selected
  TapSlot(1);                        // the shell
  PressAndSettle(parts.buttons[0]);
  EXPECT_EQ(LogCount("duckを選択して入力してください！"), 2u);
  EXPECT_EQ(parts.order->input, "");
  EXPECT_TRUE(LogLines("入力:").empty());
  TapSlot(0);
  PressAndSettle(parts.buttons[0]);
  EXPECT_EQ(LogLines("入力:"), Strings{"入力:0"});
  Frames(45);
  EXPECT_TRUE(Flag(5));
}

// Decided for an Order the scene gives no feedback: every press counts at once.
TEST_F(SequenceTest, OrderWithoutFeedbackAcceptsEveryPressAtOnce) {
  OrderParts parts;
  Author([&](GameScene& s) { parts = BuildOrder(s, false); });
  Launch();
  for (int i = 0; i < 3; ++i) {
    Tap(parts.buttons[size_t(i)]);
    Frame();
  }
  EXPECT_EQ(parts.order->input, "012");
  Seconds(0.6);
  EXPECT_EQ(LogLines("入力:"), Strings{"入力:012"});
}

TEST_F(SequenceTest, OrderTiltsPlusForZeroAndMinusForAnyOtherDigit) {
  OrderParts parts;
  GameObject* lid = nullptr;
  Author([&](GameScene& s) {
    parts = BuildOrder(s, false);
    lid = Add(s.View("1"), "Lid", {0, -300}, {300, 100});
    parts.order->targetTransform = lid;
    parts.order->angle = 20;
  });
  Launch();
  for (auto [button, sign] : {std::pair{0, 1.0f}, std::pair{2, -1.0f}}) {
    Tap(parts.buttons[size_t(button)]);
    Seconds(FEEDBACK);
    EXPECT_NEAR(Degrees(lid->transform.localRotation()), sign * 20, 0.01) << button;
    Seconds(FEEDBACK + 0.05);
    EXPECT_NEAR(Degrees(lid->transform.localRotation()), 0, 0.01) << button;
    EXPECT_FALSE(parts.order->busy());
  }
}

TEST_F(SequenceTest, OrderPressedButtonDipsAndComesBackToItsAuthoredColour) {
  OrderParts parts;
  Author([&](GameScene& s) {
    parts = BuildOrder(s, false);
    for (GameObject* b : parts.buttons) {
      b->GetComponent<engine::Image>()->color = {0.5f, 0.6f, 0.7f, 1};
      parts.order->buttonImages.push_back(b);
    }
    parts.order->scale = 0.8f;
  });
  Launch();
  EXPECT_EQ(parts.order->defaultColor, (engine::Color{0.5f, 0.6f, 0.7f, 1}));
  Tap(parts.buttons[3]);
  Seconds(FEEDBACK);
  EXPECT_NEAR(parts.buttons[3]->transform.localScale.x, 0.8f, 1e-4);
  EXPECT_NEAR(parts.buttons[3]->GetComponent<engine::Image>()->color.r, 0.9f, 1e-4);
  Seconds(FEEDBACK + 0.05);
  EXPECT_NEAR(parts.buttons[3]->transform.localScale.x, 1, 1e-4);
  EXPECT_EQ(parts.buttons[3]->GetComponent<engine::Image>()->color, (engine::Color{0.5f, 0.6f, 0.7f, 1}));
}

// With the basket animation the check runs on the frame after the throw, without the settle pause.
TEST_F(SequenceTest, OrderWithTheBasketThrowChecksTheFrameAfterTheThrow) {
  OrderParts parts;
  InputBasketBall* throwAnim = nullptr;
  GameObject* ball = nullptr;
  Author([&](GameScene& s) {
    parts = BuildOrder(s, false);
    parts.order->answer = "1";
    throwAnim = parts.order->gameObject()->AddComponent<InputBasketBall>();
    ball = Add(parts.order->gameObject(), "Ball", {0, -100}, {80, 80});
    throwAnim->transforms = {ball};
    throwAnim->images = {ball->AddComponent<engine::Image>(),
                         Add(parts.order->gameObject(), "InBasket", {103, 259})->AddComponent<engine::Image>()};
    for (auto& image : throwAnim->images) image->color.a = 0;
    throwAnim->audios = {Clip("throw", 0.2)};
  });
  Launch();
  ASSERT_EQ(parts.order->inputAnim.Get(), throwAnim);
  Tap(parts.buttons[1]);
  EXPECT_EQ(parts.order->input, "1");
  // 0.5 s fade-in, 0.1 s wait, 0.5 s to the basket, 0.6 s fall: 1.7 s, 102 frames.
  const int frames = FramesUntilLogged("入力:1");
  EXPECT_EQ(frames, 103);
  EXPECT_NEAR(ball->transform.localPosition().x, 103, 1e-3);
  EXPECT_NEAR(ball->transform.localPosition().y, 259 - 800, 1e-3);
  EXPECT_NEAR(ball->transform.localScale.x, 0.6f, 1e-4);
  EXPECT_FLOAT_EQ(throwAnim->images[1]->color.a, 0);
  Frames(45);
  EXPECT_TRUE(Flag(5));
  // The next throw starts from where the ball rested.
  Tap(parts.buttons[0]);
  Frames(2);
  EXPECT_NEAR(ball->transform.localPosition().y, -100, 1e-3);
}

// ---- CloudInput ---------------------------------------------------------------------------------

// A wrong-answer animation that ends half a second after it starts, counting its plays.
class HalfSecondWrong : public WrongAnswerAnimation {
 public:
  int plays = 0;
  void Play() override {
    ++plays;
    engine::Ref<HalfSecondWrong> self(this);
    engine::Tween::DelayedCall(0.5f, [self] {
      if (auto* a = self.Get()) a->Complete();
    });
  }
};
ESCAPE_REGISTER_COMPONENT(HalfSecondWrong);

struct CloudParts {
  CloudInput* puzzle = nullptr;
  GameObject* clouds[2] = {};
  HalfSecondWrong* wrong = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> pictures[2];
};

CloudParts BuildClouds(GameScene& s, GameObject* parent) {
  CloudParts parts;
  GameObject* o = Add(parent, "Clouds", {0, 200}, {900, 500});
  parts.puzzle = o->AddComponent<CloudInput>();
  parts.wrong = o->AddComponent<HalfSecondWrong>();
  parts.puzzle->answer = "0110";
  parts.puzzle->enableFlagID = 6;
  for (int i = 0; i < 2; ++i) {
    parts.clouds[i] =
        Control(o, "Cloud" + std::to_string(i), {i == 0 ? -220.0f : 220.0f, 0}, parts.puzzle, std::to_string(i));
    parts.clouds[i]->transform.sizeDelta = {300, 300};
    parts.puzzle->clouds.push_back(parts.clouds[i]);
    auto* inside = Add(parts.clouds[i], "Picture", {0, 0}, {200, 200})->AddComponent<engine::Image>();
    inside->raycastTarget = false;
    auto pictures = Pictures(5);
    parts.pictures[i].assign(pictures.begin() + i, pictures.begin() + i + 4);
    parts.puzzle->cloudArray.push_back({inside, parts.pictures[i]});
  }
  return parts;
}

class CloudTest : public SequenceTest {
 protected:
  CloudParts parts;
  // The step shown: which of cloud 0's pictures it holds, or -1.
  int Step() const {
    const auto& pictures = parts.pictures[0];
    for (size_t i = 0; i < pictures.size(); ++i)
      if (parts.puzzle->cloudArray[0].cloudItemImage->sprite == pictures[i]) return int(i);
    return -1;
  }
  float Scale(int cloud) const { return parts.clouds[cloud]->transform.localScale.x; }
  // Taps a cloud once it is ready and waits until the next step is ready (or 3 s at most).
  void Choose(int cloud) {
    ASSERT_TRUE(parts.puzzle->ready());
    Tap(parts.clouds[cloud]);
    for (int frame = 0; frame < 180 && !parts.puzzle->ready(); ++frame) Frame();
  }
};

TEST_F(CloudTest, CloudsAppearAfterTheLeadInAndATapTakesOnePointEightSeconds) {
  Author([&](GameScene& s) { parts = BuildClouds(s, s.View("1")); });
  Launch();
  EXPECT_EQ(Scale(0), 0);
  Tap(parts.clouds[0]);  // not ready: ignored
  Played();
  Seconds(0.4);  // the lead-in, real time
  Frame();
  EXPECT_EQ(Played(), Strings{"cloud"});
  Seconds(0.7);
  EXPECT_TRUE(parts.puzzle->ready());
  EXPECT_NEAR(Scale(0), -1, 1e-4);
  EXPECT_NEAR(Scale(1), 1, 1e-4);
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(parts.puzzle->input, "");

  Tap(parts.clouds[1]);
  EXPECT_FALSE(parts.puzzle->ready());
  Seconds(0.2);
  EXPECT_NEAR(Scale(1), 0.9f, 1e-4);
  Seconds(0.2);
  EXPECT_NEAR(Scale(1), 1.1f, 1e-4);
  Seconds(0.8);
  EXPECT_NEAR(Scale(0), 0, 1e-4);
  EXPECT_NEAR(Scale(1), 0, 1e-4);
  EXPECT_EQ(parts.puzzle->input, "");
  const int frames = FramesUntilLogged("入力:1");
  EXPECT_EQ(frames, 36);  // 0.6 s
}

struct CloudCase {
  const char* name;
  std::vector<int> choices;
  std::string input;  // afterwards
  int step;           // shown afterwards
  int wrongPlays;
  bool solved;
};
void PrintTo(const CloudCase& c, std::ostream* os) { *os << c.name; }

const CloudCase CLOUD_CASES[] = {
    {"AShortWrongChoiceBringsTheNextStep", {1}, "1", 1, 0, false},
    {"ThreeWrongChoicesAreStillShort", {1, 0, 0}, "100", 3, 0, false},
    {"ACompleteWrongSequencePlaysTheWrongAnimationAndStartsOver", {1, 0, 0, 1}, "", 0, 1, false},
    {"TheRightSequenceSolves", {0, 1, 1, 0}, "0110", 3, 0, true},
};

class CloudSequenceTest : public CloudTest, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(CloudSequenceTest, FollowsTheChoices) {
  const CloudCase& c = GetParam();
  Author([&](GameScene& s) { parts = BuildClouds(s, s.View("1")); });
  Launch();
  Seconds(1.2);
  for (int cloud : c.choices) Choose(cloud);
  Seconds(0.8);
  EXPECT_EQ(parts.puzzle->input, c.input);
  EXPECT_EQ(Step(), c.step);
  EXPECT_EQ(parts.wrong->plays, c.wrongPlays);
  EXPECT_EQ(Flag(6), c.solved);
  EXPECT_EQ(parts.puzzle->ready(), !c.solved);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudSequenceTest, ::testing::ValuesIn(CLOUD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The short wrong input calls the continuation at once; the complete one only when the wrong-answer
// animation ends, and the pictures of step 0 come back 0.4 s later.
TEST_F(CloudTest, TheCompleteWrongSequenceWaitsForTheWrongAnimation) {
  Author([&](GameScene& s) { parts = BuildClouds(s, s.View("1")); });
  Launch();
  Seconds(1.2);
  for (int cloud : {1, 1, 1}) Choose(cloud);
  Tap(parts.clouds[1]);
  FramesUntilLogged("入力:1111");
  EXPECT_EQ(parts.wrong->plays, 1);
  Seconds(0.5);
  EXPECT_EQ(parts.puzzle->input, "");
  EXPECT_EQ(Step(), 3);  // not yet
  Seconds(0.4);
  Frame();
  EXPECT_EQ(Step(), 0);
}

// The beach house's crab as the wrong-answer animation: each complete wrong sequence plays it, its
// snap muted or not by the sound setting of that moment, and step 0 comes back after its 4.3 s.
TEST_F(CloudTest, TheCrabPlaysForEachWrongSequenceMutedByTheSettingOfThatMoment) {
  BeachHouse::WrongAnswerCrab* crab = nullptr;
  Author([&](GameScene& s) {
    parts = BuildClouds(s, s.View("1"));
    crab = parts.puzzle->gameObject()->AddComponent<BeachHouse::WrongAnswerCrab>();
    for (const char* name : {"CrossFace", "Snap"}) {
      auto* image = Add(parts.puzzle->gameObject(), name)->AddComponent<engine::Image>();
      image->color.a = 0;
      crab->images.push_back(image);
    }
    crab->audios = {Clip("snap", 0.1)};
  });
  Launch();
  parts.puzzle->wrongAnswerAnim = crab;
  Seconds(1.2);
  for (int effects : {0, 1}) {
    engine::Prefs::SetInt(SoundPlayers::EFFECTS_SETTING, effects);
    for (int cloud : {1, 1, 1}) Choose(cloud);
    Tap(parts.clouds[1]);
    FramesUntilLogged("入力:1111");
    Seconds(1.7);
    EXPECT_EQ(crab->images[0]->color.a, 1) << effects;  // the cross face is up
    ASSERT_EQ(crab->ses.size(), 1u);
    EXPECT_EQ(crab->ses[0]->mute, effects == 0) << effects;
    Seconds(4.3 - 1.7 + 0.4);
    Frame();
    EXPECT_EQ(Step(), 0) << effects;
    EXPECT_EQ(crab->images[0]->color.a, 0) << effects;
    for (int frame = 0; frame < 180 && !parts.puzzle->ready(); ++frame) Frame();
    engine::Log::Clear();
  }
  EXPECT_EQ(parts.wrong->plays, 0);
}

TEST_F(CloudTest, HidingStopsEverythingAndShowingStartsFromStepZero) {
  Author([&](GameScene& s) { parts = BuildClouds(s, s.View("1")); });
  Launch();
  Seconds(1.2);
  Choose(1);
  Tap(parts.clouds[0]);
  Seconds(0.3);
  s().View("1")->SetActive(false);
  EXPECT_EQ(Scale(0), 0);
  EXPECT_FALSE(parts.puzzle->ready());
  Seconds(3);
  EXPECT_TRUE(LogLines("入力:10").empty());
  s().View("1")->SetActive(true);
  Seconds(1.2);
  EXPECT_TRUE(parts.puzzle->ready());
  EXPECT_EQ(parts.puzzle->input, "");
  EXPECT_EQ(Step(), 0);
}

TEST_F(CloudTest, ASolvedPuzzleAndTheHintCopyShowNoClouds) {
  Author([&](GameScene& s) { parts = BuildClouds(s, s.View("1")); });
  Launch();
  // The hint dialog's copy lies under the top-level "Hint".
  GameObject* hint = scene().CreateObject(CloudInput::HINT_ROOT);
  auto* copy = scene().Clone(*parts.puzzle->gameObject(), hint)->GetComponent<CloudInput>();
  SaveManager::instance->SetEnableFlag(6);
  s().View("1")->SetActive(false);
  s().View("1")->SetActive(true);
  Seconds(2);
  EXPECT_EQ(Scale(0), 0);
  ASSERT_EQ(copy->clouds.size(), 2u);
  EXPECT_NE(copy->clouds[0].Get(), parts.clouds[0]);
  EXPECT_EQ(copy->clouds[0]->transform.localScale.x, 0);
  EXPECT_FALSE(copy->ready());
}

// Unmet need-flags are no success: the next step follows as after a wrong choice.
TEST_F(CloudTest, UnmetNeedFlagsGoOnToTheNextStep) {
  Author([&](GameScene& s) {
    parts = BuildClouds(s, s.View("1"));
    parts.puzzle->needFlagIDs = {2};
  });
  Launch();
  Seconds(1.2);
  Choose(0);
  EXPECT_EQ(LogCount("needFlag不足:2"), 1u);
  EXPECT_TRUE(LogLines("入力:").empty());
  EXPECT_EQ(Step(), 1);
}

// ---- Input animations on a Switch, and entries out of range ---------------------------------------

TEST_F(SequenceTest, SwitchWithTheFlipShowsTheValueWhenItEndsAndChecksTheNextFrame) {
  Switch* sw = nullptr;
  InputOX* flip = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  Author([&](GameScene& s) {
    sw = AddImagePuzzle<Switch>(s, "Switch", 2);
    sw->defaultEmpty = false;
    sw->answer = "10";
    sw->enableFlagID = 7;
    pictures = Pictures(2);
    sw->spriteArray = {{pictures}, {pictures}};
    flip = sw->gameObject()->AddComponent<InputOX>();
    for (size_t i = 0; i < 2; ++i) {
      flip->images.push_back(sw->images[i]);
      flip->animImages.push_back(Add(sw->images[i]->gameObject(), "Back")->AddComponent<engine::Image>());
      flip->spriteArray.push_back({pictures});
    }
    flip->audios = {Clip("flip", 0.2)};
  });
  Launch();
  ASSERT_EQ(sw->inputAnim.Get(), flip);
  sw->ChangeSprite(0);
  sw->ChangeSprite(1);  // busy: dropped
  Frames(31);           // one frame's wait, then half of 1.0 s
  EXPECT_NEAR(flip->images[0]->color.a, 0, 1e-4);
  EXPECT_NEAR(flip->animImages[0]->color.a, 1, 1e-4);
  EXPECT_EQ(sw->images[0]->sprite, pictures[1]);
  const int frames = FramesUntilLogged("入力:10");
  EXPECT_EQ(frames, 31);
  EXPECT_NEAR(flip->images[0]->color.a, 1, 1e-4);
  Frames(45);
  EXPECT_TRUE(Flag(7));
}

// Hidden before the flip begins, the cell shows its value at once and the switch is free again.
TEST_F(SequenceTest, SwitchHiddenBeforeTheFlipIsNotLeftBusy) {
  Switch* sw = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  Author([&](GameScene& s) {
    sw = AddImagePuzzle<Switch>(s, "Switch", 1);
    sw->defaultEmpty = false;
    pictures = Pictures(2);
    sw->spriteArray = {{pictures}};
    auto* flip = sw->gameObject()->AddComponent<InputOX>();
    flip->images = {sw->images[0]};
    flip->animImages = {Add(sw->images[0]->gameObject(), "Back")->AddComponent<engine::Image>()};
    flip->spriteArray = {{pictures}};
  });
  Launch();
  sw->ChangeSprite(0);
  s().View("1")->SetActive(false);
  EXPECT_FALSE(sw->busy());
  EXPECT_EQ(sw->images[0]->sprite, pictures[1]);
  EXPECT_EQ(sw->input, "1");
}

// Each position-addressed entry a scene lacks is one line naming the object and the entry; the
// step is left out and the puzzle stays usable.
TEST_F(SequenceTest, EntriesOutOfRangeAreSkippedWithOneLine) {
  OrderParts parts;
  CloudParts clouds;
  Author([&](GameScene& s) {
    parts = BuildOrder(s, true);
    parts.order->images.resize(2);  // buttons 2 and 3 have no light
    clouds = BuildClouds(s, s.View("1"));
    clouds.puzzle->cloudArray[1].sprites.resize(1);
  });
  Launch();
  engine::Log::Clear();
  Tap(parts.buttons[3]);
  EXPECT_EQ(LogCount("images[3] does not exist"), 1u);
  EXPECT_FALSE(parts.order->busy());
  Tap(parts.buttons[0]);
  EXPECT_EQ(parts.order->input, "30");
  Seconds(1.2);
  EXPECT_EQ(LogCount("cloudArray[1].sprites[0]"), 0u);
  Tap(clouds.clouds[1]);
  for (int frame = 0; frame < 180 && !clouds.puzzle->ready(); ++frame) Frame();
  EXPECT_EQ(LogCount("cloudArray[1].sprites[1] does not exist"), 1u);
  EXPECT_TRUE(clouds.puzzle->ready());
  EXPECT_FALSE(PanelUp());
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// The guide blinks twice (0.5 s wait, 1.2 s in, 0.8 s out, each loop), pauses while the puzzle is
// hidden and starts again from its beginning, wait included, when it is shown again.
TEST_F(SequenceTest, TheGuideBlinksTwiceAndRestartsWhenShownAgain) {
  OrderParts parts;
  engine::Image* guide = nullptr;
  Author([&](GameScene& s) {
    parts = BuildOrder(s, true);
    guide = Add(s.View("1"), "Guide")->AddComponent<engine::Image>();
    guide->color.a = 0;
    parts.order->guideImage = guide;
  });
  Launch();  // one frame of the first loop has run
  const struct {
    double at;  // seconds since the puzzle was shown
    float alpha;
  } timeline[] = {{0.5, 0}, {1.7, 1}, {2.5, 0}, {3.0, 0}, {4.2, 1}, {5.0, 0}, {6.0, 0}};
  double now = 1.0 / 60;
  for (const auto& point : timeline) {
    Seconds(point.at - now);
    now = point.at;
    EXPECT_NEAR(guide->color.a, point.alpha, 0.02) << point.at;
  }
  s().View("1")->SetActive(false);
  s().View("1")->SetActive(true);
  Seconds(1.1);                              // the wait, then half of the fade-in
  EXPECT_NEAR(guide->color.a, 0.75f, 0.03);  // out-quad at 0.6 s of 1.2 s
  s().View("1")->SetActive(false);
  const float paused = guide->color.a;
  Seconds(1);
  EXPECT_EQ(guide->color.a, paused);
}

// One step of the hint demonstration: the step's pictures, the clouds up, the chosen cloud
// squeezed, both gone: 2.8 s, and the puzzle itself is left waiting.
TEST_F(CloudTest, ADemonstrationStepShowsTheStepAndTakesTwoPointEightSeconds) {
  Author([&](GameScene& s) { parts = BuildClouds(s, s.View("1")); });
  Launch();
  s().View("1")->SetActive(false);  // no clouds of its own
  s().View("1")->SetActive(true);
  s().View("1")->SetActive(false);
  engine::Sequence demo = engine::Sequence::Create();
  parts.puzzle->ReadyAnswerAnim(2, 1, demo);
  EXPECT_NEAR(demo.Duration(), 2.8f, 1e-4);
  Seconds(0.75);
  EXPECT_EQ(Step(), 2);
  EXPECT_NEAR(Scale(0), -1, 1e-4);
  Seconds(0.3);
  EXPECT_LT(Scale(1), 1);  // shrinking
  Seconds(1.8);
  EXPECT_NEAR(Scale(0), 0, 1e-4);
  EXPECT_NEAR(Scale(1), 0, 1e-4);
  EXPECT_FALSE(parts.puzzle->ready());
}

}  // namespace
}  // namespace gametest
