/*
 * Describes each item-use animation as a constant timeline, which the class hands out through
 * PlayedTimeline. Most are pure data, but the key's also runs functions at play time, because its
 * steps depend on the door it points to. Those functions fill canvasGroups2, which later steps of
 * the same timeline address, so the building step has to come before the fades that use it.
 */
#include "game/animations/item_use_animations.h"

#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/animations/timeline_run.h"
#include "game/rooms/door.h"

using namespace timeline;
using engine::Color;

ESCAPE_REGISTER_COMPONENT(UseCoin);
ESCAPE_REGISTER_COMPONENT(UseKey);
ESCAPE_REGISTER_COMPONENT(UseScope);
ESCAPE_REGISTER_COMPONENT(UseSetItem);
ESCAPE_REGISTER_COMPONENT(UseSetItemAndMove);
ESCAPE_REGISTER_COMPONENT(UseWipeItem);

namespace {

// The cast is unchecked, so this may be called only from steps of USE_KEY, the timeline UseKey
// plays. A missing door is reported through the run and returned as null, and each caller must
// test for that.
Door* DoorOf(TimelineRun& run) {
  auto* key = static_cast<UseKey*>(run.animation());
  Door* door = key ? key->door.Get() : nullptr;
  if (!door) run.Missing("door is missing");
  return door;
}

// A door without a closed picture is shown by fading its picture in; otherwise it swaps pictures.
bool DoorFadesIn(TouchAnimation& anim) {
  // A missing door gives false, so the swapping branch runs and its steps report the door through
  // DoorOf.
  const Door* door = static_cast<UseKey&>(anim).door.Get();
  return door && !door->closeSprite;
}

// Entry 0: a group on the parent, which holds every layer of the key animation, so they vanish
// together. Entry 1, for a door that fades in: the group of the door's picture.
void AddKeyGroups(TimelineRun& run, engine::Sequence*) {
  TouchAnimation* anim = run.animation();
  // The steps address the groups by position. Without the clear, a second play would add its
  // groups behind the old ones.
  anim->canvasGroups2.clear();
  engine::GameObject* parent = anim->gameObject()->parent();
  if (!parent) {
    run.Missing("the parent object of the key animation is missing");
    return;
  }
  // A replay reuses the group the first play added instead of stacking another.
  auto* group = parent->GetComponent<engine::CanvasGroup>();
  if (!group) group = parent->AddComponent<engine::CanvasGroup>();
  anim->canvasGroups2.push_back(group);
  Door* door = DoorOf(run);
  if (door && !door->closeSprite && door->doorImage) {
    auto* doorGroup = door->doorImage->GetComponent<engine::CanvasGroup>();
    if (!doorGroup) run.Missing("the door picture " + door->doorImage->gameObject()->Path() + " has no CanvasGroup");
    // Pushed even when null, after the report, so entry 1 exists for each door that fades in and
    // has a picture.
    anim->canvasGroups2.push_back(doorGroup);
  }
}

void PlayDoorSound(TimelineRun& run, engine::Sequence*) {
  if (Door* door = DoorOf(run))
    if (door->doorSound) door->doorSound->Play();
}

void ShowOpenDoor(TimelineRun& run, engine::Sequence*) {
  Door* door = DoorOf(run);
  engine::Image* picture = door ? door->doorImage.Get() : nullptr;
  if (!picture) return;
  picture->sprite = door->openSprite;
  // Only direct children are recoloured; their own previous tint and transparency are overwritten.
  for (auto& child : picture->gameObject()->children())
    if (auto* image = child->GetComponent<engine::Image>()) image->color = Color::White();
}

// Call takes no time of its own: the fade-out it starts runs inside the 2.2 wait, giving 0.6 + 1 +
// 0.1 + 2.2 = 3.9.
const Timeline USE_COIN = {
    "UseCoin", 0.6, {FadeIn(Img(0), 1), Wait(0.1), Call({Se(0), FadeOut(Img(0), 1)}), Wait(2.2)}};  // 3.9

// The shared part lasts 0.6 + 1 + 0.3 + 1 + 0.7 + 1.2 = 4.8, and the chosen branch adds its wait
// of 0.5 or 1. In the first branch the door's fade sits in a Call, so its own length of 1 does not
// count.
const Timeline USE_KEY = {
    .name = "UseKey",
    .leadIn = 0.6,
    .steps = {FadeIn(Img(0), 1), Wait(0.3), Call({Se(1), FadeIn(Img(1), 1)}), Wait(1),
              Build(AddKeyGroups, "the key's groups"), FadeTo(Group2(0), 0, 0.7, LIN), Wait(1.2),
              When(DoorFadesIn, {Call({Do(PlayDoorSound, "door sound"), FadeTo(Group2(1), 1, 1, LIN)}), Wait(0.5)},
                   {Call({Do(PlayDoorSound, "door sound"), Do(ShowOpenDoor, "open picture")}), Wait(1)})},
    .afterLeadIn = {Se(0)}};  // 5.3 (door fades in) or 5.8 (door swaps pictures)

const Timeline USE_SCOPE = {
    .name = "UseScope",
    .leadIn = 0.6,
    .steps = {SetColor(Img(1), Color::Black()), ScaleTo(Tr(0), 1.7, 1.2), With(ColorTo(Img(0), Color::Black(), 1.2)),
              Show(Obj(0)), ColorTo(Img(1), Color::White(), 1.2)},
    .afterCall = {SetScale(Tr(0), 1), SetColor(Img(0), Color::White())}};  // 3.0

const Timeline USE_SET_ITEM = {"UseSetItem", 0.6, {Call({Se(0), FadeIn(Img(0), 1)}), Wait(1.2)}};  // 1.8

// The touch target then moves the view and restores canvasGroups.
const Timeline USE_SET_ITEM_AND_MOVE = {
    "UseSetItemAndMove",
    0.6,
    {Se(0), FadeIn(Img(0), 1), Wait(0.3), FadeIn(Img(1), 1), With(FadeOut(Group(0), 1)), Wait(0.8),
     Call({Se(1), FadeIn(Img(2), 1)}), Wait(1.2)}};  // 4.9

// P = pathDuration.
const Timeline USE_WIPE_ITEM = {
    "UseWipeItem",
    0.6,
    {FadeIn(Img(0), 1), Wait(0.5), Se(0), PathMove(Tr(0)), StopSe(0), Wait(0.4), Call({ToggleFromOpaque(Img(1), 1)}),
     Wait(0.6), FadeOut(Img(0), 1), Wait(0.4)}};  // 4.5 + P

}  // namespace

// The timelines live as long as the program, so the returned pointers stay valid and all instances
// of a class share one.
const Timeline* UseCoin::PlayedTimeline() const { return &USE_COIN; }
const Timeline* UseKey::PlayedTimeline() const { return &USE_KEY; }
const Timeline* UseScope::PlayedTimeline() const { return &USE_SCOPE; }
const Timeline* UseSetItem::PlayedTimeline() const { return &USE_SET_ITEM; }
const Timeline* UseSetItemAndMove::PlayedTimeline() const { return &USE_SET_ITEM_AND_MOVE; }
const Timeline* UseWipeItem::PlayedTimeline() const { return &USE_WIPE_ITEM; }

// Extends the base's check with what the key's functions need at play time. The door tests form a
// chain, so at most one door problem is named. A CanvasGroup is demanded only of a door without
// closeSprite, since the others swap pictures and never fade. The absent doorImage is named here,
// while AddKeyGroups and ShowOpenDoor pass over it silently.
std::vector<std::string> UseKey::MissingEntries(const Timeline& timeline) const {
  std::vector<std::string> missing = TouchAnimation::MissingEntries(timeline);
  if (!door) missing.push_back("door is missing");
  else if (!door->doorImage) missing.push_back("the door has no doorImage");
  else if (!door->closeSprite && !door->doorImage->GetComponent<engine::CanvasGroup>())
    missing.push_back("the door picture " + door->doorImage->gameObject()->Path() + " has no CanvasGroup");
  if (!gameObject()->parent()) missing.push_back("the parent object of the key animation is missing");
  return missing;
}
