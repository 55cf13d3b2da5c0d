/*
 * Runs the wrong-answer timeline through a TimelineRun held by shared_ptr. When PlayedTimeline
 * gives none, it reports that and finishes through a zero-delay tween.
 */
#include "game/puzzles/wrong_answer_animation.h"

#include "engine/core/problem.h"
#include "engine/core/ref.h"
#include "engine/data/type_registry.h"
#include "engine/time/tween.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT(WrongAnswerAnimation);

void WrongAnswerAnimation::Complete() {
  // Moved out and cleared before the call, so a second Complete does nothing and a callback that
  // sets onComplete again keeps its new value.
  OnCompleteDelegate done = std::move(onComplete);
  onComplete = nullptr;
  if (done) done();
}

void WrongAnswerAnimation::Play() {
  if (const timeline::Timeline* own = PlayedTimeline()) {
    std::make_shared<TimelineRun>(*this, *own)->Start();
    return;
  }
  engine::ReportProblem(*this, "is the bare WrongAnswerAnimation base, which animates nothing; it completes at once");
  CompleteSoon();
}

std::vector<std::string> WrongAnswerAnimation::MissingEntries(const timeline::Timeline& timeline) const {
  return timeline::MissingEntries(timeline, Lists());
}

void WrongAnswerAnimation::CompleteSoon() {
  // The tween holds a Ref, since the component may be gone when it fires.
  engine::Ref<WrongAnswerAnimation> self(this);
  engine::Tween::DelayedCall(0, [self] {
    if (WrongAnswerAnimation* animation = self.Get()) animation->Complete();
  });
}
