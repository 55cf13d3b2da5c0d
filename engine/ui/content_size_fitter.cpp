/*
 * Writes the minimum or preferred size from LayoutSystem to the object's own rectangle, one axis
 * at a time between BeginWrites and Commit, leaving unconstrained axes alone.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/data/type_registry.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::ApplyLayout() {
  BeginWrites();
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    LayoutSizes sizes = LayoutSystem::SizesOf(*gameObject(), axis);
    SetOwnSize(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
  }
  Commit();
}

}  // namespace engine
