// Order: buttons pressed in the right order. Each control passes its symbol, one character, and
// the accepted symbols are appended to `input`; a check follows once the player pauses, and a wrong
// sequence is kept, so further presses only make it longer: only leaving the view and coming back
// starts afresh. `answer_1` is a second accepted answer.
//
// Each press shows one feedback, the first that the scene sets up: the input animation on the
// object (which ends the press and asks for the check on the next frame), else a light that flashes
// (or stays lit with `holdDown`, where a lit symbol is ignored), else a tilt of `targetTransform`
// ("0" one way, any other symbol the other), else the pressed button dipping and shrinking. For
// lights and buttons the symbol is the element's index as one hex digit. A press during a
// feedback is dropped and leaves the settle wait alone; an Order with no feedback at all accepts
// every press at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "game/puzzles/answer.h"
#include "game/puzzles/guide_blink.h"

class Order : public Answer {
 public:
  static constexpr engine::Color PRESSED{0.9f, 0.9f, 0.9f, 1};

  std::string answer_1;
  std::vector<engine::Ref<engine::Image>> images;
  bool holdDown = false;
  engine::Ref<engine::GameObject> targetTransform;
  int angle = 0;
  std::vector<engine::Ref<engine::GameObject>> buttonImages;
  float scale = 1;
  engine::Color defaultColor = engine::Color::White();
  float duration = 0.2f;
  engine::Ref<engine::AudioSource> se;
  engine::Ref<engine::Image> guideImage;

  // Room start-up: an unpressed button's colour is the first button's colour as authored.
  void Ready();
  void Input(const std::string& n);
  bool busy() const { return !animEnd_; }
  // The value of a one-character hex symbol; -1 for anything else.
  static int SymbolValue(const std::string& n);

  template <class V>
  void Fields(V& v) {
    Answer::Fields(v);
    v("answer_1", answer_1);
    v("images", images);
    v("holdDown", holdDown);
    v("targetTransform", targetTransform);
    v("angle", angle);
    v("buttonImages", buttonImages);
    v("scale", scale);
    v("defaultColor", defaultColor);
    v("duration", duration);
    v("se", se);
    v("guideImage", guideImage);
    v.Method("Input", &Order::Input);
  }

 protected:
  // Each visit starts a fresh sequence; leaving turns held lights off.
  void OnEnable() override;
  void OnDisable() override;
  float SettleTime() const override { return duration; }
  void Check() override;

 private:
  // Fades light `value` in, then out again when `flash`; the press ends with the fade.
  bool Light(int value, bool flash);
  bool Tilt(const std::string& n);
  bool Press(int value);
  // Each returns false when it started nothing, so the press does not wait for it.
  void Ended() { animEnd_ = true; }

  bool animEnd_ = true;
  GuideBlink guide_;
};
