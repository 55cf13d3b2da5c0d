/*
 * Keeps a dropdown's caption in step with its value and builds its rows anew at each opening. A
 * click on the dropdown leads to Show or Hide, and a click on a row to SetValue and then Hide.
 * Whether the list is open is judged by rows_ alone.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/problem.h"
#include "engine/core/scene.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace engine {

ESCAPE_REGISTER_COMPONENT(Dropdown);

void Dropdown::ClearOptions() {
  options.clear();
  // The choice goes back to the first position without firing onValueChanged.
  value = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::SetValue(int index) {
  // With three options, -1 becomes 0 and 9 becomes 2; with none the value is 0, which also keeps
  // std::clamp from getting an upper bound below its lower one.
  const int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (clamped == value) {
    RefreshShownValue();
    return;
  }
  value = clamped;
  RefreshShownValue();
  onValueChanged.Invoke();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.Get();
  if (!caption) return;
  // A value outside the options, such as 0 in an empty list, shows an empty caption.
  caption->text = value >= 0 && static_cast<size_t>(value) < options.size() ? options[static_cast<size_t>(value)] : "";
}

bool Dropdown::isOpen() const { return !rows_.empty(); }

void Dropdown::Show() {
  // Rows left from an earlier opening go first, so calling Show twice does not double the list.
  Hide();
  GameObject* holder = list.Get();
  GameObject* row = itemTemplate.Get();
  Scene* s = scene();
  if (!holder || !row || !s) {
    ReportProblem(*this, std::string("has no ") + (!holder ? "list" : "itemTemplate") + "; the options cannot open");
    return;
  }
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* copy = s->Clone(*row, holder);
    copy->name = "Option " + std::to_string(i);
    if (Text* label = copy->GetComponentInChildren<Text>(true)) label->text = options[i];
    if (Button* button = copy->GetComponent<Button>()) {
      // The listener holds a Ref and its own copy of the index, so it can check that the dropdown
      // still exists and does not depend on the loop.
      Ref<Dropdown> self(this);
      const int index = static_cast<int>(i);
      button->onClick.AddListener([self, index] {
        if (Dropdown* d = self.Get()) {
          d->SetValue(index);
          d->Hide();
        }
      });
    }
    copy->SetActive(true);
    rows_.emplace_back(copy);
  }
  holder->SetActive(true);
}

void Dropdown::Hide() {
  Scene* s = scene();
  for (const Ref<GameObject>& row : rows_)
    if (GameObject* o = row.Get(); o && s) s->Destroy(o);
  rows_.clear();
  if (GameObject* holder = list.Get()) holder->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (!interactable || !isActiveAndEnabled() || !CanvasGroup::StateOf(*gameObject()).interactable) return;
  if (isOpen()) Hide();
  else Show();
}

}  // namespace engine
