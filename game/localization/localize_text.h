// LocalizeText: fixes the text of a static label (a sign, a caption) in the current language. The
// label is set once, at the component's first frame, and does not follow a later language change.
// Any language value other than the five gives the English text.
//
// It takes the language the game scene's GameManager has resolved at its own first frame, so it
// must come after the GameManager in the scene's document order (the linter checks this).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/shared/language.h"

class LocalizeText : public engine::Component {
 public:
  // The text of `language`, and the name of the field that holds it ("text_Ko").
  const std::string& TextFor(Language::Name language) const;
  static const char* FieldFor(Language::Name language);

  template <class V>
  void Fields(V& v) {
    v("text_Jp", text_Jp);
    v("text_En", text_En);
    v("text_Ko", text_Ko);
    v("text_Cn", text_Cn);
    v("text_Tw", text_Tw);
  }

 protected:
  void Start() override;

 private:
  std::string text_Jp;
  std::string text_En;
  std::string text_Ko;
  std::string text_Cn;
  std::string text_Tw;
};
