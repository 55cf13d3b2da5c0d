/*
 * Picks the localized text for a hint's kind, or the sentence for the lowest unset flag, and
 * writes it to a label, which stays untouched when a reference is unset or the kind has no text.
 */
#include "game/hints/hint_texts.h"

#include "engine/data/type_registry.h"
#include "game/localization/json_reader.h"
#include "game/state/save_manager.h"

ESCAPE_REGISTER_COMPONENT(HintButtonText);
ESCAPE_REGISTER_COMPONENT(HintUpText);
ESCAPE_REGISTER_COMPONENT(HintDialog);

using Type = HintType::Type;

const LocalText* HintButtonText::For(Type type) const {
  switch (type) {
    case Type::Mystery:
    case Type::GetItem:
    case Type::UseItem: return &mystery;
    case Type::Input: return &input;
    case Type::Answer: return &answer;
  }
  // Reached only by a value that matches no enumerator, since each enumerator returns above.
  return nullptr;
}

void HintButtonText::ChangeText(engine::Text* label, Type type) const {
  if (!label) return;
  if (const LocalText* text = For(type)) label->text = Localized(*text);
}

const LocalText* HintUpText::For(Type type) const {
  switch (type) {
    case Type::Mystery: return &mystery;
    case Type::Input: return &input;
    case Type::Answer: return &answer;
    case Type::GetItem: return &getItem;
    case Type::UseItem: return &useItem;
  }
  return nullptr;
}

void HintUpText::ChangeText(Type type) {
  engine::Text* label = hintUpText.Get();
  const LocalText* text = For(type);
  if (label && text) label->text = Localized(*text);
}

void HintDialog::ChangeHintText() {
  engine::Text* label = hintText.Get();
  const JsonReader* reader = JsonReader::instance.Get();
  const SaveManager* save = SaveManager::instance.Get();
  // The label and both singletons are looked up anew on each call; if one is null, the previous
  // sentence stays.
  if (!label || !reader || !save) return;
  label->text = reader->HintSentence(save->GetMinEnableFlag());
}
