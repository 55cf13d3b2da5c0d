// ContentSizeFitter: sizes its own object to what its content asks (the layout group, text or image
// on the same object), along the axes it fits; the anchors stay as they are.
#pragma once

#include "engine/data/enum_names.h"
#include "engine/ui/layout_system.h"

namespace engine {

class ContentSizeFitter : public LayoutController {
 public:
  ESCAPE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  template <class V>
  void Fields(V& v) {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
  }

 protected:
  bool IsSelfController() const override { return true; }
  void ApplyLayout() override;
};

}  // namespace engine
