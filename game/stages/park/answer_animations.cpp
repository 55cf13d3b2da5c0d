/*
 * Holds the two answer timelines as constants and hands each out through PlayedTimeline. The door
 * ends by leaving for the clear scene, while the phone swaps a group for a picture and completes
 * in the usual way.
 */
#include "game/stages/park/answer_animations.h"

#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(Park::AnswerDoor, "Park.AnswerDoor");
ESCAPE_REGISTER_COMPONENT_AS(Park::AnswerPhone, "Park.AnswerPhone");

namespace Park {

using namespace timeline;

namespace {

// The fade to the clear scene starts at 3.3 s; the scene loads at 4.8 s.
const Timeline ANSWER_DOOR = {.name = "AnswerDoor",
                              .leadIn = AnswerAnimation::MEMBER_LEAD_IN,
                              .steps = {Wait(1.3f), Call({Se(0), FadeIn(Img(0), 1)}), Wait(1.3f),
                                        Do(AnswerAnimation::FadeToClear, "the fade to the clear scene")},
                              .atStart = {Do(AnswerAnimation::LogClassName, "the class name to the debug log")},
                              .afterLeadIn = {SetAlpha(Group(0), 0), Show(Group(0)), FadeIn(Group(0), 1)},
                              .useItemSound = false,
                              .completes = false};

// onComplete at 3.0 s.
const Timeline ANSWER_PHONE = {.name = "AnswerPhone",
                               .leadIn = 0.5f,
                               .steps = {FadeOut(Group(0), 1), Wait(0.3f), Se(0), FadeIn(Img(0), 1), Wait(0.2f)},
                               .useItemSound = false};

}  // namespace

// The 3.3 s are the 0.7 s lead-in and two waits of 1.3 s. The picture's 1 s fade runs inside the
// second wait, as Call does not hold up the steps after it.
const Timeline* AnswerDoor::PlayedTimeline() const { return &ANSWER_DOOR; }
// Here every step follows the one before: 0.5 + 1 + 0.3 + 1 + 0.2 = 3.0 s.
const Timeline* AnswerPhone::PlayedTimeline() const { return &ANSWER_PHONE; }

}  // namespace Park
