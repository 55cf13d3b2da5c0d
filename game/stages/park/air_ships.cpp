/*
 * Builds two endless loops that move transforms[0], one along a curve with a fade-in, the other
 * straight up and back. Both call RecordStart first, so the start is stored before any movement is
 * composed.
 */
#include "game/stages/park/air_ships.h"

#include <memory>

#include "game/stages/park/smooth_path.h"

ESCAPE_REGISTER_COMPONENT_AS(Park::AirShip, "Park.AirShip");
ESCAPE_ANIMATION_BUILDER(Park::AirShip, AirShip);
ESCAPE_REGISTER_COMPONENT_AS(Park::AirShipUp, "Park.AirShipUp");
ESCAPE_ANIMATION_BUILDER(Park::AirShipUp, AirShipUp);

namespace Park {

using namespace timeline;

namespace {

// Records the local position of transforms[0] and puts the object there. A missing object is
// reported by the steps that move it.
void RecordStart(Animation& loop) {
  engine::GameObject* ship = loop.transforms.empty() ? nullptr : loop.transforms[0].Get();
  if (!ship) return;
  loop.startPositions.push_back(ship->transform.localPosition());
  // Entry 0 is used, not the one just added: if the list already holds a position, the ship
  // returns to that one.
  ship->transform.SetLocalPosition(loop.startPositions[0]);
}

}  // namespace

void AirShip::AirShipAnim() {
  RecordStart(*this);
  const bool hasPath = !pathArrays.empty() && !pathArrays[0].path.empty();
  if (!hasPath) ReportOnce("AirShipAnim: pathArrays[0].path is empty; the airship only fades in");
  // Without a path a wait of the same pathDuration keeps the loop's length and gives the fade a
  // step to run beside.
  Steps flight = {
      hasPath ? BuildOn(Tr(0), smooth_path::AlongFirstPathArray, "the flight along pathArrays[0]") : Wait(pathDuration),
      With(FadeIn(Img(0), 1.2f))};
  Compose(std::make_unique<Timeline>(
              Timeline{.name = "", .steps = std::move(flight), .atStart = {SetColor(Img(0), {1, 1, 1, 0})}}),
          -1, engine::LoopType::Restart);
}

void AirShipUp::AirShipUpAnim() {
  RecordStart(*this);
  // Yoyo supplies the descent, so a full cycle takes 4 s.
  Compose({MoveBy(Tr(0), 0, 40, 2, LIN)}, -1, engine::LoopType::Yoyo);
}

}  // namespace Park
