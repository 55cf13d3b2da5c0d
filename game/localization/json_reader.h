// JsonReader: the game scene's table of hint sentences, one per progress flag, read from the text
// resource "hint" at the reader's first frame:
//
//   {"hintText": [{"jp": "...", "en": "...", "ko": "...", "cn": "...", "tw": "..."}, ...]}
//
// Entry k is the sentence for flag k + 1. Keys the records lack are ignored and a missing language
// stays empty. A missing or unreadable resource leaves every sentence empty and says so once; the
// game goes on without sentences.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "game/localization/local_text.h"

struct JsonData {
  std::vector<HintText> hintText;

  template <class V>
  void Fields(V& v) {
    v("hintText", hintText);
  }
};

class JsonReader : public engine::Component, public engine::SingleInstance<JsonReader> {
 public:
  static constexpr const char* RESOURCE = "hint";

  JsonData jsonData;

  // The sentence for `flag` (the lowest unset flag) in the current language. A flag without an
  // entry gives an empty sentence and one log line naming the flag.
  std::string HintSentence(int flag) const;
  // Fills `data` from the resource's JSON text: fields present replace, fields absent keep theirs.
  // Every problem names `resource` and the entry; a text that is not a table at all changes nothing.
  static void Read(const std::string& text, const std::string& resource, JsonData& data,
                   std::vector<std::string>& problems);

  template <class V>
  void Fields(V&) {}

 protected:
  void Awake() override;
  void Start() override;
};
