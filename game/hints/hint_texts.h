// The five-language words of the hint dialog: HintButtonText labels a hint button by the kind of
// its hint (an item hint is a riddle to the player until it is open), HintUpText says in the
// enlarged view what kind of help is shown, and HintDialog offers the "hint" resource's sentence
// for the lowest unset flag to whatever control the scene binds it to.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/hints/hint_records.h"
#include "game/localization/local_text.h"

class HintButtonText : public engine::Component {
 public:
  LocalText mystery;
  LocalText input;
  LocalText answer;

  // GetItem and UseItem read as `mystery`; a value outside the table leaves the label as it is.
  void ChangeText(engine::Text* label, HintType::Type type) const;
  // The text a button of `type` shows, or null for a value outside the table.
  const LocalText* For(HintType::Type type) const;

  template <class V>
  void Fields(V& v) {
    v("mystery", mystery);
    v("input", input);
    v("answer", answer);
  }
};

class HintUpText : public engine::Component {
 public:
  engine::Ref<engine::Text> hintUpText;
  LocalText mystery;
  LocalText input;
  LocalText answer;
  LocalText getItem;
  LocalText useItem;

  // A value outside the table leaves the text as it is.
  void ChangeText(HintType::Type type);
  const LocalText* For(HintType::Type type) const;

  template <class V>
  void Fields(V& v) {
    v("hintUpText", hintUpText);
    v("mystery", mystery);
    v("input", input);
    v("answer", answer);
    v("getItem", getItem);
    v("useItem", useItem);
  }
};

class HintDialog : public engine::Component {
 public:
  engine::Ref<engine::Text> hintText;

  // The sentence of the lowest unset flag in the current language; empty, with one log line
  // naming the flag, where the table has none.
  void ChangeHintText();

  template <class V>
  void Fields(V& v) {
    v("hintText", hintText);
    v.Method("ChangeHintText", &HintDialog::ChangeHintText);
  }
};
