// The named animations of the answer animation base: one timeline per row, times in seconds after
// the start. No code calls them and Play does not reach them; scene controls bind them by name. The
// comment after each row is when it calls onComplete.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/time/rect_tweens.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/animations/alpha_tween.h"
#include "game/animations/ambient_loop_control.h"
#include "game/animations/timeline_run.h"
#include "game/puzzles/answer_animation.h"
#include "game/rooms/supplements_manager.h"
#include "game/shared/get_all_children.h"

using namespace timeline;

namespace {

AnswerAnimation* Host(TimelineRun& run) { return dynamic_cast<AnswerAnimation*>(run.host()); }

engine::CanvasGroup* GroupOn(engine::GameObject& object) {
  auto* group = object.GetComponent<engine::CanvasGroup>();
  return group ? group : object.AddComponent<engine::CanvasGroup>();
}

// The own picture over `own` seconds, and every picture and text below the object over `below`,
// their scenery components switched off so the flags cannot bring them back. All start together;
// the step lasts the longer of the two, whatever the tree holds.
void FadeTree(TimelineRun& run, engine::Sequence& sequence, float own, float below) {
  sequence.AppendInterval(std::max(own, below));
  AnswerAnimation* anim = Host(run);
  if (!anim) return;
  engine::GameObject* self = anim->gameObject();
  if (auto* image = self->GetComponent<engine::Image>()) sequence.Join(alpha_tween::To(*image, 0, own));
  for (engine::GameObject* object : GetAllChildren::GetAll(self)) {
    if (auto* scenery = object->GetComponent<SupplementsManager>()) scenery->SetEnabled(false);
    if (auto* image = object->GetComponent<engine::Image>()) sequence.Join(alpha_tween::To(*image, 0, below));
    if (auto* text = object->GetComponent<engine::Text>()) sequence.Join(alpha_tween::To(*text, 0, below));
  }
}

void FadeTreeFan(TimelineRun& run, engine::Sequence* sequence) { FadeTree(run, *sequence, 1, 1.3f); }
void FadeTreeHokora(TimelineRun& run, engine::Sequence* sequence) { FadeTree(run, *sequence, 1, 1); }

// The own picture and those of the direct children, without touching their scenery.
void FadeOwnAndChildren(TimelineRun& run, engine::Sequence* sequence) {
  sequence->AppendInterval(1);
  AnswerAnimation* anim = Host(run);
  if (!anim) return;
  engine::GameObject* self = anim->gameObject();
  if (auto* image = self->GetComponent<engine::Image>()) sequence->Join(alpha_tween::To(*image, 0, 1));
  for (const auto& child : self->children())
    if (auto* image = child->GetComponent<engine::Image>()) sequence->Join(alpha_tween::To(*image, 0, 1));
}

// Opacity groups on the own object and on objects[0] (added when they have none), both faded out.
void FadeOwnAndFirstObject(TimelineRun& run, engine::Sequence* sequence) {
  sequence->AppendInterval(1);
  AnswerAnimation* anim = Host(run);
  if (!anim) return;
  sequence->Join(alpha_tween::To(*GroupOn(*anim->gameObject()), 0, 1));
  if (engine::GameObject* first = run.ObjectAt(Obj(0))) sequence->Join(alpha_tween::To(*GroupOn(*first), 0, 1));
}

AmbientLoopControl* LoopOn(TimelineRun& run, size_t i) {
  AnswerAnimation* anim = Host(run);
  engine::GameObject* object = anim && i < anim->objects.size() ? anim->objects[i].Get() : nullptr;
  auto* loop = object ? object->GetComponent<AmbientLoopControl>() : nullptr;
  if (object && !loop) run.Missing("objects[" + std::to_string(i) + "] has no ambient Animation");
  return loop;
}

// Every loop of `objects` stops, its first picture set straight again.
void StopLoops(TimelineRun& run, engine::Sequence*) {
  AnswerAnimation* anim = Host(run);
  for (size_t i = 0; anim && i < anim->objects.size(); ++i)
    if (AmbientLoopControl* loop = LoopOn(run, i)) {
      loop->StopLoop();
      if (engine::Image* image = loop->FirstLoopImage()) image->gameObject()->transform.SetLocalRotation(0);
    }
}

// One last turn of the stopped blades: the first picture of objects[0]'s loop, once round backwards.
void TurnLoopImage(TimelineRun& run, engine::Sequence* sequence) {
  AmbientLoopControl* loop = run.ObjectAt(Obj(0)) ? LoopOn(run, 0) : nullptr;
  engine::Image* image = loop ? loop->FirstLoopImage() : nullptr;
  if (loop && !image) run.Missing("the ambient Animation of objects[0] has no images[0]");
  if (!image) {
    sequence->AppendInterval(2);
    return;
  }
  sequence->Append(
      engine::RectTweens::LocalRotate(image->gameObject()->transform, -360, 2, engine::RotateMode::By).SetEase(OC));
}

// Hokora from its 0.3 s wait on: the hidden picture comes up with its sound.
Steps Revealed() { return {Wait(0.3f), Call({Se(0), DisableSupplementsOf(Img(0)), FadeIn(Img(0), 1)}), Wait(1)}; }

Steps Then(Steps first, Steps rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

const Timeline LIBRARY[] = {
    {.name = "Door",
     .leadIn = 1,
     .steps = {FadeIn(GroupOf(0), 1), Wait(2), Se(0), FadeIn(Img(0), 1.5f), Wait(0.5f),
               Do(AnswerAnimation::FadeToClear, "the fade to the clear scene")},
     .atStart = {ShowAll()},
     .useItemSound = false,
     .completes = false},  // the clear scene loads at 7.5
    {.name = "Clock",
     .leadIn = AnswerAnimation::MEMBER_LEAD_IN,
     .steps = {Build(FadeOwnAndChildren, "the own picture and its children's"), Wait(1), Se(0), FadeIn(Img(0), 1),
               With(FadeIn(Img(1), 1))},
     .useItemSound = false},  // 3.7
    {.name = "Fan",
     .leadIn = AnswerAnimation::MEMBER_LEAD_IN,
     .steps = {Build(FadeTreeFan, "the own picture and everything below it"),
               BuildOn(Obj(0), TurnLoopImage, "the last turn of objects[0]'s loop")},
     .atStart = {Do(StopLoops, "the loops of objects stopped")},
     .useItemSound = false},  // 4.0
    {.name = "Boiler",
     .leadIn = AnswerAnimation::MEMBER_LEAD_IN,
     .steps = {Build(FadeTreeFan, "the own picture and everything below it"), MoveBy(Obj(0), 0, -200, 0.5f),
               With(TurnBy(Obj(0), -540, 0.6f, OC)), Se(0), Wait(1)},
     .useItemSound = false},  // 3.6
    {.name = "Hokora",
     .leadIn = AnswerAnimation::MEMBER_LEAD_IN,
     .steps = Then({Build(FadeTreeHokora, "the own picture and everything below it")}, Revealed()),
     .useItemSound = false},  // 3.0
    {.name = "Kakeziku",
     .leadIn = AnswerAnimation::MEMBER_LEAD_IN,
     .steps = Then({BuildOn(Obj(0), FadeOwnAndFirstObject, "the groups of the own object and objects[0]")}, Revealed()),
     .useItemSound = false},  // 3.0
};

}  // namespace

const Timeline* AnswerAnimation::Named(std::string_view name) {
  for (const Timeline& row : LIBRARY)
    if (name == row.name) return &row;
  return nullptr;
}

#define ESCAPE_DEFINE_NAMED(Name) \
  void AnswerAnimation::Name() { PlayTimeline(*Named(#Name)); }
ESCAPE_ANSWER_ANIMATIONS(ESCAPE_DEFINE_NAMED)
#undef ESCAPE_DEFINE_NAMED
