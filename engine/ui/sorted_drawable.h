// SortedDrawable: a component that draws outside the canvas tree order, as a batch of its own placed
// by its sorting layer and order among the canvases (particle systems). It still inherits the canvas
// group alpha and the mask clip of the objects above it.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class DrawList;

class SortedDrawable {
 public:
  virtual ~SortedDrawable() = default;
  virtual const std::string& SortingLayerName() const = 0;
  virtual int SortingOrder() const = 0;
  // `toCanvas` is the object's local-to-canvas matrix; `alpha` the product of the canvas groups above.
  virtual void PopulateSorted(DrawList& list, const Affine2D& toCanvas, float alpha) const = 0;
};

}  // namespace engine
