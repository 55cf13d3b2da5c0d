// The hint table: the dialog reaches entries only by the lowest unset flag and lays hint i over
// button i, so a flag the player can be stuck on needs an entry and no entry more hints than
// buttons. A picture is copied by its view's name (the warp goes there), a hand pulses only when it
// is a marker inside that picture, and every sentence must exist in the five languages.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/debug/lint_report.h"
#include "game/hints/hint_hand.h"
#include "game/hints/hint_image.h"
#include "game/hints/hint_texts.h"
#include "game/items/item_dialog.h"
#include "game/rooms/room.h"

using engine::GameObject;

namespace {

struct Language5 {
  std::string FiveLanguageText::*field;
  const char* name;
};
constexpr Language5 LANGUAGES[] = {{&FiveLanguageText::jp, "jp"},
                                   {&FiveLanguageText::en, "en"},
                                   {&FiveLanguageText::ko, "ko"},
                                   {&FiveLanguageText::cn, "cn"},
                                   {&FiveLanguageText::tw, "tw"}};

std::string Missing(const FiveLanguageText& text) {
  std::string out;
  for (const Language5& l : LANGUAGES)
    if ((text.*l.field).empty()) out += (out.empty() ? "" : ", ") + std::string(l.name);
  return out;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The last flag that can be the lowest unset one: the lowest is k only once every flag below k has
// been set, so the chain runs from flag 1 up to the first flag nothing sets. The last flag of the
// stage ends it (its step changes the scene), so the chain stops at the highest flag that is set.
int LastLowestFlag(LintReport& report, std::string& where) {
  std::map<int, std::string> setters;
  report.ForEachComponent([&](GameObject& object, engine::Component& component) {
    for (auto [field, value] : LintReport::FieldsOfType<int>(component))
      if (field->name == "enableFlagID" && *value > 0) setters.emplace(*value, object.Path());
    for (auto [field, list] : LintReport::FieldsOfType<std::vector<int>>(component))
      if (EndsWith(field->name, "enableFlagIDs"))
        for (int id : *list)
          if (id > 0) setters.emplace(id, object.Path());
  });
  if (setters.empty()) return 0;
  const int highest = setters.rbegin()->first;
  int k = 1;
  while (k < highest && setters.count(k)) ++k;
  where = setters.count(k) ? "set by " + setters[k] : "set by nothing yet";
  return k;
}

// The views of the rooms: the children of the walls and of the sub-room containers.
std::set<const GameObject*> Views(LintReport& report) {
  std::set<const GameObject*> views;
  for (engine::Component* c : report.ComponentsOfType("Room")) {
    auto* room = static_cast<Room*>(c);
    auto addChildren = [&](const engine::Ref<GameObject>& holder) {
      if (const GameObject* h = holder.Get())
        for (const auto& child : h->children()) views.insert(child.get());
    };
    for (const auto& wall : room->rooms) addChildren(wall);
    for (const SubRoom& sub : room->subRooms) addChildren(sub.room);
  }
  return views;
}

std::vector<const GameObject*> ItemInputs(LintReport& report) {
  std::vector<const GameObject*> out;
  for (engine::Component* c : report.ComponentsOfType("ItemDialog"))
    if (const GameObject* inputs = static_cast<ItemDialog*>(c)->itemInputs.Get()) out.push_back(inputs);
  return out;
}

void CheckLocalTexts(LintReport& report, GameObject& object, engine::Component& component,
                     std::initializer_list<std::pair<const char*, const LocalText*>> texts) {
  for (auto [name, text] : texts)
    if (std::string missing = Missing(*text); !missing.empty())
      report.Add(&object, &component, name, "has no " + missing + " text: those players would see an empty label");
}

void CheckTable(LintReport& report, GameObject& object, HintImage& dialog, int last, const std::string& why) {
  const auto views = Views(report);
  const auto inputs = ItemInputs(report);
  if (last > 0 && dialog.hints.size() < static_cast<size_t>(last))
    report.Add(&object, &dialog, "hints",
               "has " + std::to_string(dialog.hints.size()) + " entries, but every flag up to " + std::to_string(last) +
                   " (" + why + ") can be the lowest unset one: flags " + std::to_string(dialog.hints.size() + 1) +
                   " to " + std::to_string(last) + " would show an empty dialog");
  for (size_t k = 0; k < dialog.hints.size(); ++k) {
    const Hint& entry = dialog.hints[k];
    const std::string at = "hints[" + std::to_string(k) + "]";
    if (entry.hintDetail.size() > dialog.hintButtons.size())
      report.Add(&object, &dialog, at + ".hintDetail",
                 "has " + std::to_string(entry.hintDetail.size()) + " hints but the dialog " +
                     std::to_string(dialog.hintButtons.size()) + " buttons: the rest could never be opened");
    for (size_t j = 0; j < entry.hintDetail.size(); ++j) {
      const HintDetail& d = entry.hintDetail[j];
      const std::string here = at + ".hintDetail[" + std::to_string(j) + "]";
      const bool itemTile = d.hintItemDetail.hintItem != Item::Name::None;
      const GameObject* picture = d.hintImage.Get();
      if (!itemTile) {
        const bool inInputs = picture && std::any_of(inputs.begin(), inputs.end(),
                                                     [&](const GameObject* in) { return picture->IsChildOf(in); });
        if (!picture)
          report.Add(&object, &dialog, here + ".hintImage", "is not set and no item is named: the hint shows nothing");
        else if (!views.count(picture) && !inInputs)
          report.Add(&object, &dialog, here + ".hintImage",
                     "\"" + picture->Path() +
                         "\" is not a view of the rooms (nor a part of the item close-up): "
                         "its name is what the warp goes to");
      }
      for (size_t h = 0; h < d.hands.size(); ++h) {
        const GameObject* hand = d.hands[h].Get();
        const std::string field = here + ".hands[" + std::to_string(h) + "]";
        if (!hand) {
          report.Add(&object, &dialog, field, "is not set");
        } else if (!itemTile && !hand->GetComponent<HintHand>()) {
          report.Add(&object, &dialog, field, "\"" + hand->Path() + "\" carries no HintHand: it would never pulse");
        } else if (!itemTile && picture && !hand->IsChildOf(picture)) {
          report.Add(&object, &dialog, field,
                     "\"" + hand->Path() + "\" is not inside the hint's picture \"" + picture->Path() +
                         "\": it would never be shown");
        }
      }
      if (d.comment.Present())
        if (std::string missing = Missing(d.comment); !missing.empty())
          report.Add(&object, &dialog, here + ".comment",
                     "has no " + missing + " text: those players would see an empty sentence");
    }
  }
}

}  // namespace

namespace stage_lint {

void CheckHints(LintReport& report) {
  std::string why;
  const int last = LastLowestFlag(report, why);
  report.ForEachComponent([&](GameObject& object, engine::Component& component) {
    if (auto* dialog = dynamic_cast<HintImage*>(&component)) CheckTable(report, object, *dialog, last, why);
    if (auto* labels = dynamic_cast<HintButtonText*>(&component))
      CheckLocalTexts(report, object, component,
                      {{"mystery", &labels->mystery}, {"input", &labels->input}, {"answer", &labels->answer}});
    if (auto* words = dynamic_cast<HintUpText*>(&component))
      CheckLocalTexts(report, object, component,
                      {{"mystery", &words->mystery},
                       {"input", &words->input},
                       {"answer", &words->answer},
                       {"getItem", &words->getItem},
                       {"useItem", &words->useItem}});
  });
}

}  // namespace stage_lint
