#include "game/puzzles/answer_open.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/animations/alpha_tween.h"
#include "game/animations/timeline_run.h"
#include "game/puzzles/answer.h"
#include "game/rooms/door.h"
#include "game/rooms/supplements_manager.h"
#include "game/shared/sound_players.h"

ESCAPE_REGISTER_COMPONENT(AnswerOpen);

using namespace timeline;

// The moments of the routines that reach beyond the animation's lists: the groups they add, the
// door of the puzzle, the pictures they swap.
struct AnswerOpenSteps {
  static AnswerOpen* Host(TimelineRun& run) { return dynamic_cast<AnswerOpen*>(run.host()); }

  static void Append(AnswerOpen& open, engine::CanvasGroup* group) { open.canvasGroups.emplace_back(group); }

  static engine::CanvasGroup* GroupOn(engine::GameObject& object) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    return group ? group : object.AddComponent<engine::CanvasGroup>();
  }

  // The door, or null with one line saying why its steps are skipped.
  static Door* DoorOf(TimelineRun& run, AnswerOpen& open) {
    Door* door = open.PuzzleDoor();
    if (!door) run.Missing("the puzzle's doorTouch carries no Door");
    return door;
  }

  static void AddPuzzleGroup(TimelineRun& run, engine::Sequence*) {
    if (AnswerOpen* open = Host(run)) Append(*open, GroupOn(*open->gameObject()));
  }

  static void AddDoorImageGroup(TimelineRun& run, AnswerOpen& open) {
    Door* door = DoorOf(run, open);
    if (!door) return;
    engine::Image* picture = door->doorImage.Get();
    auto* group = picture ? picture->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) {
      run.Missing(picture ? "the door's doorImage has no CanvasGroup" : "the door has no doorImage");
      return;
    }
    Append(open, group);
  }

  static void AddDoorGroup(TimelineRun& run, engine::Sequence*) {
    if (AnswerOpen* open = Host(run)) AddDoorImageGroup(run, *open);
  }

  // A door shown by fading its picture (no closed picture) fades; one that swaps pictures does not.
  static void AddFadingDoorGroup(TimelineRun& run, engine::Sequence*) {
    AnswerOpen* open = Host(run);
    Door* door = open ? DoorOf(run, *open) : nullptr;
    if (door && !door->closeSprite) AddDoorImageGroup(run, *open);
  }

  // The puzzle's group, the door's view (transparent and shown, to fade in under the puzzle), the
  // door picture's group.
  static void AddWarpGroups(TimelineRun& run, engine::Sequence*) {
    AnswerOpen* open = Host(run);
    if (!open) return;
    Append(*open, GroupOn(*open->gameObject()));
    Answer* puzzle = open->Puzzle();
    engine::GameObject* view = puzzle && puzzle->doorTouch ? puzzle->doorTouch->parent() : nullptr;
    if (view) {
      engine::CanvasGroup* group = GroupOn(*view);
      group->alpha = 0;
      view->SetActive(true);
      Append(*open, group);
    } else {
      run.Missing("the puzzle's doorTouch has no parent view");
    }
    AddDoorImageGroup(run, *open);
  }

  static void DoorSound(TimelineRun& run, engine::Sequence*) {
    AnswerOpen* open = Host(run);
    if (Door* door = open ? DoorOf(run, *open) : nullptr) SoundPlayers::Play(door->doorSound);
  }

  // The door seen after going back: its picture fades in, or it swaps to the open picture with its
  // contents opaque.
  static void BackDoorStep(TimelineRun& run, engine::Sequence*) {
    AnswerOpen* open = Host(run);
    Door* door = open ? DoorOf(run, *open) : nullptr;
    if (!door) return;
    if (!door->closeSprite) {
      if (engine::CanvasGroup* group = run.GroupAt(Group(1))) alpha_tween::To(*group, 1, open->duration).SetEase(LIN);
      return;
    }
    engine::Image* picture = door->doorImage.Get();
    if (!picture) {
      run.Missing("the door has no doorImage");
      return;
    }
    picture->sprite = door->openSprite;
    for (const auto& child : picture->gameObject()->children())
      if (auto* image = child->GetComponent<engine::Image>()) image->color = engine::Color::White();
  }

  // Pictures at exactly 0 come up, at exactly 1 go; any other alpha stays. Their scenery
  // components stop until the reward turns them on again.
  static void SwapPictures(TimelineRun& run, engine::Sequence*) {
    AnswerOpen* open = Host(run);
    if (!open) return;
    for (const auto& ref : open->images) {
      engine::Image* image = ref.Get();
      if (!image) continue;
      const float alpha = image->color.a;
      if (alpha == 0.0f || alpha == 1.0f)
        alpha_tween::To(*image, alpha == 0.0f ? 1.0f : 0.0f, open->duration).SetEase(LIN);
      if (auto* scenery = image->GetComponent<SupplementsManager>()) scenery->SetEnabled(false);
    }
  }
};

namespace {

using S = AnswerOpenSteps;
constexpr float LEAD_IN = 0.5f;
constexpr float PUZZLE_FADE = 0.7f;

// The door opens as the sequence is built (0.5 s); onComplete at 1.0 s.
const Timeline OPEN = {.name = "AnswerOpenAnim",
                       .leadIn = LEAD_IN,
                       .steps = {Wait(0.5f)},
                       .atStart = {Do(S::AddDoorGroup, "the door picture's group")},
                       .afterLeadIn = {Do(S::DoorSound, "the door's sound"), FadeIn(Group(0), OWN_DURATION, LIN)},
                       .useItemSound = false};

// The door opens at 1.7 s; onComplete at 2.2 s.
const Timeline BACK_OPEN = {
    .name = "AnswerBackOpenAnim",
    .leadIn = LEAD_IN,
    .steps = {Wait(1.2f), Do(S::DoorSound, "the door's sound"), Do(S::BackDoorStep, "the door step"), Wait(0.5f)},
    .afterLeadIn = {Do(S::AddPuzzleGroup, "the puzzle's group"), Do(S::AddFadingDoorGroup, "the door picture's group"),
                    FadeOut(Group(0), PUZZLE_FADE, LIN)},
    .useItemSound = false};

// The door opens at 2.4 s; onComplete at 2.9 s.
const Timeline WARP_OPEN = {
    .name = "AnswerWarpOpenAnim",
    .leadIn = LEAD_IN,
    .steps = {FadeOut(Group(0), PUZZLE_FADE, LIN), With(FadeIn(Group(1), PUZZLE_FADE, LIN)), Wait(1.2f),
              Call({Do(S::DoorSound, "the door's sound"), FadeIn(Group(2), OWN_DURATION, LIN)}), Wait(0.5f)},
    .atStart = {Do(S::AddWarpGroups, "the groups of the puzzle, the door's view and the door picture")},
    .useItemSound = false};

// The pictures swap at 1.7 s; onComplete at 2.2 s.
const Timeline BACK_LEAVE_OPEN = {
    .name = "AnswerBackLeaveOpenAnim",
    .leadIn = LEAD_IN,
    .steps = {Wait(1.2f), Call({Se(0), Do(S::SwapPictures, "the pictures swapped")}), Wait(0.5f)},
    .atStart = {Do(S::AddPuzzleGroup, "the puzzle's group")},
    .afterLeadIn = {FadeOut(Group(0), PUZZLE_FADE, LIN)},
    .useItemSound = false};

// onComplete one frame and 0.5 s after Play.
const Timeline BACK = {.name = "AnswerBackAnim",
                       .steps = {FadeOut(Group(0), 0.5f, LIN)},
                       .atStart = {Do(S::AddPuzzleGroup, "the puzzle's group")},
                       .useItemSound = false,
                       .leadInFrame = true};

}  // namespace

AnswerOpen::OpenRoutine AnswerOpen::Choose(const Answer* puzzle, bool hasImages) {
  if (puzzle && puzzle->doorTouch) {
    if (puzzle->WarpID) return OpenRoutine::AnswerWarpOpenAnim;
    return puzzle->goBack ? OpenRoutine::AnswerBackOpenAnim : OpenRoutine::AnswerOpenAnim;
  }
  return hasImages ? OpenRoutine::AnswerBackLeaveOpenAnim : OpenRoutine::AnswerBackAnim;
}

const Timeline& AnswerOpen::TimelineOf(OpenRoutine routine) {
  switch (routine) {
    case OpenRoutine::AnswerWarpOpenAnim: return WARP_OPEN;
    case OpenRoutine::AnswerBackOpenAnim: return BACK_OPEN;
    case OpenRoutine::AnswerOpenAnim: return OPEN;
    case OpenRoutine::AnswerBackLeaveOpenAnim: return BACK_LEAVE_OPEN;
    case OpenRoutine::AnswerBackAnim: break;
  }
  return BACK;
}

Answer* AnswerOpen::Puzzle() const { return gameObject() ? gameObject()->GetComponent<Answer>() : nullptr; }

Door* AnswerOpen::PuzzleDoor() const {
  Answer* puzzle = Puzzle();
  engine::GameObject* touch = puzzle ? puzzle->doorTouch.Get() : nullptr;
  return touch ? touch->GetComponent<::Door>() : nullptr;
}

const Timeline* AnswerOpen::PlayedTimeline() const { return &TimelineOf(Choose(Puzzle(), !images.empty())); }

void AnswerOpen::Play() {
  // The indices of the routines count from the authored list.
  if (!played_) authoredGroups_ = canvasGroups.size();
  else if (canvasGroups.size() > authoredGroups_) canvasGroups.resize(authoredGroups_);
  played_ = true;
  PlayTimeline(*PlayedTimeline());
}
