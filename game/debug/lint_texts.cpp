// Every character of every text has a glyph in its language's face, and every text fits its
// rectangle at its own font size: a text that does not is cut off on screen
// (drawing clips what lies far outside), and in a localised label usually in one language only, so
// every language the label has is set and measured.
#include <cmath>
#include <string_view>

#include "engine/render/text_renderer.h"
#include "engine/ui/text.h"
#include "game/debug/lint_report.h"
#include "game/localization/localize_text.h"

namespace {

// Rounding of glyph edges at the measuring scale; nothing an eye sees.
constexpr float SLACK = 1;

struct Variant {
  const char* name;  // empty for the Text's own literal text
  const std::string* text;
  engine::TextLanguage language;
  const char* owner = "";  // the component that holds the variant
};

std::string Units(float value) { return std::to_string(int(std::ceil(value))); }

}  // namespace

namespace stage_lint {

void CheckTextsFit(LintReport& report) {
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    auto* text = dynamic_cast<engine::Text*>(&component);
    if (!text) return;
    // A size fitter makes the rectangle whatever the text needs.
    if (object.GetComponentByTypeName("ContentSizeFitter")) return;
    std::vector<Variant> variants;
    // A ShellLabel (named by type: the shell sits above this layer) replaces the text in five languages.
    if (engine::Component* label = object.GetComponentByTypeName("ShellLabel")) {
      using engine::TextLanguage;
      const std::pair<const char*, TextLanguage> languages[] = {{"jp", TextLanguage::Japanese},
                                                                {"en", TextLanguage::English},
                                                                {"ko", TextLanguage::Korean},
                                                                {"cn", TextLanguage::ChineseSimplified},
                                                                {"tw", TextLanguage::ChineseTraditional}};
      for (auto [field, language] : languages)
        if (const std::string* value = LintReport::FieldAs<std::string>(*label, field))
          variants.push_back({field, value, language, "ShellLabel"});
    } else if (auto* label = object.GetComponent<LocalizeText>()) {
      for (Language::Name language :
           {Language::Name::JP, Language::Name::EN, Language::Name::KO, Language::Name::CN, Language::Name::TW})
        variants.push_back(
            {LocalizeText::FieldFor(language), &label->TextFor(language), Language::Face(language), "LocalizeText"});
    } else {
      variants = {{"", &text->text, engine::TextLanguage::Japanese}};
    }
    engine::Vec2 box = object.transform.RectSize();
    for (const Variant& v : variants) {
      std::string which = *v.name ? std::string("the ") + v.name + " text of " + v.owner : "the text";
      // LocalizeText's empty variants are the localisation rules' to report; a ShellLabel's are here.
      if (v.text->empty()) {
        if (std::string_view(v.owner) == "ShellLabel")
          report.Add(&object, &component, "", which + " is empty: its players would see an empty label");
        continue;
      }
      std::string error, missing;
      if (int count = engine::Text::Renderer().fonts().MissingGlyphs(*v.text, v.language, error, &missing); count > 0)
        report.Add(&object, &component, "",
                   which + " has " + std::to_string(count) + " character" + (count == 1 ? "" : "s") +
                       " its language's font face cannot draw (they would show as boxes): \"" + missing + "\"");
      engine::TextStyle style = text->Style();
      style.language = v.language;
      engine::Vec2 needed = engine::Text::Renderer().Measure(*v.text, style, style.wrap ? box.x : 0, 1);
      if (needed.x <= box.x + SLACK && needed.y <= box.y + SLACK) continue;
      report.Add(&object, &component, "",
                 which + " needs " + Units(needed.x) + " x " + Units(needed.y) + " canvas units at font size " +
                     Units(text->fontSize) + "; its rectangle is " + Units(box.x) + " x " + Units(box.y));
    }
  });
}

}  // namespace stage_lint
