/*
 * Describes three loops as lists of timeline steps and hands them to Compose. The two hint loops
 * share one fade and differ in where the opacity reset sits: among the repeated steps, or in the
 * part run once at the start.
 */
#include "game/stages/beach_house/ambient_loops.h"

ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::Fan, "BeachHouse.Fan");
ESCAPE_ANIMATION_BUILDER(BeachHouse::Fan, Fan);
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::Hint2101, "BeachHouse.Hint2101");
ESCAPE_ANIMATION_BUILDER(BeachHouse::Hint2101, Hint2101);
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::HintDuck, "BeachHouse.HintDuck");
ESCAPE_ANIMATION_BUILDER(BeachHouse::HintDuck, HintDuck);

namespace BeachHouse {

using namespace timeline;

namespace {

// The hint's picture, shown for 2 s of every 5.
const Steps HINT_FADE = {Wait(1), FadeIn(Group(0), 1), Wait(2), FadeOut(Group(0), 1)};

}  // namespace

void Fan::FanAnim() {
  Compose({FadeIn(Img(0), 0.1f, LIN), FadeIn(Img(1), 0.1f, LIN), FadeOut(Img(1), 0.1f, LIN),
           With(FadeOut(Img(0), 0.1f, LIN))});
}

timeline::Lists FadingHint::HostLists() const {
  // Extends the base lists with this class's own groups, which is where Group(0) in the steps is
  // looked up.
  timeline::Lists lists = Animation::HostLists();
  lists.canvasGroups = &canvasGroups;
  return lists;
}

void Hint2101::Hint2101Anim() {
  // Copied into a new list because HINT_FADE is shared and constant; the reset goes in front so it
  // repeats each round.
  Steps steps = {SetAlpha(Group(0), 0)};
  steps.insert(steps.end(), HINT_FADE.begin(), HINT_FADE.end());
  Compose(std::move(steps));
}

void HintDuck::HintDuckAnim() {
  Compose(std::make_unique<Timeline>(Timeline{.name = "", .steps = HINT_FADE, .atStart = {SetAlpha(Group(0), 0)}}), -1,
          engine::LoopType::Restart);
}

}  // namespace BeachHouse
