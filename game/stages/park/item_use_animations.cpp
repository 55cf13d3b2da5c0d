#include "game/stages/park/item_use_animations.h"

#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/animations/timeline_run.h"

ESCAPE_REGISTER_COMPONENT_AS(Park::UseApple, "Park.UseApple");
ESCAPE_REGISTER_COMPONENT_AS(Park::UseBoard, "Park.UseBoard");
ESCAPE_REGISTER_COMPONENT_AS(Park::UseCoin, "Park.UseCoin");
ESCAPE_REGISTER_COMPONENT_AS(Park::UseJuice, "Park.UseJuice");
ESCAPE_REGISTER_COMPONENT_AS(Park::UseNeedle, "Park.UseNeedle");
ESCAPE_REGISTER_COMPONENT_AS(Park::UseNet, "Park.UseNet");
ESCAPE_REGISTER_COMPONENT_AS(Park::UsePhone_1, "Park.UsePhone_1");
ESCAPE_REGISTER_COMPONENT_AS(Park::UseScissors, "Park.UseScissors");
ESCAPE_REGISTER_COMPONENT_AS(Park::UseSoapLiquid, "Park.UseSoapLiquid");
ESCAPE_REGISTER_COMPONENT_AS(Park::UseWateringcan, "Park.UseWateringcan");
ESCAPE_REGISTER_COMPONENT_AS(Park::UseWateringcan_1, "Park.UseWateringcan_1");

namespace Park {

using namespace timeline;

namespace {

constexpr engine::Color CLEAR_WHITE{1, 1, 1, 0};
constexpr float LEAD_IN = 0.6f;

// The needle pops the balloon: its picture is gone, not faded.
void ClearPicture(TimelineRun& run, engine::Sequence*) {
  if (engine::Image* balloon = run.ImageAt(1)) balloon->sprite = nullptr;
}

// The watering can completes with its sequence: the sequence's own completion calls back.
void CompleteWithSequence(TimelineRun& run, engine::Sequence* building) {
  building->OnComplete([keep = run.shared_from_this()] {
    if (TimelineHost* host = keep->host()) host->CompleteTimeline();
  });
}

// The times from the start of each step are in the comment above its row; onComplete comes last.

// 0.6 ses[0], images[0] in; 1.9 ses[1], images[1] in (0.8 s); 2.8 ses[2], images[2] in (0.8 s);
// 3.7 images[0] and images[1] cleared, ses[1], images[2] out; 5.1-6.1 canvasGroups[0] out; 6.7, 8.2
// and 9.7 ses[3] with images[3], images[4], images[5] in (0.8 s each); onComplete 11.5.
const Timeline USE_APPLE = {.name = "UseApple",
                            .leadIn = LEAD_IN,
                            .steps = {FadeIn(Img(0), 1),
                                      Wait(0.3f),
                                      Se(1),
                                      FadeIn(Img(1), 0.8f),
                                      Wait(0.1f),
                                      Se(2),
                                      FadeIn(Img(2), 0.8f),
                                      Wait(0.1f),
                                      Call({SetColor(Img(0), CLEAR_WHITE), SetColor(Img(1), CLEAR_WHITE), Se(1)}),
                                      FadeOut(Img(2), 0.8f),
                                      Wait(0.6f),
                                      FadeOut(Group(0), 1),
                                      Wait(0.6f),
                                      Se(3),
                                      FadeIn(Img(3), 0.8f),
                                      Wait(0.7f),
                                      Se(3),
                                      FadeIn(Img(4), 0.8f),
                                      Wait(0.7f),
                                      Se(3),
                                      FadeIn(Img(5), 0.8f),
                                      Wait(1)},
                            .afterLeadIn = {Se(0)}};

// As UseSetItemAndMove: 0.6 ses[0], images[0] in; 1.9-2.9 images[1] in, canvasGroups[0] out; 3.7 ses[1],
// images[2] in (free); onComplete 4.9.
const Timeline USE_BOARD = {.name = "UseBoard",
                            .leadIn = LEAD_IN,
                            .steps = {FadeIn(Img(0), 1), Wait(0.3f), FadeIn(Img(1), 1), With(FadeOut(Group(0), 1)),
                                      Wait(0.8f), Call({Se(1), FadeIn(Img(2), 1)}), Wait(1.2f)},
                            .afterLeadIn = {Se(0)}};

// 0.6-1.6 images[0] in; 1.7 ses[0], images[0] out (free); 3.9-4.9 both groups out; 5.2 ses[1];
// 6.0-6.1 transforms[0] drops 100, 6.1-6.11 rises 5; onComplete 6.61.
const Timeline USE_COIN = {.name = "UseCoin",
                           .leadIn = LEAD_IN,
                           .steps = {FadeIn(Img(0), 1), Wait(0.1f), Call({Se(0), FadeOut(Img(0), 1)}), Wait(2.2f),
                                     FadeOut(Group(0), 1), With(FadeOut(Group(1), 1)), Wait(0.3f), Se(1), Wait(0.8f),
                                     MoveBy(Tr(0), 0, -100, 0.1f), MoveBy(Tr(0), 0, 5, 0.01f), Wait(0.5f)}};

// 0.6 ses[0], images[0] in; 1.9 ses[1], images[1] in (0.8 s); onComplete 3.3.
const Timeline USE_JUICE = {.name = "UseJuice",
                            .leadIn = LEAD_IN,
                            .steps = {FadeIn(Img(0), 1), Wait(0.3f), Se(1), FadeIn(Img(1), 0.8f), Wait(0.6f)},
                            .afterLeadIn = {Se(0)}};

// 0.6-1.6 images[0] in; 1.8-2.0 transforms[0] to (70, 145); 2.0 ses[0], images[1] loses its picture,
// images[2] opaque; 2.0-2.2 transforms[1] down 300; 2.3 ses[1], images[0] out (0.5 s); onComplete 3.4.
const Timeline USE_NEEDLE = {
    .name = "UseNeedle",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Img(0), 1), Wait(0.2f), MoveTo(Tr(0), 70, 145, 0.2f),
              Call({Se(0), DoOn(Img(1), ClearPicture, "the balloon's picture"), SetAlpha(Img(2), 1)}),
              MoveBy(Tr(1), 0, -300, 0.2f), Wait(0.1f), Se(1), FadeOut(Img(0), 0.5f), Wait(0.6f)}};

// 0.6-1.6 images[0] in; 1.8-2.6 transforms[0] up and down 10, twice; 2.6 ses[0], images[0] out with
// images[1] in with images[2] out (0.1 s); 3.3-4.3 images[1] out; onComplete 4.7.
const Timeline USE_NET = {
    .name = "UseNet",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Img(0), 1), Wait(0.2f), Twice({MoveBy(Tr(0), 0, 10, 0.2f), MoveBy(Tr(0), 0, -10, 0.2f)}), Se(0),
              FadeOut(Img(0), 0.1f), With(FadeIn(Img(1), 0.1f)), With(FadeOut(Img(2), 0.1f)), Wait(0.6f),
              FadeOut(Img(1), 1), Wait(0.4f)}};

// The juice's routine without its first sound: 0.6-1.6 images[0] in; 1.9 ses[0], images[1] in (0.8 s);
// onComplete 3.3, then every image and group transparent.
const Timeline USE_PHONE_1 = {.name = "UsePhone_1",
                              .leadIn = LEAD_IN,
                              .steps = {FadeIn(Img(0), 1), Wait(0.3f), Se(0), FadeIn(Img(1), 0.8f), Wait(0.6f)},
                              .afterCall = {Invisible()}};

// 0.6-1.6 images[0] in; 1.8 ses[0], transforms[0] turns -20 and back, twice (to 3.0); 3.0 stop ses[0];
// 3.4 images[1] out (free); 4.0-5.0 images[0] out; onComplete 5.4.
const Timeline USE_SCISSORS = {
    .name = "UseScissors",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Img(0), 1), Wait(0.2f), Se(0), Twice({TurnBy(Tr(0), -20, 0.3f), TurnBy(Tr(0), 20, 0.3f)}),
              StopSe(0), Wait(0.4f), Call({FadeOut(Img(1), 1)}), Wait(0.6f), FadeOut(Img(0), 1), Wait(0.4f)}};

// 0.6-1.6 images[0] in; 2.1-2.4 transforms[0] turns 20; 2.4 ses[0] and particles[0]; 4.9 ses[0] fades
// to volume 0 (free), particles[0] stops emitting; 5.4-6.4 images[0] out; onComplete 6.9.
const Timeline USE_SOAP_LIQUID = {
    .name = "UseSoapLiquid",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Img(0), 1), Wait(0.5f), TurnBy(Tr(0), 20, 0.3f), Call({Se(0), PlayEmitter(Particles(0))}),
              Wait(2.5f), Call({VolumeTo(SeAt(0), 0, 0.5f), StopEmitting(Particles(0))}), Wait(0.5f),
              FadeOut(Img(0), 1), Wait(0.5f)}};

// 0.6-1.6 images[0] in; 1.9 ses[0]; 2.4 ses[1], images[1] in; 4.4-5.4 images[2] in; 5.4 ses[1] fades to
// volume 0 (free), 5.4-5.9 images[3] in; 6.7 images[0..2] cleared, 6.7-7.7 images[3] out; the sequence
// completes at 8.3, and its completion calls onComplete.
const Timeline USE_WATERINGCAN = {
    .name = "UseWateringcan",
    .leadIn = LEAD_IN,
    .steps = {Build(CompleteWithSequence, "the completion of the sequence"), FadeIn(Img(0), 1), Wait(0.3f), Se(0),
              Wait(0.5f), Se(1), FadeIn(Img(1), 1), Wait(1), FadeIn(Img(2), 1), Call({VolumeTo(SeAt(1), 0, 0.5f)}),
              FadeIn(Img(3), 0.5f), Wait(0.8f),
              Call({SetColor(Img(0), CLEAR_WHITE), SetColor(Img(1), CLEAR_WHITE), SetColor(Img(2), CLEAR_WHITE)}),
              FadeOut(Img(3), 1), Wait(0.6f)},
    .completes = false};

// P = pathDuration. 0.6-1.6 images[0] in; 2.1-2.4 transforms[0] turns to 20; 2.4 particles[0];
// 2.7 ses[0], transforms[0] along path to 2.7 + P; then ses[0] fades to volume 0 (free) and
// particles[0] stops emitting; 3.0 + P to 4.0 + P images[0] out; 4.3 + P ses[1], images[1] toggled
// (free); onComplete 5.6 + P.
const Timeline USE_WATERINGCAN_1 = {
    .name = "UseWateringcan_1",
    .leadIn = LEAD_IN,
    .steps = {FadeIn(Img(0), 1), Wait(0.5f), TurnTo(Tr(0), 20, 0.3f), Call({PlayEmitter(Particles(0))}), Wait(0.3f),
              Se(0), PathMove(Tr(0)), Call({VolumeTo(SeAt(0), 0, 0.5f), StopEmitting(Particles(0))}), Wait(0.3f),
              FadeOut(Img(0), 1), Wait(0.3f), Call({Se(1), ToggleFromOpaque(Img(1), 1)}), Wait(1.3f)}};

}  // namespace

const Timeline* UseApple::PlayedTimeline() const { return &USE_APPLE; }
const Timeline* UseBoard::PlayedTimeline() const { return &USE_BOARD; }
const Timeline* UseCoin::PlayedTimeline() const { return &USE_COIN; }
const Timeline* UseJuice::PlayedTimeline() const { return &USE_JUICE; }
const Timeline* UseNeedle::PlayedTimeline() const { return &USE_NEEDLE; }
const Timeline* UseNet::PlayedTimeline() const { return &USE_NET; }
const Timeline* UsePhone_1::PlayedTimeline() const { return &USE_PHONE_1; }
const Timeline* UseScissors::PlayedTimeline() const { return &USE_SCISSORS; }
const Timeline* UseSoapLiquid::PlayedTimeline() const { return &USE_SOAP_LIQUID; }
const Timeline* UseWateringcan::PlayedTimeline() const { return &USE_WATERINGCAN; }
const Timeline* UseWateringcan_1::PlayedTimeline() const { return &USE_WATERINGCAN_1; }

}  // namespace Park
