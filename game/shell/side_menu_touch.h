// SideMenuTouch: a swipe from the right edge of the screen (the press in its rightmost tenth) to the
// left opens the side menu. Nothing happens while the item dialog, the hint dialog, the guide or the
// input-blocking panel is shown, so a swipe never reaches past a dialog or interrupts an animation.
// Other directions are classified and ignored.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class SideMenuTouch : public engine::Component {
 public:
  enum class Direction { None, Right, Left, Up, Down, Touch };

  static constexpr float EDGE = 0.9f;     // viewport x where the edge begins
  static constexpr float MIN_SWIPE = 30;  // canvas units

  engine::Ref<engine::GameObject> sideMenu;
  engine::Ref<engine::GameObject> itemDialog;
  engine::Ref<engine::GameObject> hintDialog;
  engine::Ref<engine::GameObject> guide;
  engine::Ref<engine::GameObject> obstructPanel;

  // The gesture from press to release (canvas units).
  static Direction Classify(engine::Vec2 press, engine::Vec2 release);

  template <class V>
  void Fields(V& v) {
    v("sideMenu", sideMenu);
    v("itemDialog", itemDialog);
    v("hintDialog", hintDialog);
    v("guide", guide);
    v("obstructPanel", obstructPanel);
  }

 protected:
  void Update() override;

 private:
  bool AnythingInTheWay() const;
  void OnRelease();

  engine::Vec3 touchStartPos;
  engine::Vec3 touchEndPos;
  bool pressed_ = false;
};
