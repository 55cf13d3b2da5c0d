#include "game/stages/beach_house/use_watermelon.h"

#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"
#include "game/rooms/fade_manager.h"

ESCAPE_REGISTER_COMPONENT_AS(BeachHouse::UseWatermelon, "BeachHouse.UseWatermelon");

namespace BeachHouse {

using namespace timeline;

namespace {

void FadeToClear(TimelineRun&, engine::Sequence*) {
  FadeManager::FadeOut(UseWatermelon::CLEAR_FADE_TIME, UseWatermelon::CLEAR_SCENE);
}

// Times from the start: the melon 0.6-1.6, the split 1.9-2.9 (the whole melon's group out with it);
// the sparkles at 3.4 (ses[1]), 4.9 (ses[4]), 6.2, 7.7 (ses[2]) and 9.0 (ses[3]); the fade to the
// clear scene at 10.5, which loads at 12.0. A missing picture keeps its place in time.
const Timeline USE_WATERMELON = {.name = "UseWatermelon",
                                 .leadIn = UseWatermelon::LEAD_IN,
                                 .steps = {FadeIn(Img(0), 1),
                                           Wait(0.3f),
                                           FadeIn(Img(1), 1),
                                           With(FadeOut(Group(0), 1)),
                                           Wait(0.5f),
                                           Se(1),
                                           FadeIn(Img(2), 1),
                                           Wait(0.5f),
                                           Se(4),
                                           FadeIn(Img(3), 0.8f),
                                           Wait(0.5f),
                                           FadeIn(Img(4), 1),
                                           Wait(0.5f),
                                           Se(2),
                                           FadeIn(Img(5), 0.8f),
                                           Wait(0.5f),
                                           Se(3),
                                           FadeIn(Img(6), 1),
                                           Wait(0.5f),
                                           Do(FadeToClear, "the fade to the clear scene")},
                                 .afterLeadIn = {Se(0)},
                                 .completes = false};

}  // namespace

const Timeline* UseWatermelon::PlayedTimeline() const { return &USE_WATERMELON; }

}  // namespace BeachHouse
