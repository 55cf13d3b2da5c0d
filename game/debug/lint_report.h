// What the stage linter's checks share: the scene being checked, walks over its components and
// their serialised fields, and the messages in the loader's format.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/data/event.h"
#include "engine/data/field_ops.h"
#include "engine/data/type_registry.h"

class LintReport {
 public:
  LintReport(std::string file, std::vector<engine::GameObject*> roots)
      : file_(std::move(file)), roots_(std::move(roots)) {}

  const std::vector<engine::GameObject*>& roots() const { return roots_; }
  std::vector<std::string>& problems() { return problems_; }

  // "FILE: PATH #Type field "name": message" (the parts that are empty are left out).
  void Add(const engine::GameObject* object, const engine::Component* component, const std::string& field,
           const std::string& message);
  // One message per list entry a timeline addresses and `component` lacks ("images[3] is missing"),
  // each under the field of its list; `what` names the timeline.
  void AddMissingEntries(engine::Component& component, const std::string& what,
                         const std::vector<std::string>& missing);

  // The named timelines of an animation class `A` (A::Named, A::MissingEntries) that the controls
  // on `component` start: each binding's missing entries, naming the control.
  template <class A>
  void CheckNamedBindings(engine::Component& component) {
    for (auto [field, event] : FieldsOfType<engine::Event>(component))
      for (const engine::Event::Call& call : event->calls) {
        auto* animation = dynamic_cast<A*>(call.target.Get());
        if (!animation) continue;
        if (const auto* row = A::Named(call.methodName))
          AddMissingEntries(*animation, call.methodName + " (started by " + component.gameObject()->Path() + ")",
                            animation->MissingEntries(*row));
      }
  }

  // Every component of the scene, parents before children, in document order.
  void ForEachComponent(const std::function<void(engine::GameObject&, engine::Component&)>& visit) const;
  // Every component whose registered type is `type`.
  std::vector<engine::Component*> ComponentsOfType(const std::string& type) const;
  // The first object of that name in document order (as the game finds "SE" and "_SE").
  engine::GameObject* FindByName(const std::string& name) const;
  // The object at "Root/Child/..." (first match at each step), or null.
  engine::GameObject* FindPath(const std::string& path) const;

  // The field of `component` named `name` when it has exactly the type F; null otherwise.
  template <class F>
  static F* FieldAs(engine::Component& component, const std::string& name) {
    for (const engine::FieldInfo& field : engine::FieldsOf(component))
      if (field.name == name && field.ops == &engine::FieldOpsFor<F>())
        return reinterpret_cast<F*>(reinterpret_cast<char*>(&component) + field.offset);
    return nullptr;
  }
  // Every field of exactly the type F.
  template <class F>
  static std::vector<std::pair<const engine::FieldInfo*, F*>> FieldsOfType(engine::Component& component) {
    std::vector<std::pair<const engine::FieldInfo*, F*>> out;
    for (const engine::FieldInfo& field : engine::FieldsOf(component))
      if (field.ops == &engine::FieldOpsFor<F>())
        out.push_back({&field, reinterpret_cast<F*>(reinterpret_cast<char*>(&component) + field.offset)});
    return out;
  }
  // The field as the scene writer would save it, references written as object paths.
  static engine::Json SavedField(engine::Component& component, const std::string& name);

 private:
  std::string file_;
  std::vector<engine::GameObject*> roots_;
  std::vector<std::string> problems_;
};

// The checks, one family per file.
namespace stage_lint {
void CheckViews(LintReport& report);
void CheckFlags(LintReport& report);
void CheckItems(LintReport& report);
void CheckSounds(LintReport& report);
void CheckAnimations(LintReport& report);
void CheckAnswerAnimations(LintReport& report);
void CheckTargetSizes(LintReport& report);
void CheckTextsFit(LintReport& report);
void CheckArrowsCoverNothing(LintReport& report);
void CheckPuzzles(LintReport& report);
void CheckAmbient(LintReport& report);
void CheckPatternAndPlacement(LintReport& report);
void CheckSequences(LintReport& report);
void CheckLocalization(LintReport& report);
void CheckHints(LintReport& report);
}  // namespace stage_lint
