// ShellLabel: a label of the title or the clear scene, written in the five languages. Those scenes
// have no GameManager, so the device language picks the text by the rule GameManager applies to its
// SYSTEM setting (English for anything else). The label is set once, when its object wakes, and the
// text face follows the same language.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/localization/local_text.h"
#include "game/shared/language.h"

class ShellLabel : public engine::Component, public FiveLanguageText {
 public:
  // The language the title and clear scenes are shown in.
  static Language::Name CurrentLanguage();
  // Sets the process-wide text face for `language`.
  static void UseFaceOf(Language::Name language);

  template <class V>
  void Fields(V& v) {
    FiveLanguageText::Fields(v);
  }

 protected:
  void Awake() override;
};
