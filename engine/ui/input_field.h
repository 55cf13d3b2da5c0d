// InputField: a one-line text entry. A tap focuses it (one field at a time); while focused it takes
// the text typed on the keyboard, Backspace removes the last character and Enter ends the edit,
// firing onEndEdit. An IntegerNumber field keeps digits only, whatever is typed or set, and a
// characterLimit above 0 caps the length. The text shows in textComponent with a caret while
// focused; the placeholder shows while the field is empty and not focused.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/data/enum_names.h"
#include "engine/data/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Component, public IPointerClickHandler {
 public:
  ESCAPE_ENUM(ContentType, Standard, IntegerNumber)
  static constexpr const char* CARET = "|";

  std::string text;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  bool interactable = true;
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  Event onEndEdit;

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("contentType", contentType);
    v("characterLimit", characterLimit);
    v("interactable", interactable);
    v("textComponent", textComponent);
    v("placeholder", placeholder);
    v("onEndEdit", onEndEdit);
  }

  // Replaces the text (filtered by the content type and the limit) without firing anything.
  void SetTextWithoutNotify(std::string_view value);
  bool isFocused() const;
  void Focus();
  // Ends the edit: unfocuses and fires onEndEdit.
  void EndEdit();
  // The focused field, or null: the back key leaves Backspace to it.
  static InputField* Focused();

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void Update() override;

 private:
  // Appends what the content type and the limit allow.
  void Append(std::string_view typed);
  void Show();
};

}  // namespace engine
