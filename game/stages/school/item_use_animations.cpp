#include "game/stages/school/item_use_animations.h"

#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(School::UseBattery, "School.UseBattery");
ESCAPE_REGISTER_COMPONENT_AS(School::UseBroom, "School.UseBroom");
ESCAPE_REGISTER_COMPONENT_AS(School::UseDriver, "School.UseDriver");
ESCAPE_REGISTER_COMPONENT_AS(School::UseEraser, "School.UseEraser");
ESCAPE_REGISTER_COMPONENT_AS(School::UseFood, "School.UseFood");
ESCAPE_REGISTER_COMPONENT_AS(School::UseHand, "School.UseHand");
ESCAPE_REGISTER_COMPONENT_AS(School::UseScissors, "School.UseScissors");
ESCAPE_REGISTER_COMPONENT_AS(School::UseStick, "School.UseStick");

namespace School {

using namespace timeline;

namespace {

constexpr float LEAD_IN = 0.6f;
constexpr engine::ShakeOptions SCREW_SHAKE{.vibrato = 5, .randomness = 0, .snapping = true, .fadeOut = true};

// The dust: the material of particleRenderers[0] made clear, then faded in over 1 s beside the rest.
void FadeInDust(TimelineRun& run, engine::Sequence*) {
  TouchAnimation* anim = run.animation();
  engine::ParticleSystem* dust = anim && !anim->particleRenderers.empty() ? anim->particleRenderers[0].Get() : nullptr;
  if (!dust) {
    run.Missing("particleRenderers[0] is missing");
    return;
  }
  dust->rendererColor.a = 0;
  engine::Ref<engine::ParticleSystem> ref(dust);
  engine::Tween::To<float>([ref] { return ref ? ref->rendererColor.a : 0.0f; },
                           [ref](float a) {
                             if (ref) ref->rendererColor.a = a;
                           },
                           1.0f, 1.0f)
      .SetTarget(dust->handle());
}

// The times in the comments are seconds after Play; each row's last step is its onComplete.

// as UseSetItemAndMove, with a longer last wait: 0.6-1.6 the battery, 1.9-2.9 fitted while the view
// before fades, 3.7 lit.
const Timeline USE_BATTERY = {.name = "UseBattery",
                              .leadIn = LEAD_IN,
                              .steps = {FadeIn(Img(0), 1), Wait(0.3f), FadeIn(Img(1), 1), With(FadeOut(Group(0), 1)),
                                        Wait(0.8f), Call({Se(1), FadeIn(Img(2), 1)}), Wait(1.3f)},
                              .afterLeadIn = {Se(0)}};  // 5.0

// 1.9-3.1 two sweeps, 3.4 the dirt fades and the dust shows, 4.0-5.0 the broom goes.
const Timeline USE_BROOM = {
    "UseBroom",
    LEAD_IN,
    {FadeIn(Img(0), 1), Wait(0.3f), Se(0), Twice({MoveTo(Tr(0), -120, 0, 0.3f), MoveTo(Tr(0), 120, 0, 0.3f)}),
     StopSe(0), Wait(0.3f), Call({FadeOut(Img(1), 1), Show(Obj(0)), Do(FadeInDust, "the dust")}), Wait(0.6f),
     FadeOut(Img(0), 1), Wait(0.4f)}};  // 5.4

// The driver works at two screws: up at 2.8, down at 5.5, each with its sound and a shake.
const Timeline USE_DRIVER = {
    "UseDriver",
    LEAD_IN,
    {FadeIn(Img(0), 1), Wait(0.5f), MoveTo(Tr(0), 0, 245, 0.7f), Call({Se(0), Shake(Tr(0), 1, 10, SCREW_SHAKE)}),
     Wait(2), MoveTo(Tr(0), 0, -245, 0.7f), Call({Se(0), Shake(Tr(0), 1, 10, SCREW_SHAKE)}), Wait(1),
     FadeOut(Img(0), 1), Wait(0.5f), FadeOut(Img(1), 1), Wait(0.3f)}};  // 9.3

// as UseWipeItem over a fixed 2 s path and without its toggle: 2.1-4.1 the rubbing, 4.5 uncovered.
const Timeline USE_ERASER = {"UseEraser",
                             LEAD_IN,
                             {FadeIn(Img(0), 1), Wait(0.5f), Se(0), PathMove(Tr(0), 2), StopSe(0), Wait(0.4f),
                              Call({FadeIn(Img(1), 1)}), Wait(0.6f), FadeOut(Img(0), 1), Wait(0.4f)}};  // 6.5

// 1.9-2.2 tipped to 105°, 2.5-3.3 shaken twice, 3.7 the result.
const Timeline USE_FOOD = {"UseFood",
                           LEAD_IN,
                           {FadeIn(Img(0), 1), Wait(0.3f), TurnTo(Tr(0), 105, 0.3f), Wait(0.3f), Se(0),
                            Twice({MoveBy(Tr(0), 0, -10, 0.2f), MoveBy(Tr(0), 0, 10, 0.2f)}), StopSe(0), Wait(0.4f),
                            Call({FadeIn(Img(1), 1)}), Wait(0.6f), FadeOut(Img(0), 1), Wait(0.4f)}};  // 5.7

// as UseSetItem, with a sound of its own.
const Timeline USE_HAND = {"UseHand", LEAD_IN, {Call({Se(0), FadeIn(Img(0), 1)}), Wait(1.2f)}};  // 1.8

// 1.8-3.0 two cuts, 3.5-4.5 the string goes, 4.7-5.7 the scissors, 5.7-6.7 what hung on it, 6.9 the result.
const Timeline USE_SCISSORS = {
    "UseScissors",
    LEAD_IN,
    {FadeIn(Img(0), 1), Wait(0.2f), Se(0), Twice({TurnBy(Tr(0), -20, 0.3f), TurnBy(Tr(0), 20, 0.3f)}), StopSe(0),
     Wait(0.5f), FadeOut(Img(1), 1), Wait(0.2f), FadeOut(Img(0), 1), FadeOut(Group(0), 1), With(FadeOut(Img(2), 1)),
     Wait(0.2f), Call({Se(1), FadeIn(Img(3), 1), FadeIn(Img(4), 1)}), Wait(1.5f)}};  // 8.4

// 1.5-2.3 to the button, 2.8-3.3 pressed, 3.3 released with its sound, 3.8-4.8 the stick goes.
const Timeline USE_STICK = {
    "UseStick",
    0.4f,
    {FadeIn(Img(0), 0.8f), Wait(0.3f), MoveTo(Tr(0), 158, 69, 0.8f), Wait(0.5f), ScaleTo(Tr(0), 0.95f, 0.5f),
     With(FadeIn(Img(1), 0.5f)), Call({Se(0), ScaleTo(Tr(0), 1, 0.5f), FadeOut(Img(1), 0.5f)}), Wait(0.5f),
     FadeOut(Img(0), 1), Wait(0.5f)}};  // 5.3

}  // namespace

const Timeline* UseBattery::PlayedTimeline() const { return &USE_BATTERY; }
const Timeline* UseBroom::PlayedTimeline() const { return &USE_BROOM; }
const Timeline* UseDriver::PlayedTimeline() const { return &USE_DRIVER; }
const Timeline* UseEraser::PlayedTimeline() const { return &USE_ERASER; }
const Timeline* UseFood::PlayedTimeline() const { return &USE_FOOD; }
const Timeline* UseHand::PlayedTimeline() const { return &USE_HAND; }
const Timeline* UseScissors::PlayedTimeline() const { return &USE_SCISSORS; }
const Timeline* UseStick::PlayedTimeline() const { return &USE_STICK; }

std::vector<std::string> UseBroom::MissingEntries(const Timeline& timeline) const {
  std::vector<std::string> missing = TouchAnimation::MissingEntries(timeline);
  if (&timeline == &USE_BROOM && (particleRenderers.empty() || !particleRenderers[0]))
    missing.push_back("particleRenderers[0] is missing");
  return missing;
}

}  // namespace School
