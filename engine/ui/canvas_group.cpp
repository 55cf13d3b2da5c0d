#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::State::Apply(const GameObject& object) {
  for (auto& c : object.components()) {
    auto* group = dynamic_cast<CanvasGroup*>(c.get());
    if (group && group->enabled()) Fold(*group);
  }
}

void CanvasGroup::State::Fold(const CanvasGroup& group) {
  if (group.ignoreParentGroups) *this = State{};
  alpha *= group.alpha;
  interactable = interactable && group.interactable;
  blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
}

CanvasGroup::State CanvasGroup::StateOf(const GameObject& object) {
  // Top-down, so that ignoreParentGroups resets what lies above it and no more.
  State state = object.parent() ? StateOf(*object.parent()) : State{};
  state.Apply(object);
  return state;
}

}  // namespace engine
