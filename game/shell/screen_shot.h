// ScreenShot: the clue camera. The camera button in the game scene puts a scaled-down live copy of
// the view in front into the photo slot of the side menu, so a clue stays at hand; the slot holds one
// photo, and a new one slides the old one out first. The camera is locked until the player has
// watched one rewarded ad (ScreenShotUnlock); the unlock is the preference "Camera", which no wipe
// of the save file touches.
//
// The copy keeps the scenery of its moment (its flag-driven pictures are frozen and their managers
// removed), never takes taps, and its own sounds are silenced; its loops keep playing, drawn on the
// side menu's layer.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"

class ScreenShot : public engine::Component {
 public:
  static constexpr const char* UNLOCK_KEY = "Camera";
  static constexpr float START_SCALE = 0.3f;
  // How much of the slot's width the copy of the view fills: the rest is the frame around it.
  static constexpr float FILL = 0.95f;

  engine::Ref<engine::GameObject> screenShotDialog;
  engine::Ref<engine::AudioSource> buttonSE;
  engine::Ref<engine::AudioSource> screenShotSE;
  engine::Ref<engine::GameObject> frameTemplate;
  engine::Ref<engine::GameObject> screenShotImage;
  engine::Ref<engine::GameObject> screenShot;
  engine::Ref<engine::GameObject> screenShotAnim;
  float duration = 0.5f;
  float duration2 = 0.4f;

  template <class V>
  void Fields(V& v) {
    v("screenShotDialog", screenShotDialog);
    v("buttonSE", buttonSE);
    v("screenShotSE", screenShotSE);
    v("frameTemplate", frameTemplate);
    v("screenShotImage", screenShotImage);
    v("duration", duration);
    v("duration2", duration2);
    v.Method("OnShotButton", &ScreenShot::OnShotButton);
  }

  static bool Unlocked();
  // Bound to the camera button.
  void OnShotButton();
  // Makes the photo of the view in front (the content of a close-up, not its root).
  void Shot();
  // Stretches `rect` over its parent with these insets.
  static void SetStretchedRectOffset(engine::RectTransform& rect, float left, float top, float right, float bottom);

 private:
  // The flash fades while the photo grows to full size over `growTime`; then the panel comes down.
  void Reveal(float growTime);
  // Freezes and silences the copy of a view (see the class comment).
  void QuietCopy(engine::GameObject& copy) const;

  float ratio_ = 1;
  engine::Sequence sequence_;
};
