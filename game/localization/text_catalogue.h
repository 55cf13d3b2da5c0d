// Every five-language text of a content folder, found wherever it sits: a label component's
// jp/en/ko/cn/tw, a LocalizeText's text_Jp..text_Tw, a LocalText field of a component, a sentence of
// a resource. Each text has a key that stays put while the wording changes (the file, then the path
// of names down to it), and the byte span of each variant in its file, so a translation can be
// written back without touching any other byte.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/data/json_string_spans.h"

class TextCatalogue {
 public:
  // The languages in the order of the five fields: jp, en, ko, cn, tw.
  static constexpr size_t LANGUAGES = 5;
  // Each language's code as translators' tools know it ("ja", "en", "ko", "zh_Hans", "zh_Hant").
  static const std::array<const char*, LANGUAGES>& Codes();
  // The language whose text a translator starts from.
  static constexpr size_t SOURCE = 1;  // English

  struct Text {
    std::string file;   // relative to the content folder: "scenes/0_title.json"
    std::string key;    // "scenes/0_title.json CanvasTitle/Name#ShellLabel"
    std::string where;  // the object path and component, for the translator: "CanvasTitle/Name #ShellLabel"
    std::array<std::string, LANGUAGES> variants;
    std::array<engine::JsonStringSpan, LANGUAGES> spans;
  };

  // Reads every .json file under DIR (sorted by path). A file that cannot be read or parsed, or a
  // text with only some of the five fields, is a problem naming the file and the path.
  static TextCatalogue Read(const std::string& dir, std::vector<std::string>& problems);

  const std::vector<Text>& Texts() const { return texts_; }
  const Text* Find(const std::string& key) const;

 private:
  std::vector<Text> texts_;
};
