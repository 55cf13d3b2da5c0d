/*
 * Blinks a guide picture with a looping fade sequence, built at the first showing and restarted at
 * later ones.
 */
#include "game/puzzles/guide_blink.h"

#include "engine/ui/ui_tweens.h"

void GuideBlink::Shown(engine::Image* guideImage, engine::Handle owner) {
  if (!guideImage) return;
  if (built_) {
    anim_.Restart();
    return;
  }
  built_ = true;
  // Without auto-kill the finished sequence stays available for Restart.
  anim_ = engine::Sequence::Create();
  anim_.AppendInterval(LEAD_IN)
      .Append(engine::UiTweens::Fade(*guideImage, 1, FADE_IN))
      .Append(engine::UiTweens::Fade(*guideImage, 0, FADE_OUT))
      .SetLoops(LOOPS, engine::LoopType::Restart)
      .SetAutoKill(false)
      .SetLink(owner);
}
