/*
 * Turns the paths and method names found in scene JSON into handles and bound event calls, in two
 * phases. While objects are being built, SetObject, SetComponent and the field stack track the
 * current position, and DeferRef and LoadEvent queue work together with a copy of that position.
 * ResolveDeferred then works through both queues once the trees exist, so a path may name an
 * object that comes later in the file. Failures go through Report into the caller's list and the
 * work carries on, so one run can gather many problems.
 */
#include "engine/data/scene_load_context.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/scene.h"
#include "engine/data/asset_cache.h"
#include "engine/data/event.h"
#include "engine/data/object_path.h"
#include "engine/data/type_registry.h"

namespace engine {

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The registered name of the type a component argument expects.
std::string TypeNameOf(std::type_index type) {
  // A type that nobody registered, for example a plain base class, falls through to its demangled
  // C++ name, so a message still has something readable.
  for (auto& info : TypeRegistry::All())
    if (info->type() == type) return info->name();
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so it is copied into a string and released with
  // free. On failure the buffer is null, the raw name is used, and free does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

// The separator goes in front of each name but the first: methods Open and Close give "Open,
// Close", and an empty list gives "none".
std::string MethodList(const std::vector<MethodInfo>& methods) {
  std::string out;
  for (auto& m : methods) out += (out.empty() ? "" : ", ") + m.name;
  return out.empty() ? "none" : out;
}

}  // namespace

const MethodInfo& ObjectSetActiveMethod() {
  // Built on the first call and kept until the program ends, so ResolveCall can store its address
  // in an event.
  static const MethodInfo method = [] {
    MethodInfo m;
    m.name = "SetActive";
    // Because of this kind, ReadArg refuses a SetActive call whose "arg" is missing or is not true
    // or false.
    m.arg = ArgKind::Bool;
    // Event::Invoke turns the target object on or off itself; there is no component to call.
    m.invoke = [](Component*, const MethodArg&) {};
    return m;
  }();
  return method;
}

void SceneLoadContext::SetObject(std::string file, std::string objectPath, GameObject* holder) {
  site_ = {std::move(file), std::move(objectPath), {}, {}, holder};
  // Fields left over from the previous object would otherwise show up in this one's messages.
  fieldStack_.clear();
}

// Joins the stack into one field path. A dot goes before a part unless it is the first or starts
// with '[', so the parts "onClick", "[0]", "arg" become "onClick[0].arg".
SceneLoadContext::Site SceneLoadContext::Current() const {
  Site site = site_;
  for (auto& part : fieldStack_) {
    if (!site.field.empty() && part.front() != '[') site.field += '.';
    site.field += part;
  }
  return site;
}

// Adds only the parts that are set. File "a.json", object "Canvas/Door", component "Door" and
// field "speed" give the prefix a.json: Canvas/Door #Door field "speed": before the message. A
// component without an object path is left out.
void SceneLoadContext::Report(const Site& site, const std::string& message) {
  std::string out = site.file + ": ";
  if (!site.objectPath.empty()) {
    out += site.objectPath;
    if (!site.component.empty()) out += " #" + site.component;
    if (!site.field.empty()) out += " field " + Quote(site.field);
    out += ": ";
  } else if (!site.field.empty()) {
    out += "field " + Quote(site.field) + ": ";
  }
  problems_.push_back(out + message);
}

void SceneLoadContext::Error(const std::string& message) { Report(Current(), message); }

// An empty name is stored as "?", because Current reads the first character of the parts and needs
// one to be there.
void SceneLoadContext::PushField(std::string_view name) { fieldStack_.emplace_back(name.empty() ? "?" : name); }

void SceneLoadContext::PopField() {
  // A pop on an empty stack does nothing, which can happen when SetObject has cleared the stack in
  // between.
  if (!fieldStack_.empty()) fieldStack_.pop_back();
}

// The position is copied now, since the live one will have moved on when the reference is
// resolved. ResolveDeferred writes through `slot`, so the memory it points to must stay in place
// until then.
void SceneLoadContext::DeferRef(const std::string& path, Handle* slot, std::string typeName, RefResolver resolve) {
  refs_.push_back({Current(), path, slot, std::move(typeName), std::move(resolve)});
}

// Null gives an event with no calls. A bad entry is reported and left out while later ones still
// load, so a call's index in `event.calls` can be lower than its index in the JSON list.
void SceneLoadContext::LoadEvent(const Json& json, Event& event) {
  event.calls.clear();
  if (json.is_null()) return;
  if (!json.is_array()) {
    Error("expected a list of calls [{\"target\": PATH, \"method\": NAME}], got " + DescribeJson(json));
    return;
  }
  for (size_t i = 0; i < json.size(); ++i) {
    // Puts the index into the field path for messages. The body must always reach the PopField at
    // its end, so failures clear `ok` instead of leaving the loop early.
    PushField("[" + std::to_string(i) + "]");
    const Json& entry = json[i];
    bool ok = entry.is_object();
    if (!ok) Error("expected a call {\"target\": PATH, \"method\": NAME}, got " + DescribeJson(entry));
    if (ok)
      for (auto& [key, value] : entry.items())
        if (key != "target" && key != "method" && key != "arg") {
          Error("unknown key " + Quote(key) + " in a call (expected target, method, arg)");
          ok = false;
        }
    // The contains test has to come first: operator[] on a const JSON object must not be used with
    // a key that is absent.
    if (ok && !(entry.contains("target") && entry["target"].is_string())) {
      Error("a call needs \"target\": the path of the object or component it calls");
      ok = false;
    }
    if (ok && !(entry.contains("method") && entry["method"].is_string())) {
      Error("a call needs \"method\": the name of the method it calls");
      ok = false;
    }
    if (ok) {
      Event::Call call;
      call.targetPath = entry["target"].get<std::string>();
      call.methodName = entry["method"].get<std::string>();
      // The queue keeps the event's address and this call's index, not a pointer to the call,
      // because a later push_back may move the calls. The event itself must stay where it is until
      // ResolveDeferred has run.
      event.calls.push_back(std::move(call));
      // A missing "arg" stays discarded, which tells it apart from an explicit null.
      calls_.push_back({Current(), &event, event.calls.size() - 1,
                        entry.contains("arg") ? entry["arg"] : Json(Json::value_t::discarded)});
    }
    PopField();
  }
}

// Assets are fetched at once instead of being queued, as they do not depend on other objects of
// the run. A null result is reported at the current field and handed back to the caller.
std::shared_ptr<void> SceneLoadContext::LoadAsset(
    std::string_view typeKey, const std::string& path,
    const std::function<std::shared_ptr<void>(const std::string& path, std::string& error)>& load) {
  std::string error;
  std::shared_ptr<void> asset = AssetCache::Get(typeKey, path, load, error);
  if (!asset) Error(error);
  return asset;
}

// Finds the object, checks the "#Type" part if there is one, then lets `pick` choose the result.
// Each failing step reports once and returns null, so callers add no message of their own.
Object* SceneLoadContext::ResolveTarget(const Site& site, const std::string& text, const std::string& typeName,
                                        bool wantsObject, const RefResolver& pick) {
  ObjectPath path;
  std::string why;
  if (!ObjectPath::Parse(text, path, why)) {
    Report(site, why);
    return nullptr;
  }
  // `roots_` is set only while ResolveDeferred runs, so this method must not be called outside it.
  GameObject* object = ResolveObjectPath(path, site.holder, *roots_, scene_, why);
  if (!object) {
    Report(site, why);
    return nullptr;
  }
  Component* named = nullptr;
  if (path.hasType) {
    if (wantsObject) {
      Report(site, "expected an object path, got the component path " + Quote(text));
      return nullptr;
    }
    if (!TypeRegistry::Find(path.type)) {
      Report(site, "unknown component type " + Quote(path.type) + " in " + Quote(text));
      return nullptr;
    }
    named = object->GetComponentByTypeName(path.type);
    if (!named) {
      Report(site, "no " + path.type + " component at " + Quote(path.object));
      return nullptr;
    }
  }
  // `named` is null when the path has no "#Type". A null result therefore means the wrong type if
  // a component was named, and no fitting component on the object if not.
  Object* target = pick(object, named);
  if (!target) {
    if (named) Report(site, "wrong type: " + Quote(text) + " is " + path.type + ", expected " + typeName);
    else Report(site, "no " + typeName + " component at " + Quote(path.object));
  }
  return target;
}

// Converts the JSON value to the kind the method declares. A false return means the problem has
// already been reported. For ArgKind::None a missing argument or an explicit null is accepted and
// `out` is left as it was.
bool SceneLoadContext::ReadArg(const Site& site, const Event::Call& call, const MethodInfo& method, const Json& arg,
                               MethodArg& out) {
  const std::string takes = "method " + Quote(call.methodName) + " takes " + ArgKindName(method.arg);
  if (arg.is_discarded()) {
    if (method.arg == ArgKind::None) return true;
    Report(site, takes + ": add \"arg\"");
    return false;
  }
  auto wrong = [&] {
    Report(site, takes + ", got " + DescribeJson(arg));
    return false;
  };
  switch (method.arg) {
    case ArgKind::None: return arg.is_null() ? true : wrong();
    case ArgKind::Int: {
      int value = 0;
      if (!detail::ReadNumber(arg, value)) return wrong();
      out = value;
      return true;
    }
    case ArgKind::Float: {
      float value = 0;
      if (!detail::ReadNumber(arg, value)) return wrong();
      out = value;
      return true;
    }
    case ArgKind::String:
      if (!arg.is_string()) return wrong();
      out = arg.get<std::string>();
      return true;
    case ArgKind::Bool:
      if (!arg.is_boolean()) return wrong();
      out = arg.get<bool>();
      return true;
    case ArgKind::Object: {
      if (!arg.is_string()) return wrong();
      Object* target = ResolveTarget(site, arg.get<std::string>(), "GameObject", true,
                                     [](GameObject* object, Component*) -> Object* { return object; });
      if (!target) return false;
      // The picker above returns nothing but the GameObject it was given, which makes this cast
      // valid.
      out = Ref<GameObject>(static_cast<GameObject*>(target));
      return true;
    }
    case ArgKind::Component: {
      if (!arg.is_string()) return wrong();
      const auto& accepts = method.acceptsComponent;
      Object* target = ResolveTarget(site, arg.get<std::string>(), TypeNameOf(method.componentArg), false,
                                     [&accepts](GameObject* object, Component* named) -> Object* {
                                       // A named component has to pass the test itself. Without a
                                       // name, the first accepted component in the object's order
                                       // is taken, and if `accepts` is not set nothing matches.
                                       if (named) return accepts && accepts(named) ? named : nullptr;
                                       for (auto& c : object->components())
                                         if (accepts && accepts(c.get())) return c.get();
                                       return nullptr;
                                     });
      if (!target) return false;
      out = Ref<Component>(static_cast<Component*>(target));
      return true;
    }
  }
  return wrong();
}

// Looks up the object, the component and the method, then converts the argument. The method,
// target and argument are stored together at the end, so a refused call receives none of them.
void SceneLoadContext::ResolveCall(const DeferredCall& deferred) {
  const Site& site = deferred.site;
  Event::Call& call = deferred.event->calls[deferred.index];
  ObjectPath path;
  std::string why;
  if (!ObjectPath::Parse(call.targetPath, path, why)) {
    Report(site, why);
    return;
  }
  GameObject* object = ResolveObjectPath(path, site.holder, *roots_, scene_, why);
  if (!object) {
    Report(site, why);
    return;
  }
  const MethodInfo* method = nullptr;
  Component* target = nullptr;
  if (path.hasType) {
    const TypeInfo* info = TypeRegistry::Find(path.type);
    if (!info) {
      Report(site, "unknown component type " + Quote(path.type) + " in " + Quote(call.targetPath));
      return;
    }
    target = object->GetComponentByTypeName(path.type);
    if (!target) {
      Report(site, "no " + path.type + " component at " + Quote(path.object));
      return;
    }
    method = info->FindMethod(call.methodName);
    if (!method) {
      Report(site, "no method " + Quote(call.methodName) + " on " + path.type +
                       " (methods: " + MethodList(info->methods()) + ")");
      return;
    }
  } else if (call.methodName == "SetActive") {
    // This branch comes before the search through the components, so a component's own method
    // called SetActive can be reached only with "#Type". `target` stays null here because the call
    // acts on the object.
    method = &ObjectSetActiveMethod();
    call.targetObject = object;
  } else {
    // Without "#Type" the first component that has the method takes the call.
    for (auto& c : object->components()) {
      const Component& held = *c;  // typeid of a call would evaluate it: name the object first
      const TypeInfo* info = TypeRegistry::Of(typeid(held));
      // Components whose type is not registered have no method list and are passed over.
      if (const MethodInfo* m = info ? info->FindMethod(call.methodName) : nullptr) {
        method = m;
        target = c.get();
        break;
      }
    }
    if (!method) {
      Report(site, "no method " + Quote(call.methodName) + " on " + Quote(path.object) +
                       " (an object has SetActive; name a component's method with \"#Type\")");
      return;
    }
  }
  MethodArg arg;
  if (!ReadArg(site, call, *method, deferred.arg, arg)) return;
  call.method = method;
  call.target = target;
  call.arg = std::move(arg);
}

// `roots` must hold the finished trees, as paths are looked up in them. Both queues are emptied at
// the end, so a second call handles only what was deferred since.
void SceneLoadContext::ResolveDeferred(const std::vector<GameObject*>& roots, const Scene* scene) {
  roots_ = &roots;
  scene_ = scene;
  for (auto& ref : refs_) {
    // The type name also serves as the flag: a reference to "GameObject" refuses a "#Type" path. A
    // reference that fails gets an empty handle.
    Object* target = ResolveTarget(ref.site, ref.path, ref.typeName, ref.typeName == "GameObject", ref.resolve);
    *ref.slot = target ? target->handle() : Handle{};
  }
  for (auto& call : calls_) ResolveCall(call);
  refs_.clear();
  calls_.clear();
  roots_ = nullptr;
  scene_ = nullptr;
}

}  // namespace engine
