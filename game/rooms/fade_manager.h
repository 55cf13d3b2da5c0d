// FadeManager: the screen fade that covers every scene change. A fade-out ends by loading the next
// scene; each scene begins with a fade-in from white. The state is process-wide and survives scene
// loads; the cover ("CanvasFade" with its child "ImageFade") belongs to the current scene, goes with
// it, and is created again on the next fade.
//
// alpha is never reset by a new fade: after a completed fade-out it is 1, so the next scene's fade-in
// starts covered; at the first start of the process it is 0, so the first fade-in ends in its first
// step and no fade is seen. The fade is linear in game time, one step per frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class FadeManager : public engine::Component {
 public:
  static constexpr const char* CANVAS_NAME = "CanvasFade";
  static constexpr const char* IMAGE_NAME = "ImageFade";
  static constexpr int SORTING_ORDER = 100;
  static constexpr float COVER_SIZE = 9999;
  // Sixty steps of 1/60 s add up to a hair under 1 in float: a fade that close to its end is done,
  // so a one-second fade ends on the frame at one second.
  static constexpr float DRIFT = 1e-5f;

  static inline engine::Ref<engine::Canvas> fadeCanvas;
  static inline engine::Ref<engine::Image> fadeImage;
  static inline float alpha = 0;
  static inline bool isFadeIn = false;
  static inline bool isFadeOut = false;
  static inline float fadeTime = 1;
  static inline int nextScene = 1;
  // Called at every fade-in, which is how every scene starts: for what must outlive a scene's
  // objects (a notice the last scene ended). Kept across ResetState.
  static inline void (*sceneStartListener)() = nullptr;

  // From white to clear over `time` seconds.
  static void FadeIn(float time);
  // To white over `time` seconds, then load scene n. The cover swallows taps from now on.
  static void FadeOut(float time, int n);
  // Creates the cover objects in the active scene.
  static void Init();

  // One frame of the fade.
  static void Step(float dt);
  // Back to the state of a fresh process (tests).
  static void ResetState();

 protected:
  void Update() override;

 private:
  // The cover is white; only its opacity changes.
  static void SetCoverAlpha(float coverAlpha);
};
