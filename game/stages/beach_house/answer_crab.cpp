/*
 * Defines the right and wrong answer animations as constant timelines; each class only returns the
 * one to play. The right answer fades in a single picture with a sound, the wrong one shows a face
 * and flashes a second picture twice.
 */
#include "game/stages/beach_house/answer_crab.h"

#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::AnswerCrab, "BeachHouse.AnswerCrab");
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::WrongAnswerCrab, "BeachHouse.WrongAnswerCrab");

namespace BeachHouse {

using namespace timeline;

namespace {

// Shifts every time below: 0.7 + 0.8 = 1.5 s for the right answer, 0.7 + 1 + 2 * 0.4 + 1 + 0.8 =
// 4.3 s for the wrong one.
constexpr float LEAD_IN = AnswerAnimation::MEMBER_LEAD_IN;

// onComplete at 1.5 s.
const Timeline ANSWER_CRAB = {.name = "AnswerCrab",
                              .leadIn = LEAD_IN,
                              .steps = {FadeIn(Img(0), 0.8f)},
                              .atStart = {Do(AnswerAnimation::LogClassName, "the class name to the debug log")},
                              .afterLeadIn = {Se(0)},
                              .useItemSound = false};

// The cross face 0.7-1.7, two snaps 1.7-2.5, the face gone by 3.5; onComplete at 4.3 s.
const Timeline WRONG_ANSWER_CRAB = {
    .name = "WrongAnswerCrab",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Img(0), 1), Twice({Se(0), FadeIn(Img(1), 0.2f), FadeOut(Img(1), 0.2f)}), FadeOut(Img(0), 1),
              Wait(0.8f)},
    .useItemSound = false};

}  // namespace

// Points to a file-level constant shared by all instances, so callers must not delete it.
const Timeline* AnswerCrab::PlayedTimeline() const { return &ANSWER_CRAB; }
const Timeline* WrongAnswerCrab::PlayedTimeline() const { return &WRONG_ANSWER_CRAB; }

}  // namespace BeachHouse
