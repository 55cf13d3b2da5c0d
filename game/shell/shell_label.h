// ShellLabel: a label of the title or the clear scene, written in the five languages. Those scenes
// have no GameManager, so the device language picks the text by the rule GameManager applies to its
// SYSTEM setting (English for anything else). The label is set once, when its object wakes, and the
// text face follows the same language.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/shared/language.h"

class ShellLabel : public engine::Component {
 public:
  std::string jp;
  std::string en;
  std::string ko;
  std::string cn;
  std::string tw;

  // The language the title and clear scenes are shown in.
  static Language::Name CurrentLanguage();
  // The text of `language` (en for SYSTEM); an empty text stays empty.
  const std::string& Pick(Language::Name language) const;
  // Sets the process-wide text face for `language`.
  static void UseFaceOf(Language::Name language);

  template <class V>
  void Fields(V& v) {
    v("jp", jp);
    v("en", en);
    v("ko", ko);
    v("cn", cn);
    v("tw", tw);
  }

 protected:
  void Awake() override;
};
