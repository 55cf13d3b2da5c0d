// The list entries the answer and wrong-answer animations address by position, declared by their
// timelines: a member whose scene lists are too short plays a step that does nothing. AnswerOpen
// makes its groups as it plays; what it needs of the scene is its puzzle's door, and a sound when
// it swaps pictures.
#include "engine/core/game_object.h"
#include "engine/data/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/debug/lint_report.h"
#include "game/puzzles/answer.h"
#include "game/puzzles/answer_animation.h"
#include "game/puzzles/answer_open.h"
#include "game/puzzles/wrong_answer_animation.h"
#include "game/rooms/door.h"

namespace {

void CheckAnswerOpen(LintReport& report, AnswerOpen& open) {
  const timeline::Timeline& chosen = *open.PlayedTimeline();
  if (!open.canvasGroups.empty())
    report.Add(open.gameObject(), &open, "canvasGroups",
               std::string(chosen.name) +
                   " adds the groups it fades to canvasGroups and counts them from 0; the authored entries "
                   "shift them, so the list must be empty");
  report.AddMissingEntries(open, chosen.name,
                           timeline::MissingEntries(chosen, open.HostLists(), {timeline::Target::Kind::CanvasGroup}));
  Answer* puzzle = open.Puzzle();
  if (!puzzle) {
    report.Add(open.gameObject(), &open, "", "an AnswerOpen reads the Answer on its object, and it has none");
    return;
  }
  engine::GameObject* touch = puzzle->doorTouch.Get();
  if (!touch) return;
  Door* door = touch->GetComponent<Door>();
  const std::string where = std::string(chosen.name) + " opens the doorTouch " + touch->Path();
  if (!door) {
    report.Add(open.gameObject(), &open, "", where + ", which carries no Door");
    return;
  }
  // The door picture fades in unless the door swaps to its open picture after going back.
  const bool fades = AnswerOpen::Choose(puzzle, !open.images.empty()) != AnswerOpen::OpenRoutine::AnswerBackOpenAnim ||
                     !door->closeSprite;
  engine::Image* picture = door->doorImage.Get();
  if (!picture) report.Add(open.gameObject(), &open, "", where + ", whose Door has no doorImage");
  else if (fades && !picture->GetComponent<engine::CanvasGroup>())
    report.Add(open.gameObject(), &open, "", where + ", whose doorImage has no CanvasGroup to fade");
  if (chosen.name == std::string("AnswerWarpOpenAnim") && !touch->parent())
    report.Add(open.gameObject(), &open, "", where + ", which lies in no view to fade in");
}

template <class Animation>
void CheckMember(LintReport& report, Animation& animation) {
  if (const timeline::Timeline* own = animation.PlayedTimeline())
    report.AddMissingEntries(animation, own->name, animation.MissingEntries(*own));
}

}  // namespace

namespace stage_lint {

void CheckAnswerAnimations(LintReport& report) {
  report.ForEachComponent([&](engine::GameObject&, engine::Component& component) {
    if (auto* open = dynamic_cast<AnswerOpen*>(&component)) CheckAnswerOpen(report, *open);
    else if (auto* answer = dynamic_cast<AnswerAnimation*>(&component)) CheckMember(report, *answer);
    else if (auto* wrong = dynamic_cast<WrongAnswerAnimation*>(&component)) CheckMember(report, *wrong);
    // The named animations of the base are started by the controls bound to them.
    report.CheckNamedBindings<AnswerAnimation>(component);
  });
}

}  // namespace stage_lint
