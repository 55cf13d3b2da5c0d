/*
 * Shows or hides the blocking panel; an unset panel is ignored.
 */
#include "game/rooms/obstruct.h"

#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(Obstruct);

void Obstruct::OnPanel(bool onPanel) {
  if (engine::GameObject* panel = obstructPanel.Get()) panel->SetActive(onPanel);
}
