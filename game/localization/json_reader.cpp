/*
 * Loads the hint sentences once at Start and serves them by flag number. Start hands the resource
 * text to Read, which is static, fills whatever JsonData it is given and collects problems as
 * strings; Start then reports them against this component. HintSentence picks the language on each
 * call, so a language change shows at the next request.
 */
#include "game/localization/json_reader.h"

#include <optional>

#include "engine/core/problem.h"
#include "engine/data/json_reader.h"
#include "engine/data/resources.h"
#include "engine/data/type_registry.h"
#include "engine/platform/log.h"

ESCAPE_REGISTER_COMPONENT(JsonReader);

void JsonReader::Awake() { ClaimInstance(this); }

void JsonReader::Start() {
  std::vector<std::string> problems;
  if (std::optional<std::string> text = engine::Resources::LoadText(RESOURCE, problems))
    Read(*text, RESOURCE, jsonData, problems);
  else
    problems.insert(problems.begin(),
                    std::string("the \"") + RESOURCE + "\" resource is missing; hints show no sentence");
  for (const std::string& problem : problems) engine::ReportProblem(*this, problem);
}

void JsonReader::Read(const std::string& text, const std::string& resource, JsonData& data,
                      std::vector<std::string>& problems) {
  nlohmann::json json;
  std::vector<std::string> parse;
  // The engine:: prefix matters: inside this class the bare name JsonReader means the component,
  // not the parser.
  if (!engine::JsonReader::Parse(text, resource, json, parse)) {
    for (const std::string& line : parse) problems.push_back(line + "; hints show no sentence");
    return;
  }
  if (!json.is_object()) {
    problems.push_back(resource + ": not a JSON object; hints show no sentence");
    return;
  }
  auto table = json.find("hintText");
  // A table without hintText is not a problem: nothing is reported and data keeps what it had.
  if (table == json.end()) return;
  if (!table->is_array()) {
    problems.push_back(resource + ": \"hintText\" is not a list; hints show no sentence");
    return;
  }
  // Only grows: a table shorter than data leaves the later sentences as they were.
  if (data.hintText.size() < table->size()) data.hintText.resize(table->size());
  for (size_t k = 0; k < table->size(); ++k) {
    const nlohmann::json& entry = (*table)[k];
    const std::string where = resource + ": hintText[" + std::to_string(k) + "] (flag " + std::to_string(k + 1) + ")";
    if (!entry.is_object()) {
      problems.push_back(where + " is not an object; its sentence stays empty");
      continue;
    }
    HintText& sentence = data.hintText[k];
    const std::pair<const char*, std::string*> languages[] = {
        {"jp", &sentence.jp}, {"en", &sentence.en}, {"ko", &sentence.ko}, {"cn", &sentence.cn}, {"tw", &sentence.tw}};
    for (auto [key, field] : languages) {
      auto value = entry.find(key);
      if (value == entry.end()) continue;
      if (value->is_string()) *field = value->get<std::string>();
      else problems.push_back(where + " \"" + key + "\" is not a text: " + engine::JsonReader::Excerpt(*value));
    }
  }
}

std::string JsonReader::HintSentence(int flag) const {
  // With 12 entries, flags 1 to 12 pass and read indexes 0 to 11, while 0 and 13 are reported. The
  // test for flags below 1 comes first, so the cast to size_t never sees a negative number.
  if (flag < 1 || static_cast<size_t>(flag) > jsonData.hintText.size()) {
    engine::ReportProblem(*this, "no hint sentence for flag " + std::to_string(flag) + " (the \"" + RESOURCE +
                                     "\" table has " + std::to_string(jsonData.hintText.size()) + " entries)");
    return {};
  }
  return Localized(jsonData.hintText[flag - 1]);
}
