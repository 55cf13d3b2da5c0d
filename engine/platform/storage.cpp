/*
 * Resolves plain names to paths under one data directory and reads, replaces, renames and removes
 * files there. The calls that act on a name check it before touching the disk; reads then end in
 * FileRead::Whole and writes in WritePathAtomic, which fills a temporary file and renames it over
 * the target. The directory override, the set of swept directories and the observer are shared
 * between threads under dirMutex, which is released before file work or the observer runs.
 * Failures travel back as StorageResult messages.
 */
#include "engine/platform/storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <vector>

#include "engine/platform/file_read.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

std::mutex dirMutex;
std::string overrideDir;               // guarded by dirMutex
std::set<std::string> sweptDirs;       // guarded by dirMutex
Storage::WriteObserver writeObserver;  // guarded by dirMutex

// Passes a failure through without telling the observer. The observer is copied under the lock and
// called after its release, because std::mutex is not recursive: an observer that asks for DataDir
// would otherwise deadlock.
StorageResult Observed(StorageResult result) {
  if (!result) return result;
  Storage::WriteObserver observer;
  {
    std::lock_guard lock(dirMutex);
    observer = writeObserver;
  }
  if (observer) observer();
  return result;
}

std::string ErrnoText(int err) { return std::strerror(err); }

// "/data//" becomes "/data", while a lone "/" stays, since stripping it would leave an empty path.
std::string StripTrailingSlashes(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// "saves/a.json" gives "saves", "a.json" gives "." and "/a.json" gives "/", so the result can
// always be opened as a directory.
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkdir -p. Existing directories are fine; an existing non-directory is an error.
StorageResult MakeDirs(const std::string& dir) {
  if (dir.empty()) return StorageResult::Fail("empty data directory path");
  std::string partial;
  size_t pos = 0;
  while (pos != std::string::npos) {
    // Searching from pos + 1 steps over the slash found last: "/a/b" yields "/a", then "/a/b", and
    // the npos of the second search ends the loop.
    size_t next = dir.find('/', pos + 1);
    partial = dir.substr(0, next);
    pos = next;
    if (partial.empty() || partial == "/") continue;
    if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
      return StorageResult::Fail("cannot create directory " + partial + ": " + ErrnoText(errno));
    }
  }
  struct stat st {};
  // EEXIST is also what mkdir reports for a plain file, so the final path is checked here; stat
  // follows links, so a link to a directory passes.
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return StorageResult::Fail("cannot create directory " + dir + ": not a directory");
  }
  return StorageResult::Ok();
}

bool WriteFully(int fd, std::string_view data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    // write may take only part of the data, so the loop advances by what was taken. After a false
    // return errno still holds the cause for the caller.
    ssize_t n = write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Flushes the directory entry of a rename. Some file systems cannot sync a directory (EINVAL);
// there the rename is as durable as that file system makes it, which is not an error of ours.
int SyncDirectory(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = 0;
  if (fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) err = errno;
  close(fd);
  return err;
}

}  // namespace

std::string Storage::DefaultDataDir() {
  std::string base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // XDG_DATA_HOME must be absolute; a relative value is ignored, as desktop programs do.
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    // With HOME unset or empty the base is "./.local/share", which depends on the working
    // directory.
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : ".") + "/.local/share";
  }
  return StripTrailingSlashes(base) + "/" ESCAPE_MAKER "/" ESCAPE_PRODUCT;
}

std::string Storage::DataDir() {
  {
    std::lock_guard lock(dirMutex);
    if (!overrideDir.empty()) return overrideDir;
  }
  return DefaultDataDir();
}

void Storage::SetWriteObserver(WriteObserver observer) {
  std::lock_guard lock(dirMutex);
  writeObserver = std::move(observer);
}

void Storage::SetDataDir(std::string dir) {
  std::lock_guard lock(dirMutex);
  overrideDir = dir.empty() ? std::string() : StripTrailingSlashes(std::move(dir));
}

StorageResult Storage::EnsureDataDir() {
  // One copy of the path serves both creation and sweep, even if another thread calls SetDataDir
  // in between.
  const std::string dir = DataDir();
  StorageResult made = MakeDirs(dir);
  if (made) {
    bool first;
    {
      std::lock_guard lock(dirMutex);
      // insert reports true only to the first caller for this directory, so two threads never both
      // sweep it.
      first = sweptDirs.insert(dir).second;
    }
    if (first) RemoveStaleTemporaries(dir);
  }
  return made;
}

void Storage::RemoveStaleTemporaries(const std::string& dir) {
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  const time_t now = std::time(nullptr);
  while (dirent* e = readdir(d)) {
    if (!IsTemporaryName(e->d_name)) continue;
    std::string path = dir + "/" + e->d_name;
    struct stat st {};
    // Only old ones: a fresh one may belong to another running instance that is mid-write.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // A file changed 599 seconds ago stays and one of 600 goes; a modification time in the future
    // gives a negative age and stays too.
    if (now - st.st_mtime < STALE_TEMPORARY_SECONDS) continue;
    if (unlink(path.c_str()) == 0) Log::Info("Storage: removed an interrupted write's leftover " + path);
  }
  closedir(d);
}

bool Storage::IsValidName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  if (name.find('/') != std::string_view::npos) return false;
  // The system calls take C strings, so a name would be cut short at an embedded NUL.
  if (name.find('\0') != std::string_view::npos) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return true;
}

bool Storage::IsTemporaryName(std::string_view name) {
  // Must keep matching the temporary names built in WritePathAtomic: ".save.json.tmp-Ab12Cd"
  // matches, "save.json.tmp-Ab12Cd" does not.
  return name.size() > 1 && name[0] == '.' && name.find(".tmp-") != std::string_view::npos;
}

std::string Storage::PathOf(std::string_view name) { return DataDir() + "/" + std::string(name); }

static StorageResult BadName(std::string_view name) {
  return StorageResult::Fail("refused file name \"" + std::string(name) +
                             "\": only plain names inside the data directory are allowed");
}

bool Storage::Exists(std::string_view name) {
  if (!IsValidName(name)) return false;
  struct stat st {};
  return stat(PathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

StorageResult Storage::ReadAll(std::string_view name, std::string& contents) {
  if (!IsValidName(name)) return BadName(name);
  return ReadPath(PathOf(name), contents, FileRead::DATA_MAX_BYTES);
}

StorageResult Storage::WriteAtomic(std::string_view name, std::string_view contents) {
  if (!IsValidName(name)) return BadName(name);
  if (StorageResult made = EnsureDataDir(); !made) {
    return StorageResult::Fail("cannot write " + PathOf(name) + ": " + made.error);
  }
  return WritePathAtomic(PathOf(name), contents);
}

StorageResult Storage::Rename(std::string_view from, std::string_view to) {
  if (!IsValidName(from)) return BadName(from);
  if (!IsValidName(to)) return BadName(to);
  std::string a = PathOf(from), b = PathOf(to);
  if (rename(a.c_str(), b.c_str()) != 0) {
    return StorageResult::Fail("cannot rename " + a + " to " + b + ": " + ErrnoText(errno));
  }
  // A failure from here on comes after the file already has its new name.
  if (int err = SyncDirectory(DataDir()); err != 0) {
    return StorageResult::Fail("renamed " + a + " but could not flush its directory: " + ErrnoText(err));
  }
  return Observed(StorageResult::Ok());
}

StorageResult Storage::Remove(std::string_view name) {
  if (!IsValidName(name)) return BadName(name);
  std::string path = PathOf(name);
  // A file already gone counts as removed, and the observer is told then as well.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    return StorageResult::Fail("cannot remove " + path + ": " + ErrnoText(errno));
  }
  return Observed(StorageResult::Ok());
}

StorageResult Storage::ReadPath(const std::string& path, std::string& contents, size_t maxBytes) {
  FileRead::Result read = FileRead::Whole(path, maxBytes, contents);
  if (read) return StorageResult::Ok();
  if (read.status == FileRead::Status::Missing) return StorageResult::Fail("cannot open " + path + ": " + read.reason);
  // The reason continues the path as a sentence, as in "<path> is a FIFO, not a regular file".
  return StorageResult::Fail(path + " " + read.reason);
}

StorageResult Storage::WritePathAtomic(const std::string& path, std::string_view contents) {
  const std::string dir = DirectoryOf(path);
  // The temporary file shares the target's directory because rename cannot cross file systems.
  // mkostemp overwrites the six X's in place, so tmp then holds the real name.
  std::string tmp = dir + "/." + BaseName(path) + ".tmp-XXXXXX";
  int fd = mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    return StorageResult::Fail("cannot write " + path + ": cannot create a temporary file in " + dir + ": " +
                               ErrnoText(errno));
  }
  // err is passed by value, so the errno of the failed step survives the close and unlink here.
  auto fail = [&](const char* step, int err) {
    if (fd >= 0) close(fd);
    unlink(tmp.c_str());
    return StorageResult::Fail("cannot write " + path + ": " + step + ": " + ErrnoText(err));
  };
  // mkostemp creates the file private to the user; a save file is ordinary user data.
  if (fchmod(fd, 0644) != 0) return fail("chmod", errno);
  if (!WriteFully(fd, contents)) return fail("write", errno);
  // The data must reach the disk before the rename, or a power loss could leave the target name on
  // incomplete contents.
  if (fsync(fd) != 0) return fail("fsync", errno);
  int closed = close(fd);
  // Marks the descriptor as closed even when close failed, so that fail does not close a number
  // another thread may have been given since.
  fd = -1;
  // close can report a deferred write error (network file systems); the data is then not safe.
  if (closed != 0) return fail("close", errno);
  if (rename(tmp.c_str(), path.c_str()) != 0) return fail("rename", errno);
  if (int err = SyncDirectory(dir); err != 0) {
    // The new contents are in place and every reader sees them; only their survival of a power
    // loss in the next moments is not assured. Saying so is honest; undoing the rename is not
    // possible.
    return StorageResult::Fail("wrote " + path + " but could not flush its directory " + dir + ": " + ErrnoText(err));
  }
  return Observed(StorageResult::Ok());
}

}  // namespace engine
