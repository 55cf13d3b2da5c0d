// Field reflection. A component (or a plain record) lists its serialised fields once:
//
//   template <class V> void Fields(V& v) {
//     Base::Fields(v);
//     v("closeSprite", closeSprite);
//     v("enableTouches", enableTouches);
//     v.Method("OpenClose", &Door::OpenClose);
//   }
//
// Describing a default-constructed instance turns that list into a table of {name, offset, ops}; the
// loader, Clone, the linter and the debug view all walk the table, so a field listed once is loaded,
// copied, remapped and shown alike.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/data/enum_names.h"
#include "engine/data/event.h"
#include "engine/data/load_context.h"

namespace engine {

class GameObject;
class Component;

// Old handle -> new handle, for references inside a cloned subtree.
struct RefRemap {
  std::unordered_map<uint64_t, Handle> map;
  // Packs the index above the generation: index 3 with generation 2 gives 3 * 2^32 + 2 =
  // 12884901890. Both count, so a handle to the same slot with another generation is a different
  // key and stays unmapped.
  static uint64_t Key(Handle h) { return (uint64_t(h.index) << 32) | h.generation; }
  void Add(Handle from, Handle to) { map[Key(from)] = to; }
  // A handle with no entry comes back unchanged, so a clone's reference to something outside the
  // subtree still points to that same object.
  Handle Map(Handle h) const {
    auto it = map.find(Key(h));
    return it == map.end() ? h : it->second;
  }
};

// The operations on one field type, with the type erased. Each void* must point to a field of
// exactly the type the table was made for; the casts in FieldOpsFor cannot check it.
struct FieldOps {
  void (*load)(const Json& json, void* field, LoadContext& ctx);
  void (*copy)(void* dst, const void* src);
  void (*remap)(void* field, const RefRemap& remap);  // null: the field holds no references
  Json (*save)(const void* field, const SaveContext& ctx);
  std::string (*kind)();
};

struct FieldInfo {
  std::string name;
  size_t offset;
  const FieldOps* ops;
};

// Declared ahead because Describer takes the address of a table whose functions are defined
// further down.
template <class F>
const FieldOps& FieldOpsFor();

std::string DescribeJson(const Json& json);  // a short rendering of a bad value for messages

// Turns a Fields visitor into a field table (and, for components, a method table).
class Describer {
 public:
  // base must be the start of the object whose Fields is then called, since the offsets are
  // measured from it.
  Describer(const void* base, std::vector<FieldInfo>* fields, std::vector<MethodInfo>* methods)
      : base_(static_cast<const char*>(base)), fields_(fields), methods_(methods) {}

  template <class F>
  void operator()(const char* name, F& field) {
    // With the object at 1000 and the field at 1024 the offset is 24. The field must lie inside
    // the object itself, because the same offset is later added to the base of other instances.
    // The ops table is static, so keeping its address is fine.
    fields_->push_back({name, size_t(reinterpret_cast<const char*>(&field) - base_), &FieldOpsFor<F>()});
  }

  template <class C, class R, class... A>
  void Method(const char* name, R (C::*fn)(A...));

 private:
  const char* base_;
  std::vector<FieldInfo>* fields_;
  std::vector<MethodInfo>* methods_;
};

template <class R>
const std::vector<FieldInfo>& RecordFields() {
  // Built at the first call for R and shared afterwards; the prototype is only measured, then
  // discarded. Describing a field stores pointers to its functions without running them, so a
  // record may hold a list of its own type without this initialiser entering itself again.
  static const std::vector<FieldInfo> fields = [] {
    std::vector<FieldInfo> out;
    R prototype{};
    Describer d(&prototype, &out, nullptr);
    prototype.Fields(d);
    return out;
  }();
  return fields;
}

// Loads every field present in `json` into the object at `base`; unknown keys are reported.
void LoadFields(const Json& json, void* base, const std::vector<FieldInfo>& fields, LoadContext& ctx,
                const char* const* ignoredKeys = nullptr);
Json SaveFields(const void* base, const std::vector<FieldInfo>& fields, const SaveContext& ctx);
// Assigns field by field, so copied references still name the source's targets until RemapFields
// runs on the copy.
void CopyFields(void* dst, const void* src, const std::vector<FieldInfo>& fields);
void RemapFields(void* base, const std::vector<FieldInfo>& fields, const RefRemap& remap);

namespace detail {

// The loader reports the field; these add what was expected.
void ExpectError(LoadContext& ctx, const char* expected, const Json& json);
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};
// Element drops const, so a field that is a shared_ptr to const T is loaded through T itself.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
  using Element = std::remove_const_t<T>;
};

// Numbers from data may be anything JSON can spell (1e400, 2^64): out-of-range values are refused
// rather than converted, since converting them is undefined.
template <class F>
bool ReadNumber(const Json& json, F& out) {
  if constexpr (std::is_floating_point_v<F>) {
    if (!json.is_number()) return false;
    double d = json.get<double>();
    // The limit is that of F: 1e39 is a finite double but too big for a float, so a float field
    // refuses it.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<F>::max())) return false;
    out = static_cast<F>(d);
    return true;
  } else {
    // The unsigned test comes first because is_number_integer is also true for unsigned values.
    // Read as int64_t, 18446744073709551615 would turn into -1 and then pass the range test for
    // int.
    if (json.is_number_unsigned()) {
      auto v = json.get<uint64_t>();
      if (!std::in_range<F>(v)) return false;
      out = static_cast<F>(v);
      return true;
    }
    if (json.is_number_integer()) {
      auto v = json.get<int64_t>();
      if (!std::in_range<F>(v)) return false;
      out = static_cast<F>(v);
      return true;
    }
    if (!json.is_number_float()) return false;
    double d = json.get<double>();
    // A whole number written as a float, such as 3.0, is accepted and 3.5 is not. The bound is the
    // first power of two past the range: int has 31 digits, so hi is 2147483648. A double holds
    // such a power exactly, which it cannot do for the maximum of a 64-bit type. The negated
    // comparison below also refuses NaN.
    double hi = std::ldexp(1.0, std::numeric_limits<F>::digits);
    double lo = std::is_signed_v<F> ? -hi : 0.0;
    if (!(d >= lo && d < hi) || d != std::trunc(d)) return false;
    out = static_cast<F>(d);
    return true;
  }
}

bool ReadFloats(const Json& json, float* out, int min, int max, LoadContext& ctx, const char* what);

std::string TypeNameOfRefTarget(const std::type_info& type);

// Picks the loader from F at compile time, and the order of the branches matters: bool has to come
// before the integers, since it counts as one. A value of the wrong kind is reported through ctx
// and the field keeps what it had.
template <class F>
void Load(const Json& json, F& field, LoadContext& ctx) {
  if constexpr (std::is_same_v<F, bool>) {
    if (json.is_boolean()) field = json.get<bool>();
    else ExpectError(ctx, "true or false", json);
  } else if constexpr (std::is_integral_v<F>) {
    if (!ReadNumber(json, field)) ExpectError(ctx, "a whole number", json);
  } else if constexpr (std::is_floating_point_v<F>) {
    if (!ReadNumber(json, field)) ExpectError(ctx, "a number", json);
  } else if constexpr (std::is_same_v<F, std::string>) {
    if (json.is_string()) field = json.get<std::string>();
    else ExpectError(ctx, "a string", json);
  } else if constexpr (NamedEnum<F>) {
    if (json.is_string()) {
      if (auto v = EnumNames<F>::Parse(json.get<std::string>())) field = *v;
      else ctx.Error("unknown member " + DescribeJson(json) + " (expected one of: " + EnumNames<F>::List() + ")");
    } else if (int value = 0; json.is_number_integer() && ReadNumber(json, value)) {
      // A number is stored without being looked up among the members; reading it as an int first
      // refuses one that does not fit.
      field = static_cast<F>(value);
    } else {
      ExpectError(ctx, "a member name", json);
    }
  } else if constexpr (std::is_same_v<F, Vec2>) {
    float v[2] = {field.x, field.y};
    if (ReadFloats(json, v, 2, 2, ctx, "[x, y]")) field = {v[0], v[1]};
  } else if constexpr (std::is_same_v<F, Vec3>) {
    // Seeded with the current value, so [1, 2] sets x and y and keeps z. A list that fails midway
    // changes only this scratch array.
    float v[3] = {field.x, field.y, field.z};
    if (ReadFloats(json, v, 2, 3, ctx, "[x, y] or [x, y, z]")) field = {v[0], v[1], v[2]};
  } else if constexpr (std::is_same_v<F, Color>) {
    // Alpha is seeded with 1, not with the field's own alpha, so three numbers give an opaque
    // color.
    float v[4] = {field.r, field.g, field.b, 1};
    if (ReadFloats(json, v, 3, 4, ctx, "[r, g, b, a]")) field = {v[0], v[1], v[2], v[3]};
  } else if constexpr (IsRef<F>::value) {
    using T = typename IsRef<F>::Target;
    if (json.is_null()) {
      field = nullptr;
    } else if (json.is_string()) {
      // Hands over the address of the field as a Handle*, which requires a Ref to begin with its
      // Handle. The callback turns what the path names into the object whose handle fits a Ref of
      // type T.
      ctx.DeferRef(json.get<std::string>(), reinterpret_cast<Handle*>(&field), TypeNameOfRefTarget(typeid(T)),
                   [](GameObject* object, Component* named) -> Object* {
                     // An object reference never takes the component a "#Type" path names: that would
                     // store a component's handle in a Ref<GameObject>.
                     if constexpr (std::is_same_v<T, GameObject>) {
                       return named ? nullptr : object;
                     } else if constexpr (std::is_same_v<T, Object>) {
                       return named ? static_cast<Object*>(named) : static_cast<Object*>(object);
                     } else {
                       // A named component of another type gives null; a path that names only an
                       // object falls back to that object's component of type T.
                       if (named) return dynamic_cast<T*>(named);
                       return object ? object->template GetComponent<T>() : nullptr;
                     }
                   });
    } else {
      ExpectError(ctx, "a path", json);
    }
  } else if constexpr (IsSharedPtr<F>::value) {
    using T = typename IsSharedPtr<F>::Element;
    if (json.is_null()) {
      field = nullptr;
    } else if (json.is_string()) {
      auto asset = ctx.LoadAsset(typeid(T).name(), json.get<std::string>(),
                                 [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
                                   return std::static_pointer_cast<void>(T::LoadAsset(path, error));
                                 });
      // The pointer has been through shared_ptr<void>, so this cast is right only if ctx returns
      // an asset made by the LoadAsset of this same T; the type name passed with the path lets it
      // tell types apart. A null result clears the field.
      field = std::static_pointer_cast<T>(asset);
    } else {
      ExpectError(ctx, "an asset path", json);
    }
  } else if constexpr (IsVector<F>::value) {
    using E = typename IsVector<F>::Element;
    if (!json.is_array()) {
      ExpectError(ctx, "a list", json);
      return;
    }
    // Clearing first makes the elements start from their defaults, not from earlier contents. The
    // list gets its full size before the loop because loading a reference hands out the element's
    // address; growing it one by one could move the elements and leave those addresses dangling.
    field.clear();
    field.resize(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      ctx.PushField("[" + std::to_string(i) + "]");
      if constexpr (std::is_same_v<E, bool>) {
        // std::vector<bool> hands out proxies, not bool&: go through a real bool.
        bool value = field[i];
        Load(json[i], value, ctx);
        field[i] = value;
      } else {
        Load(json[i], field[i], ctx);
      }
      ctx.PopField();
    }
  } else if constexpr (std::is_same_v<F, Event>) {
    ctx.LoadEvent(json, field);
  } else {
    static_assert(
        requires { RecordFields<F>(); }, "field type has no loader");
    if (!json.is_object()) {
      ExpectError(ctx, "an object", json);
      return;
    }
    // Keys missing from the record's object leave its fields at their present values, and unknown
    // ones are reported under the record's own path.
    LoadFields(json, &field, RecordFields<F>(), ctx);
  }
}

template <class F>
Json Save(const F& field, const SaveContext& ctx) {
  if constexpr (std::is_same_v<F, bool> || std::is_arithmetic_v<F> || std::is_same_v<F, std::string>) {
    return field;
  } else if constexpr (NamedEnum<F>) {
    return EnumNames<F>::Name(field);
  } else if constexpr (std::is_same_v<F, Vec2>) {
    return Json::array({field.x, field.y});
  } else if constexpr (std::is_same_v<F, Vec3>) {
    return Json::array({field.x, field.y, field.z});
  } else if constexpr (std::is_same_v<F, Color>) {
    return Json::array({field.r, field.g, field.b, field.a});
  } else if constexpr (IsRef<F>::value) {
    // A reference that was never set is written as null, which Load reads back as a null
    // reference.
    if (!field.WasSet()) return nullptr;
    return ctx.PathOf(field.handle());
  } else if constexpr (IsSharedPtr<F>::value) {
    if (!field) return nullptr;
    return ctx.AssetPathOf(field.get());
  } else if constexpr (IsVector<F>::value) {
    Json out = Json::array();
    // A std::vector<bool> element is a proxy in some libraries (the browser build's): made a bool.
    if constexpr (std::is_same_v<typename F::value_type, bool>)
      for (bool e : field) out.push_back(e);
    else
      for (const auto& e : field) out.push_back(Save(e, ctx));
    return out;
  } else if constexpr (std::is_same_v<F, Event>) {
    Json out = Json::array();
    // Only the authored calls are written; listeners are functions added by code and have no JSON
    // form. Target and method are repeated as authored, not worked out from the handles.
    for (const auto& call : field.calls) {
      Json c = {{"target", call.targetPath}, {"method", call.methodName}};
      // Reference arguments become paths, an empty argument leaves the "arg" key out, and the
      // other kinds are stored as plain values.
      std::visit(
          [&](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, Ref<GameObject>> || std::is_same_v<A, Ref<Component>>)
              c["arg"] = ctx.PathOf(a.handle());
            else if constexpr (!std::is_same_v<A, std::monostate>) c["arg"] = a;
          },
          call.arg);
      out.push_back(std::move(c));
    }
    return out;
  } else {
    return SaveFields(&field, RecordFields<F>(), ctx);
  }
}

// Decides at compile time whether a type needs a remap function. A record counts as holding
// references whatever its fields are, since those are known only from its run-time table; for a
// record of plain numbers the walk finds no remap op and changes nothing.
template <class F>
constexpr bool HoldsRefs() {
  if constexpr (IsRef<F>::value || std::is_same_v<F, Event>) return true;
  else if constexpr (IsVector<F>::value) return HoldsRefs<typename IsVector<F>::Element>();
  else if constexpr (std::is_arithmetic_v<F> || std::is_enum_v<F> || std::is_same_v<F, std::string> ||
                     std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> || std::is_same_v<F, Color> ||
                     IsSharedPtr<F>::value)
    return false;
  else return true;  // records: walk them
}

template <class F>
void Remap(F& field, const RefRemap& remap) {
  if constexpr (IsRef<F>::value) {
    field = F::FromHandle(remap.Map(field.handle()));
  } else if constexpr (std::is_same_v<F, Event>) {
    // Targets and reference arguments are remapped alike, so a button cloned together with its
    // panel acts on the cloned panel.
    for (auto& call : field.calls) {
      call.target = Ref<Component>::FromHandle(remap.Map(call.target.handle()));
      call.targetObject = Ref<GameObject>::FromHandle(remap.Map(call.targetObject.handle()));
      if (auto* o = std::get_if<Ref<GameObject>>(&call.arg)) *o = Ref<GameObject>::FromHandle(remap.Map(o->handle()));
      if (auto* c = std::get_if<Ref<Component>>(&call.arg)) *c = Ref<Component>::FromHandle(remap.Map(c->handle()));
    }
  } else if constexpr (IsVector<F>::value) {
    // Leaving out lists without references saves the walk, and also keeps std::vector<bool> away
    // from the loop, as its proxies cannot bind to auto&.
    if constexpr (HoldsRefs<typename IsVector<F>::Element>())
      for (auto& e : field) Remap(e, remap);
  } else if constexpr (HoldsRefs<F>()) {
    RemapFields(&field, RecordFields<F>(), remap);
  }
}

template <class F>
std::string Kind() {
  // Tested before the integers, as in Load, or a bool would be shown as "int". Lists nest: a
  // vector of float vectors gives "list of list of float".
  if constexpr (std::is_same_v<F, bool>) return "bool";
  else if constexpr (std::is_integral_v<F>) return "int";
  else if constexpr (std::is_floating_point_v<F>) return "float";
  else if constexpr (std::is_same_v<F, std::string>) return "string";
  else if constexpr (NamedEnum<F>) return "enum";
  else if constexpr (std::is_same_v<F, Vec2>) return "Vec2";
  else if constexpr (std::is_same_v<F, Vec3>) return "Vec3";
  else if constexpr (std::is_same_v<F, Color>) return "Color";
  else if constexpr (IsRef<F>::value) return "Ref<" + TypeNameOfRefTarget(typeid(typename IsRef<F>::Target)) + ">";
  else if constexpr (IsSharedPtr<F>::value) return "asset";
  else if constexpr (IsVector<F>::value) return "list of " + Kind<typename IsVector<F>::Element>();
  else if constexpr (std::is_same_v<F, Event>) return "event";
  else return "record";
}

}  // namespace detail

template <class F>
const FieldOps& FieldOpsFor() {
  // One table per field type, made at first use. The plus sign turns the lambda into a plain
  // function pointer, which gives both arms of the conditional a common type; a null remap tells
  // RemapFields to skip the field.
  static const FieldOps ops{
      [](const Json& json, void* field, LoadContext& ctx) { detail::Load(json, *static_cast<F*>(field), ctx); },
      [](void* dst, const void* src) { *static_cast<F*>(dst) = *static_cast<const F*>(src); },
      detail::HoldsRefs<F>()
          ? +[](void* field, const RefRemap& remap) { detail::Remap(*static_cast<F*>(field), remap); }
          : nullptr,
      [](const void* field, const SaveContext& ctx) { return detail::Save(*static_cast<const F*>(field), ctx); },
      [] { return detail::Kind<F>(); },
  };
  return ops;
}

}  // namespace engine

#include "engine/data/method_describer.h"
