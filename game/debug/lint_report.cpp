/*
 * Collects the problem messages for one scene and gives the checks their ways of walking and
 * searching it. ForEachComponent goes through the tree under each root and ComponentsOfType
 * filters that walk, while the two Find methods start from the roots themselves. Messages are put
 * together in Add, which AddMissingEntries also goes through. SavedField reads a field by its
 * registered offset and save operation, with PathSaveContext turning references into paths.
 */
#include "game/debug/lint_report.h"

#include "engine/core/object.h"
#include "engine/data/load_context.h"
#include "engine/data/type_registry.h"

namespace {

// References come out as the path of the object they name (a component's object, for components).
class PathSaveContext : public engine::SaveContext {
 public:
  // A handle that resolves to null fails both casts and comes out as an empty path.
  std::string PathOf(engine::Handle target) const override {
    engine::Object* object = engine::HandleTable::Resolve(target);
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return go->Path();
    if (auto* component = dynamic_cast<engine::Component*>(object)) return component->gameObject()->Path();
    return "";
  }
  std::string AssetPathOf(const void*) const override { return ""; }
};

}  // namespace

void LintReport::AddMissingEntries(engine::Component& component, const std::string& what,
                                   const std::vector<std::string>& missing) {
  for (const std::string& entry : missing) {
    // "images[3] is missing" names its list; "door is missing" names none.
    const size_t bracket = entry.find('['), space = entry.find(' ');
    // find gives npos, the largest size_t, when there is no bracket, so the comparison is then
    // false. "images[3] is missing" has its bracket at 6 and its space at 9, giving "images".
    const std::string list = bracket < space ? entry.substr(0, bracket) : "";
    Add(component.gameObject(), &component, list, what + ": " + entry);
  }
}

void LintReport::Add(const engine::GameObject* object, const engine::Component* component, const std::string& field,
                     const std::string& message) {
  std::string out = file_ + ": ";
  // Without an object the component and field are dropped too, leaving "FILE: message".
  if (object) {
    out += object->Path();
    if (component) out += " #" + component->TypeName();
    if (!field.empty()) out += " field \"" + field + "\"";
    out += ": ";
  }
  problems_.push_back(out + message);
}

void LintReport::ForEachComponent(const std::function<void(engine::GameObject&, engine::Component&)>& visit) const {
  for (engine::GameObject* root : roots_)
    root->ForEachInTree([&](engine::GameObject& object) {
      for (const auto& component : object.components()) visit(object, *component);
    });
}

// Compares the registered name exactly, unlike the dynamic_cast tests in the checks, which also
// accept derived classes. The pointers do not own the components.
std::vector<engine::Component*> LintReport::ComponentsOfType(const std::string& type) const {
  std::vector<engine::Component*> out;
  ForEachComponent([&](engine::GameObject&, engine::Component& c) {
    if (c.TypeName() == type) out.push_back(&c);
  });
  return out;
}

engine::GameObject* LintReport::FindByName(const std::string& name) const {
  engine::GameObject* found = nullptr;
  for (engine::GameObject* root : roots_)
    root->ForEachInTree([&](engine::GameObject& object) {
      // The walk is not cut short after a hit; testing `found` first keeps the earliest match.
      if (!found && object.name == name) found = &object;
    });
  return found;
}

// "A/B/C" picks the root "A" and asks it for "B/C". The first root of that name decides: if its
// Find fails, later roots with the same name are not tried.
engine::GameObject* LintReport::FindPath(const std::string& path) const {
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (engine::GameObject* root : roots_)
    if (root->name == first) return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
  return nullptr;
}

engine::Json LintReport::SavedField(engine::Component& component, const std::string& name) {
  static const PathSaveContext context;
  for (const engine::FieldInfo& field : engine::FieldsOf(component))
    if (field.name == name) return field.ops->save(reinterpret_cast<char*>(&component) + field.offset, context);
  return nullptr;
}
