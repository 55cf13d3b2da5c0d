#include "game/stages/school/use_key.h"

#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"
#include "game/rooms/fade_manager.h"

ESCAPE_REGISTER_COMPONENT_AS(School::UseKey, "School.UseKey");

namespace School {

using namespace timeline;

namespace {

void FadeToClear(TimelineRun&, engine::Sequence*) {
  FadeManager::FadeOut(UseKey::CLEAR_FADE_TIME, UseKey::CLEAR_SCENE);
}

// Times from the tap: the key 0.6-1.6, turned at 1.9, the view before fades from 2.9, the door at
// 4.2; the fade to the clear scene at 5.5, which loads at 7.0. A missing picture keeps its place in time.
const Timeline USE_KEY = {
    .name = "UseKey",
    .leadIn = UseKey::LEAD_IN,
    .steps = {FadeIn(Img(0), 1), Wait(0.3f), Call({Se(1), FadeIn(Img(1), 1)}), Wait(1), Call({FadeOut(Group(0), 1)}),
              Wait(1.3f), Call({Se(2), FadeIn(Img(2), 1)}), Wait(1.3f), Do(FadeToClear, "the fade to the clear scene")},
    .afterLeadIn = {Se(0)},
    .completes = false};

}  // namespace

const Timeline* UseKey::PlayedTimeline() const { return &USE_KEY; }

}  // namespace School
