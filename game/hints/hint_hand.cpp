/*
 * Hides the marked hand by switching its whole object off.
 */
#include "game/hints/hint_hand.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"

ESCAPE_REGISTER_COMPONENT(HintHand);

void HintHand::Disappear() { gameObject()->SetActive(false); }
