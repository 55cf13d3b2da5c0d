/*
 * Loads, saves, copies and remaps the fields of an object known only by its base address: each
 * walk adds a field's offset to the base and calls that field's typed op. The base must therefore
 * point to an object of the type the table was built from. The detail functions give the typed
 * loaders their shared error text, float lists and type names.
 */
#include "engine/data/field_ops.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/data/json_reader.h"
#include "engine/data/type_registry.h"

namespace engine {

std::string DescribeJson(const Json& json) { return JsonReader::Excerpt(json, 60); }

void LoadFields(const Json& json, void* base, const std::vector<FieldInfo>& fields, LoadContext& ctx,
                const char* const* ignoredKeys) {
  // Follows the keys of the JSON, not the table, so a field the JSON omits keeps its present
  // value.
  for (auto& [key, value] : json.items()) {
    bool ignored = false;
    for (const char* const* k = ignoredKeys; k && *k; ++k) ignored |= key == *k;
    if (ignored) continue;
    const FieldInfo* field = nullptr;
    // No early exit: if a name is listed twice the last entry wins, as in SaveFields.
    for (auto& f : fields)
      if (f.name == key) field = &f;
    if (!field) {
      ctx.Error("unknown field \"" + key + "\"");
      continue;
    }
    ctx.PushField(key);
    field->ops->load(value, static_cast<char*>(base) + field->offset, ctx);
    ctx.PopField();
  }
}

Json SaveFields(const void* base, const std::vector<FieldInfo>& fields, const SaveContext& ctx) {
  Json out = Json::object();
  for (auto& f : fields) out[f.name] = f.ops->save(static_cast<const char*>(base) + f.offset, ctx);
  return out;
}

void CopyFields(void* dst, const void* src, const std::vector<FieldInfo>& fields) {
  for (auto& f : fields) f.ops->copy(static_cast<char*>(dst) + f.offset, static_cast<const char*>(src) + f.offset);
}

void RemapFields(void* base, const std::vector<FieldInfo>& fields, const RefRemap& remap) {
  for (auto& f : fields)
    if (f.ops->remap) f.ops->remap(static_cast<char*>(base) + f.offset, remap);
}

namespace detail {

void ExpectError(LoadContext& ctx, const char* expected, const Json& json) {
  ctx.Error(std::string("expected ") + expected + ", got " + DescribeJson(json));
}

// Elements before a bad one are already in out when this returns false, so callers pass a scratch
// array.
bool ReadFloats(const Json& json, float* out, int min, int max, LoadContext& ctx, const char* what) {
  if (!json.is_array() || int(json.size()) < min || int(json.size()) > max) {
    ExpectError(ctx, what, json);
    return false;
  }
  for (size_t i = 0; i < json.size(); ++i) {
    if (!ReadNumber(json[i], out[i])) {
      ExpectError(ctx, what, json);
      return false;
    }
  }
  return true;
}

std::string TypeNameOfRefTarget(const std::type_info& type) {
  if (const TypeInfo* info = TypeRegistry::Of(type)) return info->name();
  int status = 0;
  // The demangler allocates its result with malloc, so it is copied into name before being freed.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  if (name.rfind("engine::", 0) == 0) name = name.substr(8);
  return name;
}

}  // namespace detail
}  // namespace engine
