// DebugText: the label template of the author overlay, the packaged asset "DebugText". Every touch
// target shares one copy, kept outside any scene and cloned for each label.
#pragma once

#include <memory>

#include "engine/core/game_object.h"

class DebugText {
 public:
  // The template (loaded once per content root); a plain centred label, with a warning, when the
  // content lacks the asset or it does not load, so the overlay still names its flags.
  static std::shared_ptr<engine::GameObject> Template();
  // Forgets the loaded template (tests that change the content root).
  static void Reset();
};
