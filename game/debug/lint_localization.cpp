// Every text a player reads exists in the five languages: a static label with an empty variant shows
// nothing to the players of that language, and the hint sentences come from the "hint" resource,
// which must be a readable table. A label picks its text at its first frame from the language the
// GameManager resolves at its own, so a label before the GameManager would always show English.
#include <optional>

#include "engine/data/resources.h"
#include "engine/ui/text.h"
#include "game/debug/lint_report.h"
#include "game/localization/json_reader.h"
#include "game/localization/localize_text.h"
#include "game/state/game_manager.h"

namespace {

struct Variant {
  Language::Name language;
  const char* field;
  const char* reader;
};

constexpr Variant LANGUAGES[] = {{Language::Name::JP, "jp", "Japanese"},
                                 {Language::Name::EN, "en", "English"},
                                 {Language::Name::KO, "ko", "Korean"},
                                 {Language::Name::CN, "cn", "Simplified Chinese"},
                                 {Language::Name::TW, "tw", "Traditional Chinese"}};

void CheckHintTable(LintReport& report, engine::GameObject& object, JsonReader& reader) {
  std::vector<std::string> problems;
  std::optional<std::string> text = engine::Resources::LoadText(JsonReader::RESOURCE, problems);
  if (!text) {
    report.Add(&object, &reader, "", "the \"hint\" resource is missing: every hint sentence would be empty");
    return;
  }
  JsonData data;
  JsonReader::Read(*text, JsonReader::RESOURCE, data, problems);
  for (const std::string& problem : problems) report.Add(&object, &reader, "", problem);
  for (size_t k = 0; k < data.hintText.size(); ++k)
    for (const Variant& v : LANGUAGES)
      if (data.hintText[k].Pick(v.language).empty())
        report.Add(&object, &reader, "",
                   "the \"hint\" resource's hintText[" + std::to_string(k) + "] (flag " + std::to_string(k + 1) +
                       ") has no \"" + v.field + "\" sentence: " + v.reader + " players would see none");
}

}  // namespace

namespace stage_lint {

void CheckLocalization(LintReport& report) {
  bool settingsSeen = false;
  const bool hasSettings = !report.ComponentsOfType("GameManager").empty();
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    if (dynamic_cast<GameManager*>(&component)) settingsSeen = true;
    if (auto* reader = dynamic_cast<JsonReader*>(&component)) CheckHintTable(report, object, *reader);
    auto* label = dynamic_cast<LocalizeText*>(&component);
    if (!label) return;
    if (!object.GetComponent<engine::Text>()) report.Add(&object, label, "", "the object has no Text to set");
    if (!hasSettings)
      report.Add(&object, label, "", "the scene has no GameManager: the label would always show English");
    else if (!settingsSeen)
      report.Add(&object, label, "",
                 "comes before the GameManager in the scene, so it would be set before the language is known "
                 "(always English); move it after");
    for (const Variant& v : LANGUAGES)
      if (label->TextFor(v.language).empty())
        report.Add(&object, label, LocalizeText::FieldFor(v.language),
                   std::string("is empty: ") + v.reader + " players would see an empty label");
  });
}

}  // namespace stage_lint
