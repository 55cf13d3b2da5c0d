// SaveFailureNotice: tells the player, the first time in a run that the save file cannot be written
// (a full disk, a read-only data folder), that progress is not being kept. A small band near the top
// of the screen, in the player's language, that fades away after a few seconds. It takes no taps:
// play goes on under it, and every later failure of the run only reaches the log.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/state/language.h"

namespace engine {
class CanvasGroup;
}

class SaveFailureNotice : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "SaveFailureNotice";
  // Above the scene's canvases, below the fade cover (a scene change covers the notice too).
  static constexpr int SORTING_ORDER = 90;
  static constexpr float SHOW_SECONDS = 3;
  static constexpr float FADE_SECONDS = 1;

  // The notice's text in `language` (English for SYSTEM).
  static const char* Message(Language::Name language);
  // Puts the notice in the active scene, in the language the scene is shown in.
  static void Show();

  float age = 0;

 protected:
  void Update() override;

 private:
  engine::Ref<engine::CanvasGroup> group_;
};
