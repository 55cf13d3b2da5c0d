/*
 * Fills a label once from the device language, using GameManager's static resolver so that no
 * GameManager instance is needed.
 */
#include "game/shell/shell_label.h"

#include "engine/core/game_object.h"
#include "engine/core/problem.h"
#include "engine/data/type_registry.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "game/state/game_manager.h"

ESCAPE_REGISTER_COMPONENT(ShellLabel);

Language::Name ShellLabel::CurrentLanguage() {
  return GameManager::ResolveLanguage(Language::Name::SYSTEM, engine::Device::Language());
}

void ShellLabel::UseFaceOf(Language::Name language) { engine::Text::SetLanguage(Language::Face(language)); }

void ShellLabel::Awake() {
  auto* text = GetComponent<engine::Text>();
  if (!text) {
    engine::ReportProblem(*this, "no Text on the object");
    return;
  }
  const Language::Name language = CurrentLanguage();
  // The face is shared by the whole process; each label resolves the same device language, so
  // repeated calls agree.
  UseFaceOf(language);
  text->text = Pick(language);
}
