// RecordJson: the JSON serialiser of plain records, by field name. A record lists its fields once in
// the same visitor the scene loader uses (`template <class V> void Fields(V& v)`), and this writes
// them as compact JSON in that order and reads them back:
//   - booleans as true/false, integers in decimal, enumerations as their integer values,
//     floats as the shortest text that reads back as the same float;
//   - lists as arrays, nested records as objects, a null record pointer as null;
//   - references into a running scene (Ref<T>) as the target's scene path (null when unset or
//     gone) and assets as null: they are written for the reader's information and never read back.
// Reading fills only the fields present; others keep their values. A value of the wrong kind is a
// RecordJsonError naming the field. Records may define OnBeforeSerialize() (called on a copy before
// writing) and OnAfterDeserialize() (called after reading, may throw).
#pragma once

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class RecordJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RecordJson {
 public:
  using Json = nlohmann::json;

  template <class T>
  static std::string ToJson(const T& record) {
    std::string out;
    Write(out, record);
    return out;
  }

  // A new record filled from text.
  template <class T>
  static T FromJson(std::string_view text) {
    T record{};
    FromJsonOverwrite(text, record);
    return record;
  }
  template <class T>
  static void FromJsonOverwrite(std::string_view text, T& record) {
    FromJsonValue(Parse(text), record);
  }
  template <class T>
  static void FromJsonValue(const Json& json, T& record) {
    Read(json, record, "");
  }

  // Parses text as JSON, nested at most engine::JsonReader::MAX_DEPTH deep and without repeated
  // keys; a RecordJsonError carrying the reason when it is not.
  static Json Parse(std::string_view text);

  // Shortest decimal text that reads back as exactly `value` ("3", "3.5", "0.1", "1e+20").
  static std::string FloatText(float value);
  static std::string DoubleText(double value);
  // Appends `text` as a JSON string literal. Bytes that are not UTF-8 become U+FFFD, so the output
  // always parses again.
  static void AppendString(std::string& out, std::string_view text);

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T>
  struct IsVector<std::vector<T>> : std::true_type {};
  template <class T>
  struct IsRef : std::false_type {};
  template <class T>
  struct IsRef<engine::Ref<T>> : std::true_type {};
  template <class T>
  struct IsShared : std::false_type {};
  template <class T>
  struct IsShared<std::shared_ptr<T>> : std::true_type {};

  struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) {}
    template <class... A>
    void Method(A&&...) {}
  };
  template <class T>
  static constexpr bool IsRecord = requires(T& t, FieldProbe& p) {
    t.Fields(p);
  };

  struct FieldWriter {
    std::string& out;
    bool first = true;
    template <class F>
    void operator()(const char* name, F& field) {
      out += first ? "" : ",";
      first = false;
      AppendString(out, name);
      out += ':';
      Write(out, field);
    }
    template <class... A>
    void Method(A&&...) {}
  };

  struct FieldReader {
    const Json& json;
    const std::string& where;
    template <class F>
    void operator()(const char* name, F& field) {
      auto it = json.find(name);
      if (it != json.end()) Read(*it, field, where.empty() ? std::string(name) : where + "." + name);
    }
    template <class... A>
    void Method(A&&...) {}
  };

  template <class F>
  static void Write(std::string& out, const F& value) {
    if constexpr (std::is_same_v<F, bool>) {
      out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<F>) {
      out += std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<F>) {
      out += std::to_string(value);
    } else if constexpr (std::is_same_v<F, float>) {
      out += FloatText(value);
    } else if constexpr (std::is_floating_point_v<F>) {
      out += DoubleText(static_cast<double>(value));
    } else if constexpr (std::is_same_v<F, std::string>) {
      AppendString(out, value);
    } else if constexpr (IsVector<F>::value) {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        using E = typename F::value_type;
        Write(out, static_cast<const E&>(element));
      }
      out += ']';
    } else if constexpr (IsRef<F>::value) {
      auto* target = value.Get();
      if (!target) {
        out += "null";
      } else if constexpr (std::is_base_of_v<engine::GameObject, std::remove_pointer_t<decltype(target)>>) {
        AppendString(out, target->Path());
      } else {
        AppendString(out, target->gameObject() ? target->gameObject()->Path() : std::string());
      }
    } else if constexpr (IsShared<F>::value) {
      using E = typename F::element_type;
      if constexpr (IsRecord<std::remove_const_t<E>>) {
        if (value) Write(out, *value);
        else out += "null";
      } else {
        out += "null";  // an asset: restored from the catalogue, never from the save file
      }
    } else {
      static_assert(IsRecord<F>, "RecordJson writes booleans, numbers, strings, enums, lists, refs and records");
      if constexpr (requires(F & f) { f.OnBeforeSerialize(); }) {
        F copy = value;
        copy.OnBeforeSerialize();
        WriteFields(out, copy);
      } else {
        WriteFields(out, const_cast<F&>(value));
      }
    }
  }

  template <class F>
  static void WriteFields(std::string& out, F& record) {
    out += '{';
    FieldWriter writer{out};
    record.Fields(writer);
    out += '}';
  }

  [[noreturn]] static void Mismatch(const std::string& where, const char* expected, const Json& json);

  template <class F>
  static void Read(const Json& json, F& field, const std::string& where) {
    if constexpr (std::is_same_v<F, bool>) {
      if (!json.is_boolean()) Mismatch(where, "true or false", json);
      field = json.get<bool>();
    } else if constexpr (std::is_enum_v<F>) {
      using U = std::underlying_type_t<F>;
      U raw{};
      Read(json, raw, where);
      field = static_cast<F>(raw);
    } else if constexpr (std::is_integral_v<F>) {
      field = static_cast<F>(ReadInteger(json, where, static_cast<long long>(std::numeric_limits<F>::min()),
                                         static_cast<long long>(std::numeric_limits<F>::max())));
    } else if constexpr (std::is_floating_point_v<F>) {
      if (json.is_null()) return;  // a non-finite value was written as null
      if (!json.is_number()) Mismatch(where, "a number", json);
      field = json.get<F>();
    } else if constexpr (std::is_same_v<F, std::string>) {
      if (!json.is_string()) Mismatch(where, "a string", json);
      field = json.get<std::string>();
    } else if constexpr (IsVector<F>::value) {
      if (!json.is_array()) Mismatch(where, "a list", json);
      using E = typename F::value_type;
      field.clear();
      field.resize(json.size());
      for (size_t i = 0; i < json.size(); ++i) {
        std::string at = where + "[" + std::to_string(i) + "]";
        if constexpr (std::is_same_v<E, bool>) {
          bool b = false;
          Read(json[i], b, at);
          field[i] = b;
        } else {
          Read(json[i], field[i], at);
        }
      }
    } else if constexpr (IsRef<F>::value) {
      // Scene references are not restored from text.
    } else if constexpr (IsShared<F>::value) {
      using E = std::remove_const_t<typename F::element_type>;
      if constexpr (IsRecord<E>) {
        if (json.is_null()) {
          field = nullptr;
        } else {
          auto record = std::make_shared<E>();
          Read(json, *record, where);
          field = std::move(record);
        }
      }
    } else {
      static_assert(IsRecord<F>, "RecordJson reads booleans, numbers, strings, enums, lists, refs and records");
      if (!json.is_object()) Mismatch(where, "an object", json);
      FieldReader reader{json, where};
      field.Fields(reader);
      if constexpr (requires(F & f) { f.OnAfterDeserialize(); }) field.OnAfterDeserialize();
    }
  }

  static long long ReadInteger(const Json& json, const std::string& where, long long min, long long max);
};
