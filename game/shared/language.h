// Language: the enclosing type of the text languages. SYSTEM means "follow the device" and is
// resolved at the start of the game scene; the values are stored as 32-bit integers.
#pragma once

#include "engine/data/enum_names.h"
#include "engine/render/text_style.h"

struct Language {
  ESCAPE_ENUM(Name, SYSTEM = 0, JP = 1, EN = 2, KO = 3, CN = 4, TW = 5)

  Name name = Name::SYSTEM;

  // The text face of a language: the CJK faces draw shared characters differently per language, and
  // English (and SYSTEM, not yet resolved) uses the Japanese face's Latin letters.
  static engine::TextLanguage Face(Name language) {
    switch (language) {
      case Name::JP: return engine::TextLanguage::Japanese;
      case Name::KO: return engine::TextLanguage::Korean;
      case Name::CN: return engine::TextLanguage::ChineseSimplified;
      case Name::TW: return engine::TextLanguage::ChineseTraditional;
      default: return engine::TextLanguage::English;
    }
  }

  template <class V>
  void Fields(V& v) {
    v("name", name);
  }
};
