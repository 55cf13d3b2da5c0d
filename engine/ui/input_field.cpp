/*
 * Edits UTF-8 text in whichever field holds the focus, which is one reference shared by the whole
 * process. A click moves the focus, Update then applies each frame's typing and keys to the
 * focused field, and Append filters the characters being added. Show copies the outcome to the
 * text component and placeholder, so it has to follow a change of text or focus.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/data/type_registry.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas_group.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(InputField);

namespace {

Ref<InputField>& FocusedField() {
  static Ref<InputField> focused;
  // Being static, this registers the reset callback once, on the first call.
  static const bool resets = ProcessState::OnReset([] { focused = nullptr; });
  (void)resets;
  return focused;
}

// In UTF-8, the bytes after a character's first one have 10 as their top two bits.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters (code points) of UTF-8 text.
size_t CharacterCount(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += !IsContinuationByte(c);
  return n;
}

}  // namespace

InputField* InputField::Focused() { return FocusedField().Get(); }

bool InputField::isFocused() const { return FocusedField().Get() == this; }

void InputField::Focus() {
  InputField* previous = Focused();
  if (previous == this) return;
  // Focus moves before either field is redrawn because Show asks isFocused; the previous field
  // thus loses its caret. Its onEndEdit does not fire.
  FocusedField() = this;
  if (previous) previous->Show();
  Show();
}

void InputField::EndEdit() {
  if (isFocused()) FocusedField() = nullptr;
  Show();
  onEndEdit.Invoke();
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  text.clear();
  Append(value);
  Show();
}

void InputField::OnPointerClick(const PointerEventData&) {
  if (!interactable || !isActiveAndEnabled() || !CanvasGroup::StateOf(*gameObject()).interactable) return;
  Focus();
}

void InputField::OnDisable() {
  if (isFocused()) FocusedField() = nullptr;
  Show();
}

void InputField::Update() {
  if (!isFocused()) return;
  const size_t before = text.size();
  if (!Input::TypedText().empty()) Append(Input::TypedText());
  if (Input::GetKeyDown(Key::Backspace) && !text.empty()) {
    // Backs up to the character's first byte, so a two-byte é is removed whole.
    size_t end = text.size() - 1;
    while (end > 0 && IsContinuationByte(text[end])) --end;
    text.erase(end);
  }
  // Typing and Backspace both work at the end of the text, so an equal size means equal text.
  if (text.size() != before) Show();
  // Checked last, so onEndEdit sees the text typed in the same frame.
  if (Input::GetKeyDown(Key::Enter)) EndEdit();
}

void InputField::Append(std::string_view typed) {
  size_t count = CharacterCount(text);
  size_t i = 0;
  while (i < typed.size()) {
    size_t end = i + 1;
    while (end < typed.size() && IsContinuationByte(typed[end])) ++end;
    std::string_view character = typed.substr(i, end - i);
    i = end;
    if (character == "\n" || character == "\r" || character == "\t") continue;
    if (contentType == ContentType::IntegerNumber &&
        !(character.size() == 1 && character[0] >= '0' && character[0] <= '9'))
      continue;
    // The limit counts characters, not bytes.
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    text += character;
    ++count;
  }
}

void InputField::Show() {
  const bool focused = isFocused();
  if (Text* shown = textComponent.Get()) shown->text = focused ? text + CARET : text;
  if (Text* hint = placeholder.Get()) hint->SetEnabled(text.empty() && !focused);
}

}  // namespace engine
