/*
 * Combines the groups on an object and its ancestors into one state, folding from the root down.
 * CanvasGroup::StateOf walks the tree on each call, while Chain keeps the list of groups and folds
 * it again each time.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/ui_roles.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::State::Apply(const GameObject& object) {
  for (auto& c : object.components())
    if ((UiRoles::Of(c.get()) & UiRoles::GROUP) && c->enabled()) Fold(*static_cast<const CanvasGroup*>(c.get()));
}

void CanvasGroup::State::Fold(const CanvasGroup& group) {
  // The reset comes before the folding, so this group's own values still count: 0.5 above and 0.8
  // here give 0.8 with the flag, 0.4 without.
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

CanvasGroup::State CanvasGroup::Chain::StateOf(const GameObject& object) {
  if (object_ != &object || version_ != GameObject::StructureVersion()) {
    object_ = &object;
    version_ = GameObject::StructureVersion();
    groups_.clear();
    for (const GameObject* o = &object; o; o = o->parent())
      for (size_t i = o->components().size(); i-- > 0;)
        if (const Component* c = o->components()[i].get(); UiRoles::Of(c) & UiRoles::GROUP)
          groups_.push_back(static_cast<const CanvasGroup*>(c));
    std::reverse(groups_.begin(), groups_.end());
  }
  State state;
  // Enabled is tested on every call, so a group switched off later drops out without a new list.
  for (const CanvasGroup* group : groups_)
    if (group->enabled()) state.Fold(*group);
  return state;
}

}  // namespace engine
