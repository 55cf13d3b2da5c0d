/*
 * Hosts timeline plays on a scene component. Start fetches the shared sound players; PlayTimeline
 * prepares the component's own players and hands the component and a timeline to a new
 * TimelineRun. The run reaches the component's data through HostLists and reports its end through
 * CompleteTimeline, which invokes the stored callback. Player preparation has to precede the run,
 * because timelines address sounds by their index in `ses`.
 */
#include "game/animations/touch_animation.h"

#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "game/animations/timeline_run.h"
#include "game/rooms/supplements_manager.h"
#include "game/shared/sound_players.h"

using engine::GameObject;

ESCAPE_REGISTER_COMPONENT(TouchAnimation);

void TouchAnimation::Start() {
  setItemSound = SoundPlayers::Shared(*this, "setItem");
  useItemSound = SoundPlayers::Shared(*this, "useItem");
  if (itemDialogAnim) {
    GameObject* dialog = scene() ? scene()->FindByName("ItemDialog") : nullptr;
    itemDialogCloseButton = dialog ? dialog->Find("Panel/Background/CloseButton") : nullptr;
    if (!itemDialogCloseButton)
      engine::ReportProblem(*this,
                            "itemDialogAnim is set but the scene has no ItemDialog/Panel/Background/CloseButton");
  }
}

void TouchAnimation::ReadySE() {
  // Players assigned in the scene count too: one entry in `ses` is enough for `audios` to be
  // ignored.
  if (!ses.empty()) return;
  for (const auto& clip : audios) ses.push_back(SoundPlayers::AddRuntime(*this, clip));
}

void TouchAnimation::PlayTimeline(const timeline::Timeline& timeline) {
  // Bound straight to a control, a named animation may start before any touch target prepared the
  // players; preparing them twice does nothing.
  ReadySE();
  // This temporary pointer is gone after the statement, so whatever outlasts Start must share
  // ownership of the run, as LeadIn does through its shared_ptr parameter.
  std::make_shared<TimelineRun>(*this, timeline)->Start();
}

namespace {

void SetSupplementsEnabled(const std::vector<engine::Ref<engine::Image>>& images, bool enabled) {
  for (auto& image : images)
    if (image)
      if (auto* scenery = image->gameObject()->GetComponent<SupplementsManager>()) scenery->SetEnabled(enabled);
}

}  // namespace

void TouchAnimation::DisableSupplementsManager() { SetSupplementsEnabled(images, false); }

void TouchAnimation::EnableSupplementsManager() { SetSupplementsEnabled(images, true); }

void TouchAnimation::InvisibleAnimImage() {
  for (auto& image : images)
    if (image) image->color = {1, 1, 1, 0};
  for (auto& group : canvasGroups)
    if (group) group->alpha = 0;
}

timeline::Lists TouchAnimation::HostLists() const {
  // The lists are borrowed by address, so the result is valid only while this component lives;
  // pathDuration and the two sounds are values of the moment.
  return {.images = &images,
          .objects = &objects,
          .transforms = &transforms,
          .canvasGroups = &canvasGroups,
          .canvasGroups2 = &canvasGroups2,
          .ses = &ses,
          .audios = &audios,
          .particles = &particles,
          .path = &path,
          .pathDuration = pathDuration,
          .useItemSound = useItemSound.Get(),
          .setItemSound = setItemSound.Get()};
}

void TouchAnimation::CompleteTimeline() {
  // A copy: the callback may store a new one (a touch target starting the next play).
  if (auto callback = onComplete) callback();
}

engine::Routine TouchAnimation::Checking(engine::Ref<engine::AudioSource> player, std::function<void()> callback) {
  // Waiting before the first test keeps the callback out of the caller's own call, even when the
  // player is missing or already silent.
  co_await engine::FixedStep();
  while (player && player->isPlaying()) co_await engine::FixedStep();
  callback();
}
