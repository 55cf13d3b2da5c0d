#include "game/stages/school/loops.h"

#include "engine/time/rect_tweens.h"
#include "game/animations/answer_digits.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(School::Ball, "School.Ball");
ESCAPE_ANIMATION_BUILDER(School::Ball, Ball);
ESCAPE_REGISTER_COMPONENT_AS(School::Goldfish, "School.Goldfish");
ESCAPE_ANIMATION_BUILDER(School::Goldfish, Goldfish);
ESCAPE_REGISTER_COMPONENT_AS(School::MusicNote, "School.MusicNote");
ESCAPE_ANIMATION_BUILDER(School::MusicNote, MusicNote);
ESCAPE_REGISTER_COMPONENT_AS(School::Rota, "School.Rota");
ESCAPE_ANIMATION_BUILDER(School::Rota, Rota);

namespace School {

using namespace timeline;
using engine::PathType;

namespace {

constexpr engine::Color CLEAR_BLACK{0, 0, 0, 0};

// The note's pop: from its scale s, two 0.05 s tweens to 0.9 s and to 1.2 s start together; the
// later one prevails, so the note ends 1.2 times larger and the next note starts from there unless
// its digit sets a scale of its own.
void Pop(TimelineRun& run, engine::Sequence*) {
  engine::GameObject* note = run.ObjectAt(Tr(0));
  if (!note) return;
  const float s = note->transform.localScale.x;
  engine::RectTweens::Scale(note->transform, 0.9f * s, 0.05f);
  engine::RectTweens::Scale(note->transform, 1.2f * s, 0.05f);
}

engine::Vec3 LocalPositionOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->transform.localPosition() : engine::Vec3{};
}

}  // namespace

std::vector<int> ClueLoop::ClueDigits(const char* list, size_t size) {
  const engine::GameObject* puzzle = refObj.Get();
  if (!puzzle || !links().answerOf || !links().answerOf(*puzzle))
    ReportOnce(playAnimName + ": " +
               (puzzle ? "refObj " + puzzle->Path() + " carries no puzzle answer" : std::string("refObj is not set")) +
               "; the loop has no digits to show and only waits");
  return Digits(list, size);
}

// Per digit: 3.4 s (the 3 s flight inside the 3.4 s spin); 1 s before and after.
void Ball::BallAnim() {
  startPositions = {transforms.empty() ? engine::Vec3{} : LocalPositionOf(transforms[0])};
  const size_t balls = std::min(images.size(), transforms.size());
  Steps steps{Wait(1)};
  for (int d : ClueDigits(images.size() <= transforms.size() ? "images" : "transforms", balls)) {
    steps.push_back(SetColor(Img(d), engine::Color::White()));
    steps.push_back(SetPosition(Tr(d), startPositions[0]));
    steps.push_back(PathMove(Tr(d), 3, PathType::CatmullRom));
    steps.push_back(With(TurnLongWay(Tr(d), -1620, 3.4f)));
  }
  steps.push_back(Wait(1));
  Compose(std::move(steps));
}

// Per digit: 2.6 s (0.8 s up, 0.4 s, 0.8 s the ripple fading, 0.6 s); 1 s before and after.
void Goldfish::GoldfishAnim() {
  startPositions.clear();
  for (const auto& fish : transforms) startPositions.push_back(LocalPositionOf(fish));
  Steps back;
  for (size_t i = 0; i < startPositions.size(); ++i) back.push_back(SetPosition(Tr(int(i)), startPositions[i]));
  back.push_back(Se(0));
  Steps steps{Wait(1)};
  for (int d : ClueDigits("transforms", transforms.size())) {
    steps.push_back(Call(back));
    steps.push_back(MoveBy(Tr(d), 0, 110, 0.8f, LIN));
    steps.push_back(With(FadeTo(Img(0), 0.5f, 0.8f, LIN)));
    steps.push_back(Wait(0.4f));
    steps.push_back(FadeOut(Img(0), 0.8f));
    steps.push_back(SetPosition(Tr(d), startPositions[size_t(d)]));
    steps.push_back(Wait(0.6f));
  }
  steps.push_back(Wait(1));
  Compose(std::move(steps));
}

// Per digit: 4.6 s (the 4 s float, then 0.6 s while it pops and fades); 1 s before and after.
void MusicNote::MusicNoteAnim() {
  startPositions = {transforms.empty() ? engine::Vec3{} : LocalPositionOf(transforms[0])};
  Steps steps{Wait(1)};
  for (int d : ClueDigits("", AnswerDigits::NO_LIST)) {
    steps.push_back(Call({SetColor(Img(0), CLEAR_BLACK), SetPosition(Tr(0), startPositions[0]), Se(0)}));
    if (d == 1) steps.push_back(SetScale(Tr(0), 0.8f));
    if (d == 0) steps.push_back(SetScale(Tr(0), 1.2f));
    steps.push_back(PathMove(Tr(0), 4, PathType::CatmullRom));
    steps.push_back(With(FadeIn(Img(0), 1.5f, engine::Ease::InQuad)));
    steps.push_back(Call({DoOn(Tr(0), Pop, "the pop"), FadeOut(Img(0), 0.6f)}));
    steps.push_back(Wait(0.6f));
  }
  steps.push_back(Wait(1));
  Compose(std::move(steps));
}

// 0.8 s, then five turns of 3 s with 0.6 s between them and 1.2 s after the last: 19.4 s a round.
void Rota::RotaAnim() {
  const engine::Vec3 rest =
      transforms.empty() || !transforms[0] ? engine::Vec3{} : transforms[0]->transform.localEulerAngles;
  Steps steps{SetRotation(Tr(0), rest), Wait(0.8f)};
  const float turns[] = {-450, -150, -270, -330, -360};
  for (float to : turns) {
    steps.push_back(Se(0));
    steps.push_back(TurnLongWay(Tr(0), to, 3));
    steps.push_back(Wait(to == turns[4] ? 1.2f : 0.6f));
  }
  Compose(std::move(steps));
}

}  // namespace School
