/*
 * Sets the label's Text once, at Start, from one of five stored strings chosen by the current
 * language. TextFor and FieldFor switch over the same cases, so a language added to one must be
 * added to the other, or the field named would not be the one whose text is shown.
 */
#include "game/localization/localize_text.h"

#include "engine/core/game_object.h"
#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/localization/local_text.h"

ESCAPE_REGISTER_COMPONENT(LocalizeText);

const std::string& LocalizeText::TextFor(Language::Name language) const {
  switch (language) {
    case Language::Name::JP: return text_Jp;
    case Language::Name::KO: return text_Ko;
    case Language::Name::CN: return text_Cn;
    case Language::Name::TW: return text_Tw;
    default: return text_En;
  }
}

const char* LocalizeText::FieldFor(Language::Name language) {
  switch (language) {
    case Language::Name::JP: return "text_Jp";
    case Language::Name::KO: return "text_Ko";
    case Language::Name::CN: return "text_Cn";
    case Language::Name::TW: return "text_Tw";
    default: return "text_En";
  }
}

void LocalizeText::Start() {
  auto* text = GetComponent<engine::Text>();
  if (!text) {
    engine::ReportProblem(*this, "no Text on the object; the label is not set");
    return;
  }
  // An empty variant is assigned as it is and blanks the label.
  text->text = TextFor(CurrentLanguage());
}
