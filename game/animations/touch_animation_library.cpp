// The named animations of the base: one timeline per row, times in seconds after the start. The
// comment after each row is when it calls onComplete (S: when the sound started at the end of the
// lead-in has ended, as the fixed step sees it; E: likewise for a sound started later).
#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/animations/alpha_tween.h"
#include "game/animations/timeline_run.h"
#include "game/animations/touch_animation.h"
#include "game/rooms/room.h"
#include "game/rooms/supplements_manager.h"
#include "game/shared/get_all_children.h"
#include "game/state/save_manager.h"

using namespace timeline;

namespace {

// Snapping on, fading out, along one axis.
constexpr engine::ShakeOptions SCREW_SHAKE{.vibrato = 5, .randomness = 0, .snapping = true, .fadeOut = true};

// The third mouse: exactly two of the flags 40 to 42 are set when the sequence is built.
bool LastMouse(TouchAnimation&) {
  // Without a save manager the answer is false, so Mouse takes its short branch.
  const SaveManager* save = SaveManager::instance.Get();
  if (!save) return false;
  // The test is for equality, not for "at least two": flags 40 and 42 alone give 1 + 0 + 1 = 2 and
  // true, while all three give 3 and false. Mouse asks this in its steps and again in afterCall; a
  // run decides a condition once, so both places follow the same branch even if a flag changes in
  // between.
  int set = 0;
  for (int id : {40, 41, 42}) set += save->GetEnableFlag(id) ? 1 : 0;
  return set == 2;
}

// Neither argument is needed; they are there because Do hands them to its function, the same
// signature FadeOutParentTree has for Build. With no current room the step does nothing, and the
// Hide after it in the Mouse row is a step of its own.
void LeaveView(TimelineRun&, engine::Sequence*) {
  if (Room* room = Room::instance.Get()) room->GoBack();
}

// The bath's handle: the parent's picture fades out with images[1] in, and so does every picture
// and text below the parent, whose scenery components stop so they cannot bring it back.
void FadeOutParentTree(TimelineRun& run, engine::Sequence* sequence) {
  // animation() is null when the host is not a touch animation or has been destroyed; both cases
  // are then treated like an object without a parent.
  TouchAnimation* anim = run.animation();
  engine::GameObject* parent = anim ? anim->gameObject()->parent() : nullptr;
  if (!parent) {
    run.Missing("the parent object of the animation is missing");
    // The step still has to fill its second. The BathHandle row counts on it: 0.6 + 1 + 0.5 + 1 +
    // 0.3 + 3 + 1 + 2 + 1 + 0.6 = 11.0, where the fourth term is this function's.
    sequence->AppendInterval(1);
    return;
  }
  // Something one second long is appended in either case, so the Joins below have a step to run
  // beside. Without the interval, a parent that has no picture would leave them to attach to
  // whatever the sequence held before.
  if (auto* own = parent->GetComponent<engine::Image>()) sequence->Append(alpha_tween::To(*own, 0, 1));
  else sequence->AppendInterval(1);
  // ImageAt reports a missing entry itself, so a null here just leaves this fade out and the
  // others go on.
  if (engine::Image* image = run.ImageAt(1)) sequence->Join(alpha_tween::To(*image, 1, 1));
  for (engine::GameObject* object : GetAllChildren::GetAll(parent)) {
    // This takes effect at once, while the fades joined below wait for their turn in the sequence.
    // The scenery component is therefore already off when its picture starts to fade.
    if (auto* scenery = object->GetComponent<SupplementsManager>()) scenery->SetEnabled(false);
    // Picture and text are tested separately, so an object carrying both gets two fades. They are
    // joined rather than appended: however many objects lie below the parent, the step stays one
    // second long.
    if (auto* image = object->GetComponent<engine::Image>()) sequence->Join(alpha_tween::To(*image, 0, 1));
    if (auto* text = object->GetComponent<engine::Text>()) sequence->Join(alpha_tween::To(*text, 0, 1));
  }
}

// Shared by the Tongs and Rod rows, so a change here alters both. It has to stand above LIBRARY,
// whose initializer reads it. With their lead-in of 0.5 the second fade starts at 0.5 + 1 + 0.5 =
// 2.0 and ends at 3.0, inside the last wait, which runs until 3.3.
const Steps TONGS = {Se(0), FadeIn(Img(0), 1), Wait(0.5), Call({Se(1), FadeIn(Img(1), 1)}), Wait(1.3)};

// The number after the name is the lead-in. Call starts its steps and adds no time, so the waits
// after it must cover them: in Set the fade runs from 0.6 to 1.6 and the play ends at 0.6 + 1.2 =
// 1.8. With runs beside the step before it: Scoop takes 1.2 + 0.3 + 1 = 2.5 after S. Twice counts
// double: 2 x (0.3 + 0.3) = 1.2 of Cloth's 6.8. After changing a duration, work out the row's
// total again.
const Timeline LIBRARY[] = {
    {"Set", 0, {Wait(0.6), Call({SetItemSe(), FadeIn(Img(0), 1)}), Wait(1.2)}},  // 1.8
    {"Simple", 1.0, {Se(0), ToggleFromClear(Img(0), 1), Wait(0.5)}},             // 2.5
    {"Scoop",
     1.0,
     {SeAndWait(0), FadeIn(Img(0), 1.2, IQ), With(FadeIn(Img(1), 1.2, IQ)), Wait(0.3),
      FadeOut(Img(1), 1, IQ)}},  // S+2.5
    {"Cocoa",
     1.0,
     {SeAndWait(0), Se(1), FadeOut(Img(0), 1, IQ), With(FadeIn(Img(1), 1, IQ)), With(FadeIn(Img(2), 1, IQ)),
      Wait(0.5)}},  // S+1.5
    {"Carrot",
     0.5,
     {FadeIn(Img(1), 1, IQ), Wait(0.5), Se(0), FadeOut(Img(0), 1, IQ), With(FadeOut(Img(1), 1, IQ)),
      Wait(1.3)}},  // 4.3
    {"Ax",
     0.5,
     {FadeOut(Img(0), 1, IQ), With(FadeIn(Img(1), 1, IQ)), Call({Se(0), FadeOut(Img(1), 1), FadeIn(Img(2), 1)}),
      Wait(1.5), SeAndWait(1), FadeOut(Img(2), 1), Wait(0.7)}},  // E+1.7
    {"Wrench",
     1.0,
     {SeAndWait(0), FadeOut(Img(0), 1, IQ), Wait(1), Call({Se(1), FadeIn(Img(1), 1, IQ)}), Wait(1)}},  // S+3
    {.name = "Cheese",
     .leadIn = 0.5,
     .steps = {FadeOut(Img(0), 1, IQ), With(FadeIn(Img(1), 1, IQ)), FadeOut(Img(1), 1, IQ), Wait(0.5), SeAndWait(0),
               FadeIn(Img(2), 1, IQ), Wait(0.7)},
     .atStart = {DisableSupplements()},
     .beforeCall = {EnableSupplements()}},  // E+1.7
    {"MagicHand",
     0.6,
     {HideAll(), FadeIn(Img(0), 1), Wait(0.5), Se(0), Wait(1), FadeOut(Img(0), 1), With(FadeIn(Img(1), 1)), Wait(0.5),
      FadeOut(Img(1), 1), Wait(0.3)}},  // 5.9
    {"Screwdriver",
     0.6,
     {FadeIn(Img(0), 1), Wait(0.5), Call({Se(0), Shake(ITEM_IMAGE, 1, 10, SCREW_SHAKE)}), Wait(2),
      MoveTo(ITEM_IMAGE, 0, -139, 0.7), Call({Se(0), Shake(ITEM_IMAGE, 1, 10, SCREW_SHAKE)}), Wait(1),
      FadeOut(Img(0), 1), Wait(0.5), FadeIn(Img(1), 1), Wait(0.3)}},  // 8.6
    {"Cloth",
     0.6,
     {FadeIn(Img(0), 1), Wait(0.5), Se(0), Twice({MoveTo(ITEM_IMAGE, -160, 0, 0.3), MoveTo(ITEM_IMAGE, 160, 0, 0.3)}),
      StopSe(0), Wait(0.7), FadeOut(Img(0), 1), Wait(0.5), FadeIn(Img(1), 1), Wait(0.3)}},  // 6.8
    {.name = "Butterknife",
     .leadIn = 0.6,
     .steps = {FadeIn(Img(0), 1), Wait(0.5), FadeIn(GroupOf(0), 1),
               Twice({Se(0), FadeIn(Img(1), 0.3), Se(0), FadeOut(Img(1), 0.3)}), Wait(0.7), Se(1), FadeIn(Img(2), 1),
               Wait(0.5), FadeIn(Img(3), 1), Wait(0.3)},
     .afterCall = {Hide(Obj(0))}},  // 7.8
    {.name = "Scissors",
     .leadIn = 0.6,
     .steps = {FadeIn(Img(0), 1), Wait(0.2), Se(0), Twice({TurnTo(ITEM_IMAGE, -20, 0.3), TurnTo(ITEM_IMAGE, 20, 0.3)}),
               StopSe(0), Wait(0.5), FadeOut(Img(0), 1), Wait(0.2), FadeIn(GroupOf(0), 1), Wait(0.2),
               Call({Se(1), FadeIn(GroupOf(1), 1)}), Wait(1.5)},
     .afterCall = {Invisible()}},                                                                                // 7.4
    {"Pazzle", 0.6, {Se(0), FadeIn(Img(0), 1), Se(0), FadeIn(Img(1), 1), Se(0), FadeIn(Img(2), 1), Wait(0.3)}},  // 3.9
    {.name = "BathHandle",
     .leadIn = 0.6,
     .steps = {SetItemSe(), FadeIn(Img(0), 1), Wait(0.5), Build(FadeOutParentTree, "the parent's pictures"), Wait(0.3),
               Call({Se(0), Show(Obj(1))}), Wait(3), FadeIn(Img(2), 1),
               Call({VolumeTo(SeAt(0), 0, 1), StopEmitting(Obj(1)), Show(Obj(0))}), Wait(2), Se(1), FadeIn(Img(3), 1),
               Wait(0.6)},
     .beforeCall = {Hide(Obj(0)), Hide(Obj(1))}},  // 11.0
    {.name = "Mouse",
     .leadIn = 0.6,
     .steps = {Se(0), FadeIn(Img(0), 1), Wait(0.5),
               When(LastMouse, {FadeIn(GroupOf(0), 1), Se(0), FadeIn(Img(1), 1), Wait(0.5), Se(1), FadeIn(Img(2), 1)}),
               Wait(0.3)},
     .afterCall = {When(LastMouse, {Later(0.01, {Do(LeaveView, "Room.GoBack"), Hide(Obj(0))})})}},  // 5.9 or 2.4
    {"Katana",
     0.4,
     {FadeIn(Img(0), 0.8), Wait(0.4), Se(0), TurnTo(ITEM_IMAGE, 80, 0.3), With(MoveBy(ITEM_IMAGE, -100, -100, 0.3)),
      Wait(0.4), FadeOut(Img(0), 1), FadeIn(Img(1), 1), With(FadeIn(Img(2), 1)), Wait(0.3)}},  // 4.6
    {"Hammer",
     0.4,
     {FadeIn(Img(0), 0.8), Wait(0.4), TurnTo(ITEM_IMAGE, 70, 0.2),
      Call({Se(0), TurnTo(ITEM_IMAGE, 50, 0.2), FadeIn(Img(1), 0.2), FadeIn(Img(2), 0.2), Show(Obj(0))}),
      FadeOut(Img(0), 1), Wait(0.3)}},                                                                 // 3.1
    {"Key", 0.4, {Se(0), FadeIn(Img(0), 1), Wait(0.3), Call({Se(1), FadeIn(Img(1), 1)}), Wait(1.3)}},  // 3.0
    {.name = "Koto",
     .leadIn = 0.5,
     .steps = {Se(0), FadeIn(Img(0), 1), Wait(0.5), FadeIn(GroupOf(0), 1), Wait(0.4), FadeIn(Img(1), 1), Wait(0.3),
               Call({Se(1), FadeIn(Img(2), 1)}), Wait(1.7), FadeIn(Img(3), 1), Wait(0.7)},
     .atStart = {ShowAll()},
     .afterCall = {HideAll()}},  // 8.1
    {"Chopsticks",
     0.6,
     {FadeIn(Img(0), 1), Wait(0.5), Twice({Se(0), FadeIn(Img(1), 0.3), Se(0), FadeOut(Img(1), 0.3)}), Wait(0.7), Se(1),
      FadeIn(Img(2), 1), Wait(0.3)}},  // 5.3
    {.name = "Coin",
     .leadIn = 0.6,
     .steps = {FadeIn(Img(0), 1), Wait(0.5),
               Twice({Se(0), MoveBy(ITEM_IMAGE, -230, 0, 0.3), Se(0), MoveBy(ITEM_IMAGE, 230, 0, 0.3)}), StopSe(0),
               Wait(0.7), FadeOut(Img(0), 1), Wait(0.3), Call({Se(1), FadeIn(GroupOf(0), 1)}), Wait(1.5)},
     .afterCall = {Invisible()}},  // 6.8
    {.name = "Hook",
     .leadIn = 1.0,
     .steps = {Se(0), FadeIn(GroupOf(0), 1), Wait(0.5)},
     .afterCall = {Invisible()}},  // 2.5
    {"Tongs", 0.5, TONGS},         // 3.3
    {"Controller",
     0.4,
     {FadeIn(Img(0), 0.8), Wait(0.3), Se(0), MoveTo(ITEM_IMAGE, 0, -15, 0.15), MoveTo(ITEM_IMAGE, 0, 0, 0.1), Wait(1),
      Call({Se(1), FadeIn(Img(1), 1)}), Wait(0.5), FadeOut(Img(0), 1), Wait(0.5)}},  // 4.75
    // Every tween of the sequence is relative (the free fade is not).
    {"Match",
     0.4,
     {FadeBy(Img(0), 1, 0.8), Wait(0.3), Twice({MoveBy(ITEM_IMAGE, 0, -20, 0.1), MoveBy(ITEM_IMAGE, 0, 20, 0.1)}),
      Call({Se(0), FadeIn(Img(1), 1)}), Wait(0.5), FadeBy(Img(0), -1, 1), Wait(0.5)}},  // 3.9
    {.name = "Fish",
     .leadIn = 0.5,
     .steps = {Se(0), FadeIn(Img(0), 1), Wait(0.8), Show(Obj(0)), Show(Obj(1)), FadeIn(GroupOf(0), 1), Wait(0.8), Se(1),
               FadeIn(Img(1), 1)},
     .afterCall = {HideAll()}},  // 5.1
    {"Rod", 0.5, TONGS},         // 3.3
    {"Sake",
     0.6,
     {FadeIn(Img(0), 1), Wait(0.3), FadeIn(Img(1), 0.3), Wait(0.2), Se(0), FadeIn(Img(2), 0.3), Wait(0.8), Se(1),
      FadeIn(Img(3), 1), Wait(0.3)}},  // 4.8
};

}  // namespace

// Compares names exactly, case included, and returns the first match. The pointer leads into the
// static table, so it stays valid after the call; that matters because a TimelineRun keeps a
// pointer to its timeline, not a copy.
const Timeline* TouchAnimation::Named(std::string_view name) {
  for (const Timeline& row : LIBRARY)
    if (name == row.name) return &row;
  return nullptr;
}

// The method name is turned into the string that is looked up, so a row must be spelled exactly
// like its entry in ESCAPE_TOUCH_ANIMATIONS. The compiler does not check this: a name without a
// row still builds, but its method returns without starting a play, onComplete is never called,
// and a caller that waits for it to lower its input-blocking panel would wait forever. Add the
// list entry and the row together.
#define ESCAPE_DEFINE_NAMED(Name)                               \
  void TouchAnimation::Name() {                                 \
    if (const Timeline* row = Named(#Name)) PlayTimeline(*row); \
  }
ESCAPE_TOUCH_ANIMATIONS(ESCAPE_DEFINE_NAMED)
#undef ESCAPE_DEFINE_NAMED
