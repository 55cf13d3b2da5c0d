// SaveFailureNotice: tells the player, the first time in a run that the save file cannot be written
// (a full disk, a read-only data folder), that progress is not being kept. A small band near the top
// of the screen, in the player's language, that fades away after a few seconds. It takes no taps:
// play goes on under it, and every later failure of the run only reaches the log. A failure often
// comes just before a scene change (a new game wipes the save and fades to the stage), so the band
// sits above the fade cover and what is left of its time carries over into the next scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/shared/language.h"

namespace engine {
class CanvasGroup;
}

class SaveFailureNotice : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "SaveFailureNotice";
  // Above the scene's canvases and the fade cover.
  static constexpr int SORTING_ORDER = 110;
  static constexpr float SHOW_SECONDS = 3;
  static constexpr float FADE_SECONDS = 1;

  // The notice's text in `language` (English for SYSTEM).
  static const char* Message(Language::Name language);
  // Puts the notice in the active scene, in the language the scene is shown in.
  static void Show();
  // At the start of a scene: shows the rest of a notice that the last scene took with it.
  static void ContinueInNewScene();
  // Drops a carried notice (a fresh process).
  static void Forget() { carriedAge_ = -1; }

  float age = 0;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  static void Create(float age);

  engine::Ref<engine::CanvasGroup> group_;
  static inline float carriedAge_ = -1;  // the age of a notice its scene ended, or -1
};
