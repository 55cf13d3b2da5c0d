/*
 * Each accepted tap starts fades and hands their tweens to `fades_`; `animEnd` stays false until
 * one completes, which is what locks out further taps. `count` is the index of the next layer to
 * lift, and reaching the end of the array means the next tap drops them all. Restore brings all of
 * this state back to rest at once, whatever was running.
 */
#include "game/animations/lift.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas_group.h"
#include "game/animations/alpha_tween.h"
#include "game/rooms/room_steps.h"
#include "game/shared/sound_players.h"
#include "game/state/game_manager.h"

using engine::Log;

ESCAPE_REGISTER_COMPONENT_AS(Lift, "Lift");

namespace {

// Null for a layer without an image or without a group; callers skip its fade but still switch its
// touch targets.
engine::CanvasGroup* GroupOf(const Lift::LiftArray& layer) {
  return layer.image ? layer.image->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

bool Lift::UnderItemDialog() const {
  // Starts at the parent, so the lift's own name does not count.
  for (const engine::GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (o->name == "ItemDialog") return true;
  return false;
}

void Lift::Start() {
  if (UnderItemDialog()) ReadyLift();
}

void Lift::OnDisable() {
  if (UnderItemDialog()) Restore();
}

void Lift::ReadySE() {
  const engine::GameObject* parent = gameObject()->parent();
  // Only the direct parent's name is tested. Such a lift gets no player here.
  if (parent && parent->name.find("Clone") != std::string::npos) return;
  // An existing player is kept, so repeated calls do not stack players.
  if (liftSound || !se) return;
  liftSound = SoundPlayers::AddRuntime(*this, se);
}

void Lift::ReadyLift() {
  ReadySE();
  for (const LiftArray& layer : liftArray)
    if (engine::CanvasGroup* group = GroupOf(layer)) group->alpha = 0;
}

void Lift::Restore() {
  // Killed before the opacities are reset, or a running fade could overwrite them. `animEnd` is
  // then set by hand, not left to a fade's completion.
  for (engine::Tween& fade : fades_) fade.Kill();
  fades_.clear();
  animEnd = true;
  count = 0;
  for (const LiftArray& layer : liftArray) {
    if (engine::CanvasGroup* group = GroupOf(layer)) group->alpha = 0;
    SetTouchable(layer, false);
  }
}

void Lift::Fade(const LiftArray& layer, float alpha) {
  engine::CanvasGroup* group = GroupOf(layer);
  if (!group) return;  // the linter names it
  engine::Ref<Lift> self(this);
  // The Ref covers a lift destroyed before its fade ends. When several layers drop together, the
  // first fade to complete already unlocks the next tap.
  fades_.push_back(alpha_tween::To(*group, alpha, duration).OnComplete([self] {
    if (self) self->animEnd = true;
  }));
}

void Lift::SetTouchable(const LiftArray& layer, bool touchable) {
  for (const auto& ref : layer.enableTouches)
    if (engine::Image* image = ref.Get()) image->raycastTarget = touchable;
}

void Lift::LiftAnim() {
  Log::Info("<b>----------</b>");
  Log::Info("<b>タッチ名:" + gameObject()->name + "</b>");
  int needFlagID = 0, removeFlagID = 0;
  if (auto touchFlags = RoomSteps::links().touchFlags;
      touchFlags && touchFlags(*gameObject(), needFlagID, removeFlagID)) {
    if (needFlagID != 0) Log::Info("<color=yellow>needFlagID:" + std::to_string(needFlagID) + "</color>");
    if (removeFlagID != 0) Log::Info("<color=yellow>removeFlagID:" + std::to_string(removeFlagID) + "</color>");
  }
  // The logging above has already happened, so ignored taps show up in the log too.
  if (!animEnd) return;
  animEnd = false;
  // Drops the finished fades, so that the emptiness test below sees only those of this tap.
  fades_.clear();
  // With two layers, the taps find count at 0, 1 and 2: lift the first, lift the second, drop both
  // and return to 0.
  if (count < static_cast<int>(liftArray.size())) {
    const LiftArray& layer = liftArray[size_t(count)];
    Fade(layer, 1);
    SetTouchable(layer, true);
    const GameManager* game = GameManager::instance.Get();
    if (game && game->debugTouch)
      if (auto debugTouch = RoomSteps::links().debugTouch)
        for (const auto& ref : layer.enableTouches)
          if (ref) debugTouch(*ref->gameObject());
    ++count;
  } else {
    count = 0;
    for (const LiftArray& layer : liftArray) {
      Fade(layer, 0);
      SetTouchable(layer, false);
    }
  }
  // Nothing to wait for (no layers, no opacity groups): the next tap must still be taken.
  if (fades_.empty()) animEnd = true;
  SoundPlayers::Play(liftSound);
}
