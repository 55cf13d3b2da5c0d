// The public state of a puzzle as its mirrors read it: the fields a puzzle kind lists in its Fields
// visitor (`nows`, `defaultEmpty`, `angle`), found by name in its type's field table. A mirror thus
// follows any puzzle kind that publishes those fields, whichever subsystem defines it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"

class PuzzleState {
 public:
  // The field `name` of type T on `puzzle`; null when the puzzle is missing or has no such field.
  template <class T>
  static const T* Field(const engine::Component* puzzle, std::string_view name) {
    if (!puzzle) return nullptr;
    const engine::TypeInfo* info = engine::TypeRegistry::Of(typeid(*puzzle));
    const engine::FieldInfo* field = info ? info->FindField(name) : nullptr;
    if (!field || field->ops != &engine::FieldOpsFor<T>()) return nullptr;
    // Offsets are taken from the most derived object, which is where dynamic_cast<void*> points.
    return reinterpret_cast<const T*>(static_cast<const char*>(dynamic_cast<const void*>(puzzle)) + field->offset);
  }

  // Names the mirror and what it lacks, once per mirror.
  static void ReportMissing(const engine::Component& mirror, const engine::Component* puzzle, std::string_view field,
                            bool& reported);
};
