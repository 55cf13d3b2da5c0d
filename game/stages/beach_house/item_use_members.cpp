#include "game/stages/beach_house/item_use_members.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::UseHandle, "BeachHouse.UseHandle");
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::UseLighter, "BeachHouse.UseLighter");
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::UseOpener, "BeachHouse.UseOpener");
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::UseShakerLid, "BeachHouse.UseShakerLid");
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::UseShavedIce, "BeachHouse.UseShavedIce");
ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::UseSyrup, "BeachHouse.UseSyrup");

namespace BeachHouse {

using namespace timeline;

namespace {

constexpr float LEAD_IN = 0.6f;

Step Times(int n, Steps steps) { return {.op = Op::Repeat, .value = float(n), .inner = std::move(steps)}; }

// One turn of the handle: its sound, then four frames of 0.2 s, each coming in as the one before goes.
Steps Turn() {
  Steps steps = {Wait(0.5f), Se(1)};
  for (auto [to, from] : {std::pair{2, 1}, {3, 2}, {4, 3}, {1, 4}}) {
    steps.push_back(FadeIn(Img(to), 0.2f));
    steps.push_back(With(FadeOut(Img(from), 0.2f)));
  }
  return steps;
}

// The times in the comments are seconds after Play; each row ends where its onComplete is called.

// 0.6 the handle comes in; 1.9-2.9 it is fitted as the machine's group goes; three turns of four
// frames at 3.4, 4.7 and 6.0; 7.3 the ice; 8.8-9.5 the last pictures go; onComplete at 10.1.
const Timeline USE_HANDLE = {.name = "UseHandle",
                             .leadIn = LEAD_IN,
                             .steps = {FadeIn(Img(0), 1), Wait(0.3f), FadeIn(Img(1), 1), With(FadeOut(Group(0), 1)),
                                       Times(3, Turn()), Wait(0.5f), Se(2), FadeIn(Img(5), 1), Wait(0.5f),
                                       FadeOut(Img(5), 0.7f), With(FadeOut(Img(6), 0.7f)), Wait(0.6f)},
                             .afterLeadIn = {Se(0)}};

// 0.6-1.4 the lighter; 1.7-2.1 it tilts; 2.3 the flame; 3.6-4.6 the lighter goes; 5.1 the lantern
// lights; onComplete at 6.7.
const Timeline USE_LIGHTER = {
    .name = "UseLighter",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Img(0), 0.8f), Wait(0.3f), TurnBy(Tr(0), 15, 0.4f), Wait(0.2f), Se(0), FadeIn(Img(1), 1),
              Wait(0.3f), FadeOut(Img(0), 1), Wait(0.5f), Se(1), FadeIn(Img(2), 1), Wait(0.6f)}};

// 0.6-1.4 the opener on the bottle; 1.9-2.7 the bottle opens; onComplete at 3.5.
const Timeline USE_OPENER = {.name = "UseOpener",
                             .leadIn = LEAD_IN,
                             .steps = {FadeIn(Group(0), 0.8f), Wait(0.5f), Se(1), FadeIn(Group(1), 0.8f),
                                       With(FadeOut(Group(0), 0.8f)), Wait(0.8f)},
                             .afterLeadIn = {Se(0)},
                             .afterCall = {Invisible()}};

// 0.6-1.6 the lid; 1.9-2.9 the shaker closes; four shakes 3.4-5.0; 5.5-6.5 the pour; 7.0 four
// drinks, 1.5 s apart; onComplete at 13.0.
const Timeline USE_SHAKER_LID = {
    .name = "UseShakerLid",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Img(0), 1), Wait(0.3f), FadeIn(Img(1), 1), With(FadeOut(Group(0), 1)), Wait(0.5f),
              Times(4, {Se(1), FadeIn(Img(2), 0.2f), FadeOut(Img(2), 0.2f)}), Wait(0.5f), FadeIn(Img(3), 1), Wait(0.5f),
              Se(2), FadeIn(Img(4), 1), Wait(0.5f), FadeIn(Img(5), 1), Wait(0.5f), FadeIn(Img(6), 1), Wait(0.5f),
              FadeIn(Img(7), 1), Wait(0.5f)},
    .afterLeadIn = {Se(0)}};

// 0.6 the ice, then its layers at 1.6, 2.7 and 4.1; onComplete at 5.4.
const Timeline USE_SHAVED_ICE = {
    .name = "UseShavedIce",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Img(0), 0.8f), Wait(0.2f), Se(1), FadeIn(Img(1), 0.8f), Wait(0.3f), Se(2), FadeIn(Img(2), 0.8f),
              Wait(0.6f), Se(2), FadeIn(Img(3), 0.8f), Wait(0.5f)},
    .afterLeadIn = {Se(0)}};

// 0.6-1.4 the bowl; 1.9-2.7 the bottle; 3.0-3.4 it tips; 3.6-4.6 the syrup; 4.9-5.7 the bottle
// goes; onComplete at 6.0.
const Timeline USE_SYRUP = {
    .name = "UseSyrup",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Group(0), 0.8f), Wait(0.5f), FadeIn(Img(0), 0.8f), Wait(0.3f), TurnBy(Tr(0), 50, 0.4f), Wait(0.2f),
              FadeIn(Img(1), 1), Wait(0.3f), FadeOut(Img(0), 0.8f), Wait(0.3f)},
    .afterCall = {Invisible()}};

}  // namespace

const Timeline* UseHandle::PlayedTimeline() const { return &USE_HANDLE; }
const Timeline* UseLighter::PlayedTimeline() const { return &USE_LIGHTER; }
const Timeline* UseOpener::PlayedTimeline() const { return &USE_OPENER; }
const Timeline* UseShakerLid::PlayedTimeline() const { return &USE_SHAKER_LID; }
const Timeline* UseShavedIce::PlayedTimeline() const { return &USE_SHAVED_ICE; }
const Timeline* UseSyrup::PlayedTimeline() const { return &USE_SYRUP; }

}  // namespace BeachHouse
