// Dropdown: a choice from a list of texts. The caption shows the chosen option; a tap opens the list
// (`list`, an authored holder, usually with a layout group) filled with one copy of `itemTemplate`
// (an inactive row with a Button and a Text below it) per option, and a tap on a row chooses it,
// fires onValueChanged and closes the list. A second tap on the caption closes it unchanged.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/data/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"

namespace engine {

class Dropdown : public Component, public IPointerClickHandler {
 public:
  std::vector<std::string> options;
  int value = 0;
  bool interactable = true;
  Ref<Text> captionText;
  Ref<GameObject> list;
  Ref<GameObject> itemTemplate;
  Event onValueChanged;

  template <class V>
  void Fields(V& v) {
    v("options", options);
    v("value", value);
    v("interactable", interactable);
    v("captionText", captionText);
    v("list", list);
    v("itemTemplate", itemTemplate);
    v("onValueChanged", onValueChanged);
  }

  void ClearOptions();
  void AddOptions(const std::vector<std::string>& more);
  // Chooses option `index` (clamped into the list); fires onValueChanged when it changes.
  void SetValue(int index);
  // Shows the chosen option in the caption.
  void RefreshShownValue();
  bool isOpen() const;
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void Start() override { RefreshShownValue(); }
  void OnDisable() override { Hide(); }

 private:
  std::vector<Ref<GameObject>> rows_;
};

}  // namespace engine
