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

const std::string& ShellLabel::Pick(Language::Name language) const {
  switch (language) {
    case Language::Name::JP: return jp;
    case Language::Name::KO: return ko;
    case Language::Name::CN: return cn;
    case Language::Name::TW: return tw;
    default: return en;
  }
}

void ShellLabel::UseFaceOf(Language::Name language) {
  switch (language) {
    case Language::Name::JP: engine::Text::SetLanguage(engine::TextLanguage::Japanese); break;
    case Language::Name::KO: engine::Text::SetLanguage(engine::TextLanguage::Korean); break;
    case Language::Name::CN: engine::Text::SetLanguage(engine::TextLanguage::ChineseSimplified); break;
    case Language::Name::TW: engine::Text::SetLanguage(engine::TextLanguage::ChineseTraditional); break;
    default: engine::Text::SetLanguage(engine::TextLanguage::English); break;
  }
}

void ShellLabel::Awake() {
  auto* text = GetComponent<engine::Text>();
  if (!text) {
    engine::ReportProblem(*this, "no Text on the object");
    return;
  }
  const Language::Name language = CurrentLanguage();
  UseFaceOf(language);
  text->text = Pick(language);
}
