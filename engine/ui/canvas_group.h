// CanvasGroup: an opacity group over a subtree. Alpha multiplies down the tree (nested groups
// multiply); a group that does not block raycasts lets taps through to what lies below; a group
// that is not interactable disables the buttons under it (they still catch the tap, and do nothing).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // The groups above this one have no effect on its subtree.
  bool ignoreParentGroups = false;

  template <class V>
  void Fields(V& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
  }

  // The combined state that the enabled groups on `object` and above give it.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Folds the groups of one object into the state inherited from above.
    void Apply(const GameObject& object);
    // Folds one enabled group in.
    void Fold(const CanvasGroup& group);
  };
  static State StateOf(const GameObject& object);

  // StateOf for one object that asks every frame (a button): the groups on it and above are found
  // once and kept until the tree's structure changes, so a frame reads their fields and walks
  // nothing.
  class Chain {
   public:
    State StateOf(const GameObject& object);

   private:
    std::vector<const CanvasGroup*> groups_;  // the root's first, each object's in component order
    const GameObject* object_ = nullptr;
    uint64_t version_ = UINT64_MAX;
  };
};

}  // namespace engine
