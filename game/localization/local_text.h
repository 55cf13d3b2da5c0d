// The five-language texts. Every text a player reads exists in Japanese, English, Korean and the two
// Chinese scripts; one rule picks the variant of the current language, and an empty variant stays
// empty (no falling back to another language: a missing translation must show, not hide).
//
// LocalText (set on a component in the scene), Comment (a hint detail's remark, one to six lines)
// and HintText (a sentence of the "hint" resource) are the same five fields under three names.
#pragma once

#include <string>

#include "game/shared/language.h"

struct FiveLanguageText {
  std::string jp;
  std::string en;
  std::string ko;
  std::string cn;
  std::string tw;

  // The variant of `language`; SYSTEM (not yet resolved) reads as English.
  const std::string& Pick(Language::Name language) const {
    switch (language) {
      case Language::Name::JP: return jp;
      case Language::Name::KO: return ko;
      case Language::Name::CN: return cn;
      case Language::Name::TW: return tw;
      default: return en;
    }
  }

  template <class V>
  void Fields(V& v) {
    v("jp", jp);
    v("en", en);
    v("ko", ko);
    v("cn", cn);
    v("tw", tw);
  }
};

struct LocalText : FiveLanguageText {};
// Absent when its Japanese text is empty: the hint view asks only that.
struct Comment : FiveLanguageText {
  bool Present() const { return !jp.empty(); }
};
struct HintText : FiveLanguageText {};

// The language of the game scene (its GameManager's, SYSTEM until that resolves it at its first
// frame, and SYSTEM outside the game scene).
Language::Name CurrentLanguage();

// The variant of the current language.
inline const std::string& Localized(const FiveLanguageText& text) { return text.Pick(CurrentLanguage()); }
