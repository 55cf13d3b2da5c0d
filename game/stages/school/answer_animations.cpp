/*
 * Holds the four answer animations as constant rows of timeline data; each class only returns the
 * address of its own row. The fades started after the lead-in or inside a Call run beside the
 * steps and add no time, so the Wait that follows sets the rhythm.
 */
#include "game/stages/school/answer_animations.h"

#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(School::AnswerBag, "School.AnswerBag");
ESCAPE_REGISTER_COMPONENT_AS(School::AnswerClock, "School.AnswerClock");
ESCAPE_REGISTER_COMPONENT_AS(School::AnswerDevice, "School.AnswerDevice");
ESCAPE_REGISTER_COMPONENT_AS(School::AnswerDoor, "School.AnswerDoor");

namespace School {

using namespace timeline;

namespace {

// Must stay above the rows: objects at namespace scope in one file are initialised in order, and
// each row reads this step while it is built.
const Step LOG_NAME = Do(AnswerAnimation::LogClassName, "the class name to the debug log");
// Counted into each onComplete time: for AnswerBag 0.7 + 1.3 + 0.8 = 2.8 s, with the image's fade
// running from 2.0 to 3.0.
constexpr float LEAD_IN = AnswerAnimation::MEMBER_LEAD_IN;

// onComplete at 2.8 s.
const Timeline ANSWER_BAG = {.name = "AnswerBag",
                             .leadIn = LEAD_IN,
                             .steps = {Wait(1.3f), Call({Se(0), FadeIn(Img(0), 1)}), Wait(0.8f)},
                             .atStart = {LOG_NAME},
                             .afterLeadIn = {FadeOut(Group(0), 1)},
                             .useItemSound = false};

// onComplete at 3.3 s.
const Timeline ANSWER_CLOCK = {
    .name = "AnswerClock",
    .leadIn = LEAD_IN,
    .steps = {Wait(1.3f), Call({Se(0), FadeIn(Group(1), 1)}), Wait(1.3f)},
    .atStart = {LOG_NAME},
    .afterLeadIn = {SetAlpha(Group(0), 0), Show(Group(0)), SetAlpha(Group(1), 0), Show(Group(1)), FadeIn(Group(0), 1)},
    .useItemSound = false};

// onComplete at 3.8 s.
const Timeline ANSWER_DEVICE = {
    .name = "AnswerDevice",
    .leadIn = LEAD_IN,
    .steps = {FadeOut(Group(0), 1), Wait(0.8f), Call({Se(0), FadeIn(Img(0), 1)}), Wait(1.3f)},
    .atStart = {LOG_NAME},
    .useItemSound = false};

// onComplete at 3.3 s.
const Timeline ANSWER_DOOR = {.name = "AnswerDoor",
                              .leadIn = LEAD_IN,
                              .steps = {Wait(1.3f), Call({Se(0), FadeIn(Group(1), 1)}), Wait(1.3f)},
                              .atStart = {LOG_NAME},
                              .afterLeadIn = {SetAlpha(Group(1), 0), Show(Group(1)), FadeOut(Group(0), 1)},
                              .useItemSound = false};

}  // namespace

const Timeline* AnswerBag::PlayedTimeline() const { return &ANSWER_BAG; }
const Timeline* AnswerClock::PlayedTimeline() const { return &ANSWER_CLOCK; }
// Here the group's fade is itself a step and takes its full second, so the sound comes at 0.7 + 1
// + 0.8 = 2.5 s, against 2.0 s in the other rows.
const Timeline* AnswerDevice::PlayedTimeline() const { return &ANSWER_DEVICE; }
const Timeline* AnswerDoor::PlayedTimeline() const { return &ANSWER_DOOR; }

}  // namespace School
