/*
 * Switches a door between open and closed by changing the door picture or its canvas alpha, the
 * colour of the picture's children and the raycastTarget of the touch targets. ReadyDoor looks up
 * the CanvasGroup that SetCanvasAlpha later writes to, readies the sound and gives a closed door
 * its closed look. Open and Close set a fixed state, while OpenClose flips it, logs the tap and
 * plays the sound.
 */
#include "game/rooms/door.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/rooms/room_steps.h"
#include "game/shared/sound_players.h"
#include "game/state/game_manager.h"

using engine::Color;
using engine::GameObject;
using engine::Log;

ESCAPE_REGISTER_COMPONENT(Door);

namespace {

constexpr Color TRANSPARENT_WHITE{1, 1, 1, 0};

}  // namespace

void Door::Report(const std::string& problem) {
  // One report per door: after the first problem, later ones of any kind are dropped.
  if (reported_) return;
  reported_ = true;
  engine::ReportProblem(*this, problem);
}

void Door::ReadySE() {
  // Copies for the hint dialog and the clue camera show the door; they must not make sounds.
  GameObject* parent = gameObject()->parent();
  // The match is on the parent's name, so a door directly under "1(Clone)" gets no runtime sound
  // here.
  if (parent && parent->name.find("Clone") != std::string::npos) return;
  doorSound = SoundPlayers::AddRuntime(*this, se);
}

void Door::ReadyDoor() {
  ReadySE();
  // Replaces whatever doorCanvas the data held; with no group found, SetCanvasAlpha does nothing.
  doorCanvas = doorImage ? doorImage->GetComponent<engine::CanvasGroup>() : nullptr;
  if (!doorCanvas) Report("its doorImage carries no CanvasGroup");
  // An open door keeps the picture and alpha it was authored with.
  if (open) return;
  if (!closeSprite) {
    SetCanvasAlpha(0);
    return;
  }
  if (doorImage) doorImage->sprite = closeSprite;
  SetContentsShown(false);
}

void Door::Open() {
  open = true;
  if (engine::Image* image = doorImage.Get()) {
    image->sprite = openSprite;
    image->color = Color::White();
  }
  SetCanvasAlpha(1);
  SetTouchable(true);
  SetContentsShown(true);
}

void Door::Close() {
  open = false;
  // With no closed picture, the open sprite and the content colours stay as they are and alpha 0
  // hides the door.
  if (closeSprite) {
    if (doorImage) doorImage->sprite = closeSprite;
    SetContentsShown(false);
  } else {
    SetCanvasAlpha(0);
  }
  SetTouchable(false);
}

void Door::OpenClose() {
  Log::Info("<b>----------</b>");
  Log::Info("<b>タッチ名:" + gameObject()->name + "</b>");
  int needFlagID = 0, removeFlagID = 0;
  if (auto touchFlags = RoomSteps::links().touchFlags;
      touchFlags && touchFlags(*gameObject(), needFlagID, removeFlagID)) {
    if (needFlagID != 0) Log::Info("<color=yellow>needFlagID:" + std::to_string(needFlagID) + "</color>");
    if (removeFlagID != 0) Log::Info("<color=yellow>removeFlagID:" + std::to_string(removeFlagID) + "</color>");
  }

  // Unlike Open, the door picture keeps its colour here.
  open = !open;
  // Without a closeSprite, closing puts an empty sprite here and the alpha below drops to 0; with
  // one, closing leaves the alpha alone.
  if (engine::Image* image = doorImage.Get()) image->sprite = open ? openSprite : closeSprite;
  if (open) SetCanvasAlpha(1);
  else if (!closeSprite) SetCanvasAlpha(0);
  SetTouchable(open);
  SetContentsShown(open);

  SoundPlayers::Play(doorSound);

  const GameManager* settings = GameManager::instance.Get();
  if (settings && settings->debugTouch)
    if (auto debugTouch = RoomSteps::links().debugTouch)
      for (auto& target : enableTouches)
        if (target) debugTouch(*target);
}

void Door::SetCanvasAlpha(float alpha) {
  if (engine::CanvasGroup* group = doorCanvas.Get()) group->alpha = alpha;
}

void Door::SetTouchable(bool touchable) {
  for (auto& target : enableTouches) {
    engine::Image* image = target ? target->GetComponent<engine::Image>() : nullptr;
    // Entries that are unset or gone are skipped silently; a target that exists but has no Image
    // is reported.
    if (image) image->raycastTarget = touchable;
    else if (target) Report("the touch target " + target->Path() + " behind it has no Image");
  }
}

void Door::SetContentsShown(bool shown) {
  GameObject* picture = doorImage ? doorImage->gameObject() : nullptr;
  if (!picture) return;
  // Direct children only. They are recoloured, not deactivated, so their objects stay active while
  // hidden.
  for (auto& child : picture->children()) {
    if (auto* image = child->GetComponent<engine::Image>()) image->color = shown ? Color::White() : TRANSPARENT_WHITE;
    else Report("the content picture " + child->Path() + " has no Image");
  }
}
