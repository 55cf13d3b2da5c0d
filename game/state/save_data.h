// SaveData: the game's persistent key-value store. Keys and values are strings; typed values are
// stored as their text (integers and floats in decimal, records and lists as compact JSON). The map
// lives in memory for the whole process and is written as one JSON file in the persistent data
// directory:
//
//   EF BB BF {"keys":["FlagData",...],"values":["{\"enableFlag\":[false,...]}",...]}
//
// The file is read once, when the store is first used; from then on memory is authoritative and
// Save rewrites the whole file (atomically: a crash leaves the old file or the new one).
//
// A file that exists but cannot be loaded is never deleted: it is renamed beside itself with a
// ".broken-<UTC time>" suffix, one log line names both files, and the store starts empty.
//
// The boolean settings (GetBool/SetBool) are not part of the file: they live in the preference
// store and survive every wipe of it. All of this runs on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/state/insertion_map.h"
#include "game/state/record_json.h"

class SaveData {
 public:
  template <class... T>
  class Serialization;
  class SaveDataBase;

  using Dictionary = InsertionMap<std::string, std::string>;

  static constexpr const char* FILE_SUFFIX = ".savedata.json";
  static constexpr const char* BROKEN_SUFFIX = ".broken-";

  // "<maker>.<product>.savedata.json"
  static std::string DefaultFileName();
  // The process-wide store, created (and the file read) on first use.
  static SaveDataBase& Savedatabase();
  static bool IsCreated() { return savedatabase != nullptr; }
  // Forgets the in-memory store, so that the next use reads the file again: a fresh process start.
  static void Reset();

  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& _default);
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int _default);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float _default);
  template <class T>
  static void SetClass(const std::string& key, const T& obj);
  template <class T>
  static T GetClass(const std::string& key, T _default);
  template <class T>
  static void SetList(const std::string& key, const std::vector<T>& list);
  template <class T>
  static std::vector<T> GetList(const std::string& key, std::vector<T> _default);
  static bool ContainsKey(const std::string& key);
  static void Remove(const std::string& key);
  static std::vector<std::string> Keys();
  // Empties the map; the file keeps its contents until the next Save.
  static void Clear();
  // Writes the whole map. False (with a log line naming the file) when it could not be written;
  // the map keeps its contents either way. Inside a SaveTransaction the write waits for the end of
  // the outermost scope, which reports its outcome; here that is true.
  static bool Save();

  // Called the first time in a run (since the last Reset) that Save fails, so the player can be
  // told; later failures of the run only reach the log.
  static void SetFailureListener(void (*listener)()) { failureListener = listener; }

  // Preference store: 1 is true, anything else false. Never creates the save store.
  // The parameter keeps the spelling of the store's interface that callers were written against.
  static bool GetBool(const std::string& key, bool defalutValue);
  static void SetBool(const std::string& key, bool value);

  // Text encodings of typed values, shared by the store and its tests.
  static std::string IntText(int value);
  static std::string FloatText(float value);
  // The integer or float that text holds in full (surrounding white space and a leading sign
  // allowed); nothing when it holds anything else or is out of range.
  static std::optional<int> ParseInt(const std::string& text);
  static std::optional<float> ParseFloat(const std::string& text);

 private:
  static void NoteFailure();

  static inline std::unique_ptr<SaveDataBase> savedatabase;
  static inline void (*failureListener)() = nullptr;
  static inline bool failureNoted = false;
};

// Wraps a list so that it is written as an object: {"target":[...]}. Constructed from a list, it
// refers to that list rather than copying it.
template <class T>
class SaveData::Serialization<T> {
 public:
  std::shared_ptr<std::vector<T>> target;

  Serialization() : target(std::make_shared<std::vector<T>>()) {}
  explicit Serialization(std::vector<T>& list) : target(std::shared_ptr<void>(), &list) {}

  std::vector<T>& ToList() { return *target; }

  template <class V>
  void Fields(V& v) {
    v("target", *target);
  }
};

// Wraps a map as two parallel lists, {"keys":[...],"values":[...]}; the map itself is not written.
template <class TKey, class TValue>
class SaveData::Serialization<TKey, TValue> {
 public:
  using Map = InsertionMap<TKey, TValue>;

  std::vector<TKey> keys;
  std::vector<TValue> values;
  std::shared_ptr<Map> target;

  Serialization() : target(std::make_shared<Map>()) {}
  explicit Serialization(Map& map) : target(std::shared_ptr<void>(), &map) {}

  Map& ToDictionary() { return *target; }

  void OnBeforeSerialize() {
    keys = target->Keys();
    values = target->Values();
  }

  // Pairs beyond the shorter list are dropped; a key that comes twice is an error.
  void OnAfterDeserialize() {
    size_t n = std::min(keys.size(), values.size());
    auto map = std::make_shared<Map>(n);
    for (size_t i = 0; i < n; ++i) {
      if (!map->Add(keys[i], values[i])) {
        std::string which = "keys[" + std::to_string(i) + "]";
        if constexpr (std::is_same_v<TKey, std::string>) which += " \"" + keys[i] + "\"";
        throw RecordJsonError(which + " repeats an earlier key");
      }
    }
    target = std::move(map);
  }

  template <class V>
  void Fields(V& v) {
    v("keys", keys);
    v("values", values);
  }
};

class SaveData::SaveDataBase {
 public:
  // Sets both fields, starts with an empty map and loads the file.
  SaveDataBase(std::string _path, std::string _fileName);

  // The directory, ending in "/".
  const std::string& Path() const { return path; }
  void SetPath(std::string value) { path = std::move(value); }
  const std::string& FileName() const { return fileName; }
  void SetFileName(std::string value) { fileName = std::move(value); }
  std::string FullPath() const { return path + fileName; }

  void SetString(const std::string& key, const std::string& value);
  std::string GetString(const std::string& key, const std::string& _default) const;
  void SetInt(const std::string& key, int value);
  int GetInt(const std::string& key, int _default) const;
  void SetFloat(const std::string& key, float value);
  float GetFloat(const std::string& key, float _default) const;

  template <class T>
  void SetClass(const std::string& key, const T& obj) {
    keyCheck(key);
    saveDictionary.Set(key, RecordJson::ToJson(obj));
  }
  // A stored text that is not a T raises RecordJsonError naming the key.
  template <class T>
  T GetClass(const std::string& key, T _default) const {
    keyCheck(key);
    const std::string* text = saveDictionary.Find(key);
    if (!text) return _default;
    T record{};
    ReadStored(key, *text, [&](const RecordJson::Json& json) { RecordJson::FromJsonValue(json, record); });
    return record;
  }
  template <class T>
  void SetList(const std::string& key, const std::vector<T>& list) {
    keyCheck(key);
    // The wrapper only reads the list it refers to.
    Serialization<T> wrapper(const_cast<std::vector<T>&>(list));
    saveDictionary.Set(key, RecordJson::ToJson(wrapper));
  }
  template <class T>
  std::vector<T> GetList(const std::string& key, std::vector<T> _default) const {
    keyCheck(key);
    const std::string* text = saveDictionary.Find(key);
    if (!text) return _default;
    Serialization<T> wrapper;
    ReadStored(key, *text, [&](const RecordJson::Json& json) { RecordJson::FromJsonValue(json, wrapper); });
    return std::move(wrapper.ToList());
  }

  bool ContainsKey(const std::string& key) const { return saveDictionary.Contains(key); }
  void Remove(const std::string& key);
  std::vector<std::string> Keys() const { return saveDictionary.Keys(); }
  void Clear() { saveDictionary.Clear(); }
  // The stored text, or nothing when the key is absent.
  std::optional<std::string> GetJsonString(const std::string& key) const;

  // Re-reads the file: a missing file gives an empty map (and creates none); a file that cannot
  // be loaded is kept aside (see the file comment) and gives an empty map.
  void Load();
  bool Save() const;

  // A value saved under `key` cannot be used: the value leaves the store, the file is moved aside
  // with the broken suffix (once: later broken values of the same load find it gone and only add
  // their line) and the readable rest is written back, so the next launch finds a whole file and
  // never reports the same bytes again. Returns the path the file was kept as (empty on failure).
  std::string DropUnreadable(const std::string& key, const std::string& reason);

  const Dictionary& Contents() const { return saveDictionary; }
  // Files written by this store so far (benchmarks and tests count saves with it).
  size_t WriteCount() const { return writeCount_; }

 private:
  static void keyCheck(const std::string& key);
  // Parses a stored value and hands it to fill; errors name the key.
  template <class F>
  void ReadStored(const std::string& key, const std::string& text, F&& fill) const {
    try {
      fill(RecordJson::Parse(text));
    } catch (const RecordJsonError& e) {
      throw RecordJsonError("saved value \"" + key + "\" in " + FullPath() + ": " + e.what());
    }
  }
  std::string AsideName() const;
  void KeepFileAside(const std::string& reason);
  // Moves the file aside; the message when that failed.
  std::string MoveAside(const std::string& aside) const;

  std::string path;
  std::string fileName;
  Dictionary saveDictionary;
  mutable size_t writeCount_ = 0;
  std::string keptAside_;  // where this load's file went, when a value in it could not be used
};

template <class T>
void SaveData::SetClass(const std::string& key, const T& obj) {
  Savedatabase().SetClass(key, obj);
}
template <class T>
T SaveData::GetClass(const std::string& key, T _default) {
  return Savedatabase().GetClass(key, std::move(_default));
}
template <class T>
void SaveData::SetList(const std::string& key, const std::vector<T>& list) {
  Savedatabase().SetList(key, list);
}
template <class T>
std::vector<T> SaveData::GetList(const std::string& key, std::vector<T> _default) {
  return Savedatabase().GetList(key, std::move(_default));
}
