#include "engine/platform/prefs.h"

#include <sys/stat.h>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/process_state.h"
#include "engine/data/json_reader.h"
#include "engine/platform/log.h"
#include "engine/platform/storage.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  bool loaded = false;
  std::string loadedDir;  // the data directory the values came from
  std::map<std::string, int> values;
};

State& TheState() {
  static State state;
  return state;
}

// Moves a damaged file aside under a name that no earlier damaged file holds: nothing of it is
// lost, the next launch does not report it again, and repeated damage never overwrites the first
// evidence.
void SetAside(const std::string& name) {
  std::string aside = name + ".corrupt";
  struct stat st {};
  auto taken = [&](const std::string& candidate) { return lstat(Storage::PathOf(candidate).c_str(), &st) == 0; };
  for (int i = 1; taken(aside); ++i) aside = name + ".corrupt." + std::to_string(i);
  if (StorageResult moved = Storage::Rename(name, aside); moved) {
    Log::Warn("Prefs: the damaged file was kept as " + Storage::PathOf(aside));
  } else {
    Log::Error("Prefs: could not set the damaged file aside: " + moved.error);
  }
}

// False when the file was damaged (and has been set aside); the readable entries are in out.
bool Parse(const std::string& name, const std::string& text, std::map<std::string, int>& out) {
  const std::string path = Storage::PathOf(name);
  nlohmann::json doc;
  std::vector<std::string> problems;
  if (!JsonReader::Parse(text, path, doc, problems) || !doc.is_object()) {
    Log::Error("Prefs: " + (problems.empty() ? path + " is not a JSON object" : problems.front()) +
               "; starting with no preferences");
    SetAside(name);
    return false;
  }
  bool damaged = false;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const nlohmann::json& v = it.value();
    if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX) {
      out[it.key()] = static_cast<int>(v.get<int64_t>());
    } else {
      Log::Error("Prefs: " + path + ": the value of \"" + it.key() + "\" is not a 32-bit integer (" +
                 JsonReader::Excerpt(v, 40) + "); ignored");
      damaged = true;
    }
  }
  if (damaged) SetAside(name);
  return !damaged;
}

// Caller holds the mutex.
bool WriteFile(const State& s) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : s.values) doc[key] = value;
  if (StorageResult written = Storage::WriteAtomic(Prefs::FileName(), doc.dump(1) + "\n"); !written) {
    Log::Error("Prefs: " + written.error);
    return false;
  }
  return true;
}

// Caller holds the mutex.
void EnsureLoaded(State& s) {
  std::string dir = Storage::DataDir();
  if (s.loaded && s.loadedDir == dir) return;
  s.loaded = true;
  s.loadedDir = dir;
  s.values.clear();
  const std::string name = Prefs::FileName();
  // Anything under the name counts, not only a regular file: a FIFO or a link to a device there is
  // refused by the read and kept aside like any damaged file, rather than replaced unseen.
  struct stat st {};
  if (lstat(Storage::PathOf(name).c_str(), &st) != 0) return;
  std::string text;
  if (StorageResult read = Storage::ReadAll(name, text); !read) {
    Log::Error("Prefs: " + read.error + "; starting with no preferences");
    SetAside(name);
    return;
  }
  // A partly damaged file keeps its readable entries: write them back so the file is whole again.
  if (!Parse(name, text, s.values) && !s.values.empty()) WriteFile(s);
}

}  // namespace

std::string Prefs::FileName() { return ESCAPE_MAKER "." ESCAPE_PRODUCT ".prefs.json"; }

int Prefs::GetInt(const std::string& key, int defaultValue) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  auto it = s.values.find(key);
  return it == s.values.end() ? defaultValue : it->second;
}

bool Prefs::SetInt(const std::string& key, int value) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  auto [it, inserted] = s.values.try_emplace(key, value);
  // Settings are stored back on every scene start; an unchanged value needs no disk write.
  if (!inserted && it->second == value) return true;
  it->second = value;
  return WriteFile(s);
}

bool Prefs::HasKey(const std::string& key) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  return s.values.count(key) != 0;
}

bool Prefs::DeleteKey(const std::string& key) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  if (s.values.erase(key) == 0) return true;
  return WriteFile(s);
}

bool Prefs::DeleteAll() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  s.values.clear();
  return WriteFile(s);
}

bool Prefs::Save() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  return WriteFile(s);
}

// Read again from disk on the next use.
static const bool resetsWithTheProcess = ProcessState::OnReset(&Prefs::Reload);

void Prefs::Reload() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.values.clear();
}

std::map<std::string, int> Prefs::All() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  return s.values;
}

}  // namespace engine
