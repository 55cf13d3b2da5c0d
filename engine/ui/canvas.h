// Canvas: the root of a drawn UI tree. Root canvases (and nested ones that override sorting) are
// drawn one after another, ordered by render mode (screen overlays above everything), sorting layer,
// then sorting order, then document order. Graphics that sit under no enabled canvas are not drawn.
//
// GraphicRaycaster is the canvas's hit-tester: a canvas is hit-tested while it has no raycaster or an
// enabled one, so a full-screen cover can swallow taps exactly while its raycaster is on.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/data/enum_names.h"

namespace engine {

class Canvas : public Component {
 public:
  ESCAPE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  // A nested canvas normally draws as part of its parent's tree; with this it sorts on its own.
  bool overrideSorting = false;

  template <class V>
  void Fields(V& v) {
    v("renderMode", renderMode);
    v("sortingLayer", sortingLayer);
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
  }

  // True for a canvas with no enabled canvas above it.
  bool IsRootCanvas() const;
  // Whether this canvas starts a draw batch of its own.
  bool SortsOnItsOwn() const { return overrideSorting || IsRootCanvas(); }
  int SortingLayerIndex() const;

 protected:
  // A root canvas covers the whole reference canvas, as a screen canvas does.
  void Awake() override;
};

class GraphicRaycaster : public Component {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace engine
