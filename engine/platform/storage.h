// Storage: the persistent data directory and whole-file access inside it.
//
// The directory is $XDG_DATA_HOME/<maker>/<product>/ (falling back to ~/.local/share/...), unless
// the command line chose another one. Callers name files by plain names inside it; a name with a
// path separator or ".." is refused, because names can come from settings and must not reach
// outside the directory.
//
// Writes are atomic: the contents go to a temporary file in the same directory, are flushed to the
// disk, and the temporary file is renamed over the target, so a reader (or the next launch after a
// crash or power loss) sees either the old file or the new one, never a mixture.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/file_read.h"

namespace engine {

// The outcome of a storage operation. A failure always carries a message naming the file.
struct [[nodiscard]] StorageResult {
  bool ok = false;
  std::string error;

  explicit operator bool() const { return ok; }
  static StorageResult Ok() { return {true, {}}; }
  static StorageResult Fail(std::string message) { return {false, std::move(message)}; }
};

class Storage {
 public:
  // The data directory, without a trailing '/'. Not created until something is written.
  static std::string DataDir();
  // Overrides the data directory (--data-dir, tests). An empty string returns to the default.
  static void SetDataDir(std::string dir);
  // The default from the environment: $XDG_DATA_HOME (when absolute) or $HOME/.local/share, then
  // <maker>/<product>.
  static std::string DefaultDataDir();

  // Creates the data directory and its parents when missing.
  static StorageResult EnsureDataDir();

  // A plain file name: not empty, no '/', no "..", no NUL, not ".".
  static bool IsValidName(std::string_view name);
  // The full path of a file in the data directory (name is not checked: use the operations below).
  static std::string PathOf(std::string_view name);

  static bool Exists(std::string_view name);
  // Reads the whole file into contents (untouched on failure). Only a regular file within
  // FileRead::DATA_MAX_BYTES is read: anything else is refused with a message naming it.
  static StorageResult ReadAll(std::string_view name, std::string& contents);
  // Replaces the file atomically, creating the data directory on demand. On failure the previous
  // file is left as it was.
  static StorageResult WriteAtomic(std::string_view name, std::string_view contents);
  // Renames a file inside the data directory, replacing to.
  static StorageResult Rename(std::string_view from, std::string_view to);
  // Removing a file that does not exist succeeds.
  static StorageResult Remove(std::string_view name);

  // The same operations on full paths, for files outside the data directory (screenshots to a
  // folder given on the command line, test fixtures).
  static StorageResult ReadPath(const std::string& path, std::string& contents,
                                size_t maxBytes = FileRead::DATA_MAX_BYTES);
  static StorageResult WritePathAtomic(const std::string& path, std::string_view contents);

  // Told after every write, rename or removal that succeeded, on the thread that made it. A platform
  // whose files are a cache of slower storage (the browser's) flushes from here. Empty: none.
  using WriteObserver = std::function<void()>;
  static void SetWriteObserver(WriteObserver observer);

  // Temporary files left behind by a process that died mid-write are named ".<name>.tmp-XXXXXX".
  static bool IsTemporaryName(std::string_view name);
  // Deletes such leftovers older than STALE_TEMPORARY_SECONDS. Runs once per directory per process,
  // when the data directory is first ensured.
  static void RemoveStaleTemporaries(const std::string& dir);
  static constexpr int STALE_TEMPORARY_SECONDS = 600;
};

}  // namespace engine
