/*
 * Keeps the game's saved values as text in one in-memory map, loaded from and written to a single
 * JSON file. The static calls forward to one SaveDataBase, built on first use, whose constructor
 * reads the file; typed setters turn a value into text and typed getters parse it again at each
 * read. Changes reach the disk through Save, which writes at once or, while a transaction is open,
 * only marks it dirty. When a file cannot be loaded, or a value in it is reported unusable, the
 * code tries to rename the file aside. The boolean settings bypass the map and use the preference
 * store.
 */
#include "game/state/save_data.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/process_state.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "game/state/save_transaction.h"

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trimmed(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// A leading '+' is allowed once, and only before the digits ("+5", not "+-5").
bool StripPlus(std::string_view& t) {
  // from_chars does not accept a plus sign, so it is cut off here. Text without one passes
  // unchanged, while a lone "+" leaves nothing and is refused.
  if (t.empty() || t.front() != '+') return true;
  t.remove_prefix(1);
  return !t.empty() && (std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '.');
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
  return buffer;
}

// The path is accepted with or without its closing slash.
bool IsDataDir(const std::string& path) {
  std::string dir = engine::Storage::DataDir();
  return path == dir + "/" || path == dir;
}

}  // namespace

// ---- SaveData (static facade) ----

static const bool resetsWithTheProcess = engine::ProcessState::OnReset(&SaveData::Reset);

std::string SaveData::DefaultFileName() { return std::string(ESCAPE_MAKER) + "." + ESCAPE_PRODUCT + FILE_SUFFIX; }

SaveData::SaveDataBase& SaveData::Savedatabase() {
  // The constructor loads the file, so the first call does disk work. The reference is valid only
  // until Reset destroys the store.
  if (!savedatabase) savedatabase = std::make_unique<SaveDataBase>(engine::Storage::DataDir() + "/", DefaultFileName());
  return *savedatabase;
}

// Changes not yet saved are lost, since nothing is written here. The failure listener stays
// registered, and clearing failureNoted lets it be called again.
void SaveData::Reset() {
  savedatabase.reset();
  SaveTransaction::Forget();
  failureNoted = false;
}

void SaveData::NoteFailure() {
  if (failureNoted) return;
  // Set before the listener runs, so a save that fails inside the listener does not call it again.
  failureNoted = true;
  if (failureListener) failureListener();
}

void SaveData::SetString(const std::string& key, const std::string& value) { Savedatabase().SetString(key, value); }
std::string SaveData::GetString(const std::string& key, const std::string& _default) {
  return Savedatabase().GetString(key, _default);
}
void SaveData::SetInt(const std::string& key, int value) { Savedatabase().SetInt(key, value); }
int SaveData::GetInt(const std::string& key, int _default) { return Savedatabase().GetInt(key, _default); }
void SaveData::SetFloat(const std::string& key, float value) { Savedatabase().SetFloat(key, value); }
float SaveData::GetFloat(const std::string& key, float _default) { return Savedatabase().GetFloat(key, _default); }
bool SaveData::ContainsKey(const std::string& key) { return Savedatabase().ContainsKey(key); }
void SaveData::Remove(const std::string& key) { Savedatabase().Remove(key); }
std::vector<std::string> SaveData::Keys() { return Savedatabase().Keys(); }
void SaveData::Clear() { Savedatabase().Clear(); }
bool SaveData::Save() {
  // The transaction is checked only in this facade. SaveDataBase::Save, which DropUnreadable calls
  // directly, writes at once even while one is open.
  if (SaveTransaction::Open()) {
    SaveTransaction::MarkDirty();
    return true;
  }
  return Savedatabase().Save();
}

bool SaveData::GetBool(const std::string& key, bool defalutValue) {
  return engine::Prefs::GetInt(key, defalutValue ? 1 : 0) == 1;
}
void SaveData::SetBool(const std::string& key, bool value) { (void)engine::Prefs::SetInt(key, value ? 1 : 0); }

std::string SaveData::IntText(int value) { return std::to_string(value); }

std::string SaveData::FloatText(float value) {
  // RecordJson::FloatText would turn these values into "null", which ParseFloat does not accept;
  // the names used here are the ones it reads back.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return RecordJson::FloatText(value);
}

std::optional<int> SaveData::ParseInt(const std::string& text) {
  std::string_view t = Trimmed(text);
  if (!StripPlus(t)) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Both checks are needed: ec catches text with no number and overflow, such as "2147483648" for
  // a 32-bit int, while end catches leftovers, as in "12x", where parsing stops after 12. " +5 "
  // is trimmed, loses its plus and gives 5.
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

std::optional<float> SaveData::ParseFloat(const std::string& text) {
  std::string_view t = Trimmed(text);
  if (t == "NaN") return std::nanf("");
  // Matched before StripPlus, which would refuse "+Infinity" because a letter follows the sign.
  if (t == "Infinity" || t == "+Infinity") return HUGE_VALF;
  if (t == "-Infinity") return -HUGE_VALF;
  if (!StripPlus(t)) return std::nullopt;
  // Only decimal numbers: from_chars would also take "inf", "nan" and hexadecimal forms.
  if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '-' || t.front() == '.'))
    return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

// ---- SaveData::SaveDataBase ----

SaveData::SaveDataBase::SaveDataBase(std::string _path, std::string _fileName)
    : path(std::move(_path)), fileName(std::move(_fileName)) {
  // Load builds the file name from path and fileName, so both must be set first. Changing either
  // later does not load again.
  Load();
}

void SaveData::SaveDataBase::keyCheck(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("invalid key!!");
}

void SaveData::SaveDataBase::SetString(const std::string& key, const std::string& value) {
  keyCheck(key);
  saveDictionary.Set(key, value);
}

std::string SaveData::SaveDataBase::GetString(const std::string& key, const std::string& _default) const {
  keyCheck(key);
  const std::string* value = saveDictionary.Find(key);
  return value ? *value : _default;
}

void SaveData::SaveDataBase::SetInt(const std::string& key, int value) {
  keyCheck(key);
  saveDictionary.Set(key, IntText(value));
}

int SaveData::SaveDataBase::GetInt(const std::string& key, int _default) const {
  keyCheck(key);
  const std::string* value = saveDictionary.Find(key);
  if (!value) return _default;
  // The default covers only an absent key. A stored text that is not a whole int, such as "abc" or
  // "3.5", gives 0 even when the default is 7.
  return ParseInt(*value).value_or(0);
}

void SaveData::SaveDataBase::SetFloat(const std::string& key, float value) {
  keyCheck(key);
  saveDictionary.Set(key, FloatText(value));
}

float SaveData::SaveDataBase::GetFloat(const std::string& key, float _default) const {
  keyCheck(key);
  const std::string* value = saveDictionary.Find(key);
  if (!value) return _default;
  return ParseFloat(*value).value_or(0.0f);
}

void SaveData::SaveDataBase::Remove(const std::string& key) {
  keyCheck(key);
  saveDictionary.Remove(key);
}

std::optional<std::string> SaveData::SaveDataBase::GetJsonString(const std::string& key) const {
  keyCheck(key);
  const std::string* value = saveDictionary.Find(key);
  // Find points into the map's own storage, which a later change can move, so callers get a copy.
  if (!value) return std::nullopt;
  return *value;
}

void SaveData::SaveDataBase::Load() {
  saveDictionary.Clear();
  // The remembered name belongs to the previous load; clearing it lets DropUnreadable move the
  // newly read file aside.
  keptAside_.clear();
  const std::string full = FullPath();
  std::error_code ec;
  // Whatever is under the name counts: a FIFO, a link to a device or a dangling link is refused by
  // the read and kept aside, not replaced unseen by the next save.
  if (!std::filesystem::exists(std::filesystem::symlink_status(full, ec))) return;

  std::string text;
  if (engine::StorageResult read = engine::Storage::ReadPath(full, text); !read) {
    KeepFileAside(read.error);
    return;
  }
  std::string_view body = text;
  if (body.substr(0, BOM.size()) == BOM) body.remove_prefix(BOM.size());
  try {
    RecordJson::Json json = RecordJson::Parse(body);
    // Reading skips absent fields without complaint, so without this check a file holding just {}
    // would load as an empty store instead of being kept aside.
    auto isArray = [&](const char* member) { return json.contains(member) && json[member].is_array(); };
    if (!json.is_object() || !isArray("keys") || !isArray("values"))
      throw RecordJsonError("expected an object with the arrays \"keys\" and \"values\"");
    Serialization<std::string, std::string> contents;
    RecordJson::FromJsonValue(json, contents);
    // Reached only after the lists were paired into a new map. A repeated key throws before this,
    // so a half-read map never gets into the store.
    saveDictionary = std::move(contents.ToDictionary());
  } catch (const RecordJsonError& e) {
    saveDictionary.Clear();
    KeepFileAside(e.what());
  }
}

bool SaveData::SaveDataBase::Save() const {
  // The wrapper refers to the map without owning it. ToJson copies the wrapper and fills that
  // copy's key and value lists, so the cast does not lead to a change in the map. An entry a with
  // text 1 becomes {"keys":["a"],"values":["1"]}.
  Serialization<std::string, std::string> contents(const_cast<Dictionary&>(saveDictionary));
  std::string text(BOM);
  text += RecordJson::ToJson(contents);

  const std::string full = FullPath();
  engine::StorageResult ready = engine::StorageResult::Ok();
  if (IsDataDir(path)) {
    // Also clears temporary files that an interrupted write left behind.
    ready = engine::Storage::EnsureDataDir();
  } else {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) ready = engine::StorageResult::Fail("cannot create directory " + path + ": " + ec.message());
  }
  // If the directory step failed, its error is passed on and no write is tried.
  engine::StorageResult written = ready ? engine::Storage::WritePathAtomic(full, text) : ready;
  if (!written) {
    engine::Log::Error("Save file " + full + " was not written: " + written.error);
    NoteFailure();
    return false;
  }
  ++writeCount_;
  return true;
}

std::string SaveData::SaveDataBase::AsideName() const {
  const std::string base = FullPath() + BROKEN_SUFFIX + UtcStamp();
  std::string candidate = base;
  std::error_code ec;
  // The stamp counts whole seconds, so a second file in the same second gets "-2", the next "-3".
  // The search matters because a POSIX rename replaces an existing target.
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

std::string SaveData::SaveDataBase::MoveAside(const std::string& aside) const {
  std::error_code ec;
  // Rename acts on a symbolic link itself, so a dangling link can be moved aside too. An empty
  // result means success.
  std::filesystem::rename(FullPath(), aside, ec);
  return ec ? ec.message() : std::string();
}

void SaveData::SaveDataBase::KeepFileAside(const std::string& reason) {
  const std::string full = FullPath();
  const std::string aside = AsideName();
  if (std::string failed = MoveAside(aside); !failed.empty()) {
    engine::Log::Error("Save file " + full + " cannot be loaded (" + reason + ") and could not be kept aside as " +
                       aside + " (" + failed + "); starting with an empty store");
    return;
  }
  engine::Log::Error("Save file " + full + " cannot be loaded (" + reason + "); kept it as " + aside +
                     " and started with an empty store");
}

std::string SaveData::SaveDataBase::DropUnreadable(const std::string& key, const std::string& reason) {
  const std::string full = FullPath();
  saveDictionary.Remove(key);
  // The file was already moved for an earlier value, and the one now under the name is a rewrite.
  // Only the log line is added, but Save still runs below so that this key leaves the disk too.
  if (!keptAside_.empty()) {
    engine::Log::Error("Save file " + full + ": " + reason + "; the file is kept as " + keptAside_);
  } else {
    const std::string aside = AsideName();
    if (std::string failed = MoveAside(aside); !failed.empty()) {
      engine::Log::Error("Save file " + full + ": " + reason + "; could not keep the file aside as " + aside + " (" +
                         failed + ")");
      // Returning before Save keeps this call from overwriting the only copy of the unreadable
      // bytes; the key is already gone from memory.
      return {};
    }
    keptAside_ = aside;
    engine::Log::Error("Save file " + full + ": " + reason + "; kept the file as " + aside);
  }
  (void)Save();
  // A failed Save does not change the result: it has logged itself, and the moved file exists
  // either way.
  return keptAside_;
}
