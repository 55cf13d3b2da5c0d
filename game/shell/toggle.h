// Toggle: a switch-style toggle of the title scene. Its parent object's name is the setting key in
// the preference store; a missing setting starts at onAwake and is written back at once. Switching
// slides the knob to the other side and tints the background green (on) or light grey (off).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

class Toggle : public engine::Component {
 public:
  static constexpr engine::Color OFF_BG_COLOR{0.92f, 0.92f, 0.92f, 1};
  static constexpr engine::Color ON_BG_COLOR{0.2f, 0.84f, 0.3f, 1};
  static constexpr float SWITCH_DURATION = 0.36f;

  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::GameObject> handle;
  bool onAwake = true;
  bool Value = false;
  // The knob's distance from the centre, taken from its authored position.
  float handlePosX = 0;
  engine::Sequence sequence;

  // Bound to the toggle, with the setting key as argument.
  void SwitchToggle(std::string settingName);
  // Shows the current value, over `duration` seconds (0: at once, on the next tween pass).
  void UpdateToggle(float duration);

  template <class V>
  void Fields(V& v) {
    v("backgroundImage", backgroundImage);
    v("handle", handle);
    v("onAwake", onAwake);
    v.Method("SwitchToggle", &Toggle::SwitchToggle);
  }

 protected:
  void Start() override;

 private:
  std::string SettingKey() const;
  void MuteTitleEffects(bool mute);
};
