#include "game/hints/hint_animations.h"

engine::Sequence HintAnimations::MakeHandPulse(engine::GameObject& marker, engine::GameObject& linkTo) { return {}; }
engine::Sequence HintAnimations::MakeAnswerHintBlink(engine::GameObject& marker, engine::GameObject& linkTo) {
  return {};
}
engine::Sequence HintAnimations::MakeUseItemBadgePulse(engine::GameObject& badge, engine::GameObject& linkTo) {
  return {};
}
void HintAnimations::Pause() {}
void HintAnimations::Restart(engine::GameObject* container) {}
void HintAnimations::Forget() { handAnims.clear(); }
