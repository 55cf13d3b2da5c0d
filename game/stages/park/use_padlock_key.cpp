#include "game/stages/park/use_padlock_key.h"

#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/animations/alpha_tween.h"
#include "game/animations/timeline_run.h"
#include "game/rooms/door.h"

ESCAPE_REGISTER_COMPONENT_AS(Park::UsePadlockKey, "Park.UsePadlockKey");

namespace Park {

using namespace timeline;

struct PadlockSteps {
  static UsePadlockKey* Key(TimelineRun& run) { return static_cast<UsePadlockKey*>(run.animation()); }

  static Door* DoorOf(TimelineRun& run) {
    UsePadlockKey* key = Key(run);
    Door* door = key && !key->doors.empty() ? key->doors[0].Get() : nullptr;
    if (!door) run.Missing("doors[0] is missing");
    else if (!door->doorImage) run.Missing("doors[0] has no doorImage");
    return door && door->doorImage ? door : nullptr;
  }

  // t = 0: the copy shows the closed door; the real picture turns open behind its transparent group.
  static void CopyDoor(TimelineRun& run, engine::Sequence*) {
    UsePadlockKey* key = Key(run);
    Door* door = DoorOf(run);
    if (!key || !door) return;
    engine::GameObject* picture = door->doorImage->gameObject();
    engine::GameObject* parent = picture->parent();
    engine::Scene* scene = key->scene();
    if (!scene) return;
    engine::GameObject* copy = scene->Clone(*picture, parent);
    // Just above the original, so the layers above the door stay above the copy.
    copy->SetSiblingIndex(picture->GetSiblingIndex() + 1);
    if (auto* image = copy->GetComponent<engine::Image>()) image->sprite = door->closeSprite;
    door->doorImage->sprite = door->openSprite;
    key->copy_ = copy;
    if (door->doorCanvas) door->doorCanvas->alpha = 0;
    else run.Missing("doors[0] has no doorCanvas");
  }

  // 6.4-7.4: the closed door dissolves into the open one.
  static void Dissolve(TimelineRun& run, engine::Sequence* building) {
    UsePadlockKey* key = Key(run);
    Door* door = DoorOf(run);
    engine::CanvasGroup* group = door ? door->doorCanvas.Get() : nullptr;
    engine::GameObject* copy = key ? key->copy_.Get() : nullptr;
    engine::Image* closed = copy ? copy->GetComponent<engine::Image>() : nullptr;
    if (group) building->Append(alpha_tween::To(*group, 1, 1));
    else building->AppendInterval(1);
    if (closed) building->Join(alpha_tween::To(*closed, 0, 1));
  }

  static void DestroyCopy(TimelineRun& run, engine::Sequence*) {
    UsePadlockKey* key = Key(run);
    if (!key || !key->copy_) return;
    if (engine::Scene* scene = key->scene()) scene->Destroy(key->copy_.Get());
    key->copy_ = nullptr;
  }
};

namespace {

constexpr engine::Color CLEAR_WHITE{1, 1, 1, 0};

// 0 the copy; 0.6 ses[0], images[0] in; 1.9 ses[1], images[1] in; 3.2 ses[2], images[2] in; 4.8
// images[0] and images[1] cleared, 4.8-5.8 canvasGroups[0] out with images[3] out; 6.4 ses[3], 6.4-7.4
// the dissolve; 8.0 the copy destroyed, then onComplete.
const Timeline USE_PADLOCK_KEY = {
    .name = "UsePadlockKey",
    .leadIn = 0.6f,
    .steps = {FadeIn(Img(0), 1), Wait(0.3f), Se(1), FadeIn(Img(1), 1), Wait(0.3f), Se(2), FadeIn(Img(2), 1), Wait(0.6f),
              Call({SetColor(Img(0), CLEAR_WHITE), SetColor(Img(1), CLEAR_WHITE)}), FadeOut(Group(0), 1),
              With(FadeOut(Img(3), 1)), Wait(0.6f), Se(3), Build(PadlockSteps::Dissolve, "the door's dissolve"),
              Wait(0.6f)},
    .atStart = {Do(PadlockSteps::CopyDoor, "the copy of the closed door")},
    .afterLeadIn = {Se(0)},
    .beforeCall = {Do(PadlockSteps::DestroyCopy, "the copy of the closed door")}};

}  // namespace

const Timeline* UsePadlockKey::PlayedTimeline() const { return &USE_PADLOCK_KEY; }

std::vector<std::string> UsePadlockKey::MissingEntries(const Timeline& timeline) const {
  std::vector<std::string> missing = TouchAnimation::MissingEntries(timeline);
  const Door* door = doors.empty() ? nullptr : doors[0].Get();
  if (!door) {
    missing.push_back("doors[0] is missing");
    return missing;
  }
  if (!door->doorImage) missing.push_back("doors[0] has no doorImage");
  if (!door->closeSprite) missing.push_back("doors[0] has no closeSprite for the copy to show");
  if (!door->openSprite) missing.push_back("doors[0] has no openSprite");
  // The room readies every door, which takes the group on the door picture as its doorCanvas.
  if (door->doorImage && !door->doorImage->GetComponent<engine::CanvasGroup>())
    missing.push_back("doors[0]'s doorImage " + door->doorImage->gameObject()->Path() +
                      " has no CanvasGroup to fade the open door in");
  return missing;
}

}  // namespace Park
