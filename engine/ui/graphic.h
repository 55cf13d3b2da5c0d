// Graphic: the base of what a canvas draws and what the pointer can hit (Image, Text). The drawn
// colour is `color` times the tint of a control's transition (a button's pressed colour) times the
// alpha of the canvas groups above: a transition never overwrites the colour that scene code sets.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class DrawList;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether the pointer can hit it. A graphic that is not a target lets the tap fall through.
  bool raycastTarget = true;

  template <class V>
  void Fields(V& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
  }

  // Set by a control's colour transition; not scene data.
  Color transitionTint = Color::White();

  // The size the graphic would like for layout and ContentSizeFitter, in canvas units.
  virtual Vec2 PreferredSize() const { return {0, 0}; }
  // Adds what this graphic shows. `toCanvas` is the object's local-to-canvas matrix; `tint` is the
  // colour it is drawn with (its colour, the transition tint and the group alpha, already multiplied).
  virtual void Populate(DrawList& list, const Affine2D& toCanvas, Color tint) const = 0;
};

}  // namespace engine
