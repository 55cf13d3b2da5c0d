// The cycling kinds: each against its cycle, the busy flags of the kinds that move, the solved
// state shown at start, and Sort's two taps and its saved arrangement.
#include <fstream>
#include <functional>
#include <sstream>

#include "puzzles_fixture.h"

namespace gametest {
namespace {

using Strings = std::vector<std::string>;
using engine::Color;

// At 60 frames a second 0.2 s is 12 frames; the thirteenth makes sure the move has ended before
// the next tap.
constexpr int TWEEN_FRAMES = 13;  // a little more than the 0.2 s moves

// Anything closer to zero than 0.001, negative zero included, prints as "0", so small rounding
// errors and "-0" do not break the text comparisons.
std::string Num(float f) {
  std::ostringstream out;
  out << (std::fabs(f) < 1e-3f ? 0.0f : f);
  return out.str();
}

// Which of `pictures` an image shows ("-" for none).
std::string PictureOf(const engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& pictures) {
  for (size_t i = 0; i < pictures.size(); ++i)
    if (image->sprite == pictures[i]) return "p" + std::to_string(i);
  return image->sprite ? "?" : "-";
}

// One row of the cycle test. The builder returns the puzzle as an Answer, and tap and look cast it
// back, so all three functions of a row must agree on the concrete type.
struct CycleCase {
  const char* name;
  std::function<Answer*(GameScene&)> build;
  std::function<void(Answer&)> tap;          // element 0
  std::function<std::string(Answer&)> look;  // element 0's value and look
  Strings expected;                          // after each tap
  // Kinds that move need TWEEN_FRAMES here, because a tap during the move is refused and the
  // sequence would fall behind.
  int framesBetween = 1;
};
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

const Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

// Alpha is tested first, so a fully transparent colour reads "clear" whatever its red, green and
// blue are.
std::string ColorOf(const Color& c) {
  if (c.a == 0) return "clear";
  return c == RED ? "red" : c == GREEN ? "green" : c == BLUE ? "blue" : "?";
}

// Lets the separate build and look functions of a row use the same pictures. Each builder that
// needs them overwrites the list, so it holds only the latest set.
std::vector<std::shared_ptr<engine::Sprite>>& Shared() {
  static std::vector<std::shared_ptr<engine::Sprite>> pictures;
  return pictures;
}

// Both switches get the same three pictures. With defaultEmpty value v shows picture v - 1 and 0
// shows none, giving four states; without it value v shows picture v, giving three.
Switch* BuildSwitch(GameScene& s, bool defaultEmpty) {
  auto* puzzle = AddImagePuzzle<Switch>(s, "Switch", 2);
  puzzle->defaultEmpty = defaultEmpty;
  Shared() = Pictures(3);
  puzzle->spriteArray = {{Shared()}, {Shared()}};
  return puzzle;
}

// Gives value, picture and alpha, such as "1 p0 a1" after the first tap with defaultEmpty. The
// alpha tells an emptied image from one that shows a picture.
std::string SwitchLook(Answer& a) {
  auto& p = static_cast<Switch&>(a);
  return std::to_string(p.nows[0]) + " " + PictureOf(p.images[0].Get(), Shared()) + " a" + Num(p.images[0]->color.a);
}

// With 90 degree steps the digit wraps after 360 / 90 = 4 taps, or after 180 / 90 = 2 when
// symmetry is set. The rotation itself does not wrap: the fifth tap without symmetry gives digit 1
// at -450.
Rotate* BuildRotate(GameScene& s, bool symmetry) {
  std::vector<GameObject*> dials;
  auto* puzzle = AddPuzzle<Rotate>(s, "Rotate", 2, &dials);
  for (GameObject* d : dials) puzzle->rotateObj.push_back(d);
  puzzle->angle = 90;
  puzzle->symmetry = symmetry;
  return puzzle;
}

// The entries of nows are strings here, unlike the integers of the other kinds, so the digit is
// used as it is. The input part shows the untapped second dial as 0.
std::string RotateLook(Answer& a) {
  auto& p = static_cast<Rotate&>(a);
  return p.nows[0] + " " + Num(p.rotateObj[0]->transform.localRotation()) + " in" + p.input;
}

// Each row lists the state after every tap, and most run on past the wrap to show that the cycle
// starts again from the right place.
const CycleCase CYCLES[] = {
    {"ColorInputThreeColours",
     [](GameScene& s) {
       auto* p = AddImagePuzzle<ColorInput>(s, "Colors", 2);
       // Three colours make four states: value v shows colour v - 1, and the fourth tap returns to
       // 0, which is clear.
       p->colors = {RED, GREEN, BLUE};
       return p;
     },
     [](Answer& a) { static_cast<ColorInput&>(a).ChangeColor(0); },
     [](Answer& a) {
       auto& p = static_cast<ColorInput&>(a);
       // The input has one digit for each element, so "in10" is element 0 at 1 and the untapped
       // element 1 at 0.
       return std::to_string(p.nows[0]) + " " + ColorOf(p.images[0]->color) + " in" + p.input;
     },
     {"1 red in10", "2 green in20", "3 blue in30", "0 clear in00", "1 red in10"}},
    {"MarkInputTwoMarks",
     [](GameScene& s) {
       auto* p = AddImagePuzzle<MarkInput>(s, "Marks", 1);
       Shared() = Pictures(2);
       p->sprites = Shared();
       p->color = GREEN;
       return p;
     },
     [](Answer& a) { static_cast<MarkInput&>(a).ChangeMark(0); },
     [](Answer& a) {
       auto& p = static_cast<MarkInput&>(a);
       return std::to_string(p.nows[0]) + " " + PictureOf(p.images[0].Get(), Shared()) + " " +
              ColorOf(p.images[0]->color);
     },
     {"1 p0 green", "2 p1 green", "0 - clear", "1 p0 green"}},
    {"LabelDefaultDigitsWrapAfterTen",
     [](GameScene& s) {
       std::vector<GameObject*> elements;
       auto* p = AddPuzzle<Label>(s, "Digits", 2, &elements);
       // No characters are set, so the digits 0 to 9 are used: the first tap shows 1 and the tenth
       // is back at 0.
       for (GameObject* e : elements) p->texts.push_back(e->AddComponent<engine::Text>());
       return p;
     },
     [](Answer& a) { static_cast<Label&>(a).ChangeText(0); },
     [](Answer& a) {
       auto& p = static_cast<Label&>(a);
       return p.texts[0]->text + " in" + p.input;
     },
     {"1 in10", "2 in20", "3 in30", "4 in40", "5 in50", "6 in60", "7 in70", "8 in80", "9 in90", "0 in00"}},
    {"LabelCharactersAreWholeCharacters",
     [](GameScene& s) {
       std::vector<GameObject*> elements;
       auto* p = AddPuzzle<Label>(s, "Kana", 1, &elements);
       p->texts.push_back(elements[0]->AddComponent<engine::Text>());
       // Each of these characters takes several bytes in UTF-8, so stepping by bytes would cut
       // them apart. The cycle starts on the first one, which is why the first tap gives the
       // second.
       p->chars = "あいう";
       return p;
     },
     [](Answer& a) { static_cast<Label&>(a).ChangeText(0); },
     [](Answer& a) { return static_cast<Label&>(a).input; },
     {"い", "う", "あ"}},
    {"HighInputTallWindowStepsUp",
     [](GameScene& s) {
       std::vector<GameObject*> elements;
       auto* p = AddPuzzle<HighInput>(s, "Bars", 1, &elements);
       elements[0]->transform.anchoredPosition = {0, 0};
       p->unmasks.push_back(elements[0]);
       // The window rises by 100 for each stage up to 300, and the fourth tap puts it back at 0.
       p->stageCount = 3;
       return p;
     },
     [](Answer& a) { static_cast<HighInput&>(a).ChangeHigh(0); },
     [](Answer& a) {
       auto& p = static_cast<HighInput&>(a);
       auto at = p.unmasks[0]->transform.localPosition();
       return std::to_string(p.nows[0]) + " " + Num(at.x) + "," + Num(at.y);
     },
     {"1 0,100", "2 0,200", "3 0,300", "0 0,0"}},
    {"RotateInputNinetyDegrees",
     [](GameScene& s) {
       auto* p = AddImagePuzzle<RotateInput>(s, "Turns", 1);
       // The authored alpha is 0, yet a tapped element is expected at alpha 1; only value 0 hides
       // it.
       p->color = {1, 1, 1, 0};
       // Value 1 shows the unturned picture, so value v stands at -90 * (v - 1), and 4 gives -270
       // before the cycle returns to 0.
       p->angle = 90;
       return p;
     },
     [](Answer& a) { static_cast<RotateInput&>(a).ChangeRotate(0); },
     [](Answer& a) {
       auto& p = static_cast<RotateInput&>(a);
       return std::to_string(p.nows[0]) + " a" + Num(p.images[0]->color.a) + " " +
              Num(p.images[0]->transform().localRotation());
     },
     {"1 a1 0", "2 a1 -90", "3 a1 -180", "4 a1 -270", "0 a0 0", "1 a1 0"}},
    {"ScaleInputFourSteps",
     [](GameScene& s) {
       auto* p = AddImagePuzzle<ScaleInput>(s, "Grow", 1);
       // Each tap adds 1 / 4 to the scale, up to 1 at value 4; the fifth tap shrinks it to 0.
       p->stageCount = 4;
       return p;
     },
     [](Answer& a) { static_cast<ScaleInput&>(a).ChangeScale(0); },
     [](Answer& a) {
       auto& p = static_cast<ScaleInput&>(a);
       return std::to_string(p.nows[0]) + " " + Num(p.images[0]->transform().localScale.x);
     },
     {"1 0.25", "2 0.5", "3 0.75", "4 1", "0 0"}},
    {"SliderFivePositionsGlidesBack",
     [](GameScene& s) {
       std::vector<GameObject*> knobs;
       auto* p = AddPuzzle<Slider>(s, "Slide", 1, &knobs);
       knobs[0]->transform.anchoredPosition = {-100, 0};
       p->images.push_back(knobs[0]);
       // Five positions leave four gaps between -100 and 100, so each tap moves the knob by 200 /
       // 4 = 50.
       p->stageCount = 5;
       p->duration = 0.2f;
       return p;
     },
     [](Answer& a) { static_cast<Slider&>(a).SliderSprite(0); },
     [](Answer& a) {
       auto& p = static_cast<Slider&>(a);
       return std::to_string(p.nows[0]) + " " + Num(p.images[0]->transform.localPosition().x);
     },
     {"1 -50", "2 0", "3 50", "4 100", "0 -100"},
     TWEEN_FRAMES},
    {"SwitchThreePicturesDefaultEmpty",
     [](GameScene& s) { return BuildSwitch(s, true); },
     [](Answer& a) { static_cast<Switch&>(a).ChangeSprite(0); },
     SwitchLook,
     {"1 p0 a1", "2 p1 a1", "3 p2 a1", "0 - a0", "1 p0 a1"}},
    {"SwitchThreePicturesNotEmpty",
     [](GameScene& s) { return BuildSwitch(s, false); },
     [](Answer& a) { static_cast<Switch&>(a).ChangeSprite(0); },
     SwitchLook,
     {"1 p1 a1", "2 p2 a1", "0 p0 a1", "1 p1 a1"}},
    {"RotateKeepsTurningItsDigitWraps",
     [](GameScene& s) { return BuildRotate(s, false); },
     [](Answer& a) { static_cast<Rotate&>(a).ChangeDegree(0); },
     RotateLook,
     {"1 -90 in10", "2 -180 in20", "3 -270 in30", "0 -360 in00", "1 -450 in10"},
     TWEEN_FRAMES},
    {"RotateSymmetricWrapsAtHalfATurn",
     [](GameScene& s) { return BuildRotate(s, true); },
     [](Answer& a) { static_cast<Rotate&>(a).ChangeDegree(0); },
     RotateLook,
     {"1 -90 in10", "0 -180 in00", "1 -270 in10"},
     TWEEN_FRAMES},
};

class CycleTest : public PuzzleTest, public ::testing::WithParamInterface<CycleCase> {};

// Taps element 0 once for each expected entry and notes its look after the row's wait. The whole
// sequence is compared at the end, so a failure shows every step and not just the first wrong one.
TEST_P(CycleTest, RunsThroughItsCycle) {
  const CycleCase& c = GetParam();
  Answer* puzzle = nullptr;
  Author([&](GameScene& s) { puzzle = c.build(s); });
  Launch();
  Frames(10);  // the slider takes its step 0.1 s after start-up
  Strings seen;
  for (size_t i = 0; i < c.expected.size(); ++i) {
    c.tap(*puzzle);
    Frames(c.framesBetween);
    seen.push_back(c.look(*puzzle));
  }
  EXPECT_EQ(seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CycleTest, ::testing::ValuesIn(CYCLES),
                         [](const auto& info) { return std::string(info.param.name); });

// The settle timer runs from the last tap; the kinds that move wait for the move as well.
TEST_F(PuzzleTest, RotateTappedWhileTurningTurnsNothingButPostponesTheCheck) {
  Rotate* rotate = nullptr;
  Author([&](GameScene& s) {
    rotate = BuildRotate(s, false);
    // Differs from the "10" that gets entered, so the check leaves its log line without solving
    // the puzzle.
    rotate->answer = "20";
    rotate->enableFlagID = 4;
  });
  Launch();
  rotate->ChangeDegree(0);
  // Well inside the 12 frames of the turn, so both taps below meet a moving dial.
  Frames(5);
  rotate->ChangeDegree(0);  // refused: the dial is still turning
  rotate->ChangeDegree(1);  // refused too: one dial at a time
  // A dial that was not turned keeps an empty entry, although the checked input counts it as 0.
  EXPECT_EQ(rotate->nows, (Strings{"1", ""}));
  Frames(TWEEN_FRAMES);
  EXPECT_EQ(Num(rotate->rotateObj[0]->transform.localRotation()), "-90");
  EXPECT_EQ(Num(rotate->rotateObj[1]->transform.localRotation()), "0");
  // 0.3 s + the 0.2 s turn after the refused tap, not after the first.
  const int checkFrames = SETTLE_FRAMES + 12;
  // Together with the 13 frames above this stops one frame short of the check counted from the
  // refused tap. A timer left running from the first tap would have fired five frames earlier.
  Frames(checkFrames - TWEEN_FRAMES - 1);
  EXPECT_EQ(LogCount("入力:"), 0u);
  Frame();
  EXPECT_EQ(LogCount("入力:10"), 1u);
}

// Each check writes one log line, so counting the lines counts the checks.
TEST_F(PuzzleTest, TheSettleTimerChecksOnceAfterTheLastTap) {
  ColorInput* colors = nullptr;
  Author([&](GameScene& s) {
    colors = AddImagePuzzle<ColorInput>(s, "Colors", 2);
    colors->colors = {RED, GREEN};
    colors->answer = "21";
    colors->enableFlagID = 6;
  });
  Launch();
  colors->ChangeColor(0);
  // Two frames before the first tap's check is due; the next taps must push it back.
  Frames(SETTLE_FRAMES - 2);
  // Takes element 0 from 1 to 2; with element 1 at 1 the input becomes "21", the answer.
  colors->ChangeColor(0);
  colors->ChangeColor(1);
  Frames(SETTLE_FRAMES - 1);
  EXPECT_EQ(LogCount("入力:"), 0u);
  Frame();
  EXPECT_EQ(LogCount("入力:"), 1u);
  EXPECT_TRUE(PanelUp());
  // One second is enough for the reward to set the flag, and the unchanged count below shows that
  // no second check came.
  Frames(60);
  EXPECT_TRUE(Flag(6));
  EXPECT_EQ(LogCount("入力:"), 1u);
}

// A solved Rotate or Switch shows its answer when the scene starts; an unsolved one its authoring.
TEST_F(PuzzleTest, SolvedRotateAndSwitchStartShowingTheAnswer) {
  Rotate* rotate = nullptr;
  Switch* sw = nullptr;
  Author([&](GameScene& s) {
    rotate = BuildRotate(s, false);
    // The digits go beyond 9, with A standing for 10: at 20 degrees a step, 3 gives -60 and A
    // gives -200.
    rotate->answer = "3A";
    rotate->angle = 20;
    rotate->enableFlagID = 8;
    sw = BuildSwitch(s, true);
    // With defaultEmpty, 2 shows the second picture, p1, and 0 leaves the other switch clear.
    sw->answer = "20";
    sw->enableFlagID = 8;
  });
  Launch();
  EXPECT_EQ(rotate->nows, (Strings{"", ""}));
  EXPECT_EQ(Num(rotate->rotateObj[1]->transform.localRotation()), "0");
  EXPECT_EQ(sw->nows, (std::vector<int>{0, 0}));
  EXPECT_EQ(PictureOf(sw->images[0].Get(), Shared()), "-");

  // Both puzzles use flag 8, so setting it once marks the two as solved for the next start.
  SaveManager::instance->SetEnableFlag(8);
  Relaunch();
  EXPECT_EQ(rotate->nows, (Strings{"3", "A"}));
  EXPECT_EQ(Num(rotate->rotateObj[0]->transform.localRotation()), "-60");
  EXPECT_EQ(Num(rotate->rotateObj[1]->transform.localRotation()), "-200");
  EXPECT_EQ(sw->nows, (std::vector<int>{2, 0}));
  EXPECT_EQ(PictureOf(sw->images[0].Get(), Shared()), "p1");
  EXPECT_EQ(sw->images[1]->color.a, 0);
}

class SortTest : public PuzzleTest {
 protected:
  // Three positions, pieces 1 and 2 and an empty one: [1, 0, 2].
  void AuthorSort(std::string name = "Tiles") {
    Author([this, name](GameScene& s) {
      sort = AddImagePuzzle<Sort>(s, name, 3);
      // A value is a piece number: 0 is the empty position, 1 shows p0 and 2 shows p1.
      sort->nows = {1, 0, 2};
      pictures = Pictures(2);
      // Every position gets the pictures of all pieces, since any piece can end up there.
      for (int i = 0; i < 3; ++i) sort->spriteArray.push_back({pictures});
      sort->answer = "012";
      sort->enableFlagID = 9;
      sort->x = 400;
      sort->y = 150;
      sort->duration = 0.2f;
    });
  }
  std::string Looks() const {
    std::string out;
    for (auto& image : sort->images) out += PictureOf(image.Get(), pictures) + " ";
    return out;
  }
  // Taps and waits until the lift is over, so that the next ChangeSprite counts as the drop. On an
  // empty position nothing is lifted and only the time passes.
  void Lift(int n) {
    sort->ChangeSprite(n);
    Frames(TWEEN_FRAMES);
  }

  Sort* sort = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
};

TEST_F(SortTest, AnEmptyPositionIsNotLiftedAndTheNextPieceStillIs) {
  AuthorSort();
  Launch();
  const engine::Vec3 rest = sort->images[2]->transform().localPosition();
  Lift(1);
  EXPECT_EQ(sort->lifted(), -1);
  Lift(2);
  EXPECT_EQ(sort->lifted(), 2);
  EXPECT_NE(Num(sort->images[2]->transform().localPosition().x), Num(rest.x));
  // The drop swaps the values of positions 2 and 1, turning [1, 0, 2] into [1, 2, 0]. No frame
  // runs before the checks, so values, pictures, position and saved text must all change within
  // the call.
  sort->ChangeSprite(1);  // drop on the empty position
  EXPECT_EQ(sort->nows, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Looks(), "p0 p1 - ");
  EXPECT_EQ(Num(sort->images[2]->transform().localPosition().x), Num(rest.x));
  // The arrangement is saved under the puzzle object's name, one digit for each position.
  EXPECT_EQ(SaveData::GetString("Tiles", ""), "120");
}

TEST_F(SortTest, DroppingOnItsOwnPositionPutsThePieceBackAndStillSavesAndChecks) {
  AuthorSort();
  Launch();
  Lift(0);
  sort->ChangeSprite(0);
  EXPECT_EQ(sort->nows, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(Looks(), "p0 - p1 ");
  EXPECT_EQ(SaveData::GetString("Tiles", ""), "102");
  // No frame has run since the drop, so Sort checks at once instead of waiting for a settle timer.
  EXPECT_EQ(LogCount("入力:102"), 1u);
}

TEST_F(SortTest, TapsDuringTheLiftAreRefusedAndLeavingTheViewDropsThePiece) {
  AuthorSort();
  Launch();
  const engine::Vec3 rest = sort->images[0]->transform().localPosition();
  sort->ChangeSprite(0);
  // Three of the lift's 12 frames, so the piece is still moving when the second tap and the warp
  // come.
  Frames(3);
  sort->ChangeSprite(2);  // still lifting
  EXPECT_TRUE(sort->busy());
  Room::instance->Warp("2");  // the player leaves mid-lift
  // Long enough for the interrupted lift to have ended, which shows that it does not pick the
  // piece up again later.
  Frames(TWEEN_FRAMES);
  EXPECT_FALSE(sort->busy());
  EXPECT_EQ(sort->lifted(), -1);
  EXPECT_EQ(Num(sort->images[0]->transform().localPosition().y), Num(rest.y));
  EXPECT_EQ(sort->nows, (std::vector<int>{1, 0, 2}));
}

TEST_F(SortTest, TheArrangementSurvivesARelaunchThroughTheSaveFile) {
  AuthorSort();
  Launch();
  Lift(0);
  // Swapping positions 0 and 1 turns [1, 0, 2] into [0, 1, 2], which is the answer.
  sort->ChangeSprite(1);
  Lift(0);
  sort->ChangeSprite(2);  // [2, 1, 0]... then [0, 1, 2]: solved
  EXPECT_EQ(sort->nows, (std::vector<int>{0, 1, 2}));
  Frames(60);
  EXPECT_TRUE(Flag(9));

  std::ifstream file(SaveData::Savedatabase().FullPath(), std::ios::binary);
  // The empty braces make a default iterator, which marks the end of the stream, so the whole file
  // is read.
  std::string bytes((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(bytes.find("\"Tiles\""), std::string::npos);
  EXPECT_NE(bytes.find("\"012\""), std::string::npos);

  Relaunch();
  EXPECT_EQ(sort->nows, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Looks(), "- p0 p1 ");
}

// A saved arrangement that does not fit: one line naming the key, the authored arrangement stays,
// and the next swap writes a sound one.
TEST_F(SortTest, ASavedArrangementThatDoesNotFitIsReportedAndReplaced) {
  AuthorSort();
  Launch();
  // Among these are a text too short for three positions, one too long and one with a character
  // that is not a digit.
  for (const char* saved : {"12", "1234", "1a2", ""}) {
    SCOPED_TRACE(saved);
    SaveData::SetString("Tiles", saved);
    // Written to the file so that the relaunch below finds the bad text there.
    SaveData::Save();
    Relaunch();
    EXPECT_EQ(LogCount("\"Tiles\""), 1u);
    EXPECT_EQ(sort->nows, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Looks(), "p0 - p1 ");
    Lift(0);
    sort->ChangeSprite(1);
    EXPECT_EQ(SaveData::GetString("Tiles", ""), "012");
    // The next pass expects exactly one line about the key, so this pass's lines must go.
    engine::Log::Clear();
  }
}

// Out-of-range element numbers and lists shorter than the elements: a log line, no change, no crash.
TEST_F(PuzzleTest, EntriesOutOfRangeAreSkippedWithOneLine) {
  ColorInput* colors = nullptr;
  Switch* sw = nullptr;
  Sort* sort = nullptr;
  Author([&](GameScene& s) {
    colors = AddImagePuzzle<ColorInput>(s, "Colors", 2);
    // Only one colour, but the taps below fail on the element number before a colour matters.
    colors->colors = {RED};
    sw = BuildSwitch(s, true);
    sw->spriteArray.resize(1);  // the second switch has no pictures
    sort = AddImagePuzzle<Sort>(s, "Tiles", 2);
    // Piece 3 needs the picture at index 2, while each position has just one; this gives the
    // start-up line checked below.
    sort->nows = {3, 0};
    sort->spriteArray = {{Pictures(1)}, {Pictures(1)}};
  });
  Launch();
  EXPECT_EQ(LogCount("Sort CanvasGame/Rooms/Wall1/1/Tiles: spriteArray[0].sprites[2]"), 1u);
  engine::Log::Clear();
  // Index 2 is one past the last element and -1 lies before the first, so both ends of the range
  // are tried.
  colors->ChangeColor(2);
  colors->ChangeColor(-1);
  EXPECT_EQ(LogCount("ColorInput CanvasGame/Rooms/Wall1/1/Colors: nows[2]"), 1u);
  EXPECT_EQ(LogCount("nows[-1]"), 1u);
  EXPECT_EQ(colors->nows, (std::vector<int>{0, 0}));
  sw->ChangeSprite(1);
  EXPECT_EQ(LogCount("spriteArray[1] does not exist"), 1u);
  // A refused tap must not leave the switch busy; the tap on the first switch below still works
  // and moves it to 1.
  EXPECT_FALSE(sw->busy());
  sw->ChangeSprite(0);
  EXPECT_EQ(sw->nows[0], 1);
}

}  // namespace
}  // namespace gametest
