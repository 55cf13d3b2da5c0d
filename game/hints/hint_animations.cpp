/*
 * Builds the endless sequences used on hint tiles and lets the dialog pause or restart them as one
 * group. The Make functions create a sequence and link it to an object of the tile; Pause, Restart
 * and Forget reach it only if the caller has stored it in one of the members.
 */
#include "game/hints/hint_animations.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/time/rect_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

using engine::GameObject;
using engine::Sequence;

Sequence HintAnimations::MakeHandPulse(GameObject& marker, GameObject& linkTo) {
  Sequence s = Sequence::Create();
  s.Append(engine::RectTweens::Scale(marker.transform, HAND_SCALE, HAND_TIME));
  s.SetLoops(-1, engine::LoopType::Yoyo).SetLink(linkTo.handle());
  s.Pause();
  return s;
}

// The fade starts from the alpha the image has at that time, so a marker that is already opaque
// shows no blink.
Sequence HintAnimations::MakeAnswerHintBlink(GameObject& marker, GameObject& linkTo) {
  Sequence s = Sequence::Create();
  if (auto* image = marker.GetComponent<engine::Image>())
    s.Append(engine::UiTweens::Fade(*image, BLINK_ALPHA, BLINK_TIME));
  else engine::Log::Error("HintImage.AnswerHint: " + marker.Path() + " has no image to blink");
  s.SetLoops(-1, engine::LoopType::Yoyo).SetLink(linkTo.handle());
  return s;
}

// One pass lasts 0.2 + 0.4 + 0.3 = 0.9 s and ends at scale 1, so for a badge that began at 1 the
// Restart loop makes no jump.
Sequence HintAnimations::MakeUseItemBadgePulse(GameObject& badge, GameObject& linkTo) {
  Sequence s = Sequence::Create();
  s.Append(engine::RectTweens::Scale(badge.transform, BADGE_GROW, BADGE_GROW_TIME));
  s.Append(engine::RectTweens::Scale(badge.transform, 1.0f, BADGE_SHRINK_TIME));
  s.AppendInterval(BADGE_REST);
  s.SetLoops(-1, engine::LoopType::Restart).SetLink(linkTo.handle());
  return s;
}

void HintAnimations::Pause() {
  for (Sequence& s : handAnims) s.Pause();
  useItemHintAnim.Pause();
  answerAnim.Pause();
  answerHintAnim.Pause();
}

void HintAnimations::Restart(GameObject* container) {
  if (container) {
    // Over a copy of the list: hiding and showing a tile runs its components' hooks, which may add
    // or drop tiles.
    std::vector<engine::Ref<GameObject>> tiles;
    for (const auto& child : container->children()) tiles.emplace_back(child.get());
    for (const auto& tile : tiles) {
      // The hooks of an earlier tile may have destroyed this one since the list was copied.
      if (!tile) continue;
      tile->SetActive(false);
      tile->SetActive(true);
    }
  }
  for (Sequence& s : handAnims) s.Restart();
  useItemHintAnim.Restart();
  answerAnim.Restart();
  answerHintAnim.Restart();
}

void HintAnimations::Forget() { handAnims.clear(); }
