// The pattern lock, driven as a finger drives it: presses, moves and releases through the real
// hit-testing of the scene's event system, on the fixed clock.
#include <cmath>

#include "engine/ui/event_trigger.h"
#include "game/puzzles/pattern.h"
#include "puzzles_fixture.h"

namespace gametest {
namespace {

using engine::PointerEventType;

constexpr int MOVES_PER_SEGMENT = 8;
constexpr float GAP = 200;   // between circle centres
constexpr float SIDE = 600;  // the lock's square
constexpr int REWARD_FLAG = 12;

// A 3 x 3 lock in view "1": circles 0-8 row by row from the top left, each a raycast image whose
// pointer events reach the lock; the line template is a hidden child that takes no pointer.
struct Lock {
  Pattern* pattern = nullptr;
  std::vector<GameObject*> circles;
  GameObject* hand = nullptr;
  engine::AudioSource* incorrect = nullptr;
};

Lock BuildLock(GameScene& s, const std::string& answer, std::vector<int> needFlags = {}) {
  for (const char* name : {"pattern", "pattern_incorrect", "click"}) {
    auto* player = Add(s.se, name)->AddComponent<engine::AudioSource>();
    player->playOnAwake = false;
    player->clip = Clip(name, 0.3);
  }
  Lock lock;
  GameObject* o = Add(s.View("1"), "Lock", {0, 100}, {SIDE, SIDE});
  o->AddComponent<engine::Image>()->raycastTarget = false;
  lock.pattern = o->AddComponent<Pattern>();
  lock.pattern->answer = answer;
  lock.pattern->enableFlagID = REWARD_FLAG;
  lock.pattern->needFlagIDs = std::move(needFlags);
  for (int i = 0; i < 9; ++i) {
    GameObject* c = Add(o, "Circle" + std::to_string(i), {GAP * float(i % 3 - 1), GAP * float(1 - i / 3)}, {120, 120});
    c->AddComponent<engine::Image>();
    auto* idf = c->AddComponent<CircleIdentifier>();
    idf->id = i;
    auto* trigger = c->AddComponent<engine::EventTrigger>();
    engine::Ref<Pattern> p(lock.pattern);
    engine::Ref<CircleIdentifier> circle(idf);
    trigger->AddListener(PointerEventType::PointerDown, [p, circle](auto&) { p->PressCircle(circle.Get()); });
    trigger->AddListener(PointerEventType::PointerEnter, [p, circle](auto&) { p->EnterCircle(circle.Get()); });
    trigger->AddListener(PointerEventType::PointerExit, [p, circle](auto&) { p->ExitCircle(circle.Get()); });
    trigger->AddListener(PointerEventType::PointerUp, [p, circle](auto&) { p->ReleaseCircle(circle.Get()); });
    lock.circles.push_back(c);
  }
  GameObject* line = Add(o, "Line", {0, 0}, {12, 0});
  line->transform.pivot = {0.5f, 0};
  line->AddComponent<engine::Image>()->raycastTarget = false;
  line->SetActive(false);
  lock.pattern->lineTemplate = line;
  lock.hand = Add(o, "Hand", {100, -250}, {80, 80});
  lock.hand->AddComponent<engine::Image>()->raycastTarget = false;
  lock.pattern->hand = lock.hand;
  return lock;
}

class PatternTest : public PuzzleTest {
 protected:
  void Build(const std::string& answer, std::vector<int> needFlags = {}) {
    Author([this, answer, needFlags](GameScene& s) { lock_ = BuildLock(s, answer, needFlags); });
    Launch();
  }

  Vec2 At(int circle) const { return engine::EventSystem::CenterOf(*lock_.circles.at(size_t(circle))); }
  // A point of the lock's own space, in canvas units.
  Vec2 Canvas(Vec2 local) const { return lock_.pattern->transform().WorldMatrix().Apply(local); }

  void Press(Vec2 at) {
    events().PointerDown(at);
    Frame();
  }
  // From where the finger is through `points`, in small steps (a frame each).
  void Move(const std::vector<Vec2>& points) {
    for (Vec2 to : points) {
      const Vec2 from = events().pointerPosition();
      for (int k = 1; k <= MOVES_PER_SEGMENT; ++k) {
        events().PointerMove(from + (to - from) * (float(k) / MOVES_PER_SEGMENT));
        Frame();
      }
    }
  }
  // Press at the first point, move through the others, release.
  void Drag(const std::vector<Vec2>& points) {
    Press(points[0]);
    Move({points.begin() + 1, points.end()});
    events().PointerUp(points.back());
    Frame();
  }
  void DragThrough(const std::vector<int>& circles) {
    std::vector<Vec2> points;
    for (int c : circles) points.push_back(At(c));
    Drag(points);
  }

  // The drawn lines still on screen.
  std::vector<GameObject*> Lines() const {
    std::vector<GameObject*> out;
    for (const auto& child : lock_.pattern->gameObject()->children())
      if (child->name == "Line(Clone)" && child->activeSelf()) out.push_back(child.get());
    return out;
  }
  // Where the edited line ends, in the lock's space: its start plus its up direction times its height.
  Vec2 EndOf(const GameObject* line) const {
    const float rad = line->transform.localRotation() * 3.14159265f / 180;
    const Vec2 start = line->transform.localPosition().xy();
    return start + Vec2{-std::sin(rad), std::cos(rad)} * line->transform.sizeDelta.y;
  }
  bool PlayedOwn(const char* name) {
    auto* player = s().se->Find(name)->GetComponent<engine::AudioSource>();
    uint64_t& seen = own_[name];
    const bool started = player->voice() && player->voice().value != seen;
    seen = player->voice().value;
    return started;
  }

  Lock lock_;
  std::map<std::string, uint64_t> own_;
};

struct DrawCase {
  const char* name;
  std::string answer;
  std::vector<int> needFlags;
  std::vector<int> path;  // circles the finger passes through, in order
  std::string input;
  bool solved;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class PatternDrawTest : public PatternTest, public ::testing::WithParamInterface<DrawCase> {};

// A circle counts once, at its first visit; the release submits; a rejection (a wrong pattern or
// unmet need-flags) sounds and clears every line, a success keeps the fixed lines and drops the
// one that followed the finger.
TEST_P(PatternDrawTest, ReleaseSubmitsTheCirclesInFirstVisitOrder) {
  const DrawCase& c = GetParam();
  Build(c.answer, c.needFlags);
  DragThrough(c.path);

  EXPECT_EQ(lock_.pattern->input, c.input);
  EXPECT_FALSE(lock_.pattern->unlocking());
  EXPECT_EQ(PlayedOwn("pattern_incorrect"), !c.solved);
  EXPECT_EQ(LogCount("入力:" + c.input), c.needFlags.empty() ? 1u : 0u);
  for (int flag : c.needFlags) EXPECT_EQ(LogCount("needFlag不足:" + std::to_string(flag)), 1u);
  EXPECT_EQ(Lines().size(), c.solved ? c.input.size() - 1 : 0u);
  EXPECT_EQ(lock_.pattern->lines.size(), c.solved ? c.input.size() : 0u);
  EXPECT_EQ(PanelUp(), c.solved);

  Seconds(AnswerAction::DURATION);
  Frame();
  EXPECT_EQ(Flag(REWARD_FLAG), c.solved);
  EXPECT_FALSE(PanelUp());
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternDrawTest,
    ::testing::Values(DrawCase{"Correct", "036", {}, {0, 3, 6}, "036", true},
                      DrawCase{"BackOverVisitedCircles", "0314", {}, {0, 3, 0, 1, 4}, "0314", true},
                      DrawCase{"OneCircle", "4", {}, {4}, "4", true},
                      DrawCase{"Wrong", "036", {}, {0, 1, 2}, "012", false},
                      DrawCase{"RightButNeedFlagsUnset", "036", {30, 31}, {0, 3, 6}, "036", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatternTest, AfterARejectionTheNextPressStartsANewPattern) {
  Build("258");
  DragThrough({0, 1, 2});
  ASSERT_TRUE(PlayedOwn("pattern_incorrect"));
  ASSERT_TRUE(lock_.pattern->lines.empty());

  DragThrough({2, 5, 8});
  EXPECT_EQ(lock_.pattern->input, "258");
  EXPECT_FALSE(PlayedOwn("pattern_incorrect"));
  Seconds(AnswerAction::DURATION);
  Frame();
  EXPECT_TRUE(Flag(REWARD_FLAG));
}

TEST_F(PatternTest, EveryNewLinePlaysThePatternSound) {
  Build("012");
  Press(At(0));
  EXPECT_TRUE(PlayedOwn("pattern"));
  Move({At(1)});
  EXPECT_TRUE(PlayedOwn("pattern"));
  Move({At(0)});  // back over a visited circle: no new line
  EXPECT_FALSE(PlayedOwn("pattern"));
  EXPECT_EQ(Lines().size(), 2u);
}

// The rubber band follows the finger inside the lock and stops at its border outside it.
TEST_F(PatternTest, TheLineFollowingTheFingerEndsAtTheRectangle) {
  Build("048");
  const float half = SIDE / 2;
  struct Case {
    const char* name;
    Vec2 finger;  // in the lock's space
    Vec2 end;
  };
  const Case cases[] = {
      {"inside", {100, -50}, {100, -50}},
      {"beyond the right edge", {900, 120}, {half, 120}},
      {"beyond the top right corner", {700, 1000}, {half, half}},
      {"below the bottom edge", {-80, -2000}, {-80, -half}},
  };
  Press(At(4));
  for (const Case& c : cases) {
    events().PointerMove(Canvas(c.finger));
    Frame();
    ASSERT_EQ(Lines().size(), 1u) << c.name;
    const Vec2 end = EndOf(Lines()[0]);
    EXPECT_NEAR(end.x, c.end.x, 0.05f) << c.name;
    EXPECT_NEAR(end.y, c.end.y, 0.05f) << c.name;
  }
  // The finger back on the line's own circle: no length, no direction.
  events().PointerMove(At(4));
  Frame();
  EXPECT_NEAR(Lines()[0]->transform.sizeDelta.y, 0, 1e-3f);
  EXPECT_EQ(Lines()[0]->transform.localRotation(), 0);
}

// Entering a new circle fixes the edited line between the two circles.
TEST_F(PatternTest, EnteringACircleFixesTheLineBetweenTheCircles) {
  Build("048");
  Press(At(0));
  Move({At(4), Canvas({100, 100})});  // on into the gap between circles 1, 2, 4 and 5
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  const Vec2 end = EndOf(lines[0]);
  EXPECT_NEAR(end.x, 0, 0.05f);
  EXPECT_NEAR(end.y, 0, 0.05f);
  EXPECT_NEAR(lines[0]->transform.localRotation(), -135, 0.01f);  // up turned to the lower right
}

// The guide: scale to 0.8 in 0.7 s, to the mirrored x in 1 s, fade out in 0.7 s; twice, then it
// stays at its end. Hiding pauses it; showing plays it again from the start.
TEST_F(PatternTest, TheGuidePlaysTwiceAndRestartsWhenShown) {
  Build("0");
  auto* picture = lock_.hand->GetComponent<engine::Image>();
  auto scale = [&] { return lock_.hand->transform.localScale.x; };
  auto x = [&] { return lock_.hand->transform.localPosition().x; };
  // Built in the launch frame's Start, the guide takes its first step in the frame after.
  Seconds(Pattern::GUIDE_SCALE_TIME);
  EXPECT_NEAR(scale(), 0.8f, 1e-4f);
  EXPECT_NEAR(x(), 100, 1e-3f);
  Seconds(Pattern::GUIDE_MOVE_TIME);
  EXPECT_NEAR(x(), -100, 1e-3f);
  EXPECT_NEAR(picture->color.a, 1, 1e-4f);
  Seconds(Pattern::GUIDE_FADE_TIME - 1.0 / 60);
  EXPECT_LT(picture->color.a, 0.001f);  // the last step of the fade
  Frame();                              // 2.4 s: the second loop starts from the beginning
  EXPECT_GT(picture->color.a, 0.99f);
  EXPECT_GT(scale(), 0.99f);

  Seconds(1.0);
  s().View("1")->SetActive(false);
  const float paused = scale();
  Seconds(1.0);
  EXPECT_EQ(scale(), paused);
  s().View("1")->SetActive(true);
  Frame();
  EXPECT_GT(scale(), 0.99f);  // from the start again
  EXPECT_NEAR(x(), 100, 1e-3f);

  Seconds(2 * (Pattern::GUIDE_SCALE_TIME + Pattern::GUIDE_MOVE_TIME + Pattern::GUIDE_FADE_TIME) + 0.5);
  EXPECT_NEAR(picture->color.a, 0, 1e-4f);
  EXPECT_NEAR(x(), -100, 1e-3f);
}

// A lock whose template is missing still takes the pattern (logged once), and a press that misses
// every circle draws nothing.
TEST_F(PatternTest, WithoutALineTemplateThePatternStillCounts) {
  Author([this](GameScene& s) {
    lock_ = BuildLock(s, "012");
    lock_.pattern->lineTemplate = nullptr;
  });
  Launch();
  Drag({Canvas({-100, -100}), Canvas({100, -100})});  // between the circles
  EXPECT_TRUE(lock_.pattern->lines.empty());
  EXPECT_FALSE(lock_.pattern->unlocking());

  DragThrough({0, 1, 2});
  EXPECT_EQ(lock_.pattern->input, "012");
  EXPECT_EQ(LogCount("lineTemplate is not set"), 1u);
  Seconds(AnswerAction::DURATION);
  Frame();
  EXPECT_TRUE(Flag(REWARD_FLAG));
}

}  // namespace
}  // namespace gametest
