// The park's own scripts on the fixed clock: when each item-use member calls back, what the padlock
// key leaves of its door copy, how long one repetition of each loop is, and the clue loops' digits
// (AmountDisplay above 3, Bubble with a 2, VendingMachine counting from 1, answers they cannot show).
// Times are seconds after Play, or after the view with the loop opened.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "engine/data/type_registry.h"
#include "game/animations/animation.h"
#include "game/puzzles/answer.h"
#include "game/rooms/door.h"
#include "game/stages/park/use_padlock_key.h"
#include "game_scene.h"

namespace gametest {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr float PATH_TIME = 1;  // pathDuration of every member and loop here

// Six transparent pictures (the first two also the moved objects), two opaque groups, a path, an
// emitter, four 0.5 s sounds and a door that swaps pictures behind its own group: every list entry
// any member addresses.
struct Rig {
  TouchAnimation* anim = nullptr;
  Door* door = nullptr;
};

Rig AddItemUse(GameScene& s, const std::string& type) {
  Rig rig;
  GameObject* layer = Add(s.View("2a"), "Layer", {0, 0}, {1080, 1350});
  GameObject* doorObject = Add(layer, "Door", {0, 300}, {300, 300});
  rig.door = doorObject->AddComponent<Door>();
  GameObject* picture = Add(doorObject, "Picture", {0, 0}, {300, 300});
  rig.door->doorImage = picture->AddComponent<engine::Image>();
  rig.door->doorCanvas = picture->AddComponent<engine::CanvasGroup>();
  Add(doorObject, "Frame")->AddComponent<engine::Image>();  // a layer above the picture
  rig.door->closeSprite = ItemSprite(Item::Name::bottle);
  rig.door->openSprite = ItemSprite(Item::Name::lid);
  rig.door->doorImage->sprite = rig.door->closeSprite;

  GameObject* o = Add(layer, "Use", {0, 0}, {400, 400});
  o->AddComponent<engine::Image>();
  rig.anim = static_cast<TouchAnimation*>(o->Attach(engine::TypeRegistry::Find(type)->Create()));
  for (int i = 0; i < 6; ++i) {
    auto* image = Add(layer, "Image" + std::to_string(i))->AddComponent<engine::Image>();
    image->color = {1, 1, 1, 0};
    rig.anim->images.push_back(image);
  }
  for (int i = 0; i < 2; ++i) {
    rig.anim->canvasGroups.push_back(Add(layer, "Group" + std::to_string(i))->AddComponent<engine::CanvasGroup>());
    rig.anim->transforms.push_back(rig.anim->images[size_t(i)]->gameObject());
  }
  auto* emitter = Add(layer, "Emitter")->AddComponent<engine::ParticleSystem>();
  emitter->playOnAwake = false;
  rig.anim->particles.push_back(emitter);
  rig.anim->path = {{0, 0, 0}, {300, 0, 0}};
  rig.anim->pathDuration = PATH_TIME;
  for (int i = 0; i < 4; ++i) rig.anim->audios.push_back(Clip("a" + std::to_string(i), 0.5));
  rig.anim->doors.push_back(rig.door);
  return rig;
}

class ParkItemUseTest : public GameTest {
 protected:
  void Build(const std::string& type) {
    Author([this, type](GameScene& s) { rig = AddItemUse(s, type); });
    Launch();
    Room::instance->Warp("2a");
    Frame();
  }
  // Starts the member as a touch target does and steps until it calls back (at most 15 s).
  void Play() {
    rig.anim->ReadySE();
    rig.anim->Play();
    started = engine::Time::time;
    rig.anim->onComplete = [this] { calls.push_back(Elapsed()); };
    const size_t before = calls.size();
    while (calls.size() == before && Elapsed() < 15) Frame();
  }
  double Elapsed() const { return engine::Time::time - started; }

  Rig rig;
  std::vector<double> calls;
  double started = 0;
};

struct Row {
  const char* type;
  double onComplete;
  int silenced;  // the sound player left at volume 0, or -1
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.type; }

class ParkMembers : public ParkItemUseTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ParkMembers, CallsBackOnceAtItsTime) {
  Build(GetParam().type);
  Play();
  ASSERT_EQ(calls.size(), 1u) << "no onComplete within 15 s";
  EXPECT_NEAR(calls[0], GetParam().onComplete, FRAME / 2);
  Seconds(1);
  EXPECT_EQ(calls.size(), 1u);
  for (size_t i = 0; i < rig.anim->ses.size(); ++i)
    EXPECT_EQ(rig.anim->ses[i]->volume, int(i) == GetParam().silenced ? 0.0f : 1.0f) << "ses[" << i << "]";
  for (const auto& entry : engine::Log::Entries())
    if (entry.level != engine::Log::Level::Info) ADD_FAILURE() << entry.text;
}

INSTANTIATE_TEST_SUITE_P(Park, ParkMembers,
                         ::testing::Values(Row{"Park.UseApple", 11.5, -1}, Row{"Park.UseBoard", 4.9, -1},
                                           Row{"Park.UseCoin", 6.61, -1}, Row{"Park.UseJuice", 3.3, -1},
                                           Row{"Park.UseNeedle", 3.4, -1}, Row{"Park.UseNet", 4.7, -1},
                                           Row{"Park.UsePadlockKey", 8.0, -1}, Row{"Park.UsePhone_1", 3.3, -1},
                                           Row{"Park.UseScissors", 5.4, -1}, Row{"Park.UseSoapLiquid", 6.9, 0},
                                           Row{"Park.UseWateringcan", 8.3, 1},
                                           Row{"Park.UseWateringcan_1", 5.6 + PATH_TIME, 0}),
                         [](const auto& info) { return std::string(info.param.type).substr(5); });

// Every play copies the closed door beside the real one and destroys the copy at its end: the real
// door ends on its open picture at full opacity, and nothing is left under the door.
TEST_F(ParkItemUseTest, PadlockKeyDissolvesTheDoorThroughACopyItDestroys) {
  Build("Park.UsePadlockKey");
  auto* key = static_cast<Park::UsePadlockKey*>(rig.anim);
  GameObject* door = rig.door->doorImage->gameObject()->parent();
  auto copies = [door] {
    int n = 0;
    for (const auto& child : door->children()) n += child->name == "Picture(Clone)";
    return n;
  };
  for (int play = 0; play < 2; ++play) {
    rig.anim->ReadySE();
    rig.anim->Play();
    started = engine::Time::time;
    rig.anim->onComplete = [this] { calls.push_back(Elapsed()); };
    GameObject* copy = key->doorCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(copy->GetSiblingIndex(), 1) << "just above the real picture, below the frame";
    EXPECT_EQ(copy->GetComponent<engine::Image>()->sprite, rig.door->closeSprite);
    EXPECT_EQ(rig.door->doorImage->sprite, rig.door->openSprite);
    EXPECT_EQ(rig.door->doorCanvas->alpha, 0.0f);
    Seconds(6.4 + 0.5);
    EXPECT_GT(rig.door->doorCanvas->alpha, 0.1f);
    EXPECT_LT(rig.door->doorCanvas->alpha, 0.99f);
    EXPECT_LT(copy->GetComponent<engine::Image>()->color.a, 0.9f) << "the copy fades out with it";
    while (calls.size() == size_t(play) && Elapsed() < 10) Frame();
    ASSERT_EQ(calls.size(), size_t(play) + 1);
    EXPECT_NEAR(calls.back(), 8.0, FRAME / 2);
    Frame();
    EXPECT_EQ(copies(), 0) << "play " << play;
    EXPECT_FALSE(key->doorCopy());
    EXPECT_EQ(rig.door->doorImage->sprite, rig.door->openSprite);
    EXPECT_EQ(rig.door->doorCanvas->alpha, 1.0f);
    EXPECT_EQ(rig.door->doorImage->color.a, 1.0f);
    rig.door->doorImage->sprite = rig.door->closeSprite;  // locked again for the next play
  }
}

// ---- the loops ----

class ParkLoopTest : public GameTest {
 protected:
  // A loop of `type` in view 2a: six transparent pictures (images[0] also the moved object, at
  // scale 0.5), the path as both `path` and pathArrays[0], one 0.5 s sound, and a puzzle carrying
  // `answer` as its refObj.
  Animation* AddLoop(GameScene& s, const std::string& type, const std::string& answer) {
    GameObject* o = Add(s.View("2a"), "Loop", {0, 0}, {300, 300});
    auto* loop = static_cast<Animation*>(o->Attach(engine::TypeRegistry::Find(type)->Create()));
    for (int i = 0; i < 6; ++i) {
      auto* image = Add(o, "Image" + std::to_string(i))->AddComponent<engine::Image>();
      image->color = {1, 1, 1, 0};
      loop->images.push_back(image);
    }
    loop->transforms.push_back(loop->images[0]->gameObject());
    loop->transforms[0]->transform.localScale = {0.5f, 0.5f, 0.5f};
    loop->path = {{0, 0, 0}, {0, 200, 0}, {60, 400, 0}};
    loop->pathArrays.push_back({loop->path});
    loop->pathDuration = PATH_TIME;
    loop->audios = {Clip("loop", 0.5)};
    GameObject* puzzle = Add(s.View("2a"), "Puzzle");
    puzzle->AddComponent<Answer>()->answer = answer;
    loop->refObj = puzzle;
    return loop;
  }
  Animation* Open(const std::string& type, const std::string& answer) {
    Author([this, type, answer](GameScene& s) { AddLoop(s, type, answer); });
    Launch();
    Room::instance->Warp("2a");
    opened = engine::Time::time;
    return s().View("2a")->Find("Loop")->GetComponent<Animation>();
  }
  double Since() const { return engine::Time::time - opened; }
  // The moments within `seconds` at which `becomes` turned true, frame by frame.
  std::vector<double> Rises(double seconds, const std::function<bool()>& becomes) {
    std::vector<double> at;
    bool was = becomes();
    while (Since() < seconds) {
      Frame();
      const bool now = becomes();
      if (now && !was) at.push_back(Since());
      was = now;
    }
    return at;
  }
  static void ExpectTimes(const std::vector<double>& got, const std::vector<double>& expected) {
    ASSERT_EQ(got.size(), expected.size()) << ::testing::PrintToString(got);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], FRAME * 1.5) << "moment " << i;
  }

  double opened = 0;
};

struct RoundCase {
  const char* type;
  const char* answer;
  double round;  // seconds of one repetition
  int loops;     // -1: forever
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.type << " \"" << c.answer << "\""; }

class ParkRounds : public ParkLoopTest, public ::testing::WithParamInterface<RoundCase> {};

// One repetition as each row adds up (P = 1): AirShip's fade outlasts its 1 s flight; AmountDisplay "14" is 1 + (1 + 1)
// + 1 + 1; Bubble "012" is 1 + (0.9 + P + 0.6) + (0.4 + P + 0.6) + (P + 0.6) + 1; Seesaw "10" is Mochi's 6.2; Swing
// "01" is 1 + 2.4 + 2.6 + 1 + 1; VendingMachine "21" is 1 + 2 + 2 + 1.
TEST_P(ParkRounds, EachLoopLastsWhatItsRowAddsUpTo) {
  const RoundCase& c = GetParam();
  Animation* loop = Open(c.type, c.answer);
  Frame();
  EXPECT_NEAR(loop->seq.Duration(false), c.round, 1e-4);
  if (c.loops > 0) EXPECT_NEAR(loop->seq.Duration(true), c.round * c.loops, 1e-2);
  else EXPECT_EQ(loop->seq.Duration(true), -1.0f) << "forever";
  EXPECT_TRUE(loop->seq.IsPlaying());
  for (const auto& entry : engine::Log::Entries())  // the loop's own lists are complete
    if (entry.text.rfind(c.type, 0) == 0) ADD_FAILURE() << entry.text;
}

INSTANTIATE_TEST_SUITE_P(
    Park, ParkRounds,
    ::testing::Values(RoundCase{"Park.AirShip", "", 1.2, -1}, RoundCase{"Park.AirShipUp", "", 2, -1},
                      RoundCase{"Park.AmountDisplay", "14", 5, -1}, RoundCase{"Park.Bubble", "012", 8.1, -1},
                      RoundCase{"Park.Seesaw", "10", 6.2, 100}, RoundCase{"Park.Swing", "01", 8, -1},
                      RoundCase{"Park.VendingMachine", "21", 6, -1}),
    [](const auto& info) { return std::string(info.param.type).substr(5); });

// A digit above 3 plays the sound and only fades its picture out: from transparent, a 1 s pause
// with a sound. "25": sound at 1, images[2] up and down (1-3), sound at 3, 1 s, end wait; 5 s.
TEST_F(ParkLoopTest, AmountDisplayBlinksOnlyZeroToThree) {
  Animation* loop = Open("Park.AmountDisplay", "25");
  engine::Image* two = loop->images[2].Get();
  engine::Image* five = loop->images[5].Get();
  float twoPeak = 0, fivePeak = 0;
  const std::vector<double> sounds = Rises(10.5, [&] {
    twoPeak = std::max(twoPeak, two->color.a);
    fivePeak = std::max(fivePeak, five->color.a);
    return loop->ses[0]->isPlaying();
  });
  ExpectTimes(sounds, {1, 3, 6, 8});
  EXPECT_GT(twoPeak, 0.99f);
  EXPECT_EQ(fivePeak, 0.0f);
}

struct BubbleCase {
  const char* answer;
  double soundAt;
};

void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.answer; }

class ParkBubbleDigits : public ParkLoopTest, public ::testing::WithParamInterface<BubbleCase> {};

// A 1 grows the bubble and waits 0.4 s, a 0 grows it more and waits 0.9 s; a 2 floats at once, at
// the scale it was built with, and pops at the end of its path.
TEST_P(ParkBubbleDigits, TheDigitDecidesGrowthAndWaitBeforeTheFloat) {
  Animation* loop = Open("Park.Bubble", GetParam().answer);
  GameObject* bubble = loop->transforms[0].Get();
  const bool two = GetParam().answer == std::string("2");
  float largest = 0;
  const std::vector<double> sounds = Rises(GetParam().soundAt + 0.5, [&] {
    largest = std::max(largest, bubble->transform.localScale.x);
    return loop->ses[0]->isPlaying();
  });
  ExpectTimes(sounds, {GetParam().soundAt});
  EXPECT_NEAR(loop->images[0]->color.a, 0.6f, 1e-6);
  if (two) {
    EXPECT_EQ(largest, 0.5f) << "no growth";
    EXPECT_GT(bubble->transform.localPosition().y, 50) << "already on its way";
    Seconds(GetParam().soundAt + PATH_TIME + 0.1 - Since());
    EXPECT_NEAR(bubble->transform.localScale.x, 0.55f, 1e-4) << "popped: 1.1 times";
    EXPECT_LT(loop->images[0]->color.a, 0.6f);
  } else {
    EXPECT_GT(largest, 0.6f);
  }
}

INSTANTIATE_TEST_SUITE_P(Park, ParkBubbleDigits,
                         ::testing::Values(BubbleCase{"2", 1.0}, BubbleCase{"1", 1.4}, BubbleCase{"0", 1.9}),
                         [](const auto& info) { return std::string("Digit") + info.param.answer; });

// The digit d lights images[d - 1]: "31" lights the third picture, then the first.
TEST_F(ParkLoopTest, VendingMachineCountsItsPicturesFromOne) {
  Animation* loop = Open("Park.VendingMachine", "31");
  std::vector<int> lit;
  std::vector<bool> was(6, false);
  while (Since() < 6) {
    Frame();
    for (size_t i = 0; i < 6; ++i) {
      const bool up = loop->images[i]->color.a > 0.99f;
      if (up && !was[i]) lit.push_back(int(i));
      was[i] = up;
    }
  }
  EXPECT_EQ(lit, (std::vector<int>{2, 0}));
}

struct BadAnswer {
  const char* type;
  const char* answer;
  double round;  // what is left of one repetition
  const char* logged;
};

void PrintTo(const BadAnswer& c, std::ostream* os) { *os << c.type << " \"" << c.answer << "\""; }

class ParkBadAnswers : public ParkLoopTest, public ::testing::WithParamInterface<BadAnswer> {};

// What a clue cannot show is left out, logged once however often the loop repeats; the rest plays.
TEST_P(ParkBadAnswers, AreSkippedWithOneLogLine) {
  const BadAnswer& c = GetParam();
  Animation* loop = Open(c.type, c.answer);
  Seconds(c.round * 2 + 0.5);
  EXPECT_NEAR(loop->seq.Duration(false), c.round, 1e-4);
  EXPECT_TRUE(loop->seq.IsPlaying());
  EXPECT_EQ(LogCount(c.logged), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Park, ParkBadAnswers,
    ::testing::Values(BadAnswer{"Park.AmountDisplay", "2x", 4, "character 2 'x' is not a digit; it is skipped"},
                      BadAnswer{"Park.AmountDisplay", "71", 4, "picks images[7], and images holds 6; it is skipped"},
                      BadAnswer{"Park.VendingMachine", "102", 6,
                                "the digit 0 picks no entry, as the buttons count from 1"},
                      BadAnswer{"Park.VendingMachine", "81", 4, "the digit 8 picks images[7], and images holds 6"},
                      BadAnswer{"Park.Swing", "0?", 5.4, "'?' is not a digit"}),
    [](const auto& info) {
      std::string name = std::string(info.param.type).substr(5) + "_";
      for (char ch : std::string(info.param.answer)) name += std::isalnum(ch) ? ch : 'X';
      return name;
    });

}  // namespace
}  // namespace gametest
