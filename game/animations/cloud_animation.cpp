/*
 * Start fetches the player, then each Cloud call sounds it and builds one sequence, linked to this
 * object, that ends by calling onComplete.
 */
#include "game/animations/cloud_animation.h"

#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/time/tween.h"
#include "game/animations/alpha_tween.h"
#include "game/shared/sound_players.h"

using engine::Ref;

ESCAPE_REGISTER_COMPONENT(CloudAnimation);

void CloudAnimation::Start() { cloudSound = SoundPlayers::Shared(*this, "cloud"); }

void CloudAnimation::Cloud() {
  SoundPlayers::Play(cloudSound);
  engine::Sequence sequence = engine::Sequence::Create();
  if (engine::CanvasGroup* group = cloudImage.Get()) {
    sequence.Append(alpha_tween::To(*group, 1, 0.7f)).AppendInterval(0.5f).Append(alpha_tween::To(*group, 0, 0.5f));
  } else {
    // Without its picture the puff is only a sound, but the caller's panel still waits for the end.
    engine::ReportProblem(*this, "no cloudImage");
    // The same length as the branch above: 0.7 + 0.5 + 0.5.
    sequence.AppendInterval(1.7f);
  }
  // onComplete is copied before the call, so a handler may replace or clear it while running.
  sequence.AppendCallback([self = Ref<CloudAnimation>(this)] {
    if (CloudAnimation* cloud = self.Get())
      if (auto callback = cloud->onComplete) callback();
  });
  sequence.SetLink(gameObject()->handle());
}
