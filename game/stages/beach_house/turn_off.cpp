/*
 * Describes the switching off as one constant timeline and checks beforehand that it has a loop to
 * stop. RewindLoop acts on the fan in the middle of that timeline, and MissingEntries looks for
 * the same Animation on the same object without playing anything.
 */
#include "game/stages/beach_house/turn_off.h"

#include "engine/data/type_registry.h"
#include "game/animations/animation.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::TurnOff, "BeachHouse.TurnOff");

namespace BeachHouse {

using namespace timeline;

namespace {

// Shared by the step and the check, so both report the lack in the same words.
constexpr const char* NO_LOOP = "objects[0] carries no Animation: there is no loop to stop";

void RewindLoop(TimelineRun& run, engine::Sequence*) {
  engine::GameObject* object = run.ObjectAt(Obj(0));
  // An absent object ends the step here; NO_LOOP is only for an object that is there without an
  // Animation.
  if (!object) return;
  if (Animation* loop = object->GetComponent<Animation>()) loop->seq.Rewind();
  else run.Missing(NO_LOOP);
}

// 0-1 the switch; 1.6-2.6 the groups dim; 3.2 the fan's loop rewound; 3.2-6.2 the blades slow down
// and stop (linear); 6.9-7.9 the groups come back; onComplete at 8.4.
const Timeline TURN_OFF = {
    .name = "TurnOff",
    .steps = {Se(0), FadeIn(Img(0), 1), Wait(0.6f), FadeOut(Group(0), 1), With(FadeOut(Group(1), 1)), Wait(0.6f),
              DoOn(Obj(0), RewindLoop, "the fan's loop rewound"), SetAlpha(Img(1), 0), SetAlpha(Img(2), 0),
              FadeIn(Img(1), 1, LIN), FadeIn(Img(2), 1, LIN), FadeOut(Img(2), 1, LIN), With(FadeOut(Img(1), 1, LIN)),
              Wait(0.7f), FadeIn(Group(0), 1), With(FadeIn(Group(1), 1)), Wait(0.5f)},
    .useItemSound = false,
    .leadInFrame = true};

}  // namespace

const Timeline* TurnOff::PlayedTimeline() const { return &TURN_OFF; }

std::vector<std::string> TurnOff::MissingEntries(const Timeline& timeline) const {
  std::vector<std::string> missing = TouchAnimation::MissingEntries(timeline);
  // The table is recognised by its address, so another timeline gets only the base's checks.
  if (&timeline == &TURN_OFF && !objects.empty() && objects[0] && !objects[0]->GetComponent<Animation>())
    missing.push_back(NO_LOOP);
  return missing;
}

}  // namespace BeachHouse
