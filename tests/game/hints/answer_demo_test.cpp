// The answer demonstrations on copies of puzzles: the kinds shown solved at once (a table), the
// animated kinds on the fixed clock (the pattern lock's hand, the four forms of Order, the clouds),
// and answers that do not fit their puzzle, each character skipped with one log line.
#include <cmath>

#include "engine/data/type_registry.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/text.h"
#include "game/hints/hint_answer_demo.h"
#include "game/puzzles/circle_identifier.h"
#include "game/puzzles/cloud_input.h"
#include "game/puzzles/input_animation.h"
#include "game/puzzles/order.h"
#include "game/puzzles/pattern.h"
#include "hint_demo_fixture.h"

namespace gametest {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec3;
using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// White with no alpha, not just some transparent colour: the checks compare whole colours, so an
// image faded out in another tint would not equal it.
constexpr Color CLEAR{1, 1, 1, 0};
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

// Picture sets that differ per element, so a picture tells which set it came from.
std::vector<SpriteArray> Sets(size_t elements, size_t pictures) {
  // Sprites are compared by pointer, so a separate Sprite object per entry is enough to tell them
  // apart, although the 4 by 4 bitmaps are built alike.
  std::vector<SpriteArray> out;
  for (size_t k = 0; k < elements; ++k) {
    SpriteArray set;
    for (size_t j = 0; j < pictures; ++j) set.sprites.push_back(engine::Sprite::FromBitmap(engine::Bitmap(4, 4)));
    out.push_back(set);
  }
  return out;
}

// Shared by the still, misfit and animated tests. Demonstrate fills `demo` and At then walks its
// timeline. Demonstrate does not reset the elapsed time, so At suits one demonstration per test; a
// test that makes several has to keep its own time, as the Order lights test does.
class AnswerDemoTest : public HintDemoTest {
 protected:
  // Copies the puzzle into a tile and demonstrates its answer there.
  GameObject* Demonstrate(const engine::Component* puzzle) {
    GameObject* copy = Copy(puzzle);
    demo = engine::Sequence::Create();
    // The demonstration gets the copy and an empty sequence. What can be shown at once is set on
    // the copy during this call, and what moves is appended to `demo` for the clock to play.
    SetAnswer(kit, *copy, demo);
    return copy;
  }
  // Steps the fixed clock to `at` seconds after the demonstration was made.
  void At(double at) {
    // Turns an absolute time into a step from the previous one, so times must be passed in rising
    // order. At(1.0) followed by At(1.2) steps the clock by 0.2 s.
    Seconds(at - elapsed_);
    elapsed_ = at;
  }
  engine::Sequence demo;

 private:
  double elapsed_ = 0;
};

// ---- the kinds shown solved at once ----

struct StillCase {
  // Also used as the GoogleTest parameter name, so it must be unique in its table and hold just
  // letters, digits and underscores.
  const char* name;
  // Authors the puzzle; returns it.
  std::function<Answer*(GameScene&)> author;
  // Checks the copy (and, through `original`, that the live puzzle kept its looks).
  std::function<void(Answer& original, GameObject& copy)> check;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages;
// without it the struct would be dumped as raw bytes.
void PrintTo(const StillCase& c, std::ostream* os) { *os << c.name; }

// Dereferences without a check, so the object passed in must carry a T; a copy without the
// component would crash here rather than fail an expectation.
template <class T>
T& On(GameObject& copy) {
  return *copy.GetComponent<T>();
}

// Three images with three pictures apiece. The images start grey so that a check can tell a colour
// that was set to white from one that was left alone. The misfit cases reuse this puzzle and
// overwrite its answer.
Answer* SwitchPuzzle(GameScene& s, bool defaultEmpty) {
  auto* p = AddImagePuzzle<Switch>(s, "Switch", 3);
  p->answer = "102";
  p->defaultEmpty = defaultEmpty;
  p->spriteArray = Sets(3, 3);
  for (auto& image : p->images) image->color = GREY;
  return p;
}

// The authors run before the scene is launched. The checks run twice on the same copy, at once and
// a second later, so they must read the objects without changing them.
const StillCase STILL_CASES[] = {
    {"SwitchWithAnEmptyStateCountsPicturesFromOne", [](GameScene& s) { return SwitchPuzzle(s, true); },
     [](Answer& original, GameObject& copy) {
       // With the empty state, 0 means no picture and digit c means picture c - 1. The answer 102
       // therefore gives picture 0, nothing, and picture 1.
       auto& p = On<Switch>(copy);
       const auto& sets = p.spriteArray;
       EXPECT_EQ(p.images[0]->sprite, sets[0].sprites[0]);
       EXPECT_EQ(p.images[0]->color, Color::White());
       EXPECT_EQ(p.images[1]->sprite, nullptr);
       EXPECT_EQ(p.images[1]->color, CLEAR);
       EXPECT_EQ(p.images[2]->sprite, sets[2].sprites[1]);
     }},
    {"SwitchWithoutAnEmptyStateCountsFromZeroAndKeepsTheColour", [](GameScene& s) { return SwitchPuzzle(s, false); },
     [](Answer& original, GameObject& copy) {
       // Without the empty state the digit is the picture index itself, so 102 gives pictures 1, 0
       // and 2, and the authored grey must survive.
       auto& p = On<Switch>(copy);
       EXPECT_EQ(p.images[0]->sprite, p.spriteArray[0].sprites[1]);
       EXPECT_EQ(p.images[1]->sprite, p.spriteArray[1].sprites[0]);
       EXPECT_EQ(p.images[2]->sprite, p.spriteArray[2].sprites[2]);
       for (size_t k = 0; k < 3; ++k) EXPECT_EQ(p.images[k]->color, static_cast<Switch&>(original).images[k]->color);
     }},
    {"MarkInputShowsMarkCMinusOneInItsColour",
     [](GameScene& s) -> Answer* {
       auto* p = AddImagePuzzle<MarkInput>(s, "Mark", 2);
       p->answer = "20";
       p->sprites = Pictures(2);
       p->color = {0, 0, 1, 1};
       // The second image starts with a picture, so its answer 0 has to remove something; an image
       // that was empty from the start would pass even if 0 were ignored.
       p->images[1]->sprite = p->sprites[0];
       return p;
     },
     [](Answer&, GameObject& copy) {
       auto& p = On<MarkInput>(copy);
       EXPECT_EQ(p.images[0]->sprite, p.sprites[1]);
       EXPECT_EQ(p.images[0]->color, (Color{0, 0, 1, 1}));
       EXPECT_EQ(p.images[1]->sprite, nullptr);
       EXPECT_EQ(p.images[1]->color, CLEAR);
     }},
    {"ColorInputShowsColourCMinusOne",
     [](GameScene& s) -> Answer* {
       auto* p = AddImagePuzzle<ColorInput>(s, "Color", 3);
       p->answer = "210";
       // Two colours serve digits 1 and 2, and 0 stands for no colour. The answer 210 gives green,
       // red and clear.
       p->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
       return p;
     },
     [](Answer&, GameObject& copy) {
       auto& p = On<ColorInput>(copy);
       EXPECT_EQ(p.images[0]->color, (Color{0, 1, 0, 1}));
       EXPECT_EQ(p.images[1]->color, (Color{1, 0, 0, 1}));
       EXPECT_EQ(p.images[2]->color, CLEAR);
     }},
    {"HighInputMovesAlongTheLongSideBySteps",
     [](GameScene& s) -> Answer* {
       std::vector<GameObject*> strips;
       auto* p = AddPuzzle<HighInput>(s, "High", 2, &strips);
       // The two strips have opposite proportions so that one case covers both axes. Three stages
       // over a long side of 300 make steps of 100: digit 2 moves the tall strip to y 200, digit 1
       // the wide one to x 100.
       strips[0]->transform.sizeDelta = {100, 300};  // tall: moves along y
       strips[1]->transform.sizeDelta = {300, 100};  // wide: along x
       p->unmasks = {strips[0], strips[1]};
       p->answer = "21";
       p->stageCount = 3;
       return p;
     },
     [](Answer&, GameObject& copy) {
       auto& p = On<HighInput>(copy);
       EXPECT_FLOAT_EQ(p.unmasks[0]->transform.localPosition().y, 200);
       EXPECT_FLOAT_EQ(p.unmasks[0]->transform.localPosition().x, -300);  // the other axis as authored
       EXPECT_FLOAT_EQ(p.unmasks[1]->transform.localPosition().x, 100);
     }},
    {"HighInputReversedMovesTheOtherWay",
     [](GameScene& s) -> Answer* {
       std::vector<GameObject*> strips;
       auto* p = AddPuzzle<HighInput>(s, "High", 1, &strips);
       p->unmasks = {strips[0]};
       p->answer = "2";
       p->stageCount = 3;
       p->reverse = true;
       return p;
     },
     [](Answer&, GameObject& copy) {
       // The same digit 2 as on the tall strip above, with the sign turned: two steps of 100
       // downwards.
       EXPECT_FLOAT_EQ(On<HighInput>(copy).unmasks[0]->transform.localPosition().y, -200);
     }},
    {"ScaleInputScalesByTheStepRoomStartUpWorkedOut",
     [](GameScene& s) -> Answer* {
       auto* p = AddImagePuzzle<ScaleInput>(s, "Scale", 2);
       p->answer = "30";
       p->stageCount = 4;
       return p;
     },
     [](Answer& original, GameObject& copy) {
       // Asserted first because the expected scales build on it: four stages give steps of 0.25,
       // so digit 3 scales to 0.75 and digit 0 to nothing.
       ASSERT_FLOAT_EQ(static_cast<ScaleInput&>(original).changeScale, 0.25f);
       auto& p = On<ScaleInput>(copy);
       EXPECT_FLOAT_EQ(p.images[0]->transform().localScale.x, 0.75f);
       EXPECT_FLOAT_EQ(p.images[0]->transform().localScale.z, 0.75f);
       EXPECT_FLOAT_EQ(p.images[1]->transform().localScale.y, 0);
     }},
    {"RotateInputShowsAndTurnsAllButZero",
     [](GameScene& s) -> Answer* {
       auto* p = AddImagePuzzle<RotateInput>(s, "Turn", 3);
       p->answer = "310";
       p->angle = 90;
       // The images start transparent, so an alpha of 1 on the copy proves that the demonstration
       // showed them.
       p->color = {1, 1, 1, 0};
       return p;
     },
     [](Answer&, GameObject& copy) {
       auto& p = On<RotateInput>(copy);
       EXPECT_EQ(p.images[0]->color.a, 1);
       // Digit c turns by -(c - 1) times the angle: 3 gives -180, while 1 gives no turn at all and
       // differs from 0 just by being visible.
       EXPECT_FLOAT_EQ(p.images[0]->transform().localRotation(), -180);
       EXPECT_EQ(p.images[1]->color.a, 1);
       EXPECT_FLOAT_EQ(p.images[1]->transform().localRotation(), 0);
       EXPECT_EQ(p.images[2]->color.a, 0);  // 0: left hidden
     }},
    {"LabelShowsTheAnswerCharacters",
     [](GameScene& s) -> Answer* {
       std::vector<GameObject*> cells;
       auto* p = AddPuzzle<Label>(s, "Label", 3, &cells);
       for (GameObject* cell : cells) p->texts.push_back(cell->AddComponent<engine::Text>());
       p->chars = "7A\xE3\x81\x82";  // 7 A あ
       // The literal is split because a hex escape takes in as many hex digits as follow it:
       // written in one piece, the final 7 would become part of \x82. The middle character is
       // three UTF-8 bytes but has to fill one cell.
       p->answer =
           "A\xE3\x81\x82"
           "7";
       return p;
     },
     [](Answer&, GameObject& copy) {
       auto& p = On<Label>(copy);
       EXPECT_EQ(p.texts[0]->text, "A");
       EXPECT_EQ(p.texts[1]->text, "\xE3\x81\x82");
       EXPECT_EQ(p.texts[2]->text, "7");
     }},
    {"RotateReadsHexDigits",
     [](GameScene& s) -> Answer* {
       std::vector<GameObject*> dials;
       auto* p = AddPuzzle<Rotate>(s, "Dials", 3, &dials);
       p->rotateObj = {dials[0], dials[1], dials[2]};
       p->answer = "a1F";
       p->angle = 30;
       // The dial must end at -30 and not at -150, which shows that the turn is set from zero and
       // not added to what the copy brought along.
       dials[1]->transform.SetLocalRotation(-120);  // where the player left it
       return p;
     },
     [](Answer&, GameObject& copy) {
       auto& p = On<Rotate>(copy);
       // Digits are hex in either case, times -30 degrees: a is 10 and gives -300, F is 15 and
       // gives -450. The reading is not wrapped into one turn.
       EXPECT_FLOAT_EQ(p.rotateObj[0]->transform.localRotation(), -300);
       EXPECT_FLOAT_EQ(p.rotateObj[1]->transform.localRotation(), -30);
       EXPECT_FLOAT_EQ(p.rotateObj[2]->transform.localRotation(), -450);
     }},
    {"SliderStepsFromWhereEachKnobStarted",
     [](GameScene& s) -> Answer* {
       std::vector<GameObject*> knobs;
       auto* p = AddPuzzle<Slider>(s, "Slider", 2, &knobs);
       for (GameObject* knob : knobs) {
         knob->transform.anchoredPosition.x = -100;
         p->images.push_back(knob);
       }
       // An offset on the other axis, to check that moving the knob along x keeps its y.
       knobs[1]->transform.anchoredPosition.y = 40;
       p->stageCount = 5;  // steps of 50
       p->answer = "41";
       return p;
     },
     [](Answer& original, GameObject& copy) {
       // The step length has to be in place before the positions mean anything. From the start at
       // -100, digit 4 adds 200 and ends at 100, digit 1 adds 50 and ends at -50.
       ASSERT_FLOAT_EQ(static_cast<Slider&>(original).x, 50);
       auto& p = On<Slider>(copy);
       EXPECT_FLOAT_EQ(p.images[0]->transform.localPosition().x, 100);
       EXPECT_FLOAT_EQ(p.images[1]->transform.localPosition().x, -50);
       EXPECT_FLOAT_EQ(p.images[1]->transform.localPosition().y, 40);
     }},
    {"SortPutsEveryPieceHome",
     [](GameScene& s) -> Answer* {
       auto* p = AddImagePuzzle<Sort>(s, "Sort", 3);
       p->spriteArray = Sets(3, 3);
       p->nows = {0, 1, 2};
       p->answer = "302";
       // Moves one piece off its place, so that the check for the origin fails if the
       // demonstration changes the picture without moving the piece.
       p->images[0]->transform().SetLocalPosition({10, 20, 0});
       return p;
     },
     [](Answer&, GameObject& copy) {
       auto& p = On<Sort>(copy);
       // Digit c picks picture c - 1 from the piece's own set: 3 gives entry 2 of set 0, and 2
       // gives entry 1 of set 2.
       EXPECT_EQ(p.images[0]->sprite, p.spriteArray[0].sprites[2]);
       EXPECT_EQ(p.images[0]->color, Color::White());
       EXPECT_EQ(p.images[0]->transform().localPosition(), (Vec3{0, 0, 0}));
       EXPECT_EQ(p.images[2]->sprite, p.spriteArray[2].sprites[1]);
       EXPECT_FLOAT_EQ(p.images[1]->transform().localPosition().x, -100);  // 0: left where it is
     }},
};

// What every object of a tree shows: its picture, colour and placement, in tree order.
struct Look {
  // A plain pointer, compared by identity and not owned. The defaulted comparison is exact for the
  // floats too, which suits a check that nothing was written.
  const engine::Sprite* sprite;
  Color color;
  Vec3 position, scale;
  float rotation;
  bool operator==(const Look&) const = default;
};
std::vector<Look> Looks(GameObject& root) {
  std::vector<Look> out;
  root.ForEachInTree([&](GameObject& o) {
    auto* image = o.GetComponent<Image>();
    // Objects without an Image still get an entry, with a null picture and a default colour, so
    // that their placement is compared as well.
    out.push_back({image ? image->sprite.get() : nullptr, image ? image->color : Color{}, o.transform.localPosition(),
                   o.transform.localScale, o.transform.localRotation()});
  });
  return out;
}

// The fixture already derives from a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class StillAnswerTest : public AnswerDemoTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StillAnswerTest, TheCopyShowsTheAnswerAtOnce) {
  Answer* puzzle = nullptr;
  Author([&](GameScene& s) { puzzle = GetParam().author(s); });
  LaunchWithHints();
  Seconds(0.2);  // room start-up's delayed steps (the slider's step length)
  // Taken after the start-up delay, so that changes made by the room's own start-up are not blamed
  // on the demonstration.
  const auto before = Looks(*puzzle->gameObject());
  GameObject* copy = Demonstrate(puzzle);
  GetParam().check(*puzzle, *copy);
  EXPECT_EQ(Looks(*puzzle->gameObject()), before) << "the live puzzle changed";
  // The streamed message is evaluated just when the expectation fails, that is when the list has
  // an entry, so front() is not called on an empty list.
  EXPECT_TRUE(LogWith("SetAnswer").empty()) << LogWith("SetAnswer").front();
  // Nothing to animate: the sequence stays empty and nothing undoes the answer later.
  EXPECT_FLOAT_EQ(demo.Duration(false), 0);
  // Checking again after a second catches a leftover tween that would move or fade the solved
  // copy.
  Seconds(1);
  GetParam().check(*puzzle, *copy);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StillAnswerTest, ::testing::ValuesIn(STILL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- answers that do not fit ----

struct MisfitCase {
  const char* name;
  std::function<Answer*(GameScene&)> author;
  // Matched as a substring, since the line also holds the copy's path.
  const char* logged;                                             // in the one line
  // The copy comes first here, the reverse of StillCase::check.
  std::function<void(GameObject& copy, Answer& original)> check;  // what was still shown
};
void PrintTo(const MisfitCase& c, std::ostream* os) { *os << c.name; }

const MisfitCase MISFIT_CASES[] = {
    {"ALetterInADecimalAnswer",
     [](GameScene& s) {
       Answer* p = SwitchPuzzle(s, true);
       p->answer = "1x2";
       return p;
     },
     "position 1: 'x' is not a decimal digit; skipped",
     [](GameObject& copy, Answer& original) {
       auto& p = On<Switch>(copy);
       EXPECT_EQ(p.images[0]->sprite, p.spriteArray[0].sprites[0]);
       // Compared with the live puzzle instead of a fixed colour: a skipped position keeps what
       // the copy took from it. The 2 after the bad letter must still be shown.
       EXPECT_EQ(p.images[1]->color, static_cast<Switch&>(original).images[1]->color);  // skipped: as copied
       EXPECT_EQ(p.images[2]->sprite, p.spriteArray[2].sprites[1]);
     }},
    {"ADigitPastThePictures",
     [](GameScene& s) {
       Answer* p = SwitchPuzzle(s, true);
       // With the empty state 9 means picture 8, so the log names entry 8 and not the digit. The 2
       // after it still has to land.
       p->answer = "192";
       return p;
     },
     "spriteArray[1].sprites has no entry 8 (it has 3); skipped",
     [](GameObject& copy, Answer&) {
       EXPECT_EQ(On<Switch>(copy).images[2]->sprite, On<Switch>(copy).spriteArray[2].sprites[1]);
     }},
    {"AnAnswerShorterThanThePuzzle",
     [](GameScene& s) {
       Answer* p = SwitchPuzzle(s, true);
       // Two characters for three images: positions count from 0, so the missing one is position
       // 2.
       p->answer = "11";
       return p;
     },
     "position 2: there is no character for it; skipped", [](GameObject&, Answer&) {}},
    {"BeyondHexInARotate",
     [](GameScene& s) -> Answer* {
       std::vector<GameObject*> dials;
       auto* p = AddPuzzle<Rotate>(s, "Dials", 2, &dials);
       p->rotateObj = {dials[0], dials[1]};
       p->answer = "g3";
       return p;
     },
     "position 0: 'g' is not a hex digit; skipped",
     [](GameObject& copy, Answer&) {
       // The bad first symbol must not stop the second: 3 turns its dial by three quarter turns.
       // The angle is not set in this case, so the result rests on the component's default of 90.
       EXPECT_FLOAT_EQ(On<Rotate>(copy).rotateObj[1]->transform.localRotation(), -270);
     }},
    {"ALightThatIsNotThere",
     [](GameScene& s) -> Answer* {
       auto* p = AddImagePuzzle<Order>(s, "Order", 2);
       // Order reads hex symbols, so c is light 12. The 0 before it fits and must not add a second
       // log line.
       p->answer = "0c";
       return p;
     },
     "images has no entry 12 (it has 2); skipped", [](GameObject&, Answer&) {}},
};

class MisfitAnswerTest : public AnswerDemoTest, public ::testing::WithParamInterface<MisfitCase> {};

TEST_P(MisfitAnswerTest, TheCharacterIsSkippedWithOneLogLine) {
  Answer* puzzle = nullptr;
  Author([&](GameScene& s) { puzzle = GetParam().author(s); });
  LaunchWithHints();
  GameObject* copy = Demonstrate(puzzle);
  const auto lines = LogWith("HintImage.SetAnswer:");
  // An assertion, because the next lines read lines[0]. Exactly one line is expected, so neither
  // silence nor a repeated message passes.
  ASSERT_EQ(lines.size(), 1u);
  // The line must name the copy, which tells it apart from the live puzzle of the same kind.
  EXPECT_NE(lines[0].find(copy->Path()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(GetParam().logged), std::string::npos) << lines[0];
  GetParam().check(*copy, *puzzle);
  Seconds(3);  // and nothing breaks once a sequence runs
}

INSTANTIATE_TEST_SUITE_P(Answers, MisfitAnswerTest, ::testing::ValuesIn(MISFIT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the pattern lock ----

TEST_F(AnswerDemoTest, PatternHandStartsOnTheFirstCircleAndDrawsTheAnswer) {
  Pattern* puzzle = nullptr;
  std::vector<Vec3> circles;
  Author([&](GameScene& s) {
    GameObject* o = Add(s.View("1"), "Pattern", {0, 0}, {900, 900});
    puzzle = o->AddComponent<Pattern>();
    puzzle->answer = "4075";
    GameObject* guide = Add(o, "Guide", {0, -500}, {100, 100});
    guide->AddComponent<Image>();
    puzzle->hand = guide;
    GameObject* shown = Add(o, "AnswerObject");
    shown->SetActive(false);
    puzzle->answerObject = shown;
    for (int i = 0; i < 9; ++i) {
      // A 3 by 3 grid numbered from the top left, row by row. Circle 5 is at x -300 + 300 * 2 =
      // 300 and y 300 - 300 * 1 = 0. The answer 4075 thus runs centre, top left, bottom middle,
      // right middle.
      Vec3 at{-300.0f + 300.0f * float(i % 3), 300.0f - 300.0f * float(i / 3), 0};
      GameObject* c = Add(o, "Circle" + std::to_string(i), {at.x, at.y}, {150, 150});
      c->AddComponent<CircleIdentifier>()->id = i;
      circles.push_back(at);
    }
  });
  LaunchWithHints();
  GameObject* copy = Demonstrate(puzzle);
  auto& p = On<Pattern>(*copy);
  EXPECT_TRUE(p.answerObject->activeSelf());
  // The puzzle's own guide hand is hidden on the copy; the drawing is done by a separate hand,
  // looked up by name below.
  EXPECT_EQ(p.hand->GetComponent<Image>()->color, CLEAR);
  GameObject* hand = copy->Find(HintDemo::ANSWER_HAND);
  ASSERT_TRUE(hand);
  auto* picture = hand->GetComponent<Image>();
  EXPECT_EQ(hand->transform.localPosition(), circles[4]);
  EXPECT_EQ(picture->color.a, 0);

  // 0.3 wait, fade in 0.5, scale 0.3, then 0.8 s per circle (the first one in place), fade out 0.5.
  EXPECT_NEAR(demo.Duration(false), 0.3 + 0.5 + 0.3 + 4 * 0.8 + 0.5, 1e-4);
  struct Point {
    double at;
    Vec3 position;
    float alpha;
    float scale;
  };
  // The hand rests on the first circle from 1.1 to 1.9 and then reaches the others at 2.7, 3.5 and
  // 4.3. At 4.55 the fade is half over in time, yet the alpha is a quarter of 0.6 because the fade
  // eases out. The pass ends at 4.8, so 5.1 is 0.3 s into the next one.
  const Point points[] = {{0.3, circles[4], 0, 1},
                          {0.8, circles[4], 0.6f, 1},
                          {1.1, circles[4], 0.6f, 0.9f},
                          {1.9, circles[4], 0.6f, 0.9f},
                          {2.7, circles[0], 0.6f, 0.9f},
                          {3.5, circles[7], 0.6f, 0.9f},
                          {4.3, circles[5], 0.6f, 0.9f},
                          {4.55, circles[5], 0.15f, 0.9f},
                          // the next pass starts over on the first circle
                          {5.1, circles[4], 0, 1}};
  for (const Point& point : points) {
    At(point.at);
    EXPECT_NEAR(hand->transform.localPosition().x, point.position.x, 1e-3) << point.at;
    EXPECT_NEAR(hand->transform.localPosition().y, point.position.y, 1e-3) << point.at;
    EXPECT_NEAR(picture->color.a, point.alpha, 1e-4) << point.at;
    EXPECT_NEAR(hand->transform.localScale.x, point.scale, 1e-4) << point.at;
  }
  // A second demonstration on the same copy hides the hand the first one left.
  engine::Sequence again = engine::Sequence::Create();
  SetAnswer(kit, *copy, again);
  EXPECT_EQ(picture->color, CLEAR);
}

// ---- Order, in its four forms ----

struct OrderLights {
  Order* order = nullptr;
};

// An angle in (-180, 180]: a tween the short way may end on 330 for -30.
float Degrees(float a) {
  // fmod keeps the sign of its argument, leaving a value between -360 and 360; one turn then
  // brings it into range. 330 becomes -30, -330 becomes 30, and -180 becomes 180.
  a = std::fmod(a, 360.0f);
  return a > 180 ? a - 360 : a <= -180 ? a + 360 : a;
}

OrderLights LightOrder(GameScene& s, bool holdDown) {
  OrderLights parts;
  parts.order = AddImagePuzzle<Order>(s, "Order", 4);
  // Light 3 comes before light 1, so a demonstration that went through the images in index order
  // would fail.
  parts.order->answer = "31";
  parts.order->holdDown = holdDown;
  parts.order->duration = 0.2f;
  for (auto& light : parts.order->images) light->color = {1, 1, 1, 1};  // lit as the player left them
  return parts;
}

struct LightPoint {
  double at;
  float light3, light1;
};

TEST_F(AnswerDemoTest, OrderLightsFlashInTurnOrStayLitWithHoldDown) {
  struct Case {
    bool holdDown;
    // One pass without the loops: 0.8 + 2 * 0.9 = 2.6 s when flashing, 0.8 + 2 * 0.7 = 2.2 s when
    // held. The last point of both cases lies 0.1 s into the next pass, where the held lights must
    // be dark again.
    float passLength;
    std::vector<LightPoint> points;
  };
  // 0.8 lead-in; per symbol fade in 0.2, (fade out 0.2,) wait 0.5.
  const Case cases[] = {
      {false, 0.8f + 2 * 0.9f, {{0.8, 0, 0}, {1.0, 1, 0}, {1.2, 0, 0}, {1.9, 0, 1}, {2.1, 0, 0}, {2.7, 0, 0}}},
      {true, 0.8f + 2 * 0.7f, {{0.8, 0, 0}, {1.0, 1, 0}, {1.7, 1, 1}, {2.15, 1, 1}, {2.3, 0, 0}}},
  };
  for (const Case& c : cases) {
    OrderLights parts;
    Author([&](GameScene& s) { parts = LightOrder(s, c.holdDown); });
    LaunchWithHints();
    std::vector<float> live;
    // Remembered before the demonstration so that the end of the loop can show that the live
    // lights kept their alpha while those of the copy played.
    for (auto& light : parts.order->images) live.push_back(light->color.a);
    GameObject* copy = Demonstrate(parts.order);
    auto& p = On<Order>(*copy);
    for (auto& light : p.images) EXPECT_EQ(light->color, CLEAR);
    EXPECT_EQ(p.guideImage.Get(), nullptr);
    EXPECT_NEAR(demo.Duration(false), c.passLength, 1e-4) << c.holdDown;
    // A local clock that restarts with each case; the fixture's At would carry the time of the
    // first case into the second.
    double now = 0;
    for (const LightPoint& point : c.points) {
      Seconds(point.at - now);
      now = point.at;
      EXPECT_NEAR(p.images[3]->color.a, point.light3, 1e-4) << c.holdDown << " at " << point.at;
      EXPECT_NEAR(p.images[1]->color.a, point.light1, 1e-4) << c.holdDown << " at " << point.at;
    }
    for (size_t k = 0; k < live.size(); ++k) EXPECT_EQ(parts.order->images[k]->color.a, live[k]);  // untouched
    // Both calls are needed before the next case authors and launches its own scene; the pointers
    // in `parts` and `p` belong to this round.
    EndScene();
    ResetProcess();
  }
}

TEST_F(AnswerDemoTest, OrderTiltsOneWayForZeroAndTheOtherForAnyOtherDigit) {
  Order* order = nullptr;
  Author([&](GameScene& s) {
    order = AddPuzzle<Order>(s, "Order", 1);
    GameObject* scale = Add(order->gameObject(), "Balance");
    // A tilt left by the player, so that the check for 0 below shows that the copy is levelled
    // before the first digit.
    scale->transform.SetLocalRotation(12);
    order->targetTransform = scale;
    order->angle = 30;
    order->duration = 0.2f;
    // 0 tilts to +30 at 1.0. The second digit starts 0.9 s after the first, at 1.7, so 5 reaches
    // -30 at 1.9 and is level again at 2.1.
    order->answer = "05";
  });
  LaunchWithHints();
  GameObject* copy = Demonstrate(order);
  engine::RectTransform& balance = On<Order>(*copy).targetTransform->transform;
  EXPECT_EQ(balance.localRotation(), 0);
  // 0.8 lead-in; per digit a tilt 0.2, back 0.2, wait 0.5.
  const std::pair<double, float> points[] = {{1.0, 30}, {1.2, 0}, {1.9, -30}, {2.1, 0}};
  for (const auto& [at, degrees] : points) {
    At(at);
    EXPECT_NEAR(Degrees(balance.localRotation()), degrees, 1e-3) << at;
  }
}

TEST_F(AnswerDemoTest, OrderButtonsDipAndShrinkThenComeBack) {
  Order* order = nullptr;
  std::vector<GameObject*> buttons;
  Author([&](GameScene& s) {
    order = AddPuzzle<Order>(s, "Order", 3, &buttons);
    for (GameObject* b : buttons) {
      b->AddComponent<Image>()->color = GREY;
      order->buttonImages.push_back(b);
    }
    buttons[2]->transform.localScale = {0.5f, 0.5f, 1};  // pressed when the tile opened
    order->defaultColor = {1, 0.5f, 0, 1};
    order->scale = 0.8f;
    order->duration = 0.2f;
    order->answer = "2";
  });
  LaunchWithHints();
  GameObject* copy = Demonstrate(order);
  auto& p = On<Order>(*copy);
  GameObject* button = p.buttonImages[2].Get();
  auto* image = button->GetComponent<Image>();
  EXPECT_EQ(image->color, p.defaultColor);
  EXPECT_EQ(button->transform.localScale, (Vec3{1, 1, 1}));
  // 0.8 s of lead-in plus the duration of 0.2 s: the button is at its deepest, with the pressed
  // colour and the scale of 0.8. Another 0.2 s brings it back.
  At(1.0);
  EXPECT_NEAR(image->color.r, Order::PRESSED.r, 1e-5);
  EXPECT_NEAR(image->color.b, Order::PRESSED.b, 1e-5);
  EXPECT_NEAR(button->transform.localScale.x, 0.8f, 1e-5);
  At(1.2);
  EXPECT_NEAR(image->color.g, p.defaultColor.g, 1e-5);
  EXPECT_NEAR(button->transform.localScale.y, 1, 1e-5);
  // A button outside the answer also gets the default colour in place of its authored grey.
  EXPECT_EQ(p.buttonImages[0]->GetComponent<Image>()->color, p.defaultColor);
}

// Records the steps the demonstration asks for; each is one second long.
class StepProbe : public InputAnimation {
 public:
  void ReadyAnswerAnim(int inputPosition, engine::Sequence& answerAnim) override {
    // `asked` fills while the sequence is being built, `played` when the clock reaches the step;
    // keeping them apart lets the test check the symbols and the timing separately. The callback
    // holds `this`, so the probe must live as long as the sequence can run.
    asked.push_back(inputPosition);
    answerAnim.AppendCallback([this, inputPosition] { played.push_back(inputPosition); }).AppendInterval(1);
  }
  std::vector<int> asked, played;
};
ESCAPE_REGISTER_COMPONENT(StepProbe);

TEST_F(AnswerDemoTest, OrderWithAnInputAnimationPlaysItsStepForEachHexSymbol) {
  Order* order = nullptr;
  Author([&](GameScene& s) {
    order = AddImagePuzzle<Order>(s, "Order", 2);  // the animation wins over the lights
    order->gameObject()->AddComponent<StepProbe>();
    order->answer = "a1";
  });
  LaunchWithHints();
  GameObject* copy = Demonstrate(order);
  auto* probe = copy->GetComponent<StepProbe>();
  // The test does not set inputAnim itself. It has to point at the copy's component, since a link
  // to the live one would play the steps on the real puzzle.
  ASSERT_EQ(On<Order>(*copy).inputAnim.Get(), probe);  // the copy's own animation
  EXPECT_EQ(probe->asked, (std::vector<int>{10, 1}));
  // 0.8 lead-in, each step then 0.8, and 0.2 at the end.
  EXPECT_NEAR(demo.Duration(false), 0.8 + 2 * (1 + 0.8) + 0.2, 1e-4);
  At(0.75);
  EXPECT_TRUE(probe->played.empty());
  // Exactly where the second step starts: 0.8 of lead-in, 1 s for the first step and the 0.8 pause
  // after it.
  At(2.6);
  EXPECT_EQ(probe->played, (std::vector<int>{10, 1}));
  At(5.45);  // the next pass, after its own lead-in
  // A pass takes 0.8 + 3.6 + 0.2 = 4.6 s, so the first step comes round again at 5.4, just before
  // this check.
  EXPECT_EQ(probe->played, (std::vector<int>{10, 1, 10}));
}

// ---- clouds ----

TEST_F(AnswerDemoTest, CloudInputPlaysEveryStepInALinearLoop) {
  CloudInput* puzzle = nullptr;
  Author([&](GameScene& s) {
    GameObject* o = Add(s.View("1"), "Clouds", {0, 200}, {900, 500});
    puzzle = o->AddComponent<CloudInput>();
    puzzle->answer = "10";
    for (int i = 0; i < 2; ++i) {
      GameObject* cloud = Add(o, "Cloud" + std::to_string(i), {i == 0 ? -220.0f : 220.0f, 0}, {300, 300});
      puzzle->clouds.push_back(cloud);
      auto* inside = Add(cloud, "Picture", {0, 0}, {200, 200})->AddComponent<Image>();
      puzzle->cloudArray.push_back({inside, Pictures(2)});
    }
  });
  LaunchWithHints();
  GameObject* copy = Demonstrate(puzzle);
  auto& p = On<CloudInput>(*copy);
  // A lead-in of 0.8 s, then 2.8 s per step.
  EXPECT_NEAR(demo.Duration(false), 0.8 + 2 * 2.8, 1e-4);
  // With the loops counted there is no finite length, and -1 stands for that.
  EXPECT_EQ(demo.Duration(true), -1);
  At(0.7);
  EXPECT_EQ(p.clouds[0]->transform.localScale.x, 0);  // still in the lead-in: not up yet
  At(0.8 + 0.7);
  // 0.7 s into the first step, whose digit is 1, cloud 1 is fully up.
  EXPECT_NEAR(p.clouds[1]->transform.localScale.x, 1, 1e-4);
  EXPECT_EQ(p.cloudArray[0].cloudItemImage->sprite, p.cloudArray[0].sprites[0]);
  At(0.8 + 2.8 + 0.7);
  // The second step starts at 3.6 and its digit is 0, yet cloud 0 shows sprites[1]: the picture
  // follows the place of the step in the answer, not the digit.
  EXPECT_EQ(p.cloudArray[0].cloudItemImage->sprite, p.cloudArray[0].sprites[1]);
}

}  // namespace
}  // namespace gametest
