/*
 * Registers two endless loops as animation builders; each passes a single linear move to Compose.
 */
#include "game/animations/ambient_members.h"

using namespace timeline;

ESCAPE_REGISTER_COMPONENT(FloatingObj);
ESCAPE_ANIMATION_BUILDER(FloatingObj, FloatingObj);
ESCAPE_REGISTER_COMPONENT(Sky);
ESCAPE_ANIMATION_BUILDER(Sky, Sky);

void FloatingObj::FloatingObjAnim() { Compose({MoveBy(Tr(0), 0, 40, 2, LIN)}, -1, engine::LoopType::Yoyo); }

void Sky::SkyAnim() {
  engine::GameObject* sky = transforms.empty() ? nullptr : transforms[0].Get();
  if (!sky) {
    ReportOnce("SkyAnim: transforms[0] is missing; the sky stays still");
    return;
  }
  startPositions.push_back(sky->transform.localPosition());
  // Entry 0 is the position recorded first, so a rebuild in mid-drift puts the sky back there
  // instead of starting from where it happens to be.
  sky->transform.SetLocalPosition(startPositions[0]);
  Compose({MoveBy(Tr(0), skyDistance, 0, skyDuration, LIN)}, -1, engine::LoopType::Restart);
}
