// Flag numbers and item names: what a component names must exist in the flag table and in the
// scene's item catalogue.
#include <map>
#include <set>

#include "engine/data/enum_names.h"
#include "game/debug/lint_report.h"
#include "game/shared/flag.h"
#include "game/shared/item.h"

namespace {

// Flag 0 means none, so the usable numbers run from 1 to here; a FLAG_COUNT of 50 would make 49
// the last.
constexpr int LAST_FLAG = Flag::FLAG_COUNT - 1;

// The size test comes first because the subtraction is unsigned and would wrap for a name shorter
// than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Range() { return "1 to " + std::to_string(LAST_FLAG); }

}  // namespace

namespace stage_lint {

// Fields are picked by type and by the end of their name, so a flag number in a field named
// otherwise goes unchecked. A single field may hold 0 for "none"; in a list 0 is reported, since
// each entry there is a condition.
void CheckFlags(LintReport& report) {
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    for (auto [field, value] : LintReport::FieldsOfType<int>(component))
      if (EndsWith(field->name, "FlagID") && (*value < 0 || *value > LAST_FLAG))
        report.Add(&object, &component, field->name,
                   "flag " + std::to_string(*value) + " is outside the table (0 for none, or " + Range() + ")");
    for (auto [field, list] : LintReport::FieldsOfType<std::vector<int>>(component)) {
      if (!EndsWith(field->name, "FlagIDs")) continue;
      for (size_t i = 0; i < list->size(); ++i) {
        const int id = (*list)[i];
        if (id == 0)
          report.Add(&object, &component, field->name + "[" + std::to_string(i) + "]",
                     "0 is no flag and is never set: a condition on it never holds");
        else if (id < 0 || id > LAST_FLAG)
          report.Add(&object, &component, field->name + "[" + std::to_string(i) + "]",
                     "flag " + std::to_string(id) + " is outside the table (" + Range() + ")");
      }
    }
  });
}

// Works in two passes: the first collects every catalogue entry, the second checks the names
// components use. One pass would misreport a component visited before the catalogue.
void CheckItems(LintReport& report) {
  using Names = engine::EnumNames<Item::Name>;
  std::set<Item::Name> catalogue;
  bool hasCatalogue = false;
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    auto* list = LintReport::FieldAs<std::vector<Item>>(component, "itemList");
    if (!list) return;
    hasCatalogue = true;
    // The empty test guards front(). DebugManager::GetItem skips entry 0 by adding one to the
    // dropdown position, so a real item placed first would shift each choice by one.
    if (list->empty() || list->front().name != Item::Name::None)
      report.Add(&object, &component, "itemList[0]",
                 "the catalogue starts with the None entry (the debug panel relies on it)");
    // The insert fails for a name already in the set, which also catches a second None further
    // down. The set is shared, so a name repeated in another itemList is reported too.
    for (size_t i = 0; i < list->size(); ++i)
      if (!catalogue.insert((*list)[i].name).second)
        report.Add(&object, &component, "itemList[" + std::to_string(i) + "]",
                   "\"" + Names::Name((*list)[i].name) + "\" is listed twice; only the first entry is ever used");
  });

  // None stands for no item and passes. hasCatalogue only picks the message: an empty catalogue
  // and an absent one both leave the set empty, but need different repairs.
  auto checkName = [&](engine::GameObject& object, engine::Component& component, const std::string& field,
                       Item::Name name) {
    if (name == Item::Name::None || catalogue.count(name)) return;
    report.Add(&object, &component, field,
               hasCatalogue
                   ? "the item \"" + Names::Name(name) + "\" has no entry in the catalogue (ItemListEntity.itemList)"
                   : "the item \"" + Names::Name(name) + "\" is named, but the scene has no item catalogue");
  };
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    for (auto [field, name] : LintReport::FieldsOfType<Item::Name>(component))
      checkName(object, component, field->name, *name);
    // List entries are reported by position, so a bad second name in a field reads as field[1].
    for (auto [field, names] : LintReport::FieldsOfType<std::vector<Item::Name>>(component))
      for (size_t i = 0; i < names->size(); ++i)
        checkName(object, component, field->name + "[" + std::to_string(i) + "]", (*names)[i]);
  });
}

}  // namespace stage_lint
