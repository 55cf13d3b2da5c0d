// SideMenu: the game scene's side menu (back to the title, music and sound switches). While it is
// shown its canvas draws on the "SideMenu" layer above the game, and its close button only takes
// taps 0.25 s (real time) after it opened, so the tap or swipe that opened it cannot close it too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

class SideMenu : public engine::Component, public engine::SingleInstance<SideMenu> {
 public:
  static constexpr const char* SHOWN_LAYER = "SideMenu";
  static constexpr const char* HIDDEN_LAYER = "Default";
  static constexpr float CLOSE_DELAY = 0.25f;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Button> closeButton;

  // Bound to the close button: hides the menu's object.
  void Close();

  template <class V>
  void Fields(V& v) {
    v("canvas", canvas);
    v("closeButton", closeButton);
    v.Method("Close", &SideMenu::Close);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetLayer(const char* layer);
  void SetCloseUsable(bool usable);
  engine::Routine EnableCloseLater();
};
